/*
 * Loads libcurl on demand and hands out a table of its functions. A build with libcurl linked in
 * fills the table from the linked symbols. Otherwise the code opens a shared library through the
 * platform loader, resolves each function by name, and then calls curl_global_init. All state is
 * held in one process-wide Loader guarded by a mutex, with results cached by the file asked for. A
 * failed load caches nothing, so the next call tries again.
 */
#include "net/curl_library.h"

#ifdef _WIN32
#include "core/text/windows_api.h"
#else
#include <dlfcn.h>
#endif

#include <map>
#include <mutex>
#include <vector>

#include "core/errors.h"

namespace myrtavo::net {
namespace {

#if defined(MYRTAVO_CURL_LINKED)
// libcurl is linked into the program: LoadCurl hands out its own functions.
#elif defined(_WIN32)
const std::vector<std::string> kSystemFiles = {"libcurl-4.dll", "libcurl.dll"};

void* OpenLibrary(const std::string& file) {
    return reinterpret_cast<void*>(LoadLibraryA(file.c_str()));
}
void* Symbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
// Only the numeric code from GetLastError is reported.
std::string LastLoadError() {
    return "error " + std::to_string(GetLastError());
}
#else
const std::vector<std::string> kSystemFiles = {"libcurl.so.4"};

void* OpenLibrary(const std::string& file) {
    // RTLD_NOW resolves every symbol when the library is opened, so a missing dependency fails
    // here and not later mid-download. RTLD_LOCAL keeps curl's symbols out of the global
    // namespace.
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* Symbol(void* library, const char* name) {
    return dlsym(library, name);
}
std::string LastLoadError() {
    // dlerror may return null when no error is pending.
    const char* text = dlerror();
    return text ? text : "unknown error";
}
#endif

struct Loader {
    std::mutex mutex;
    std::string file;                         // empty: the system's libcurl
    // References returned by LoadCurl stay valid because std::map never moves its entries and
    // nothing is ever erased.
    std::map<std::string, CurlLibrary> done;  // by the file asked for; never unloaded
};

Loader& TheLoader() {
    // A function-local static is constructed on first use, and that construction is thread-safe.
    static Loader loader;
    return loader;
}

#ifndef MYRTAVO_CURL_LINKED
template <typename Function>
void Resolve(void* library, const char* name, Function& function) {
    // Function is the member's own pointer type, deduced from the argument, so each cast matches
    // that function's declaration.
    function = reinterpret_cast<Function>(Symbol(library, name));
    if (!function) throw EIdSocketError(std::string("The HTTP library has no function ") + name);
}

CurlLibrary Load(const std::vector<std::string>& candidates) {
    void* library = nullptr;
    std::string failure;
    for (const std::string& file : candidates) {
        library = OpenLibrary(file);
        if (library) break;
        // The errors of every candidate tried are joined by "; ", so two failures read "first;
        // second".
        failure += (failure.empty() ? "" : "; ") + LastLoadError();
    }
    if (!library) throw EIdSocketError("The HTTP library could not be loaded: " + failure);
    CurlLibrary curl;
    Resolve(library, "curl_easy_init", curl.easy_init);
    Resolve(library, "curl_easy_setopt", curl.easy_setopt);
    Resolve(library, "curl_easy_cleanup", curl.easy_cleanup);
    Resolve(library, "curl_easy_strerror", curl.easy_strerror);
    Resolve(library, "curl_slist_append", curl.slist_append);
    Resolve(library, "curl_slist_free_all", curl.slist_free_all);
    Resolve(library, "curl_multi_init", curl.multi_init);
    Resolve(library, "curl_multi_add_handle", curl.multi_add_handle);
    Resolve(library, "curl_multi_remove_handle", curl.multi_remove_handle);
    Resolve(library, "curl_multi_perform", curl.multi_perform);
    Resolve(library, "curl_multi_poll", curl.multi_poll);
    Resolve(library, "curl_multi_wakeup", curl.multi_wakeup);
    Resolve(library, "curl_multi_info_read", curl.multi_info_read);
    Resolve(library, "curl_multi_strerror", curl.multi_strerror);
    Resolve(library, "curl_multi_cleanup", curl.multi_cleanup);
    decltype(&::curl_global_init) globalInit = nullptr;
    Resolve(library, "curl_global_init", globalInit);
    // Initialisation runs only after every function has resolved, so a library that lacks one is
    // never initialised.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw EIdSocketError("The HTTP library could not be initialised");
    return curl;
}
#endif

}  // namespace

const CurlLibrary& LoadCurl() {
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
#ifdef MYRTAVO_CURL_LINKED
    // The file asked for plays no part: there is only the linked library.
    if (!loader.done.empty()) return loader.done.begin()->second;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw EIdSocketError("The HTTP library could not be initialised");
    const CurlLibrary curl{&curl_easy_init,       &curl_easy_setopt,      &curl_easy_cleanup,
                           &curl_easy_strerror,   &curl_slist_append,     &curl_slist_free_all,
                           &curl_multi_init,      &curl_multi_add_handle, &curl_multi_remove_handle,
                           &curl_multi_perform,   &curl_multi_poll,       &curl_multi_wakeup,
                           &curl_multi_info_read, &curl_multi_strerror,   &curl_multi_cleanup};
    // The linked table is stored under the empty key; only the count of entries matters to
    // CurlLoaded.
    return loader.done.emplace(std::string(), curl).first->second;
#else
    // The lookup uses the file currently set, so changing the file loads a second library while
    // the first stays in memory.
    if (const auto found = loader.done.find(loader.file); found != loader.done.end())
        return found->second;
    // An empty file tries the system names in order; otherwise only the given file is tried.
    const CurlLibrary curl = Load(loader.file.empty() ? kSystemFiles : std::vector{loader.file});
    return loader.done.emplace(loader.file, curl).first->second;
#endif
}

void UseCurlLibraryFile(const std::string& file) {
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
    // The new file takes effect on the next LoadCurl call, and entries already loaded stay cached.
    loader.file = file;
}

bool CurlLoaded() {
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
    // This is true after any successful load, whichever file it came from.
    return !loader.done.empty();
}

}  // namespace myrtavo::net
