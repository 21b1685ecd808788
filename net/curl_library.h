// libcurl, loaded when the first download starts rather than when the program starts: the
// library and everything it links (TLS, Kerberos, LDAP, SSH) cost start-up time and memory that a
// run without a download never needs (bench_startup, December 2026: linked in, the first show
// comes 12 ms later, 58 ms against 70 ms, a fifth of the start). Only the functions the download
// uses are resolved.
#pragma once

#include <curl/curl.h>

#include <string>

namespace myrtavo::net {

// The resolved functions of one loaded libcurl, initialised once (curl_global_init).
struct CurlLibrary {
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_strerror) multi_strerror = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
};

// The system's libcurl ("libcurl.so.4"; on Windows "libcurl-4.dll" or "libcurl.dll"), loaded
// and initialised on the first call, from any thread. A library that cannot be loaded, or lacks
// one of the functions, fails with EIdSocketError naming what is missing; the next call tries
// again. A loaded library stays loaded until the process ends. A build with libcurl linked in
// (MYRTAVO_CURL_LINKED, as the Windows program is built) returns the linked functions instead.
const CurlLibrary& LoadCurl();

// Tests: the library file LoadCurl loads from now on (empty: the system's libcurl again).
void UseCurlLibraryFile(const std::string& file);

// Whether LoadCurl has loaded a library in this process.
bool CurlLoaded();

}  // namespace myrtavo::net
