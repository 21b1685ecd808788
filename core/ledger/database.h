// The user's database of lists (the holdings), one SQLite file per user. The settings stay in
// the settings store; this file holds what grows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ledger/holdings.h"

struct sqlite3;

namespace myrtavo {

// The schema this program writes; a file of a higher version is refused, never changed.
inline constexpr int kLedgerSchemaVersion = 1;

// $XDG_DATA_HOME/myrtavo/myrtavo.db (an unset, empty or relative XDG_DATA_HOME is ignored: then
// ~/.local/share/myrtavo/myrtavo.db).
std::filesystem::path DefaultDatabaseFile();

// One connection to the database, open while the object lives. Every failure is an
// EDatabaseError whose message names the file; the SQLite reason goes into its detail.
class LedgerDatabase {
  public:
    // Opens `file` (empty: DefaultDatabaseFile()), creating it and its folder when absent, and
    // brings its schema up to kLedgerSchemaVersion in one transaction. A file that is not an
    // SQLite database, fails PRAGMA quick_check or is of a newer schema is refused before
    // anything is written to it.
    explicit LedgerDatabase(const std::filesystem::path& file = {});
    ~LedgerDatabase();
    LedgerDatabase(const LedgerDatabase&) = delete;
    LedgerDatabase& operator=(const LedgerDatabase&) = delete;

    const std::filesystem::path& File() const { return file_; }
    int SchemaVersion();
    // PRAGMA integrity_check: "ok", or its findings one per line.
    std::string IntegrityCheck();

    // Stores an item made by MakeHoldingItem and returns its id.
    int64_t AddItem(const HoldingItem& item);
    // Every item, by id.
    std::vector<HoldingItem> Items();
    // Removes the item; false when there is none with that id.
    bool RemoveItem(int64_t id);

  private:
    void Open();
    void Upgrade();
    // Runs `body` in a write transaction (BEGIN IMMEDIATE ... COMMIT). While another connection
    // writes, SQLite waits up to its busy timeout; when that runs out the whole transaction is
    // tried again, a few times, before the failure is reported.
    void Write(const std::function<void()>& body);
    [[noreturn]] void Fail(const std::string& doing);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

}  // namespace myrtavo
