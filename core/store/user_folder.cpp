/*
 * Finds a per-user base folder from the shell or the environment, falling back step by step so
 * that a path is always returned and never an error.
 */
#include "core/store/user_folder.h"

#ifdef _WIN32
#include <cstdlib>

// <windows.h> first, as the shell's header expects it.
#include "core/text/windows_api.h"

#include <shlobj.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace myrtavo {

#ifdef _WIN32
std::filesystem::path LocalAppDataFolder() {
    PWSTR known = nullptr;
    std::filesystem::path folder;
    // The shell's string is freed whether or not the call succeeded, and CoTaskMemFree accepts a
    // null pointer.
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &known) == S_OK &&
        known && *known)
        folder = known;
    ::CoTaskMemFree(known);
    if (!folder.empty()) return folder;
    const wchar_t* value = ::_wgetenv(L"LOCALAPPDATA");
    if (value && *value && std::filesystem::path(value).is_absolute()) return value;
    return ".";
}
#else
std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& belowHome) {
    const char* value = std::getenv(variable);
    // An empty or relative value is passed over, so XDG_CONFIG_HOME set to "" or "cfg" falls back
    // to the home folder.
    if (value && *value && std::filesystem::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / belowHome;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return std::filesystem::path(entry->pw_dir) / belowHome;
    // Last resort: a path relative to the current folder, e.g. ./.config for belowHome ".config".
    return std::filesystem::path(".") / belowHome;
}
#endif

}  // namespace myrtavo
