// Where the settings store lives.
#pragma once

#include <filesystem>

namespace myrtavo {

// Where the store lives. On systems without a registry: a .reg file; an empty path means the
// user's own file (see DefaultStoreFile). On Windows: empty means HKEY_CURRENT_USER itself; a
// non-empty path names a key below HKEY_CURRENT_USER (e.g. "Software\\myrtavo-test\\1") that
// stands in for it, so every key opened is taken below that one (a scratch registry for tests).
using StoreLocation = std::filesystem::path;

}  // namespace myrtavo
