#include "core/store/file_store_backend.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/errors.h"

namespace myrtavo {
namespace fs = std::filesystem;
namespace {

std::function<void(const char*)>& StepHook() {
    static std::function<void(const char*)> hook;
    return hook;
}

void Step(const char* name) {
    if (StepHook()) StepHook()(name);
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
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// Replaces `target` by `bytes` through a temporary file in the same folder: a reader sees the
// old content or the new one, never a mixture, and a failure leaves the old file as it was.
bool ReplaceFile(const fs::path& target, const std::string& bytes, mode_t mode) {
    const fs::path folder = target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Step("temp");
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0;
    Step("write");
    ok = ok && WriteAll(fd, bytes);
    Step("sync");
    // A failed fsync is never retried: the pages may have been dropped.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    Step("rename");
    ok = ok && ::rename(pattern.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(pattern.c_str());
        return false;
    }
    Step("sync-folder");
    return SyncFolder(folder);
}

// Temporaries left by a writer that was killed; only called under the lock.
void RemoveLeftovers(const fs::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = "." + name + ".";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (!entryName.starts_with(prefix)) continue;
        const std::string rest = entryName.substr(prefix.size());
        if (rest.size() == 6 || (rest.size() == 11 && rest.starts_with("orig.")))
            ::unlink((folder / entryName).c_str());
    }
    ::closedir(dir);
}

// An exclusive flock on the permanent companion file <name>.lock, released when closed (also by
// the kernel when the process dies).
class WriteLock {
  public:
    explicit WriteLock(const fs::path& target) {
        fd_ = ::open((target.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(FileStoreBackend::kLockTimeoutMs);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() >= deadline) {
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
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace

std::string DamagedFileMessage(const fs::path& file, const std::string& reason) {
    return "The settings file " + file.string() + " cannot be used: " + reason +
           ". The file has not been changed; correct it, or move it away to start again with "
           "the default settings.";
}

void FileStoreBackend::SetStepHook(std::function<void(const char*)> hook) {
    StepHook() = std::move(hook);
}

// The path is made absolute once, so that a name relative to the working folder still has a
// folder to hold the temporary file and to flush.
FileStoreBackend::FileStoreBackend(fs::path file) : file_(AbsolutePath(std::move(file))) {}

RegFile FileStoreBackend::Load(const fs::path& file, std::string* bytes, bool* exists) const {
    std::string content;
    if (exists) *exists = false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        throw ERegistryException(DamagedFileMessage(file_, std::strerror(errno)));
    }
    struct stat info {};
    std::string failure;
    if (::fstat(fd, &info) != 0) {
        failure = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        failure = "not a regular file";
    } else if (static_cast<std::size_t>(info.st_size) > kMaxRegFileSize) {
        failure = "file too large for a settings file";
    } else {
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failure = std::strerror(errno);
            if (n <= 0) break;
            content.append(buffer, static_cast<std::size_t>(n));
            if (content.size() > kMaxRegFileSize) break;
        }
    }
    ::close(fd);
    if (!failure.empty()) throw ERegistryException(DamagedFileMessage(file_, failure));
    if (exists) *exists = true;
    try {
        RegFile parsed = ParseRegFile(content);
        if (bytes) *bytes = std::move(content);
        return parsed;
    } catch (const RegParseError& error) {
        throw ERegistryException(DamagedFileMessage(file_, error.what()));
    }
}

// Opening checks what a later write needs from the folder and what every read needs from the
// file: the folder exists or can be created (new folders get mode 0700), it is a folder this
// user may write in, and the file, when present, can be read and parsed (a damaged file fails
// here as everywhere). The file itself is not written: a key without values and a missing key
// read alike, and the first write creates both.
bool FileStoreBackend::Open(const std::string& key, bool canCreate) {
    open_ = false;
    key_ = "HKEY_CURRENT_USER\\" + key;
    const fs::path target = ResolveLinks(file_);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (canCreate ? !MakeFolders(folder) : !fs::is_directory(folder)) return false;
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    const RegFile current = Load(target, nullptr, nullptr);
    if (!canCreate && !current.FindKey(key_)) return false;
    open_ = true;
    return true;
}

void FileStoreBackend::Close() {
    open_ = false;
}

std::optional<RegValue> FileStoreBackend::Read(const std::string& name) {
    const RegFile current = Load(file_, nullptr, nullptr);
    const RegKey* key = current.FindKey(key_);
    const RegNamedValue* value = key ? key->Find(name) : nullptr;
    if (!value) return std::nullopt;
    return value->value;
}

bool FileStoreBackend::Write(const std::string& name, const RegValue& value) {
    const fs::path target = ResolveLinks(file_);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!MakeFolders(folder)) return false;
    Step("lock");
    WriteLock lock(target);
    if (!lock.Held()) return false;

    // Under the lock, the file as it is now: another program's writes are kept.
    Step("read");
    std::string original;
    bool exists = false;
    RegFile model = Load(target, &original, &exists);
    RemoveLeftovers(folder, target.filename().string());

    struct stat info {};
    mode_t mode = 0600;
    if (exists && ::stat(target.c_str(), &info) == 0) mode = info.st_mode & 07777;

    // A file in another layout (a dropped-in export, comments, deletion lines) is rewritten in
    // ours; its original bytes are kept once as <name>.orig.
    if (exists && SerializeRegFile(model) != original) {
        const fs::path orig = target.string() + ".orig";
        std::error_code error;
        if (!fs::exists(fs::symlink_status(orig, error))) {
            Step("orig");
            if (!ReplaceFile(orig, original, 0600)) return false;
        }
    }
    model.AddKey(key_).Set(name, value);
    return ReplaceFile(target, SerializeRegFile(model), mode);
}

}  // namespace myrtavo
