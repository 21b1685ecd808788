// SQLite, loaded when the first database opens rather than when the program starts: a run that
// never opens the holdings does not pay for mapping and binding the library. Only the functions
// the database uses are resolved.
#pragma once

#include <sqlite3.h>

#include <string>

namespace myrtavo {

// Every SQLite function the database calls, by its name without the "sqlite3_".
#define MYRTAVO_SQLITE_FUNCTIONS(X) \
    X(open_v2)                      \
    X(close)                        \
    X(errmsg)                       \
    X(extended_result_codes)        \
    X(busy_timeout)                 \
    X(exec)                         \
    X(get_autocommit)               \
    X(changes)                      \
    X(last_insert_rowid)            \
    X(prepare_v2)                   \
    X(finalize)                     \
    X(step)                         \
    X(reset)                        \
    X(clear_bindings)               \
    X(bind_text)                    \
    X(bind_double)                  \
    X(bind_int64)                   \
    X(bind_null)                    \
    X(column_type)                  \
    X(column_text)                  \
    X(column_bytes)                 \
    X(column_double)                \
    X(column_int64)

// The resolved functions of the loaded SQLite.
struct SqliteLibrary {
#define MYRTAVO_SQLITE_MEMBER(name) decltype(&::sqlite3_##name) name = nullptr;
    MYRTAVO_SQLITE_FUNCTIONS(MYRTAVO_SQLITE_MEMBER)
#undef MYRTAVO_SQLITE_MEMBER
};

// The system's SQLite ("libsqlite3.so.0"), loaded on the first call, from any thread; null when
// the library cannot be loaded or lacks one of the functions, `failure` then saying which (the
// next call tries again). A loaded library stays loaded until the process ends. A build with
// SQLite linked in (MYRTAVO_SQLITE_LINKED, as the Windows programs are built) returns the linked
// functions instead.
const SqliteLibrary* LoadSqlite(std::string& failure);

// The library LoadSqlite returned, for a caller that has had it from LoadSqlite.
const SqliteLibrary& Sqlite();

}  // namespace myrtavo
