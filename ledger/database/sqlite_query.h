// The SQLite calls of the database, in one place: prepared statements with bound values, plain
// statements, and the two ways a call fails.
#pragma once

#include <cstdint>
#include <string>

#include <sqlite3.h>

namespace myrtavo {

// SQLite said the database is locked by another connection (SQLITE_BUSY, SQLITE_LOCKED): a write
// is tried again, a read reports the lock.
struct SqliteBusy {};

// Any other failure of an SQLite call, with its result code; sqlite3_errmsg says why.
struct SqliteError {
    int code = SQLITE_ERROR;
};

// Throws SqliteBusy or SqliteError for a result code other than SQLITE_OK.
void CheckSqlite(int code);

// Runs SQL text of the program's own, one or several statements, with nothing bound.
void Execute(sqlite3* db, const char* sql);

// One prepared statement; every value is bound, never put into the SQL text.
class Query {
  public:
    Query(sqlite3* db, const char* sql);
    Query(sqlite3* db, const std::string& sql) : Query(db, sql.c_str()) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, const std::string& text);
    Query& Bind(int index, double value);
    Query& Bind(int index, int64_t value);
    Query& BindNull(int index);
    // Steps to the next row: true while a row is there.
    bool Step();
    std::string Text(int column);
    double Real(int column);
    int64_t Integer(int column);
    bool IsNull(int column);
    // Ready to run again, with new values bound.
    void Reset();

  private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace myrtavo
