/*
 * Resolves the SQLite function table once per process, under a mutex. A linked build takes each
 * function's address. Otherwise the shared library is opened and each name is looked up into a
 * local table. That table is copied over `library` only when every lookup succeeded, so a failure
 * leaves nothing half filled and `loaded` false for the next try.
 */
#include "ledger/database/sqlite_library.h"

#ifndef MYRTAVO_SQLITE_LINKED
#include <dlfcn.h>
#endif

#include <mutex>

namespace myrtavo {
namespace {

std::mutex loading;
SqliteLibrary library;  // written once, under `loading`
bool loaded = false;

}  // namespace

const SqliteLibrary* LoadSqlite(std::string& failure) {
    std::lock_guard lock(loading);
    if (loaded) return &library;
#ifdef MYRTAVO_SQLITE_LINKED
    (void)failure;  // nothing to load
#define MYRTAVO_SQLITE_LINK(name) library.name = &::sqlite3_##name;
    MYRTAVO_SQLITE_FUNCTIONS(MYRTAVO_SQLITE_LINK)
#undef MYRTAVO_SQLITE_LINK
#else
    void* handle = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        failure = std::string("The SQLite library could not be loaded: ") +
                  (reason ? reason : "unknown error");
        return nullptr;
    }
    SqliteLibrary found;
#define MYRTAVO_SQLITE_RESOLVE(name)                                                      \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, "sqlite3_" #name)); \
    if (!found.name) {                                                                    \
        failure = "The SQLite library has no function sqlite3_" #name;                    \
        return nullptr;                                                                   \
    }
    MYRTAVO_SQLITE_FUNCTIONS(MYRTAVO_SQLITE_RESOLVE)
#undef MYRTAVO_SQLITE_RESOLVE
    library = found;
#endif
    loaded = true;
    return &library;
}

const SqliteLibrary& Sqlite() {
    // No lock is taken here. The table is complete only after a LoadSqlite call has returned
    // non-null.
    return library;
}

}  // namespace myrtavo
