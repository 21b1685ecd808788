// A small HTTP server on a loopback address for the chart tests. It runs in its own thread (the
// download blocks the thread that calls it), takes one connection at a time, records the exact
// bytes of each request and plays back a scripted answer, byte for byte, then closes the
// connection. No toolkit: the bytes are std::string.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace myrtavo::test {

class HttpTestServer {
  public:
    // Listens on `host`:`port` (0: a free port the system picks). ok() tells whether that worked.
    explicit HttpTestServer(std::uint16_t port = 0, const std::string& host = "127.0.0.1");
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool ok() const { return listener_ >= 0; }
    std::uint16_t port() const { return port_; }
    // "http://HOST:PORT" + path.
    std::string url(const std::string& path = "/chart.png") const;

    // From now on every connection gets these bytes, then the server closes it.
    void answer(const std::string& response);
    // From now on every connection is accepted and read, and never answered nor closed.
    void stayQuiet();
    // From now on every connection gets the first `sentAtOnce` bytes of `response` and then waits:
    // finishHeld() sends the rest, hangUp() closes it without the rest; a client that closes it
    // meanwhile is counted in closedByClient().
    void answerHeld(const std::string& response, std::size_t sentAtOnce);
    void finishHeld();
    void hangUp();
    // Whether a connection is being held now.
    bool holding() const { return holding_; }
    int closedByClient() const { return closedByClient_; }
    // The requests received so far, each exactly as it arrived.
    std::vector<std::string> requests() const;
    // The requests once there are at least `count` of them (or after ten seconds, when the
    // client never came): for a client that may give up before the server has read it.
    std::vector<std::string> requestsOnceThereAre(std::size_t count) const;

    // An answer "200 OK" with the body delimited by its length.
    static std::string Ok(const std::string& body);

  private:
    void Run();
    void Serve(int connection);
    std::string ReadRequest(int connection);
    void Send(int connection, const std::string& bytes);
    bool Hold(int connection);

    int listener_ = -1;
    std::string host_;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::string response_;
    bool quiet_ = false;
    enum class Release { None, Finish, HangUp };
    long long heldAt_ = -1;  // -1: not held
    Release release_ = Release::None;
    std::atomic<bool> holding_{false};
    std::atomic<int> closedByClient_{0};
    std::vector<std::string> requests_;
};

// A port on 127.0.0.1 where nothing listens, held while alive so that no one else can listen
// there: a connection to it is refused.
class ClosedPort {
  public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    bool ok() const { return socket_ >= 0; }
    std::uint16_t port() const { return port_; }
    std::string url(const std::string& path = "/chart.png") const;

  private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
    void Send(int connection, const std::string& bytes);
    bool Hold(int connection);
};

}  // namespace myrtavo::test
