#include "net/http_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

#include "core/errors.h"

namespace myrtavo::net {
namespace {

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

// What the transfer's callbacks gather.
struct Transfer {
    std::size_t maxBody = 0;
    std::string body;
    std::string statusLine;  // of the last (final) response, without its line end
    int status = 0;
    bool tooLarge = false;
    bool refused = false;  // a body of a non-2xx answer: not worth reading
};

bool IsSuccess(int status) {
    return status >= 200 && status <= 299;
}

// "HTTP/1.1 404 Not Found" → 404; 0 when the line has no three-digit status.
int StatusOf(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || line.size() < space + 4) return 0;
    int status = 0;
    for (std::size_t i = space + 1; i < space + 4; ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        status = status * 10 + (line[i] - '0');
    }
    return status;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // Every response (an interim 100 too) starts with its status line; the last one counts.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        transfer->statusLine.assign(line);
        transfer->status = StatusOf(line);
    }
    return size * count;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    const std::size_t length = size * count;
    if (!IsSuccess(transfer->status)) {
        transfer->refused = true;
        return 0;  // aborts the transfer
    }
    if (transfer->body.size() + length > transfer->maxBody) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, length);
    return length;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

[[noreturn]] void FailTooLarge(std::size_t maxBody) {
    throw EIdSocketError("The response is larger than " + std::to_string(maxBody) + " bytes");
}

}  // namespace

std::string HttpGet(const std::string& url, const DownloadLimits& limits) {
    InitialiseCurlOnce();
    CurlEasy curl(curl_easy_init());
    if (!curl) throw EIdSocketError("The HTTP client could not be created");

    // Replace curl's own Accept; the Host line is curl's (host alone on port 80, host:port
    // otherwise), and nothing else is sent.
    CurlList headers;
    for (const char* header : {"Accept: text/html, */*", "Accept-Encoding: identity",
                               "User-Agent: Mozilla/3.0 (compatible; Indy Library)"}) {
        curl_slist* extended = curl_slist_append(headers.get(), header);
        if (!extended) throw EIdSocketError("Out of memory building the request");
        (void)headers.release();
        headers.reset(extended);
    }

    Transfer transfer;
    transfer.maxBody = limits.maxBody;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_PROXY, "");  // no proxy from the environment
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBody));
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(handle);

    if (transfer.status != 0 && !IsSuccess(transfer.status) &&
        (result == CURLE_OK || transfer.refused))
        throw EIdHTTPProtocolException(transfer.statusLine, transfer.status);
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) FailTooLarge(limits.maxBody);
    if (result != CURLE_OK)
        throw EIdSocketError(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    return std::move(transfer.body);
}

}  // namespace myrtavo::net
