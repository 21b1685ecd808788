// The user's regional decimal and grouping symbols, read through Qt.
#pragma once

#include "core/number/number_text.h"

namespace myrtavo {

// The separators of QLocale::system(), with the fallbacks of MakeFormatSettings.
TFormatSettings ReadRegionalSettings();

}  // namespace myrtavo
