// The database's schema: the version this program writes, each version's step, and the mark that
// says a file is one of ours.
#pragma once

#include <cstdint>
#include <filesystem>

namespace myrtavo {

// The schema this program writes; a file of a higher version is refused, never changed.
inline constexpr int kLedgerSchemaVersion = 3;

// PRAGMA application_id of the program's databases: "Myrt".
inline constexpr int64_t kLedgerApplicationId = 0x4D797274;

// The SQL that brings a file of schema `version` to `version + 1` (0 <= version <
// kLedgerSchemaVersion).
const char* SchemaStep(int version);

// What the file starts with: true for an absent or empty file (a new database) or one that
// starts as an SQLite database does; false for anything that is not a regular file.
bool LooksLikeDatabase(const std::filesystem::path& file);

}  // namespace myrtavo
