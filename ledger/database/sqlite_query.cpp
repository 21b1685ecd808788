#include "ledger/database/sqlite_query.h"

namespace myrtavo {

void CheckSqlite(int code) {
    if (code == SQLITE_OK) return;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw SqliteBusy{};
    throw SqliteError{code};
}

void Execute(sqlite3* db, const char* sql) {
    CheckSqlite(Sqlite().exec(db, sql, nullptr, nullptr, nullptr));
}

Query::Query(sqlite3* db, const char* sql) {
    CheckSqlite(Sqlite().prepare_v2(db, sql, -1, &statement_, nullptr));
}

Query::~Query() {
    Sqlite().finalize(statement_);
}

Query& Query::Bind(int index, const std::string& text) {
    CheckSqlite(Sqlite().bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT));
    return *this;
}

Query& Query::Bind(int index, double value) {
    CheckSqlite(Sqlite().bind_double(statement_, index, value));
    return *this;
}

Query& Query::Bind(int index, int64_t value) {
    CheckSqlite(Sqlite().bind_int64(statement_, index, value));
    return *this;
}

Query& Query::BindNull(int index) {
    CheckSqlite(Sqlite().bind_null(statement_, index));
    return *this;
}

bool Query::Step() {
    const int code = Sqlite().step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    CheckSqlite(code);
    return false;
}

std::string Query::Text(int column) {
    const auto* text = Sqlite().column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(Sqlite().column_bytes(statement_, column)))
                : std::string();
}

double Query::Real(int column) {
    return Sqlite().column_double(statement_, column);
}

int64_t Query::Integer(int column) {
    return Sqlite().column_int64(statement_, column);
}

bool Query::IsNull(int column) {
    return Sqlite().column_type(statement_, column) == SQLITE_NULL;
}

void Query::Reset() {
    Sqlite().reset(statement_);
    Sqlite().clear_bindings(statement_);
}

}  // namespace myrtavo
