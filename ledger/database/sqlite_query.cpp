/*
 * Turns SQLite's result codes into exceptions and wraps one prepared statement in a Query that
 * owns it. A Query is built from its SQL, then bound and stepped row by row, with columns read in
 * between. It can be Reset for new values and is finalized on destruction.
 */
#include "ledger/database/sqlite_query.h"

namespace myrtavo {

void CheckSqlite(int code) {
    if (code == SQLITE_OK) return;
    // These two codes are kept apart from the others so that a caller can catch the lock alone.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw SqliteBusy{};
    throw SqliteError{code};
}

void Execute(sqlite3* db, const char* sql) {
    CheckSqlite(sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

Query::Query(sqlite3* db, const char* sql) {
    CheckSqlite(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr));
}

Query::~Query() {
    sqlite3_finalize(statement_);
}

Query& Query::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT has SQLite copy the text, so a temporary string such as BindItem's unit
    // name may end right after the call. The explicit length keeps any bytes past a NUL.
    CheckSqlite(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT));
    return *this;
}

Query& Query::Bind(int index, double value) {
    CheckSqlite(sqlite3_bind_double(statement_, index, value));
    return *this;
}

Query& Query::Bind(int index, int64_t value) {
    CheckSqlite(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Query& Query::BindNull(int index) {
    CheckSqlite(sqlite3_bind_null(statement_, index));
    return *this;
}

bool Query::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    CheckSqlite(code);
    return false;
}

std::string Query::Text(int column) {
    const auto* text = sqlite3_column_text(statement_, column);
    // A NULL column gives a null pointer, and so an empty string.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

double Query::Real(int column) {
    return sqlite3_column_double(statement_, column);
}

int64_t Query::Integer(int column) {
    return sqlite3_column_int64(statement_, column);
}

bool Query::IsNull(int column) {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

void Query::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

}  // namespace myrtavo
