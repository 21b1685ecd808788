// A small HTTP server on 127.0.0.1 for the chart tests. It runs in its own thread (the download
// blocks the thread that calls it), takes one connection at a time, records the exact bytes of
// each request and plays back a scripted answer, byte for byte, then closes the connection.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

namespace myrtavo::test {

class HttpTestServer {
  public:
    // Listens on 127.0.0.1:`port` (0: any free port). ok() tells whether that worked.
    explicit HttpTestServer(quint16 port = 0) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~HttpTestServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int held : held_) ::close(held);
        if (listener_ >= 0) ::close(listener_);
    }

    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool ok() const { return listener_ >= 0; }
    quint16 port() const { return port_; }
    QString url(const QString& path = QStringLiteral("/chart.png")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
    }

    // From now on every connection gets these bytes, then the server closes it.
    void answer(const QByteArray& response) {
        std::lock_guard lock(mutex_);
        response_ = response;
        quiet_ = false;
        heldAt_ = -1;
    }
    // From now on every connection is accepted and read, and never answered.
    void stayQuiet() {
        std::lock_guard lock(mutex_);
        quiet_ = true;
    }
    // From now on every connection gets the first `sentAtOnce` bytes of `response` and then waits:
    // finishHeld() sends the rest, hangUp() closes it without the rest; a client that closes it
    // meanwhile is counted in closedByClient().
    void answerHeld(const QByteArray& response, qsizetype sentAtOnce) {
        std::lock_guard lock(mutex_);
        response_ = response;
        heldAt_ = sentAtOnce;
        quiet_ = false;
        release_ = Release::None;
    }
    void finishHeld() {
        std::lock_guard lock(mutex_);
        release_ = Release::Finish;
    }
    void hangUp() {
        std::lock_guard lock(mutex_);
        release_ = Release::HangUp;
    }
    // Whether a connection is being held now.
    bool holding() const { return holding_; }
    int closedByClient() const { return closedByClient_; }

    // The requests received so far, each exactly as it arrived.
    QList<QByteArray> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // An answer "200 OK" with the body delimited by its length.
    static QByteArray Ok(const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

  private:
    void Run() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            Serve(connection);
        }
    }

    void Serve(int connection) {
        const QByteArray request = ReadRequest(connection);
        QByteArray response;
        bool quiet;
        qsizetype heldAt;
        {
            std::lock_guard lock(mutex_);
            requests_.append(request);
            response = response_;
            quiet = quiet_;
            heldAt = heldAt_;
        }
        if (quiet) {
            held_.push_back(connection);  // open and silent until the server ends
            return;
        }
        qsizetype sent = 0;
        if (heldAt >= 0) {
            Send(connection, response.left(heldAt));
            sent = qMin(heldAt, response.size());
            if (!Hold(connection)) return;
        }
        Send(connection, response.mid(sent));
        ::shutdown(connection, SHUT_WR);
        ::close(connection);
    }

    void Send(int connection, const QByteArray& bytes) {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(connection, bytes.constData() + sent,
                                     static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) break;  // the client gave up
            sent += n;
        }
    }

    // Waits for finishHeld() (true: send the rest), hangUp(), the client closing or the server
    // ending (false: the connection is closed).
    bool Hold(int connection) {
        holding_ = true;
        bool finish = false;
        while (!stop_) {
            {
                std::lock_guard lock(mutex_);
                if (release_ != Release::None) {
                    finish = release_ == Release::Finish;
                    break;
                }
            }
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 10) > 0) {
                char byte;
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

    // Reads up to the empty line that ends the head, then whatever else follows at once.
    QByteArray ReadRequest(int connection) {
        QByteArray request;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool headDone = false;
        while (std::chrono::steady_clock::now() < deadline && !stop_) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, headDone ? 30 : 20) <= 0) {
                if (headDone) break;
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, n);
            headDone = request.contains("\r\n\r\n");
        }
        return request;
    }

    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;
    mutable std::mutex mutex_;
    enum class Release { None, Finish, HangUp };
    QByteArray response_;
    bool quiet_ = false;
    qsizetype heldAt_ = -1;  // -1: not held
    Release release_ = Release::None;
    std::atomic<bool> holding_{false};
    std::atomic<int> closedByClient_{0};
    QList<QByteArray> requests_;
};

}  // namespace myrtavo::test
