// UTF-8 to UTF-16 and back for the wide calls of Windows (the registry, the command line, the
// regional settings).
#pragma once

#ifdef _WIN32

#include <string>

namespace myrtavo {

std::wstring WidenUtf8(const std::string& text);
std::string NarrowToUtf8(const std::wstring& text);

}  // namespace myrtavo

#endif  // _WIN32
