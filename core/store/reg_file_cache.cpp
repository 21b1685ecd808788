#include "core/store/reg_file_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>

#include "core/errors.h"
#include "core/store/store_step_hook.h"

namespace myrtavo {
namespace fs = std::filesystem;
namespace {

// Every byte of an open file of about `expected` bytes, at most one more than the reader's
// limit, read straight into the string.
bool ReadAll(int fd, std::size_t expected, std::string& content) {
    content.clear();
    const std::size_t limit = kMaxRegFileSize + 1;
    std::size_t size = 0;
    content.resize(std::min(expected + 1, limit));
    for (;;) {
        if (size == content.size()) {
            if (size == limit) break;
            content.resize(std::min(2 * size, limit));
        }
        const ssize_t n = ::read(fd, content.data() + size, content.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    content.resize(size);
    return true;
}

// What changes whenever the file is replaced or written: a rename gives a new inode, a write a
// new size or new times.
struct Identity {
    dev_t device;
    ino_t inode;
    off_t size;
    long long modified;  // nanoseconds
    long long changed;   // nanoseconds
    bool operator==(const Identity&) const = default;
};

long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

// A file whose times are this close to the clock may still be written within the same time
// stamp; until then a cached state is confirmed by its bytes.
constexpr long long kSettledAfterNs = 2'000'000'000LL;

bool Settled(const Identity& identity) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now) - std::max(identity.modified, identity.changed) > kSettledAfterNs;
}

struct CacheEntry {
    Identity identity{};
    bool settled = false;
    std::shared_ptr<const RegFileState> state;  // null when the file is damaged
    std::optional<Message> failure;             // why it cannot be used
};

}  // namespace

Message DamagedFileMessage(const fs::path& file, const Message& reason) {
    return Message(MessageId::SettingsFileUnusable, {Name(file.string()), reason});
}

std::shared_ptr<const RegFileState> LoadRegFileState(const fs::path& file,
                                                     const fs::path& shownName) {
    static std::mutex mutex;
    // By path. Kept until the process ends: nothing to free on the way out.
    static auto& cache = *new std::map<std::string, CacheEntry>;

    StoreStep("load");
    const auto damaged = [&](const Message& reason) {
        return ERegistryException(DamagedFileMessage(shownName, reason));
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::make_shared<RegFileState>();
        throw damaged(Name(std::strerror(errno)));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw damaged(Name(std::strerror(errno)));
    if (!S_ISREG(info.st_mode)) throw damaged(MessageId::NotARegularFile);
    if (static_cast<std::size_t>(info.st_size) > kMaxRegFileSize)
        throw damaged(MessageId::FileTooLarge);
    const Identity identity{info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
                            Nanoseconds(info.st_ctim)};

    std::lock_guard<std::mutex> guard(mutex);
    CacheEntry& entry = cache[file.string()];
    const bool same = entry.identity == identity && (entry.state || entry.failure);
    if (same && entry.settled) {
        if (!entry.state) throw damaged(*entry.failure);
        return entry.state;
    }
    std::string bytes;
    if (!ReadAll(fd, static_cast<std::size_t>(info.st_size), bytes))
        throw damaged(Name(std::strerror(errno)));
    if (same && entry.state && entry.state->bytes == bytes) {
        entry.settled = Settled(identity);
        return entry.state;
    }
    entry = CacheEntry{identity, Settled(identity), nullptr, std::nullopt};
    try {
        auto state = std::make_shared<RegFileState>();
        state->exists = true;
        state->file = std::make_shared<const RegFile>(ParseRegFile(bytes));
        state->bytes = std::move(bytes);
        entry.state = std::move(state);
        return entry.state;
    } catch (const RegParseError& error) {
        entry.failure = error.Content();
        throw damaged(*entry.failure);
    }
}

}  // namespace myrtavo
