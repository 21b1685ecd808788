// Numbers kept in the settings: written in one form that reads in every locale, and read back
// whatever locale wrote them.
#pragma once

#include <string>

#include "core/number/number_text.h"

namespace myrtavo {

// The text of a typed number as the settings keep it: the same digits with Western digits, the
// blanks around it and the grouping symbols dropped, and "." as the decimal symbol ("1.234,5"
// under "," and "." gives "1234.5"; "٠٫٣٥" under "٫" gives "0.35"). The text must read as a number
// under `settings` (StrToFloat), once Arabic-Indic digits are taken as Western ones and grouping
// symbols that stand between groups of three digits of the whole part are left out. Otherwise
// EConvertError "'%s' is not a valid floating point value", quoting `text`.
std::string StoredNumberText(const std::string& text, const TFormatSettings& settings);

// A stored number: read with the regional decimal symbol; a text that does not read so but
// holds exactly one of ".", "," or "٫" and no other of them is read with that symbol, so that
// values written under any locale keep working. When both fail, the regional failure.
Extended StoredTextToFloat(const std::string& text, const TFormatSettings& settings);

// A stored number as the user reads and types it: a text that reads only with its one decimal
// symbol (StoredTextToFloat's fallback) gets the regional one instead ("7.216" under "," gives
// "7,216"); any other text is returned as it is.
std::string RegionalNumberText(const std::string& text, const TFormatSettings& settings);

}  // namespace myrtavo
