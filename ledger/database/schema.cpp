/*
 * Holds the SQL that builds the database one schema version at a time, and a check of a file's
 * first bytes. SchemaStep(v) returns the text that takes version v to v + 1, so bringing version 0
 * up to kLedgerSchemaVersion takes steps 0, 1 and 2 in turn. The third step adds columns to a
 * table the second creates, so the steps' order cannot change. LooksLikeDatabase answers false for
 * paths that are not regular files and for files whose first bytes are not SQLite's header.
 */
#include "ledger/database/schema.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace myrtavo {
namespace {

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
// Ties the step count to the version: adding a version without its step, or a step without raising
// the version, stops the build.
static_assert(std::size(kSchemaSteps) == kLedgerSchemaVersion);

}  // namespace

const char* SchemaStep(int version) {
    // There is no bounds check. `version` must be 0 to kLedgerSchemaVersion - 1, and index 0 is
    // the step that creates the item table.
    return kSchemaSteps[version];
}

namespace {

// The first 16 bytes of every SQLite database.
constexpr char kSqliteHeader[] = "SQLite format 3";

}  // namespace

bool LooksLikeDatabase(const std::filesystem::path& file) {
    // The error_code overloads report failures instead of throwing. An exists() call that fails
    // counts as absent and falls to the true below.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return true;
    // A pipe, a device or a folder: never a database, and a pipe would block the reading below.
    if (!std::filesystem::is_regular_file(file, error)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // SQLite reports why it cannot be opened
    // The buffer holds sixteen bytes: the fifteen characters and the terminating NUL. It is
    // zero-filled, so a short read leaves no stray bytes.
    char header[sizeof kSqliteHeader] = {};
    in.read(header, sizeof header);
    const auto got = in.gcount();
    // Zero bytes were read, so the file is empty and is accepted as new.
    if (got == 0) return true;
    // A file shorter than 16 bytes, such as a 10-byte text file, gives false. Otherwise all 16
    // bytes must match, the NUL included.
    return got == static_cast<std::streamsize>(sizeof header) &&
           std::equal(header, header + sizeof header, kSqliteHeader);
}

}  // namespace myrtavo
