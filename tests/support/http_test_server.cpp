/*
 * A loopback HTTP server served by one thread. The constructor binds and listens, then starts Run,
 * which polls the listener and serves each accepted connection to its end before taking the next.
 * Serve reads and records the request, then copies the current script under the mutex, so answer,
 * stayQuiet and answerHeld called from the test thread affect only later connections. A held
 * answer sends its first part and loops in Hold until finishHeld, hangUp, the client closing, or
 * stop_. The destructor sets stop_ and joins the thread before closing quiet connections and the
 * listener.
 */
#include "tests/support/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace myrtavo::test {
namespace {

// A TCP socket bound to host:port; -1 when that address cannot be had.
int BoundSocket(const std::string& host, std::uint16_t port, bool reuse, std::uint16_t& bound) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const int yes = 1;
    // SO_REUSEADDR lets the server bind a port an earlier connection left in TIME_WAIT; ClosedPort
    // passes false.
    if (reuse) ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    // getsockname reads back the port actually bound, which the system picks when port is 0.
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(socket);
        return -1;
    }
    bound = ntohs(address.sin_port);
    return socket;
}

std::string Address(const std::string& host, std::uint16_t port, const std::string& path) {
    return "http://" + host + ":" + std::to_string(port) + path;
}

}  // namespace

HttpTestServer::HttpTestServer(std::uint16_t port, const std::string& host) : host_(host) {
    listener_ = BoundSocket(host, port, true, port_);
    if (listener_ < 0) return;
    // Up to eight connections wait in the backlog while one is being served.
    if (::listen(listener_, 8) != 0) {
        ::close(listener_);
        listener_ = -1;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

HttpTestServer::~HttpTestServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int held : held_) ::close(held);
    if (listener_ >= 0) ::close(listener_);
}

std::string HttpTestServer::url(const std::string& path) const {
    return Address(host_, port_, path);
}

void HttpTestServer::answer(const std::string& response) {
    std::lock_guard lock(mutex_);
    // Clearing heldAt_ stops an earlier answerHeld from splitting this response.
    heldAt_ = -1;
    response_ = response;
    quiet_ = false;
}

void HttpTestServer::stayQuiet() {
    std::lock_guard lock(mutex_);
    quiet_ = true;
}

std::vector<std::string> HttpTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> HttpTestServer::requestsOnceThereAre(std::size_t count) const {
    std::unique_lock lock(mutex_);
    // The wait ends after ten seconds either way, so the result may hold fewer than count
    // requests.
    arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= count; });
    return requests_;
}

std::string HttpTestServer::Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

void HttpTestServer::Run() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms timeout lets the loop notice stop_ soon after the destructor sets it.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Serve(connection);
    }
}

void HttpTestServer::Serve(int connection) {
    const std::string request = ReadRequest(connection);
    std::string response;
    bool quiet;
    long long heldAt;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        response = response_;
        quiet = quiet_;
        heldAt = heldAt_;
    }
    // Notified after the lock is released, for requestsOnceThereAre.
    arrived_.notify_all();
    if (quiet) {
        // held_ is touched only by this thread until the destructor has joined it, so it needs no
        // lock.
        held_.push_back(connection);  // open and silent until the server ends
        return;
    }
    std::size_t sent = 0;
    if (heldAt >= 0) {
        // A 100-byte response held at 40 sends bytes 0 to 39 now and bytes 40 to 99 after
        // finishHeld; an offset past the end sends everything before holding.
        sent = std::min(static_cast<std::size_t>(heldAt), response.size());
        Send(connection, response.substr(0, sent));
        // On false, Hold has already closed the connection.
        if (!Hold(connection)) return;
    }
    Send(connection, response.substr(sent));
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

void HttpTestServer::Send(int connection, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL keeps a vanished client from raising SIGPIPE; a partial send continues from
        // where it stopped.
        const ssize_t n =
            ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the client gave up
        sent += static_cast<std::size_t>(n);
    }
}

// Waits for finishHeld() (true: send the rest), hangUp(), the client closing or the server ending
// (false: the connection is closed).
bool HttpTestServer::Hold(int connection) {
    holding_ = true;
    bool finish = false;
    while (!stop_) {
        {
            std::lock_guard lock(mutex_);
            // release_ is checked every 10 ms and stays set until the next answerHeld, so a later
            // held connection is released at once.
            if (release_ != Release::None) {
                finish = release_ == Release::Finish;
                break;
            }
        }
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 10) > 0) {
            char byte;
            // Bytes the client sends while held are read and dropped; only end of stream or an
            // error counts as a close.
            if (::recv(connection, &byte, 1, 0) <= 0) {
                ++closedByClient_;
                break;
            }
        }
    }
    holding_ = false;
    if (!finish) ::close(connection);
    return finish;
}

void HttpTestServer::answerHeld(const std::string& response, std::size_t sentAtOnce) {
    std::lock_guard lock(mutex_);
    response_ = response;
    heldAt_ = static_cast<long long>(sentAtOnce);
    quiet_ = false;
    release_ = Release::None;
}

void HttpTestServer::finishHeld() {
    std::lock_guard lock(mutex_);
    release_ = Release::Finish;
}

void HttpTestServer::hangUp() {
    std::lock_guard lock(mutex_);
    release_ = Release::HangUp;
}

// Reads up to the empty line that ends the head, then whatever else follows at once.
std::string HttpTestServer::ReadRequest(int connection) {
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool headDone = false;
    while (std::chrono::steady_clock::now() < deadline && !stop_) {
        pollfd readable{connection, POLLIN, 0};
        // Before the head is complete, quiet 20 ms gaps just retry until the deadline; after it,
        // 30 ms without data ends the read.
        if (::poll(&readable, 1, headDone ? 30 : 20) <= 0) {
            if (headDone) break;
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
        // Searched in the whole request, so a blank line split across two reads is still found.
        headDone = request.find("\r\n\r\n") != std::string::npos;
    }
    return request;
}

// Bound without SO_REUSEADDR and never listening: the system refuses every connection, and no
// other socket can bind the port while this one holds it.
ClosedPort::ClosedPort() {
    // In the body: port_'s own initialiser would otherwise reset what the binding wrote there.
    socket_ = BoundSocket("127.0.0.1", 0, false, port_);
}

ClosedPort::~ClosedPort() {
    // The port is free again only once this socket is closed.
    if (socket_ >= 0) ::close(socket_);
}

std::string ClosedPort::url(const std::string& path) const {
    return Address("127.0.0.1", port_, path);
}

}  // namespace myrtavo::test
