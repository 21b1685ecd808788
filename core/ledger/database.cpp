/*
 * Owns the ledger's SQLite connection. Opening checks the file header, integrity, application id
 * and schema version, then switches to WAL and runs any missing kSchemaSteps. Every write goes
 * through Write, which wraps a body in BEGIN IMMEDIATE and COMMIT, retries when SQLite reports
 * busy or locked, and rolls back on any other failure. Query wraps one prepared statement and
 * signals failure by throwing Busy or the bare int result code. Public methods turn these into
 * EDatabaseError through Fail. Holdings, closed statements with their frozen item copies and
 * payments, and price rows are all stored through this one connection.
 */
#include "core/ledger/database.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/errors.h"
#include "core/ledger/price_history.h"
#include "core/ledger/sqlite_library.h"

#include "core/store/user_folder.h"

namespace myrtavo {
namespace {

// SQLite itself waits up to this many milliseconds on another connection's lock before reporting
// busy; only then do the retries here begin.
constexpr int kBusyTimeoutMs = 5000;
// PRAGMA application_id of the program's databases: "Myrt".
constexpr int64_t kApplicationId = 0x4D797274;
// Tries for Write and for the WAL switch. The sleeps between tries are 20, 40, 60 and 80 ms; the
// fifth failure reports instead of sleeping.
constexpr int kWriteAttempts = 5;

// Each version's step, run in order from the file's version to kLedgerSchemaVersion.
const char* const kSchemaSteps[] = {
    // 1: the holdings.
    "CREATE TABLE item ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " description TEXT NOT NULL CHECK (length(description) > 0),"
    " weight_text TEXT NOT NULL,"
    " weight REAL NOT NULL CHECK (weight > 0),"
    " unit TEXT NOT NULL CHECK (unit IN ('g', 'msqal', 'lira')),"
    " grade INTEGER NOT NULL CHECK (grade IN (24, 22, 21, 18, 9)),"
    " worn INTEGER NOT NULL CHECK (worn IN (0, 1)),"
    " CHECK (unit <> 'lira' OR grade = 22));",
    // 2: the yearly statements, frozen once written, and the payments made on them.
    "CREATE TABLE statement ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " day TEXT NOT NULL,"
    " day_hijri TEXT NOT NULL,"
    " closed_at TEXT NOT NULL,"
    " goldprice REAL NOT NULL,"
    " addition REAL NOT NULL,"
    " wofmsqal REAL NOT NULL,"
    " weightoflira REAL NOT NULL,"
    " dolarprice REAL NOT NULL,"
    " grade INTEGER NOT NULL,"
    " nisab_grams REAL NOT NULL,"
    " worn_jewellery TEXT NOT NULL CHECK (worn_jewellery IN ('counted', 'exempt')),"
    " gold_price_date TEXT NOT NULL,"
    " pure REAL NOT NULL,"
    " value_usd REAL NOT NULL,"
    " value_iqd REAL NOT NULL,"
    " due INTEGER NOT NULL CHECK (due IN (0, 1)),"
    " zakah_g REAL NOT NULL,"
    " zakah_msqal REAL NOT NULL,"
    " zakah_usd REAL NOT NULL,"
    " zakah_iqd REAL NOT NULL);"
    "CREATE TABLE statement_item ("
    " statement_id INTEGER NOT NULL REFERENCES statement (id),"
    " item_id INTEGER NOT NULL,"
    " description TEXT NOT NULL,"
    " weight_text TEXT NOT NULL,"
    " weight REAL NOT NULL,"
    " unit TEXT NOT NULL,"
    " grade INTEGER NOT NULL,"
    " worn INTEGER NOT NULL,"
    " counted INTEGER NOT NULL,"
    " PRIMARY KEY (statement_id, item_id));"
    "CREATE TABLE payment ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " statement_id INTEGER NOT NULL REFERENCES statement (id),"
    " amount_text TEXT NOT NULL,"
    " amount REAL NOT NULL CHECK (amount > 0),"
    " currency TEXT NOT NULL CHECK (currency IN ('usd', 'iqd')),"
    " paid_on TEXT NOT NULL,"
    " note TEXT NOT NULL);"
    "CREATE TRIGGER statement_kept BEFORE UPDATE ON statement"
    " BEGIN SELECT RAISE(ABORT, 'a closed statement is never changed'); END;"
    "CREATE TRIGGER statement_not_removed BEFORE DELETE ON statement"
    " BEGIN SELECT RAISE(ABORT, 'a closed statement is never removed'); END;"
    "CREATE TRIGGER statement_item_kept BEFORE UPDATE ON statement_item"
    " BEGIN SELECT RAISE(ABORT, 'a closed statement is never changed'); END;"
    "CREATE TRIGGER statement_item_not_removed BEFORE DELETE ON statement_item"
    " BEGIN SELECT RAISE(ABORT, 'a closed statement is never changed'); END;",
    // 3: the price history, and the day of the price each statement was closed with.
    "CREATE TABLE price ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " time TEXT NOT NULL CHECK (length(time) = 20),"
    " goldprice REAL NOT NULL CHECK (goldprice >= 0),"
    " dolarprice REAL NOT NULL CHECK (dolarprice >= 0),"
    " addition REAL NOT NULL CHECK (addition >= 0),"
    " goldprice_text TEXT NOT NULL,"
    " dolarprice_text TEXT NOT NULL,"
    " addition_text TEXT NOT NULL);"
    "CREATE INDEX price_by_time ON price (time, id);"
    "ALTER TABLE statement ADD COLUMN price_date TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE statement ADD COLUMN price_age_days INTEGER;",
};
// One step per version, so Upgrade's index never runs past the array, and raising
// kLedgerSchemaVersion requires adding its step here.
static_assert(std::size(kSchemaSteps) == kLedgerSchemaVersion);

// SQLite said the database is locked by another connection: the write is tried again.
struct Busy {};

// One prepared statement; every value is bound, never put into the SQL text.
class Query {
  public:
    // Busy or locked while preparing throws Busy so that Write can retry. Any other non-OK code is
    // thrown as a bare int, which callers catch as `int`.
    Query(sqlite3* db, const char* sql) {
        const int code = Sqlite().prepare_v2(db, sql, -1, &statement_, nullptr);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Busy{};
        if (code != SQLITE_OK) throw code;
    }
    // The statement lives exactly as long as this object, so every early exit by exception still
    // finalizes it.
    ~Query() { Sqlite().finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries such as the unit name may
        // be destroyed before Step. The explicit length keeps embedded zero bytes.
        Check(Sqlite().bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT));
        return *this;
    }
    Query& Bind(int index, double value) {
        Check(Sqlite().bind_double(statement_, index, value));
        return *this;
    }
    Query& Bind(int index, int64_t value) {
        Check(Sqlite().bind_int64(statement_, index, value));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        // Extended result codes are turned off in Open, so only primary codes arrive here and the
        // comparisons match.
        const int code = Sqlite().step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Busy{};
        throw code;
    }
    std::string Text(int column) {
        const auto* text = Sqlite().column_text(statement_, column);
        // A NULL column gives a null pointer and an empty string. The length comes from
        // column_bytes, called after column_text, so embedded zero bytes are kept.
        return text ? std::string(
                          reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(Sqlite().column_bytes(statement_, column)))
                    : std::string();
    }
    // Ready to run again, with new values bound.
    double Real(int column) { return Sqlite().column_double(statement_, column); }
    int64_t Integer(int column) { return Sqlite().column_int64(statement_, column); }
    bool IsNull(int column) { return Sqlite().column_type(statement_, column) == SQLITE_NULL; }
    Query& BindNull(int index) {
        Check(Sqlite().bind_null(statement_, index));
        return *this;
    }
    // Runs it again with other values.
    void Reset() {
        // clear_bindings sets every parameter to NULL, so each parameter must be bound again
        // before the next Step.
        Sqlite().reset(statement_);
        Sqlite().clear_bindings(statement_);
    }

  private:
    void Check(int code) {
        if (code != SQLITE_OK) throw code;
    }
    sqlite3_stmt* statement_ = nullptr;
};

// Binds an item's description, weight text, weight, unit, grade and worn flag to the parameters
// from `first` on, in that order.
void BindItem(Query& query, const HoldingItem& item, int first) {
    // Fills six consecutive parameters. Callers start at 1 for an item insert, at 2 for an update
    // whose id is ?1, and at 3 for statement_item after the statement and item ids.
    query.Bind(first, item.description)
        .Bind(first + 1, item.weightText)
        .Bind(first + 2, item.weight)
        .Bind(first + 3, std::string(UnitName(item.unit)))
        .Bind(first + 4, static_cast<int64_t>(item.grade))
        .Bind(first + 5, static_cast<int64_t>(item.worn ? 1 : 0));
}

// exec runs every statement in a multi-statement text in turn; schema steps and the version mark
// depend on this.
void Execute(sqlite3* db, const char* sql) {
    const int code = Sqlite().exec(db, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Busy{};
    if (code != SQLITE_OK) throw code;
}

// The first 16 bytes of every SQLite database.
constexpr char kSqliteHeader[] = "SQLite format 3";

// What the file starts with: true for an absent or empty file (a new database) or one that
// starts as an SQLite database does.
bool LooksLikeDatabase(const std::filesystem::path& file) {
    std::error_code error;
    // If the existence check itself fails, the file is treated as absent, and open_v2 then reports
    // the real problem.
    if (!std::filesystem::exists(file, error)) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // SQLite reports why it cannot be opened
    // sizeof counts the terminating zero, so all 16 bytes are read and compared, including the
    // final zero byte.
    char header[sizeof kSqliteHeader] = {};
    in.read(header, sizeof header);
    const auto got = in.gcount();
    if (got == 0) return true;
    // A non-empty file shorter than 16 bytes, or with any other opening bytes, is refused before
    // SQLite opens it.
    return got == static_cast<std::streamsize>(sizeof header) &&
           std::equal(header, header + sizeof header, kSqliteHeader);
}

}  // namespace

// Used when the constructor receives an empty path.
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
    // A throwing constructor never reaches the destructor, so a connection opened partway through
    // Open is closed here before rethrowing.
    try {
        Open();
    } catch (...) {
        if (db_) Sqlite().close(db_);
        db_ = nullptr;
        throw;
    }
}

LedgerDatabase::~LedgerDatabase() {
    if (db_) Sqlite().close(db_);
}

// Always throws. Callers that return a value rely on this and have no return after calling it. The
// detail adds SQLite's last error text whenever a connection exists.
void LedgerDatabase::Fail(MessageId id) {
    EDatabaseError failure(Message(id, {file_.string()}));
    if (db_) failure.SetDetail(file_.string() + ": " + Sqlite().errmsg(db_));
    throw failure;
}

void LedgerDatabase::Open() {
    if (!LooksLikeDatabase(file_))
        throw EDatabaseError(Message(MessageId::NotAMyrtavoDatabase, {file_.string()}));
    std::error_code error;
    // The parent folder is created only for a new file. Its errors are ignored here, because
    // open_v2 reports why the file cannot be opened.
    if (!std::filesystem::exists(file_, error) && file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), error);
    std::string missing;
    // The text LoadSqlite leaves in `missing` becomes the failure's detail.
    if (!LoadSqlite(missing)) {
        EDatabaseError failure(Message(MessageId::DatabaseCannotOpen, {file_.string()}));
        failure.SetDetail(missing);
        throw failure;
    }
    if (Sqlite().open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr) != SQLITE_OK)
        Fail(MessageId::DatabaseCannotOpen);
    // Primary result codes only, so SQLITE_BUSY, SQLITE_LOCKED and SQLITE_NOTADB compare equal
    // throughout this file.
    Sqlite().extended_result_codes(db_, 0);
    Sqlite().busy_timeout(db_, kBusyTimeoutMs);

    // Read only, before anything is written: the file's own check and its version.
    std::string check;
    try {
        // A sound file answers with the single row "ok"; several problems come back as several
        // rows joined by newlines.
        Query query(db_, "PRAGMA quick_check");
        while (query.Step()) {
            if (!check.empty()) check += '\n';
            check += query.Text(0);
        }
    } catch (const Busy&) {
        Fail(MessageId::DatabaseLockedTryAgain);
    } catch (int code) {
        if (code == SQLITE_NOTADB)
            throw EDatabaseError(Message(MessageId::NotAMyrtavoDatabase, {file_.string()}));
        // Any other error's message becomes the check text, which is not "ok", so the file is
        // reported as damaged.
        check = Sqlite().errmsg(db_);
    }
    // No rows at all also gives a text other than "ok" and counts as damaged.
    if (check != "ok") {
        EDatabaseError failure(Message(MessageId::DatabaseDamaged, {file_.string()}));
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
    // Three cases: an id that is set and foreign is refused; id 0 with version 0 but existing
    // tables is another program's unmarked file and is refused. A brand-new file has id 0, version
    // 0 and no tables, so it passes and is upgraded below.
    if ((application != 0 && application != kApplicationId) ||
        (application == 0 && version == 0 && tables > 0))
        throw EDatabaseError(Message(MessageId::NotAMyrtavoDatabase, {file_.string()}));
    // A file from a newer schema is refused rather than opened for writing.
    if (version > kLedgerSchemaVersion)
        throw EDatabaseError(Message(MessageId::DatabaseNewer, {file_.string(), Figure(version),
                                                                Figure(kLedgerSchemaVersion)}));

    // Busy is retried. An answer other than "wal" also counts as a failed try, and after five
    // tries the file is reported as locked.
    for (int attempt = 0;; ++attempt) {
        try {
            Query query(db_, "PRAGMA journal_mode = WAL");
            if (query.Step() && query.Text(0) == "wal") break;
        } catch (const Busy&) {
        } catch (int) {
            Fail(MessageId::DatabaseCannotOpen);
        }
        if (attempt + 1 >= kWriteAttempts) Fail(MessageId::DatabaseLocked);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * (attempt + 1)));
    }
    try {
        // Foreign keys are a per-connection setting. They must be on here for the REFERENCES
        // statement (id) of statement_item and payment to be enforced.
        Execute(db_, "PRAGMA foreign_keys = ON");
    } catch (...) {
        Fail(MessageId::DatabaseCannotOpen);
    }
    // A file already at the current version skips the write transaction entirely.
    if (version < kLedgerSchemaVersion) Upgrade();
}

// user_version is 0 in a new file. Any failure, busy included, becomes DatabaseCannotRead.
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
        // The version is read again under the write lock, so the steps are chosen from the version
        // actually held. A version-1 file runs steps at indices 1 and 2.
        const int version = read.Step() ? static_cast<int>(read.Integer(0)) : 0;
        // The thrown int makes Write roll back and report DatabaseNotWritten.
        if (version > kLedgerSchemaVersion) throw SQLITE_ERROR;
        for (int step = version; step < kLedgerSchemaVersion; ++step)
            Execute(db_, kSchemaSteps[step]);
        // PRAGMA takes no bound parameter; the numbers are the program's own constants.
        const std::string mark = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                 "; PRAGMA user_version = " + std::to_string(kLedgerSchemaVersion);
        // The id and version are marked in the same transaction as the steps, so a failed step
        // leaves both unchanged and the next open tries again.
        Execute(db_, mark.c_str());
    });
}

// Runs the full check, which is slower than Open's quick_check. The joined rows are returned for
// the caller to judge; "ok" means sound.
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

// The body can run up to five times, so every body resets the results it captures before filling
// them. BEGIN IMMEDIATE takes the write lock at the start, so busy shows up before the body has
// done any work. A body that returns early still commits.
void LedgerDatabase::Write(const std::function<void()>& body) {
    for (int attempt = 0;; ++attempt) {
        try {
            Execute(db_, "BEGIN IMMEDIATE");
            body();
            Execute(db_, "COMMIT");
            return;
        } catch (const Busy&) {
            // get_autocommit is zero only inside an open transaction, so ROLLBACK is issued only
            // when BEGIN succeeded.
            if (!Sqlite().get_autocommit(db_))
                Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            if (attempt + 1 >= kWriteAttempts) Fail(MessageId::DatabaseLockedNothingChanged);
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * (attempt + 1)));
        } catch (int) {
            // The message is read before ROLLBACK, which would replace it.
            const std::string reason = Sqlite().errmsg(db_);
            if (!Sqlite().get_autocommit(db_))
                Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            EDatabaseError failure(Message(MessageId::DatabaseNotWritten, {file_.string()}));
            failure.SetDetail(file_.string() + ": " + reason);
            throw failure;
        } catch (...) {
            // Other exceptions, such as an EDatabaseError from the body, are rolled back and
            // rethrown unchanged.
            if (!Sqlite().get_autocommit(db_))
                Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

int64_t LedgerDatabase::AddItem(const HoldingItem& item) {
    // One item in gives one id out, so front has an element whenever AddItems returns.
    return AddItems({item}).front();
}

// All items go in one transaction: one failing CHECK leaves none inserted and reports
// DatabaseNotWritten. An empty list commits nothing and returns no ids.
std::vector<int64_t> LedgerDatabase::AddItems(const std::vector<HoldingItem>& items) {
    std::vector<int64_t> ids;
    Write([&] {
        ids.clear();
        for (const HoldingItem& item : items) {
            Query insert(db_,
                         "INSERT INTO item (description, weight_text, weight, unit, grade, worn) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
            BindItem(insert, item, 1);
            insert.Step();
            ids.push_back(Sqlite().last_insert_rowid(db_));
        }
    });
    return ids;
}

namespace {

// The columns id, description, weight_text, weight, unit, grade, worn from `first` on.
HoldingItem ItemAt(Query& query, int first) {
    HoldingItem item;
    item.id = query.Integer(first);
    item.description = query.Text(first + 1);
    item.weightText = query.Text(first + 2);
    item.weight = query.Real(first + 3);
    const std::string unit = query.Text(first + 4);
    item.unit = unit == "msqal"  ? WeightUnit::Msqal
                : unit == "lira" ? WeightUnit::Lira
                                 : WeightUnit::Gram;
    item.grade = static_cast<int>(query.Integer(first + 5));
    item.worn = query.Integer(first + 6) != 0;
    return item;
}

// Ordered by id. Called by Items and also inside CloseStatement's transaction, so the frozen copy
// matches the holdings at commit.
std::vector<HoldingItem> ReadItems(sqlite3* db) {
    std::vector<HoldingItem> items;
    Query query(db,
                "SELECT id, description, weight_text, weight, unit, grade, worn FROM item "
                "ORDER BY id");
    while (query.Step()) items.push_back(ItemAt(query, 0));
    return items;
}

// Column positions here are the indexes StatementAt reads; a new column must be added to both.
const char* const kStatementColumns =
    "SELECT id, day, day_hijri, closed_at, goldprice, addition, wofmsqal, weightoflira, "
    "dolarprice, grade, nisab_grams, worn_jewellery, gold_price_date, pure, value_usd, "
    "value_iqd, due, zakah_g, zakah_msqal, zakah_usd, zakah_iqd, price_date, price_age_days "
    "FROM statement";

Statement StatementAt(Query& query) {
    Statement s;
    s.id = query.Integer(0);
    s.day = query.Text(1);
    s.dayHijri = query.Text(2);
    s.closedAt = query.Text(3);
    s.prices.goldprice = query.Real(4);
    s.prices.addition = query.Real(5);
    s.prices.wofmsqal = query.Real(6);
    s.prices.weightoflira = query.Real(7);
    s.prices.dolarprice = query.Real(8);
    s.prices.grade = static_cast<int>(query.Integer(9));
    s.prices.nisabGrams = query.Real(10);
    s.prices.wornJewellery =
        query.Text(11) == "exempt" ? WornJewellery::Exempt : WornJewellery::Counted;
    s.goldPriceDate = query.Text(12);
    s.total.pure = query.Real(13);
    s.total.valueUsd = query.Real(14);
    s.total.valueIqd = query.Real(15);
    // The nisab is not stored as a separate column; it is the statement's nisab_grams.
    s.total.nisab = s.prices.nisabGrams;
    s.total.due = query.Integer(16) != 0;
    s.total.zakahGrams = query.Real(17);
    s.total.zakahMsqal = query.Real(18);
    s.total.zakahUsd = query.Real(19);
    s.total.zakahIqd = query.Real(20);
    s.priceDate = query.Text(21);
    // NULL, written when there was no age, leaves priceAgeDays empty.
    if (!query.IsNull(22)) s.priceAgeDays = query.Integer(22);
    return s;
}

}  // namespace

// Reads outside any transaction. Busy becomes DatabaseLocked; other codes become
// DatabaseCannotRead.
std::vector<HoldingItem> LedgerDatabase::Items() {
    try {
        return ReadItems(db_);
    } catch (const Busy&) {
        Fail(MessageId::DatabaseLocked);
    } catch (int) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

bool LedgerDatabase::RemoveItem(int64_t id) {
    return RemoveItems({id}) > 0;
}

// One statement, bound again for each id. changes is 0 for an unknown id, so ids {3, 3, 9} with
// only 3 present remove 1. statement_item.item_id has no foreign key, so closed statements keep
// their copies of removed items.
int64_t LedgerDatabase::RemoveItems(const std::vector<int64_t>& ids) {
    int64_t removed = 0;
    Write([&] {
        removed = 0;
        Query remove(db_, "DELETE FROM item WHERE id = ?1");
        for (const int64_t id : ids) {
            remove.Bind(1, id);
            remove.Step();
            removed += Sqlite().changes(db_);
            remove.Reset();
        }
    });
    return removed;
}

// False when no item has item.id, which goes to ?1 while the fields fill ?2 to ?7.
bool LedgerDatabase::UpdateItem(const HoldingItem& item) {
    bool updated = false;
    Write([&] {
        Query update(db_,
                     "UPDATE item SET description = ?2, weight_text = ?3, weight = ?4, unit = ?5, "
                     "grade = ?6, worn = ?7 WHERE id = ?1");
        update.Bind(1, item.id);
        BindItem(update, item, 2);
        update.Step();
        updated = Sqlite().changes(db_) > 0;
    });
    return updated;
}

// The prices are chosen before and outside the write transaction; only their results are passed to
// the overload below.
Statement LedgerDatabase::CloseStatement(const CivilDate& day, const ClosingSettings& closing) {
    const StatementPrices priced =
        PricesForStatement(*this, day, closing.today, closing.prices, closing.goldPriceDate);
    return CloseStatement(day, priced.prices, closing.goldPriceDate, closing.closedAt,
                          priced.priceDate, priced.priceAgeDays, closing.hijriAdjust);
}

Statement LedgerDatabase::CloseStatement(const CivilDate& day, const HoldingsPrices& prices,
                                         const std::string& goldPriceDate,
                                         const std::string& closedAt, const std::string& priceDate,
                                         std::optional<int64_t> priceAgeDays, int hijriAdjust) {
    Statement statement;
    // Items are read and the total is computed inside the transaction, so the stored totals and
    // item copies describe the same holdings. The triggers refuse any later update or delete of
    // these rows.
    Write([&] {
        statement = Statement{};
        statement.day = IsoDate(day);
        statement.dayHijri = HijriNumbers(HijriOfDay(day, hijriAdjust));
        statement.closedAt = closedAt;
        statement.prices = prices;
        statement.goldPriceDate = goldPriceDate;
        statement.priceDate = priceDate;
        statement.priceAgeDays = priceAgeDays;
        const std::vector<HoldingItem> items = ReadItems(db_);
        statement.total = TotalOf(items, prices);
        Query insert(db_,
                     "INSERT INTO statement (day, day_hijri, closed_at, goldprice, addition, "
                     "wofmsqal, weightoflira, dolarprice, grade, nisab_grams, worn_jewellery, "
                     "gold_price_date, pure, value_usd, value_iqd, due, zakah_g, zakah_msqal, "
                     "zakah_usd, zakah_iqd, price_date, price_age_days) VALUES (?1, ?2, ?3, ?4, "
                     "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
                     "?21, ?22)");
        const HoldingsTotal& t = statement.total;
        insert.Bind(1, statement.day)
            .Bind(2, statement.dayHijri)
            .Bind(3, closedAt)
            .Bind(4, prices.goldprice)
            .Bind(5, prices.addition)
            .Bind(6, prices.wofmsqal)
            .Bind(7, prices.weightoflira)
            .Bind(8, prices.dolarprice)
            .Bind(9, static_cast<int64_t>(prices.grade))
            .Bind(10, prices.nisabGrams)
            .Bind(11,
                  std::string(prices.wornJewellery == WornJewellery::Exempt ? "exempt" : "counted"))
            .Bind(12, goldPriceDate)
            .Bind(13, t.pure)
            .Bind(14, t.valueUsd)
            .Bind(15, t.valueIqd)
            .Bind(16, static_cast<int64_t>(t.due ? 1 : 0))
            .Bind(17, t.zakahGrams)
            .Bind(18, t.zakahMsqal)
            .Bind(19, t.zakahUsd)
            .Bind(20, t.zakahIqd)
            .Bind(21, priceDate);
        // NULL marks a missing age, which StatementAt reads back as empty.
        if (priceAgeDays)
            insert.Bind(22, *priceAgeDays);
        else
            insert.BindNull(22);
        insert.Step();
        statement.id = Sqlite().last_insert_rowid(db_);
        for (const HoldingItem& item : items) {
            // The counted flag is stored with each copy, so later reads do not recompute it with
            // Counts.
            const bool counted = Counts(item, prices);
            Query kept(db_,
                       "INSERT INTO statement_item (statement_id, item_id, description, "
                       "weight_text, weight, unit, grade, worn, counted) VALUES (?1, ?2, ?3, ?4, "
                       "?5, ?6, ?7, ?8, ?9)");
            kept.Bind(1, statement.id).Bind(2, item.id);
            BindItem(kept, item, 3);
            kept.Bind(9, static_cast<int64_t>(counted ? 1 : 0));
            kept.Step();
            statement.items.push_back({item, counted});
        }
    });
    return statement;
}

// Only the statement rows are filled here; items and payments are loaded by FindStatement.
std::vector<Statement> LedgerDatabase::Statements() {
    try {
        std::vector<Statement> statements;
        Query query(db_, (std::string(kStatementColumns) + " ORDER BY id").c_str());
        while (query.Step()) statements.push_back(StatementAt(query));
        return statements;
    } catch (const Busy&) {
        Fail(MessageId::DatabaseLocked);
    } catch (int) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

// Nullopt for an unknown id. Its three reads run outside a transaction.
std::optional<Statement> LedgerDatabase::FindStatement(int64_t id) {
    try {
        Query query(db_, (std::string(kStatementColumns) + " WHERE id = ?1").c_str());
        query.Bind(1, id);
        if (!query.Step()) return std::nullopt;
        Statement statement = StatementAt(query);
        Query items(db_,
                    "SELECT item_id, description, weight_text, weight, unit, grade, worn, "
                    "counted FROM statement_item WHERE statement_id = ?1 ORDER BY item_id");
        items.Bind(1, id);
        while (items.Step()) statement.items.push_back({ItemAt(items, 0), items.Integer(7) != 0});
        Query payments(db_,
                       "SELECT id, amount_text, amount, currency, paid_on, note FROM payment "
                       "WHERE statement_id = ?1 ORDER BY id");
        payments.Bind(1, id);
        while (payments.Step())
            statement.payments.push_back({payments.Integer(0), payments.Text(1), payments.Real(2),
                                          payments.Text(3), payments.Text(4), payments.Text(5)});
        return statement;
    } catch (const Busy&) {
        Fail(MessageId::DatabaseLocked);
    } catch (int) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

int64_t LedgerDatabase::AddPayment(int64_t statementId, const Payment& payment) {
    int64_t id = 0;
    bool found = false;
    // The existence check and the insert share one transaction. For an unknown id, the body
    // returns early and an empty transaction commits.
    Write([&] {
        Query exists(db_, "SELECT 1 FROM statement WHERE id = ?1");
        exists.Bind(1, statementId);
        found = exists.Step();
        if (!found) return;
        Query insert(db_,
                     "INSERT INTO payment (statement_id, amount_text, amount, currency, paid_on, "
                     "note) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert.Bind(1, statementId)
            .Bind(2, payment.amountText)
            .Bind(3, payment.amount)
            .Bind(4, payment.currency)
            .Bind(5, payment.paidOn)
            .Bind(6, payment.note);
        insert.Step();
        id = Sqlite().last_insert_rowid(db_);
    });
    // Thrown after Write, so the missing statement is reported as EInvalidStatement, not as a
    // database failure.
    if (!found) throw EInvalidStatement(Message(MessageId::NoSuchStatement, {Figure(statementId)}));
    return id;
}

namespace {

// Column positions here are the indexes PriceAt reads.
const char* const kPriceColumns =
    "SELECT id, time, goldprice, dolarprice, addition, goldprice_text, dolarprice_text, "
    "addition_text FROM price";

PriceRow PriceAt(Query& query) {
    PriceRow row;
    row.id = query.Integer(0);
    row.time = query.Text(1);
    row.goldprice = query.Real(2);
    row.dolarprice = query.Real(3);
    row.addition = query.Real(4);
    row.goldpriceText = query.Text(5);
    row.dolarpriceText = query.Text(6);
    row.additionText = query.Text(7);
    return row;
}

// The first moment of a UTC day, and of the day after it, as the price table's times are written:
// a day's rows are those with time >= the first and < the second.
std::string DayStart(const CivilDate& day) {
    // 20 characters, as the price table's CHECK on time requires. Times compare as text, so this
    // ordering depends on that fixed format.
    return IsoDate(day) + "T00:00:00Z";
}
std::string NextDayStart(const CivilDate& day) {
    // Goes through Julian day numbers so that month and year ends roll over.
    return IsoDate(CivilFromJulianDay(JulianDay(day) + 1)) + "T00:00:00Z";
}

}  // namespace

int64_t LedgerDatabase::AddPrice(const PriceRow& row) {
    return AddPrices({row}).front();
}

// One prepared statement is reused for every row, reset before each bind. All rows commit together
// or not at all.
std::vector<int64_t> LedgerDatabase::AddPrices(const std::vector<PriceRow>& rows) {
    std::vector<int64_t> ids;
    Write([&] {
        ids.clear();
        ids.reserve(rows.size());
        Query insert(db_,
                     "INSERT INTO price (time, goldprice, dolarprice, addition, goldprice_text, "
                     "dolarprice_text, addition_text) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        for (const PriceRow& row : rows) {
            insert.Reset();
            insert.Bind(1, row.time)
                .Bind(2, row.goldprice)
                .Bind(3, row.dolarprice)
                .Bind(4, row.addition)
                .Bind(5, row.goldpriceText)
                .Bind(6, row.dolarpriceText)
                .Bind(7, row.additionText);
            insert.Step();
            ids.push_back(Sqlite().last_insert_rowid(db_));
        }
    });
    return ids;
}

// False when no price row has the id.
bool LedgerDatabase::RemovePrice(int64_t id) {
    bool removed = false;
    Write([&] {
        Query remove(db_, "DELETE FROM price WHERE id = ?1");
        remove.Bind(1, id);
        remove.Step();
        removed = Sqlite().changes(db_) > 0;
    });
    return removed;
}

std::vector<PriceRow> LedgerDatabase::Prices(std::optional<CivilDate> from,
                                             std::optional<CivilDate> to) {
    try {
        std::vector<PriceRow> rows;
        // Open bounds are times no row reaches, so that one statement serves every span.
        Query query(
            db_, (std::string(kPriceColumns) + " WHERE time >= ?1 AND time < ?2 ORDER BY time, id")
                     .c_str());
        // Both days are inclusive. An empty text sorts below every time, and the times, which
        // start with digits, all sort below "\x7F".
        query.Bind(1, from ? DayStart(*from) : std::string())
            .Bind(2, to ? NextDayStart(*to) : std::string("\x7F"));
        while (query.Step()) rows.push_back(PriceAt(query));
        return rows;
    } catch (const Busy&) {
        Fail(MessageId::DatabaseLocked);
    } catch (int) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

// The latest row before the next day's start, so on or before `day`. Equal times go to the highest
// id, and nullopt means no row is that early.
std::optional<PriceRow> LedgerDatabase::LatestPriceOn(const CivilDate& day) {
    try {
        Query query(db_, (std::string(kPriceColumns) +
                          " WHERE time < ?1 ORDER BY time DESC, id DESC LIMIT 1")
                             .c_str());
        query.Bind(1, NextDayStart(day));
        if (query.Step()) return PriceAt(query);
        return std::nullopt;
    } catch (const Busy&) {
        Fail(MessageId::DatabaseLocked);
    } catch (int) {
        Fail(MessageId::DatabaseCannotRead);
    }
}

}  // namespace myrtavo
