// The regional settings on Windows, for the command line: the user's own decimal and grouping
// symbols, read at start-up. A running program does not follow later changes (the window
// program's Qt hears WM_SETTINGCHANGE; the command line is started anew for every calculation).
#include "platform/regional_settings.h"

#include "core/text/windows_api.h"

#include <string>

#include "core/text/wide_text.h"

namespace myrtavo {
namespace {

// One of the user's locale texts in UTF-8; empty when it cannot be read.
std::string UserLocaleText(LCTYPE type) {
    wchar_t buffer[16] = {};  // the symbols are at most 4 characters and a NUL
    const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 16);
    if (length <= 1) return {};
    return NarrowToUtf8(std::wstring(buffer, static_cast<std::size_t>(length - 1)));
}

}  // namespace

TFormatSettings ReadRegionalSettings() {
    return MakeFormatSettings(UserLocaleText(LOCALE_SDECIMAL), UserLocaleText(LOCALE_STHOUSAND));
}

}  // namespace myrtavo
