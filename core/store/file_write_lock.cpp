/*
 * Holds an exclusive flock on the target path with ".lock" appended, for as long as the object
 * lives. The constructor ends either with fd_ open and locked, or with fd_ at -1 and the reason in
 * failure_. The destructor closes only a held descriptor, and closing it releases the flock.
 */
#include "core/store/file_write_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/store/store_step_hook.h"

namespace myrtavo {

FileWriteLock::FileWriteLock(const std::filesystem::path& target, int timeoutMs) {
    const std::string path = target.string() + ".lock";
    // A nonzero result from the step hook stands for an errno and fails the lock before any file
    // is touched.
    if (const int injected = StoreStep("lock")) {
        failure_ = Message(MessageId::FileAndReason, {Name(path), Name(std::strerror(injected))});
        return;
    }
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        failure_ = Message(MessageId::FileAndReason, {Name(path), Name(std::strerror(errno))});
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The lock is retried without blocking every 2 ms until the deadline, so a timeout of 0 gives
    // a single try. EINTR counts as busy, like EWOULDBLOCK. Any other error ends the wait at once
    // and reports its own text.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK || errno == EINTR;
        if (!busy || std::chrono::steady_clock::now() >= deadline) {
            failure_ = Message(MessageId::FileAndReason,
                               {Name(path), busy ? Message(MessageId::SettingsLocked)
                                                 : Message(std::strerror(errno))});
            ::close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

FileWriteLock::~FileWriteLock() {
    if (fd_ < 0) return;
    StoreStep("unlock");
    ::close(fd_);
}

}  // namespace myrtavo
