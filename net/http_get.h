// One HTTP GET into memory, with limits on time and size.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "net/download_control.h"

namespace myrtavo::net {

// How long a download may take and how large its body may grow before it is given up.
struct DownloadLimits {
    std::chrono::milliseconds connect{10'000};  // the connection attempt, name lookup included
    std::chrono::milliseconds total{20'000};    // the whole transfer, connection included
    std::size_t maxBody{32u * 1024u * 1024u};   // bytes
};

// Where a download's body gathers as it arrives. HttpGet gives it room ahead of the bytes: the
// announced length at once when the answer tells it (and it is within the cap), otherwise by the
// steps of BodyBufferSize, so that the body is held once, in the buffer its user keeps.
class BodyBuffer {
  public:
    virtual ~BodyBuffer() = default;
    virtual std::size_t Size() const = 0;
    virtual std::size_t Capacity() const = 0;
    // Room for `capacity` bytes in all: exactly that much, not more (the cap must hold).
    virtual void Reserve(std::size_t capacity) = 0;
    // Within the capacity reserved.
    virtual void Append(const char* data, std::size_t length) = 0;
};

// Sends one HTTP/1.1 GET for `url` (http:// only) on a new connection and returns the body of a
// 2xx answer. Redirects are not followed. Fails with EIdHTTPProtocolException for any other
// status, EIdSocketError when the connection cannot be made, breaks off or exceeds a limit.
// libcurl is loaded by the first call (LoadCurl); a libcurl that cannot be loaded fails with
// EIdSocketError like a connection that cannot be made.
std::string HttpGet(const std::string& url, const DownloadLimits& limits = {});
// The same, followed and ended at will through `control` from another thread (a cancelled
// download fails with EDownloadCancelled).
std::string HttpGet(const std::string& url, const DownloadLimits& limits, DownloadControl& control);
// The same, the body gathered in `body` (which then holds the whole body, or is left with part of
// it when the download fails).
void HttpGet(const std::string& url, const DownloadLimits& limits, DownloadControl& control,
             BodyBuffer& body);

// The size the body's buffer is given when `needed` bytes (at most `cap`) no longer fit in its
// `capacity`: twice as large, at least 64 KiB and at least `needed`, never beyond the cap.
std::size_t BodyBufferSize(std::size_t capacity, std::size_t needed, std::size_t cap);

}  // namespace myrtavo::net
