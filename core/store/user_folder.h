// The per-user folders of the XDG base directories on POSIX systems.
#pragma once

#ifndef _WIN32
#include <filesystem>

namespace myrtavo {

// The folder that the environment variable `variable` names when it is set to an absolute path;
// otherwise `belowHome` inside the user's home folder ($HOME, else the password database's entry,
// else the current folder). UserFolder("XDG_CONFIG_HOME", ".config") is the configuration folder.
std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& belowHome);

}  // namespace myrtavo
#endif
