// What every calculation sequence shares: how it hands out its texts and its boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/messages.h"
#include "core/number/number_text.h"
#include "core/store/setting_names.h"
#include "core/store/settings_store.h"

namespace myrtavo {

// Receives each output text the moment it is produced, addressed by the name of the control
// that shows it ("Label4", "Edit2", "dollar_edit").
using Output = std::function<void(const std::string& control, const std::string& text)>;

// An information box a sequence shows instead of passing its failure on.
struct InfoBox {
    Message title;
    Message text;
    // The same box: the same texts (as the command line prints them).
    bool operator==(const InfoBox& other) const {
        return title.English() == other.title.English() && text.English() == other.text.English();
    }
};

// A stored text value turned into a number, read at every call (from the state the sequence
// holds). Read with the regional decimal symbol, or else with the one decimal symbol the text
// holds (StoredTextToFloat), so that a value written under another locale still reads.
Extended ReadNumber(SettingsStore& store, const char* name, const TFormatSettings& settings);

// The five stored numbers by what they are, each read by ReadNumber.
Extended GramsPerLira(SettingsStore& store, const TFormatSettings& settings);
Extended GoldPrice(SettingsStore& store, const TFormatSettings& settings);  // dollars per gram
Extended DinarsPerDollar(SettingsStore& store, const TFormatSettings& settings);
Extended GramsPerMsqal(SettingsStore& store, const TFormatSettings& settings);
Extended AdditionPerMsqal(SettingsStore& store, const TFormatSettings& settings);  // in dollars
// The stored Grade (ReadInteger: a missing or non-DWORD value fails as it says).
int32_t ZakahGrade(SettingsStore& store);

// A typed amount, stored into a double: StrToFloat, and never negative ("-0" is zero).
// EConvertError "'-5' is not a valid amount: it must not be negative" otherwise.
double ReadAmount(const std::string& text, const TFormatSettings& settings);

// The five stored numbers: weightoflira, goldprice, dolarprice, wofmsqal and addition.
bool IsNumberSetting(const std::string& name);
// How a message names one of them ("The gold price"); "" for any other name.
std::string NumberSettingTitle(const std::string& name);
// The text to store for one of them (StoredNumberText), never negative. EConvertError "'%s' is
// not a valid floating point value" for a text that is not a number, "The gold price must not be
// negative: '-3'" for a negative one.
std::string NumberSettingText(const std::string& name, const std::string& text,
                              const TFormatSettings& settings);
// The same for a field of the Settings dialog: a text that is not a number fails with "The gold
// price is not a valid number: 'abc'", naming the field.
std::string NumberFieldText(const std::string& name, const std::string& text,
                            const TFormatSettings& settings);

// The selections of the buy, sell and grade converter windows, each with its "none selected".
enum class Currency { None, Dollar, Dinar };
enum class Unit { None, Msqal, Gram };
enum class Grade { None, Grade24, Grade21, Grade18, Grade9 };

// By the drop-downs' order: currency 0 = Dollar, 1 = Dinar; grade 0..3 = 24, 21, 18, 9. Any
// other index (-1 included) is None.
Currency CurrencyAt(int index);
Grade GradeAt(int index);

}  // namespace myrtavo
