#include "net/http_get.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "core/errors.h"
#include "net/curl_library.h"

namespace myrtavo::net {
namespace {

// The handles of one transfer, released in reverse order on every path.
class CurlHandles {
  public:
    explicit CurlHandles(const CurlLibrary& curl) : curl_(curl) {}
    ~CurlHandles() {
        if (multi && easy) curl_.multi_remove_handle(multi, easy);
        if (multi) curl_.multi_cleanup(multi);
        if (easy) curl_.easy_cleanup(easy);
        if (headers) curl_.slist_free_all(headers);
    }
    CurlHandles(const CurlHandles&) = delete;
    CurlHandles& operator=(const CurlHandles&) = delete;

    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;

  private:
    const CurlLibrary& curl_;
};

// While alive, DownloadControl::Cancel wakes the transfer's wait for the network.
class WakeOnCancel {
  public:
    WakeOnCancel(DownloadControl& control, const CurlLibrary& curl, CURLM* multi)
        : control_(control) {
        control_.SetWake([&curl, multi] { curl.multi_wakeup(multi); });
    }
    ~WakeOnCancel() { control_.SetWake(nullptr); }
    WakeOnCancel(const WakeOnCancel&) = delete;
    WakeOnCancel& operator=(const WakeOnCancel&) = delete;

  private:
    DownloadControl& control_;
};

// What the transfer's callbacks gather.
struct Transfer {
    std::size_t maxBody = 0;
    std::size_t announced = 0;  // the final response's Content-Length, 0 when unknown
    BodyBuffer* body = nullptr;
    std::string statusLine;  // of the last (final) response, without its line end
    int status = 0;
    bool tooLarge = false;
    bool refused = false;  // a body of a non-2xx answer: not worth reading
    bool outOfMemory = false;
};

// The body in a std::string.
class StringBuffer final : public BodyBuffer {
  public:
    std::size_t Size() const override { return text.size(); }
    std::size_t Capacity() const override { return text.capacity(); }
    void Reserve(std::size_t capacity) override {
        // A new string takes exactly the size reserved; the old one's own growth would double
        // past the cap.
        std::string grown;
        grown.reserve(capacity);
        grown.append(text);
        text.swap(grown);
    }
    void Append(const char* data, std::size_t length) override { text.append(data, length); }

    std::string text;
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

bool StartsWithName(std::string_view line, std::string_view lowerName) {
    for (std::size_t i = 0; i < lowerName.size(); ++i) {
        const char c = line[i] >= 'A' && line[i] <= 'Z' ? static_cast<char>(line[i] + 32) : line[i];
        if (c != lowerName[i]) return false;
    }
    return true;
}

// " 1234\r\n" → 1234; 0 when it is no plain number (or an absurd one).
std::size_t LengthOf(std::string_view value) {
    std::size_t length = 0, digits = 0;
    for (const char c : value) {
        if (c >= '0' && c <= '9') {
            if (++digits > 15) return 0;
            length = length * 10 + static_cast<std::size_t>(c - '0');
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return 0;
        }
    }
    return length;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // Every response (an interim 100 too) starts with its status line; the last one counts.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        transfer->statusLine.assign(line);
        transfer->status = StatusOf(line);
        transfer->announced = 0;
    } else if (line.size() > 15 && StartsWithName(line, "content-length:")) {
        transfer->announced = LengthOf(line.substr(15));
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
    BodyBuffer& body = *transfer->body;
    const std::size_t needed = body.Size() + length;
    if (needed > transfer->maxBody) {
        transfer->tooLarge = true;
        return 0;
    }
    try {
        if (needed > body.Capacity()) {
            // The announced length at once, otherwise the next size up to the cap.
            const std::size_t announced = transfer->announced;
            body.Reserve(announced >= needed && announced <= transfer->maxBody
                             ? announced
                             : BodyBufferSize(body.Capacity(), needed, transfer->maxBody));
        }
        body.Append(data, length);
    } catch (const std::bad_alloc&) {
        transfer->outOfMemory = true;  // nothing may be thrown through libcurl
        return 0;
    }
    return length;
}

[[noreturn]] void FailTooLarge(std::size_t maxBody) {
    throw EIdSocketError("The response is larger than " + std::to_string(maxBody) + " bytes");
}

}  // namespace

std::size_t BodyBufferSize(std::size_t capacity, std::size_t needed, std::size_t cap) {
    constexpr std::size_t kSmallest = 64 * 1024;
    return std::min(cap, std::max({needed, 2 * capacity, kSmallest}));
}

std::string HttpGet(const std::string& url, const DownloadLimits& limits) {
    DownloadControl control;
    return HttpGet(url, limits, control);
}

std::string HttpGet(const std::string& url, const DownloadLimits& limits,
                    DownloadControl& control) {
    StringBuffer body;
    HttpGet(url, limits, control, body);
    return std::move(body.text);
}

void HttpGet(const std::string& url, const DownloadLimits& limits, DownloadControl& control,
             BodyBuffer& body) {
    if (control.Cancelled()) throw EDownloadCancelled("The download was cancelled");
    const CurlLibrary& curl = LoadCurl();
    CurlHandles handles(curl);
    handles.easy = curl.easy_init();
    if (!handles.easy) throw EIdSocketError("The HTTP client could not be created");

    // Replace curl's own Accept; the Host line is curl's (host alone on port 80, host:port
    // otherwise), and nothing else is sent.
    for (const char* header : {"Accept: text/html, */*", "Accept-Encoding: identity",
                               "User-Agent: Mozilla/3.0 (compatible; Indy Library)"}) {
        curl_slist* extended = curl.slist_append(handles.headers, header);
        if (!extended) throw EIdSocketError("Out of memory building the request");
        handles.headers = extended;
    }

    Transfer transfer;
    transfer.maxBody = limits.maxBody;
    transfer.body = &body;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = handles.easy;
    curl.easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http");
    curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http");
    curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl.easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl.easy_setopt(handle, CURLOPT_HTTPHEADER, handles.headers);
    curl.easy_setopt(handle, CURLOPT_PROXY, "");  // no proxy from the environment
    curl.easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl.easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl.easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl.easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBody));
    curl.easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl.easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl.easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    // The transfer runs in steps, waiting for the network in between, so that Cancel can wake
    // the wait and end it at once.
    handles.multi = curl.multi_init();
    if (!handles.multi) throw EIdSocketError("The HTTP client could not be created");
    curl.multi_add_handle(handles.multi, handle);
    CURLcode result = CURLE_OK;
    {
        WakeOnCancel wake(control, curl, handles.multi);
        for (int running = 1; !control.Cancelled();) {
            const CURLMcode step = curl.multi_perform(handles.multi, &running);
            control.SetReceived(body.Size());
            if (step != CURLM_OK) throw EIdSocketError(curl.multi_strerror(step));
            if (!running) break;
            curl.multi_poll(handles.multi, nullptr, 0, 1000, nullptr);
        }
    }
    if (control.Cancelled()) throw EDownloadCancelled("The download was cancelled");
    int left = 0;
    while (const CURLMsg* message = curl.multi_info_read(handles.multi, &left))
        if (message->msg == CURLMSG_DONE) result = message->data.result;

    if (transfer.status != 0 && !IsSuccess(transfer.status) &&
        (result == CURLE_OK || transfer.refused))
        throw EIdHTTPProtocolException(transfer.statusLine, transfer.status);
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) FailTooLarge(limits.maxBody);
    if (transfer.outOfMemory) throw EIdSocketError("Out of memory receiving the response");
    if (result != CURLE_OK)
        throw EIdSocketError(errorText[0] != '\0' ? errorText : curl.easy_strerror(result));
}

}  // namespace myrtavo::net
