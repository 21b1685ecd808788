// The chart download without a toolkit: the request on the wire, the framings and answers it
// accepts and refuses, its limits, and the recognition of the image format. A real HTTP server
// on a loopback address plays each answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "net/http_get.h"
#include "net/image_format.h"
#include "tests/support/failure.h"
#include "tests/support/http_test_server.h"
#include "tests/support/row_name.h"

namespace myrtavo::net {
namespace {

using namespace std::chrono_literals;
using test::Failure;
using test::FailureOf;
using test::HttpTestServer;

// A body that only arrives whole when it is read as bytes: line ends, a NUL, high bytes.
constexpr char kBodyBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\n\r\n\r\nend";
// These tests download over HTTP and recognise chart image formats, each against a local
// HttpTestServer that replies with a scripted raw response. The server records each request it
// receives, so a test can check the exact bytes sent and how many requests were made.
// Parameterised tables cover the response framings that give the whole body, the statuses that
// fail, and the body cap. Failures are captured through FailureOf as a class name, a message and
// an optional code. The body constant is built with an explicit length, so embedded NUL bytes are
// kept and only the literal's terminator is dropped.
const std::string kBody(kBodyBytes, sizeof kBodyBytes - 1);

// --- recognition ---------------------------------------------------------------------------------

struct RecognitionRow {
    // A row describes the behaviour it checks; that text becomes the trace for a failing row.
    const char* behaviour;
    std::string head;
    std::optional<ImageFormat> format;
};

// Only the start of the text decides the format. Matching is case-sensitive, "PNG" is looked for
// at offsets one to three, and a signature starting later is ignored.
TEST(RecogniseImageFormat, LooksAtTheFirstFiveBytesOnly) {
    const std::optional<ImageFormat> none;
    const RecognitionRow rows[] = {
        {"BM is BMP", std::string("BM\x00\x01", 4), ImageFormat::Bmp},
        {"BM alone is BMP", "BM", ImageFormat::Bmp},
        {"GIF is GIF", "GIF89a", ImageFormat::Gif},
        {"lower-case gif is nothing", "gif89a", none},
        {"standard PNG signature", "\x89PNG\r\n", ImageFormat::Png},
        {"PNG after any first byte", "xPNG", ImageFormat::Png},
        {"PNG at the start is nothing", "PNG..", none},
        {"PNG cut short is nothing", "\x89PN", none},
        {"FF D8 is JPEG", "\xFF\xD8", ImageFormat::Jpeg},
        {"FF D8 with junk is JPEG", "\xFF\xD8junk", ImageFormat::Jpeg},
        {"FF alone is nothing", "\xFF", none},
        {"FF D9 is nothing", "\xFF\xD9", none},
        {"one byte B is nothing", "B", none},
        {"empty is nothing", "", none},
        {"HTML is nothing", "<!DOCTYPE html>", none},
        {"signature past byte 5 is nothing", "....xPNG", none},
    };
    for (const RecognitionRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // An empty optional means the head matched no known format.
        EXPECT_EQ(RecogniseImageFormat(row.head), row.format);
    }
}

// --- the request ---------------------------------------------------------------------------------

TEST(HttpGet, SendsExactlyThisRequest) {
    // A server that failed to bind would give misleading failures, so the test stops at once.
    HttpTestServer server;
    ASSERT_TRUE(server.ok());
    server.answer(HttpTestServer::Ok(kBody));
    // Only the request is checked here; the returned body is ignored.
    HttpGet(server.url("/NewCharts/gold/images/gold_1d_g_m_USD.png"));
    const std::string expected =
        "GET /NewCharts/gold/images/gold_1d_g_m_USD.png HTTP/1.1\r\n"
        "Host: 127.0.0.1:" +
        std::to_string(server.port()) +
        "\r\n"
        "Accept: text/html, */*\r\n"
        "Accept-Encoding: identity\r\n"
        "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
        "\r\n";
    // The whole request is compared byte for byte, including header order and the blank line. It
    // must also be the only request the server saw.
    EXPECT_EQ(server.requests(), std::vector<std::string>{expected});
}

// On port 80 the Host line names the host alone. The server takes a loopback address of this
// process's own (127.x.y.1), so that no other program's request on port 80 reaches it.
TEST(HttpGet, HostWithoutPortOnPort80) {
    const unsigned id = static_cast<unsigned>(::getpid());
    const std::string host =
        "127." + std::to_string(1 + id % 250) + "." + std::to_string(id / 250 % 250) + ".1";
    HttpTestServer server(80, host);
    // Binding port 80 often needs privileges, so the test is skipped rather than failed when it
    // cannot listen.
    if (!server.ok()) GTEST_SKIP() << "port 80 is not available on " << host;
    server.answer(HttpTestServer::Ok(kBody));
    EXPECT_EQ(HttpGet("http://" + host + "/chart.png"), kBody);
    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The Host header must be the bare host with no ":80" suffix.
    EXPECT_NE(requests[0].find("\r\nHost: " + host + "\r\n"), std::string::npos) << requests[0];
}

// --- accepted answers ----------------------------------------------------------------------------

struct FramingRow {
    const char* name;
    std::string response;
};

// Lets gtest print a row by its name instead of dumping its bytes.
void PrintTo(const FramingRow& row, std::ostream* os) {
    *os << row.name;
}

class Framings : public ::testing::TestWithParam<FramingRow> {};

// Each framing must produce the identical byte-exact body with a single request.
TEST_P(Framings, GiveTheWholeBody) {
    HttpTestServer server;
    server.answer(GetParam().response);
    EXPECT_EQ(HttpGet(server.url()), kBody);
    EXPECT_EQ(server.requests().size(), 1u);
}

// Gives a size as lower-case hex without a prefix, the form used for chunk sizes; 10 gives "a".
std::string Hex(std::size_t n) {
    char text[20];
    std::snprintf(text, sizeof text, "%zx", n);
    return text;
}

// The body is split at byte 10 so the chunked row sends it in two chunks with a sized boundary
// inside the binary data.
const std::string kHalf1 = kBody.substr(0, 10), kHalf2 = kBody.substr(10);

// Accepted: Content-Length, chunked, close-delimited, a 100 Continue before the real answer, an
// HTTP/1.0 status line, and a 2xx status other than 200.
INSTANTIATE_TEST_SUITE_P(
    HttpGet, Framings,
    ::testing::Values(
        FramingRow{"ByLength", HttpTestServer::Ok(kBody)},
        FramingRow{"Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                  Hex(kHalf1.size()) + "\r\n" + kHalf1 + "\r\n" +
                                  Hex(kHalf2.size()) + "\r\n" + kHalf2 + "\r\n0\r\n\r\n"},
        FramingRow{"ByClosing", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kBody},
        FramingRow{"After100Continue", "HTTP/1.1 100 Continue\r\n\r\n" + HttpTestServer::Ok(kBody)},
        FramingRow{"Http10Answer", "HTTP/1.0 200 OK\r\n\r\n" + kBody},
        FramingRow{"Status203IsASuccessToo",
                   "HTTP/1.1 203 Non-Authoritative Information\r\nContent-Length: " +
                       std::to_string(kBody.size()) + "\r\n\r\n" + kBody}),
    test::RowName());

// --- refused answers -----------------------------------------------------------------------------

struct RefusalRow {
    const char* name;
    std::string response;
    // The expected class, message and status code of the exception.
    Failure failure;
};

void PrintTo(const RefusalRow& row, std::ostream* os) {
    *os << row.name;
}

class Refusals : public ::testing::TestWithParam<RefusalRow> {};

// A non-success status throws with its status line as the message, even when the body would be a
// valid image.
TEST_P(Refusals, FailWithTheStatusLineAndAskOnce) {
    HttpTestServer server;
    server.answer(GetParam().response);
    EXPECT_EQ(FailureOf([&] { HttpGet(server.url()); }), GetParam().failure);
    EXPECT_EQ(server.requests().size(), 1u);  // no second request, a redirect included
}

// Builds the expected protocol failure: the status line becomes the message and the numeric status
// the code.
Failure Protocol(const std::string& statusLine, int code) {
    return {"EIdHTTPProtocolException", statusLine, code};
}

// Redirects are refused with their status line rather than followed. A 304 is a failure, and a 100
// Continue is skipped before the real status is judged.
INSTANTIATE_TEST_SUITE_P(
    HttpGet, Refusals,
    ::testing::Values(RefusalRow{"Status301IsNotFollowed",
                                 "HTTP/1.1 301 Moved Permanently\r\nLocation: /other.png\r\n"
                                 "Content-Length: 0\r\n\r\n",
                                 Protocol("HTTP/1.1 301 Moved Permanently", 301)},
                      RefusalRow{
                          "Status302IsNotFollowed",
                          "HTTP/1.1 302 Found\r\nLocation: /other.png\r\nContent-Length: 0\r\n\r\n",
                          Protocol("HTTP/1.1 302 Found", 302)},
                      RefusalRow{"Status304Fails", "HTTP/1.1 304 Not Modified\r\n\r\n",
                                 Protocol("HTTP/1.1 304 Not Modified", 304)},
                      RefusalRow{"Status404WithABodyEvenAnImage",
                                 "HTTP/1.1 404 Not Found\r\nContent-Length: " +
                                     std::to_string(kBody.size()) + "\r\n\r\n" + kBody,
                                 Protocol("HTTP/1.1 404 Not Found", 404)},
                      RefusalRow{"Status500After100Continue",
                                 "HTTP/1.1 100 Continue\r\n\r\n"
                                 "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n",
                                 Protocol("HTTP/1.1 500 Internal Server Error", 500)}),
    test::RowName());

// --- connections ---------------------------------------------------------------------------------

std::string ClassOf(const std::optional<Failure>& failure) {
    // Reduces a captured failure to its class, so the comparison reads "no failure" when nothing
    // was thrown.
    return failure ? failure->className : "no failure";
}

// Any scheme other than http is refused as a socket error before a connection is made, so the
// server sees no request.
TEST(HttpGet, OnlyHttpAddresses) {
    HttpTestServer server;
    server.answer(HttpTestServer::Ok(kBody));
    for (const char* scheme : {"https", "ftp"}) {
        const std::string address =
            std::string(scheme) + "://127.0.0.1:" + std::to_string(server.port()) + "/chart.png";
        EXPECT_EQ(ClassOf(FailureOf([&] { HttpGet(address); })), "EIdSocketError") << address;
    }
    EXPECT_EQ(server.requests().size(), 0u);
}

// ClosedPort gives an address where nothing is listening, so the connection is refused.
TEST(HttpGet, RefusedConnection) {
    test::ClosedPort closed;
    ASSERT_TRUE(closed.ok());
    EXPECT_EQ(ClassOf(FailureOf([&] { HttpGet(closed.url()); })), "EIdSocketError");
}

// The server reads the request and never answers nor closes: only the limit ends the download.
TEST(HttpGet, SilentServerGivesUpAtTheLimit) {
    HttpTestServer server;
    // The server receives the request but never sends a byte or closes the connection.
    server.stayQuiet();
    // Short limits keep the test fast. The total limit, not the connect limit, must end the wait,
    // since the connection itself succeeds.
    DownloadLimits limits;
    limits.connect = 200ms;
    limits.total = 300ms;
    EXPECT_EQ(ClassOf(FailureOf([&] { HttpGet(server.url(), limits); })), "EIdSocketError");
    // Confirms the request really arrived, so the failure came from the timeout and not from a
    // failed connect.
    EXPECT_EQ(server.requestsOnceThereAre(1).size(), 1u);
}

// --- the cap on the body -------------------------------------------------------------------------

struct CapRow {
    const char* name;
    std::string (*response)();  // built when the case runs: some are 32 MiB
    std::size_t cap;
    // When the body is given back, it must start with "BM" and its capacity must not exceed the
    // cap.
    std::size_t body;  // the length of the body given back; 0: refused as too large
};

void PrintTo(const CapRow& row, std::ostream* os) {
    *os << row.name;
}

class BodyCap : public ::testing::TestWithParam<CapRow> {};

TEST_P(BodyCap, RefusesOneByteOverTheCap) {
    const CapRow& row = GetParam();
    HttpTestServer server;
    server.answer(row.response());
    DownloadLimits limits;
    limits.maxBody = row.cap;
    std::string body;
    // The body is assigned only on success, so on failure it stays empty.
    const auto failure = FailureOf([&] { body = HttpGet(server.url(), limits); });
    // A zero body marks a row where exactly one byte more than the cap must be refused, with a
    // message naming the cap.
    if (row.body == 0) {
        EXPECT_EQ(failure, (Failure{"EIdSocketError", "The response is larger than " +
                                                          std::to_string(row.cap) + " bytes"}));
    } else {
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(body.size(), row.body);
        EXPECT_EQ(body.substr(0, 2), "BM");
        // Capacity above the cap would mean the buffer was grown past the limit before the excess
        // was detected.
        EXPECT_LE(body.capacity(), row.cap);  // the buffer never grew past the cap
    }
}

// Exactly 1000 bytes beginning with "BM", the cap used by the small rows.
std::string Small() {
    return "BM" + std::string(998, 'x');
}
// Exactly 32 MiB beginning with "BM", the size of the standard cap exercised by the large rows.
std::string Large() {
    return "BM" + std::string(32 * 1024 * 1024 - 2, 'x');
}
// Default maxBody; the 32 MiB rows expect exactly 32 MiB to pass and one byte more to fail, so
// this must be 32 MiB.
const std::size_t kStandard = DownloadLimits{}.maxBody;

// A body of unknown length sent in chunks of 64 KiB.
std::string Chunked(const std::string& body) {
    // The last chunk carries whatever remains, so a size that is not a multiple of 64 KiB still
    // ends correctly before the zero-size terminator.
    std::string response = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (std::size_t at = 0; at < body.size(); at += 65536) {
        const std::string chunk = body.substr(at, 65536);
        response += Hex(chunk.size()) + "\r\n" + chunk + "\r\n";
    }
    return response + "0\r\n\r\n";
}

// Each framing is tried at the cap and one byte over it. The body-building lambdas run only inside
// the test, so the 32 MiB strings are not held for the whole run.
INSTANTIATE_TEST_SUITE_P(
    HttpGet, BodyCap,
    ::testing::Values(
        CapRow{"LengthOverTheCap", [] { return HttpTestServer::Ok(Small() + "x"); }, 1000, 0},
        CapRow{"LengthAtTheCap", [] { return HttpTestServer::Ok(Small()); }, 1000, 1000},
        CapRow{"ClosingOverTheCap", [] { return "HTTP/1.1 200 OK\r\n\r\n" + Small() + "x"; }, 1000,
               0},
        CapRow{"ClosingAtTheCap", [] { return "HTTP/1.1 200 OK\r\n\r\n" + Small(); }, 1000, 1000},
        CapRow{"ChunkedOverTheCap",
               [] {
                   // 0x3e9 is 1001: a single chunk one byte over the 1000-byte cap, announced
                   // before any of its data arrives.
                   return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3e9\r\n" + Small() +
                          "x\r\n0\r\n\r\n";
               },
               1000, 0},
        CapRow{"StandardCap32MiBAndOneByteByClosing",
               [] { return "HTTP/1.1 200 OK\r\n\r\n" + Large() + "x"; }, kStandard, 0},
        CapRow{"StandardCap32MiBByClosing", [] { return "HTTP/1.1 200 OK\r\n\r\n" + Large(); },
               kStandard, 32 * 1024 * 1024},
        CapRow{"StandardCap32MiBAndOneByteChunked", [] { return Chunked(Large() + "x"); },
               kStandard, 0},
        CapRow{"StandardCap32MiBChunked", [] { return Chunked(Large()); }, kStandard,
               32 * 1024 * 1024},
        CapRow{"CapThatIsNoPowerOfTwoChunked",
               [] { return Chunked("BM" + std::string(3'000'000, 'x')); }, 3'000'002, 3'000'002}),
    test::RowName());

// The body gathered in the caller's own buffer (the one the chart is then decoded from): room is
// made ahead of the bytes, the announced length at once, otherwise step by step up to the cap,
// and the bytes never go beyond the room made.
class RecordingBuffer final : public BodyBuffer {
  public:
    // Capacity reports the last reserved amount rather than the string's own capacity, so the test
    // checks what the downloader asked for.
    std::size_t Size() const override { return bytes.size(); }
    std::size_t Capacity() const override { return room; }
    void Reserve(std::size_t capacity) override {
        reserved.push_back(capacity);
        room = capacity;
        bytes.reserve(capacity);
    }
    // The overflow is recorded but the bytes are still appended, so the final content comparison
    // stays meaningful.
    void Append(const char* data, std::size_t length) override {
        if (bytes.size() + length > room) overflowed = true;
        bytes.append(data, length);
    }

    std::string bytes;
    std::size_t room = 0;
    // Every Reserve call in order, compared against the expected growth sequence.
    std::vector<std::size_t> reserved;
    bool overflowed = false;
};

// The 32 MiB body lies exactly at the standard cap, so the doubling sequence's last step lands on
// the cap itself.
TEST(HttpGet, GathersTheBodyInTheCallersBuffer) {
    const std::string body = Large();
    std::vector<std::size_t> doubling;
    // The sizes are 64 KiB, 128 KiB and so on up to 32 MiB, ten reservations in all.
    for (std::size_t size = 64 * 1024; size <= kStandard; size *= 2) doubling.push_back(size);
    const struct {
        const char* behaviour;
        std::string response;
        std::vector<std::size_t> reserved;
    } rows[] = {
        {"announced length: reserved once, exactly", HttpTestServer::Ok(body), {kStandard}},
        {"unknown length: doubled from 64 KiB up to the cap", "HTTP/1.1 200 OK\r\n\r\n" + body,
         doubling},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        HttpTestServer server;
        server.answer(row.response);
        RecordingBuffer buffer;
        DownloadControl control;
        EXPECT_EQ(FailureOf([&] { HttpGet(server.url(), DownloadLimits{}, control, buffer); }),
                  std::nullopt);
        EXPECT_TRUE(buffer.bytes == body);
        // A known Content-Length is reserved once. A close-delimited body grows only as far as the
        // doubling sequence shown.
        EXPECT_EQ(buffer.reserved, row.reserved);
        EXPECT_FALSE(buffer.overflowed);
    }
}

// A body of unknown length grows its buffer by doubling from 64 KiB, and the last step stops at
// the cap.
TEST(BodyBufferSize, DoublesFrom64KiBAndStopsAtTheCap) {
    // BodyBufferSize(capacity, needed, cap) gives the next buffer size. The first size is at least
    // 64 KiB, later sizes double, a need larger than the doubled size is taken whole, and every
    // result is clamped to the cap. For example, 20 MiB doubled is 40 MiB, which gives 32 MiB.
    constexpr std::size_t KiB = 1024, MiB = 1024 * KiB;
    const struct {
        const char* behaviour;
        std::size_t capacity, needed, cap, size;
    } rows[] = {
        {"first chunk", 15, 16 * KiB, 32 * MiB, 64 * KiB},
        {"doubles", 64 * KiB, 64 * KiB + 1, 32 * MiB, 128 * KiB},
        {"a large chunk is taken whole", 64 * KiB, 1 * MiB, 32 * MiB, 1 * MiB},
        {"the last doubling reaches the cap", 16 * MiB, 16 * MiB + 1, 32 * MiB, 32 * MiB},
        {"never past the cap", 20 * MiB, 20 * MiB + 1, 32 * MiB, 32 * MiB},
        {"a small cap", 15, 100, 1000, 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // The small-cap row shows that the 64 KiB minimum is itself clamped to a cap of 1000.
        EXPECT_EQ(BodyBufferSize(row.capacity, row.needed, row.cap), row.size);
    }
}

}  // namespace
}  // namespace myrtavo::net
