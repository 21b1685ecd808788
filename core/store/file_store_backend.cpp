#include "core/store/file_store_backend.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>

#include "core/errors.h"
#include "core/store/atomic_file.h"

namespace myrtavo {
namespace fs = std::filesystem;

struct FileStoreBackend::State {
    bool exists = false;
    std::shared_ptr<const RegFile> file = std::make_shared<RegFile>();
    std::string bytes;
};

namespace {

FileStoreBackend::StepHook& Hook() {
    static FileStoreBackend::StepHook hook;
    return hook;
}

// The errno a test asks this step to fail with, or 0.
int Step(const char* name) {
    return Hook() ? Hook()(name) : 0;
}

std::string Reason(int error) {
    return std::strerror(error);
}

// The file a path finally names: symbolic links are followed, so that writing replaces the
// link's target and the link survives.
fs::path ResolveLinks(fs::path path) {
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

fs::path AbsolutePath(fs::path path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

fs::path FolderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// Creates the missing folders of a path, each new one readable by its owner alone.
bool MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !MakeFolders(folder.parent_path()))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? fs::is_directory(folder, error)
                                                                 : false;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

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

// A step of a write that failed: the system's reason, or a test's injected one.
struct Failure {
    std::string text;  // empty: no failure
    explicit operator bool() const { return !text.empty(); }
};

Failure SyncFolder(const fs::path& folder) {
    if (const int injected = Step("sync-folder"))
        return {"written, but the folder could not be flushed: " + Reason(injected)};
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (synced) return {};
    return {"written, but the folder could not be flushed: " + Reason(error)};
}

// Replaces `target` by `bytes` through a temporary file in the same folder: a reader sees the
// old content or the new one, never a mixture, and a failure before the rename leaves the old
// file as it was. `renamed` tells whether the new content is in place.
Failure ReplaceFile(const fs::path& target, const std::string& bytes, mode_t mode, bool& renamed) {
    renamed = false;
    const fs::path folder = FolderOf(target);
    std::string temporary = (folder / ("." + target.filename().string() + "." +
                                       FileStoreBackend::kTemporaryMark + "XXXXXX"))
                                .string();
    int injected = Step("temp");
    const int fd = injected ? -1 : ::mkstemp(temporary.data());
    if (fd < 0)
        return {"cannot create a temporary file in " + folder.string() + ": " +
                Reason(injected ? injected : errno)};
    int error = 0;
    const auto attempt = [&](const char* step, auto&& call) {
        if (error) return;
        if ((injected = Step(step))) {
            error = injected;
        } else if (!call()) {
            error = errno ? errno : EIO;
        }
    };
    attempt("mode", [&] { return ::fchmod(fd, mode) == 0; });
    attempt("write", [&] { return WriteAll(fd, bytes); });
    // A failed fsync is never retried: the pages may have been dropped.
    attempt("sync", [&] { return ::fsync(fd) == 0; });
    if (::close(fd) != 0 && !error) error = errno;
    attempt("rename", [&] { return ::rename(temporary.c_str(), target.c_str()) == 0; });
    if (error) {
        ::unlink(temporary.c_str());
        return {Reason(error)};
    }
    renamed = true;
    return SyncFolder(folder);
}

// Temporaries left by a writer that was killed; only called under the lock. Only names this
// program makes are removed.
void RemoveLeftovers(const fs::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string mark = FileStoreBackend::kTemporaryMark;
    const std::string prefixes[] = {"." + name + "." + mark, "." + name + ".orig." + mark};
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        for (const std::string& prefix : prefixes)
            if (entryName.size() == prefix.size() + 6 && entryName.starts_with(prefix))
                ::unlink((folder / entryName).c_str());
    }
    ::closedir(dir);
}

// An exclusive flock on the permanent companion file <name>.lock, released when closed (also by
// the kernel when the process dies).
class WriteLock {
  public:
    explicit WriteLock(const fs::path& target) {
        const std::string path = target.string() + ".lock";
        if (const int injected = Step("lock")) {
            failure_ = path + ": " + Reason(injected);
            return;
        }
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            failure_ = path + ": " + Reason(errno);
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(FileStoreBackend::kLockTimeoutMs);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK || errno == EINTR;
            if (!busy || std::chrono::steady_clock::now() >= deadline) {
                failure_ = path + ": " +
                           (busy ? "another program kept the settings locked" : Reason(errno));
                ::close(fd_);
                fd_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~WriteLock() {
        if (fd_ < 0) return;
        Step("unlock");
        ::close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    const std::string& Failure() const { return failure_; }

  private:
    int fd_ = -1;
    std::string failure_;
};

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
    std::shared_ptr<const FileStoreBackend::State> state;  // null when the file is damaged
    std::string failure;                                   // why it cannot be used
};

}  // namespace

std::string WriteFileAtomically(const fs::path& file, const std::string& bytes) {
    const fs::path target = ResolveLinks(AbsolutePath(file));
    struct stat info {};
    const mode_t mode = ::stat(target.c_str(), &info) == 0 ? info.st_mode & 07777 : 0600;
    bool renamed = false;
    return ReplaceFile(target, bytes, mode, renamed).text;
}

std::string DamagedFileMessage(const fs::path& file, const std::string& reason) {
    return "The settings file " + file.string() + " cannot be used: " + reason +
           ". The file has not been changed; correct it, or move it away to start again with "
           "the default settings.";
}

void FileStoreBackend::SetStepHook(StepHook hook) {
    Hook() = std::move(hook);
}

// The path is made absolute once, so that a name relative to the working folder still has a
// folder to hold the temporary file and to flush.
FileStoreBackend::FileStoreBackend(fs::path file) : file_(AbsolutePath(std::move(file))) {}

std::shared_ptr<const FileStoreBackend::State> FileStoreBackend::Load(const fs::path& file) const {
    static std::mutex mutex;
    // By path. Kept until the process ends: nothing to free on the way out.
    static auto& cache = *new std::map<std::string, CacheEntry>;

    Step("load");
    const auto damaged = [&](const std::string& reason) {
        return ERegistryException(DamagedFileMessage(file_, reason));
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::make_shared<State>();
        throw damaged(Reason(errno));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw damaged(Reason(errno));
    if (!S_ISREG(info.st_mode)) throw damaged("not a regular file");
    if (static_cast<std::size_t>(info.st_size) > kMaxRegFileSize)
        throw damaged("file too large for a settings file");
    const Identity identity{info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
                            Nanoseconds(info.st_ctim)};

    std::lock_guard<std::mutex> guard(mutex);
    CacheEntry& entry = cache[file.string()];
    const bool same = entry.identity == identity && (entry.state || !entry.failure.empty());
    if (same && entry.settled) {
        if (!entry.state) throw damaged(entry.failure);
        return entry.state;
    }
    std::string bytes;
    if (!ReadAll(fd, static_cast<std::size_t>(info.st_size), bytes)) throw damaged(Reason(errno));
    if (same && entry.state && entry.state->bytes == bytes) {
        entry.settled = Settled(identity);
        return entry.state;
    }
    entry = CacheEntry{identity, Settled(identity), nullptr, {}};
    try {
        auto state = std::make_shared<State>();
        state->exists = true;
        state->file = std::make_shared<const RegFile>(ParseRegFile(bytes));
        state->bytes = std::move(bytes);
        entry.state = std::move(state);
        return entry.state;
    } catch (const RegParseError& error) {
        entry.failure = error.what();
        throw damaged(entry.failure);
    }
}

// Opening checks what every read needs: the folder exists or can be created (new folders get
// mode 0700) and the file, when present, can be read and parsed (a damaged file fails here as
// everywhere). Reading needs no right to write: a folder the user cannot write in still opens,
// and only a write fails. The file itself is not written: a key without values and a missing
// key read alike, and the first write creates both.
bool FileStoreBackend::Open(const std::string& key, bool canCreate) {
    open_ = false;
    held_.reset();
    key_ = "HKEY_CURRENT_USER\\" + key;
    const fs::path target = ResolveLinks(file_);
    const fs::path folder = FolderOf(target);
    if (canCreate ? !MakeFolders(folder) : !fs::is_directory(folder)) return false;
    const auto current = Load(target);
    if (!canCreate && !current->file->FindKey(key_)) return false;
    open_ = true;
    return true;
}

void FileStoreBackend::Close() {
    open_ = false;
    held_.reset();
}

void FileStoreBackend::HoldState(bool hold) {
    holding_ = hold;
    held_.reset();
}

std::optional<RegValue> FileStoreBackend::Read(const std::string& name) {
    std::shared_ptr<const RegFile> current = held_;
    if (!current) current = Load(file_)->file;
    if (holding_) held_ = current;
    const RegKey* key = current->FindKey(key_);
    const RegNamedValue* value = key ? key->Find(name) : nullptr;
    if (!value) return std::nullopt;
    return value->value;
}

std::vector<RegNamedValue> FileStoreBackend::Values() {
    std::shared_ptr<const RegFile> current = held_;
    if (!current) current = Load(file_)->file;
    const RegKey* key = current->FindKey(key_);
    return key ? key->values : std::vector<RegNamedValue>();
}

bool FileStoreBackend::Write(const std::string& name, const RegValue& value) {
    failure_.clear();
    const fs::path target = ResolveLinks(file_);
    const fs::path folder = FolderOf(target);
    const auto fail = [&](const std::string& reason) {
        failure_ = target.string() + ": " + reason;
        return false;
    };
    if (!MakeFolders(folder)) return fail("the folder " + folder.string() + " cannot be made");
    WriteLock lock(target);
    if (!lock.Failure().empty()) {
        failure_ = lock.Failure();
        return false;
    }

    // Under the lock, the file as it is now: another program's writes are kept.
    Step("read");
    const auto current = Load(target);
    RemoveLeftovers(folder, target.filename().string());

    struct stat info {};
    mode_t mode = 0600;
    if (current->exists && ::stat(target.c_str(), &info) == 0) mode = info.st_mode & 07777;

    RegFile model = *current->file;
    model.AddKey(key_).Set(name, value);
    const std::string bytes = SerializeRegFile(model);
    // Nothing is written that the reader would refuse.
    if (bytes.size() > kMaxRegFileSize)
        return fail("the value would make the file larger than a settings file may be (" +
                    std::to_string(kMaxRegFileSize / 1024) + " KiB); nothing was written");
    try {
        ParseRegFile(bytes);
    } catch (const RegParseError& error) {
        return fail(std::string("the file would not read back (") + error.what() +
                    "); nothing was written");
    }

    // A file in another layout (a dropped-in export, comments, deletion lines) is rewritten in
    // ours; its original bytes are kept once as <name>.orig.
    bool renamed = false;
    if (current->exists && SerializeRegFile(*current->file) != current->bytes) {
        const fs::path orig = target.string() + ".orig";
        std::error_code error;
        if (!fs::exists(fs::symlink_status(orig, error))) {
            Step("orig");
            if (const Failure failure = ReplaceFile(orig, current->bytes, 0600, renamed);
                failure && !renamed)
                return fail(failure.text);
        }
    }
    const Failure failure = ReplaceFile(target, bytes, mode, renamed);
    if (renamed && holding_) held_ = std::make_shared<const RegFile>(std::move(model));
    if (failure) return fail(failure.text);
    return true;
}

}  // namespace myrtavo
