#include "core/store/user_folder.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace myrtavo {

std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& belowHome) {
    const char* value = std::getenv(variable);
    if (value && *value && std::filesystem::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / belowHome;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return std::filesystem::path(entry->pw_dir) / belowHome;
    return std::filesystem::path(".") / belowHome;
}

}  // namespace myrtavo
#endif
