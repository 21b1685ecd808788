// The user's regional decimal and grouping symbols: read with the system's own GetLocaleInfoEx
// on Windows (regional_settings_win.cpp), through Qt's system locale elsewhere
// (regional_settings_qt.cpp).
#pragma once

#include "core/number/number_text.h"

namespace myrtavo {

// The separators of the user's locale, with the fallbacks of MakeFormatSettings.
TFormatSettings ReadRegionalSettings();

}  // namespace myrtavo
