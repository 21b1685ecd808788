// The lock that makes writers of the settings file take turns.
#pragma once

#include <filesystem>
#include <optional>

#include "core/messages.h"

namespace myrtavo {

// An exclusive flock on the permanent companion file <name>.lock, released when this object goes
// (also by the kernel when the process dies). Waits up to `timeoutMs` for another holder.
class FileWriteLock {
  public:
    FileWriteLock(const std::filesystem::path& target, int timeoutMs);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    // Empty when the lock is held; otherwise the lock file and why it could not be taken.
    const std::optional<Message>& Failure() const { return failure_; }

  private:
    int fd_ = -1;
    std::optional<Message> failure_;
};

}  // namespace myrtavo
