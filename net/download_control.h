// What another thread may do with a download that HttpGet runs: follow how much has arrived, and
// end it at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

#include "core/errors.h"

namespace myrtavo::net {

// The download was ended by DownloadControl::Cancel.
class EDownloadCancelled : public Exception {
  public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EDownloadCancelled"; }
};

class DownloadControl {
  public:
    // From any thread: ends the transfer as soon as HttpGet's thread wakes (at once when it
    // waits for the network); HttpGet then fails with EDownloadCancelled. Also before it starts.
    void Cancel() {
        cancelled_ = true;
        std::lock_guard lock(mutex_);
        if (wake_) wake_();
    }
    bool Cancelled() const { return cancelled_; }

    // The bytes of the answer's body received so far.
    std::size_t Received() const { return received_; }

    // For HttpGet: how to wake its wait for the network while the transfer runs.
    void SetWake(std::function<void()> wake) {
        std::lock_guard lock(mutex_);
        wake_ = std::move(wake);
    }
    void SetReceived(std::size_t received) { received_ = received; }

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> received_{0};
    std::mutex mutex_;
    std::function<void()> wake_;
};

}  // namespace myrtavo::net
