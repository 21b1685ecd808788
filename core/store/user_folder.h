// The per-user folders: those of the XDG base directories on POSIX systems, the local
// application data folder on Windows.
#pragma once

#include <filesystem>

namespace myrtavo {

#ifdef _WIN32
// The user's local application data folder (FOLDERID_LocalAppData, e.g.
// C:\Users\NAME\AppData\Local); %LOCALAPPDATA% when the shell does not know it, else ".".
std::filesystem::path LocalAppDataFolder();
#else
// The folder that the environment variable `variable` names when it is set to an absolute path;
// otherwise `belowHome` inside the user's home folder ($HOME, else the password database's entry,
// else the current folder). UserFolder("XDG_CONFIG_HOME", ".config") is the configuration folder.
std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& belowHome);
#endif

}  // namespace myrtavo
