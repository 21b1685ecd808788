/*
 * Opens a per-user SQLite ledger, refusing damaged, foreign or newer files before anything is
 * written, then switches it to WAL and upgrades its schema. Writes go through RunWrite, which
 * wraps a body in BEGIN IMMEDIATE and retries on busy errors with growing sleeps; reads turn
 * SQLite failures into database errors through ReadFailed. Failures leave as EDatabaseError naming
 * the file, mostly built by Fail with sqlite3_errmsg in the detail.
 */
#include "ledger/database/database.h"

#include <chrono>
#include <thread>

#include "core/errors.h"
#include "core/store/user_folder.h"
#include "ledger/database/sqlite_query.h"

namespace myrtavo {
namespace {

// Each statement waits up to 5 s on another connection's lock before SQLite reports busy.
constexpr int kBusyTimeoutMs = 5000;
// Attempts for locked writes and for the WAL switch; the sleeps between them grow as 20, 40, 60
// and 80 ms.
constexpr int kWriteAttempts = 5;

}  // namespace

std::filesystem::path DefaultDatabaseFile() {
#ifdef _WIN32
    return LocalAppDataFolder() / "Myrtavo" / "myrtavo.db";
#else
    return UserFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / "myrtavo" /
           "myrtavo.db";
#endif
}

LedgerDatabase::LedgerDatabase(const std::filesystem::path& file)
    : file_(file.empty() ? DefaultDatabaseFile() : file) {
    // A failed Open closes the handle here, because the destructor does not run for a constructor
    // that throws.
    try {
        Open();
    } catch (...) {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

LedgerDatabase::~LedgerDatabase() {
    if (db_) sqlite3_close(db_);
}

void LedgerDatabase::Fail(MessageId id) {
    EDatabaseError failure(Message(id, {Name(file_.string())}));
    // sqlite3_open_v2 usually returns a handle even when it fails, so its error message can go
    // into the detail.
    if (db_) failure.SetDetail(file_.string() + ": " + sqlite3_errmsg(db_));
    throw failure;
}

void LedgerDatabase::Open() {
    if (!LooksLikeDatabase(file_))
        throw EDatabaseError(Message(MessageId::NotAMyrtavoDatabase, {Name(file_.string())}));
    std::error_code error;
    // The folder is created only for a missing file; its errors are ignored here and surface when
    // sqlite3_open_v2 fails.
    if (!std::filesystem::exists(file_, error) && file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), error);
    if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        Fail(MessageId::DatabaseCannotOpen);
    sqlite3_extended_result_codes(db_, 0);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Read only, before anything is written: the file's own check and its version.
    std::string check;
    try {
        Query query(db_, "PRAGMA quick_check");
        while (query.Step()) {
            if (!check.empty()) check += '\n';
            check += query.Text(0);
        }
    } catch (const SqliteBusy&) {
        Fail(MessageId::DatabaseLockedTryAgain);
    } catch (const SqliteError& error) {
        if (error.code == SQLITE_NOTADB)
            throw EDatabaseError(Message(MessageId::NotAMyrtavoDatabase, {Name(file_.string())}));
        // Any other failure becomes the check's text, so it is reported below as damage with
        // SQLite's reason.
        check = sqlite3_errmsg(db_);
    }
    // An empty result (no rows) also differs from "ok" and is refused.
    if (check != "ok") {
        EDatabaseError failure(Message(MessageId::DatabaseDamaged, {Name(file_.string())}));
        failure.SetDetail(file_.string() + ": " + check);
        throw failure;
    }
    // Another program's database: marked as another's, or unmarked with tables of its own.
    int64_t application = 0;
    int64_t tables = 0;
    try {
        Query id(db_, "PRAGMA application_id");
        if (id.Step()) application = id.Integer(0);
        Query count(db_, "SELECT count(*) FROM sqlite_master");
        if (count.Step()) tables = count.Integer(0);
    } catch (...) {
        Fail(MessageId::DatabaseCannotRead);
    }
    const int version = SchemaVersion();
    // Example: application id 0, user_version 0 and two tables means another program's file;
    // application id 0 with no tables is a fresh file to initialise.
    if ((application != 0 && application != kLedgerApplicationId) ||
        (application == 0 && version == 0 && tables > 0))
        throw EDatabaseError(Message(MessageId::NotAMyrtavoDatabase, {Name(file_.string())}));
    if (version > kLedgerSchemaVersion)
        throw EDatabaseError(
            Message(MessageId::DatabaseNewer,
                    {Name(file_.string()), Figure(version), Figure(kLedgerSchemaVersion)}));

    for (int attempt = 0;; ++attempt) {
        try {
            Query query(db_, "PRAGMA journal_mode = WAL");
            // A step that returns no row, or a mode other than "wal", is retried like a busy
            // failure.
            if (query.Step() && query.Text(0) == "wal") break;
        } catch (const SqliteBusy&) {
        } catch (const SqliteError&) {
            Fail(MessageId::DatabaseCannotOpen);
        }
        if (attempt + 1 >= kWriteAttempts) Fail(MessageId::DatabaseLocked);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * (attempt + 1)));
    }
    try {
        // Foreign key enforcement is a per-connection setting in SQLite, so it is set on every
        // open.
        Execute(db_, "PRAGMA foreign_keys = ON");
    } catch (...) {
        Fail(MessageId::DatabaseCannotOpen);
    }
    if (version < kLedgerSchemaVersion) Upgrade();
}

int LedgerDatabase::SchemaVersion() {
    try {
        Query query(db_, "PRAGMA user_version");
        return query.Step() ? static_cast<int>(query.Integer(0)) : 0;
    } catch (...) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

void LedgerDatabase::Upgrade() {
    Write([&] {
        Query read(db_, "PRAGMA user_version");
        // The version is read again inside the write transaction, so an upgrade made meanwhile by
        // another connection is seen; a newer version rolls back and is reported as not written.
        const int version = read.Step() ? static_cast<int>(read.Integer(0)) : 0;
        if (version > kLedgerSchemaVersion) throw SqliteError{};
        // Each step moves one version forward; version 0 runs every step from the first.
        for (int step = version; step < kLedgerSchemaVersion; ++step)
            Execute(db_, SchemaStep(step));
        // PRAGMA takes no bound parameter; the numbers are the program's own constants.
        const std::string mark = "PRAGMA application_id = " + std::to_string(kLedgerApplicationId) +
                                 "; PRAGMA user_version = " + std::to_string(kLedgerSchemaVersion);
        Execute(db_, mark.c_str());
    });
}

std::string LedgerDatabase::IntegrityCheck() {
    try {
        std::string result;
        Query query(db_, "PRAGMA integrity_check");
        while (query.Step()) {
            if (!result.empty()) result += '\n';
            result += query.Text(0);
        }
        return result;
    } catch (...) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

void LedgerDatabase::RunWrite(const std::function<void()>& body) {
    const auto rollBack = [this] {
        // A failed BEGIN leaves autocommit on, so ROLLBACK is issued only when a transaction is
        // actually open.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    for (int attempt = 0;; ++attempt) {
        try {
            // IMMEDIATE takes the write lock before `body` runs, so concurrent writers are turned
            // away at the start.
            Execute(db_, "BEGIN IMMEDIATE");
            body();
            Execute(db_, "COMMIT");
            return;
        } catch (const SqliteBusy&) {
            rollBack();
            if (attempt + 1 >= kWriteAttempts) Fail(MessageId::DatabaseLockedNothingChanged);
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * (attempt + 1)));
        } catch (const SqliteError&) {
            // The message is taken before ROLLBACK, which could replace it.
            const std::string reason = sqlite3_errmsg(db_);
            rollBack();
            EDatabaseError failure(Message(MessageId::DatabaseNotWritten, {Name(file_.string())}));
            failure.SetDetail(file_.string() + ": " + reason);
            throw failure;
        } catch (...) {
            // Other exceptions, such as those thrown by `body` itself, roll back and pass through
            // unchanged without a retry.
            rollBack();
            throw;
        }
    }
}

int64_t LedgerDatabase::RemoveRows(const char* deleteById, const std::vector<int64_t>& ids) {
    return Write([&] {
        int64_t removed = 0;
        Query remove(db_, deleteById);
        for (const int64_t id : ids) {
            remove.Bind(1, id);
            remove.Step();
            // sqlite3_changes counts the rows of the last statement, so an id without a row adds
            // 0.
            removed += sqlite3_changes(db_);
            // Reset lets the prepared delete run again with the next id.
            remove.Reset();
        }
        return removed;
    });
}

// The failure is rethrown to sort it by type; anything neither busy nor SqliteError leaves
// unchanged.
void LedgerDatabase::ReadFailed(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SqliteBusy&) {
        Fail(MessageId::DatabaseLocked);
    } catch (const SqliteError&) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

}  // namespace myrtavo
