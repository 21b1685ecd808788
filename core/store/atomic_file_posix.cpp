/*
 * Replaces a file atomically on POSIX. WriteFileAtomically makes the path absolute, follows its
 * links, takes the existing permissions (0600 for a new file) and calls ReplaceFile. ReplaceFile
 * writes an mkstemp temporary beside the target, sets its mode, writes, fsyncs, closes, renames it
 * over the target and then fsyncs the folder. Before each step, StoreStep may return an injected
 * error code, which takes the place of the real call. The other helpers here are shared with the
 * settings-file transaction.
 */
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/store/atomic_file.h"
#include "core/store/store_step_hook.h"

namespace myrtavo {
namespace fs = std::filesystem;
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried without advancing.
        if (n < 0 && errno == EINTR) continue;
        // A write that makes no progress would loop forever, so it is reported as a full disk.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Message SyncFolder(const fs::path& folder) {
    if (const int injected = StoreStep("sync-folder"))
        return Message(MessageId::FolderNotFlushed, {Name(Reason(injected))});
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // An EINVAL from fsync, raised by a file system that cannot flush a folder, is taken as
    // success.
    bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
    // errno is saved before close can overwrite it.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (synced) return {};
    return Message(MessageId::FolderNotFlushed, {Name(Reason(error))});
}

}  // namespace

fs::path ResolveLinks(fs::path path) {
    // At most 40 links are followed, so a link cycle ends at the last path reached instead of
    // looping.
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        // A missing path or any status error ends the walk with the path as it is.
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return path;
        // A relative link target is taken relative to the folder that holds the link.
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

Message ReplaceFile(const fs::path& target, const std::string& bytes, mode_t mode, bool& renamed) {
    renamed = false;
    const fs::path folder = FolderOf(target);
    std::string temporary =
        (folder / ("." + target.filename().string() + "." + kTemporaryFileMark + "XXXXXX"))
            .string();
    int injected = StoreStep("temp");
    // mkstemp replaces the XXXXXX in place, which is why temporary is a mutable string.
    const int fd = injected ? -1 : ::mkstemp(temporary.data());
    if (fd < 0)
        return Message(MessageId::NoTemporaryFile,
                       {Name(folder.string()), Name(Reason(injected ? injected : errno))});
    int error = 0;
    // Runs a step only while no earlier one has failed, and records the first error: the injected
    // code, else errno, else EIO when errno is zero.
    const auto attempt = [&](const char* step, auto&& call) {
        if (error) return;
        if ((injected = StoreStep(step))) {
            error = injected;
        } else if (!call()) {
            error = errno ? errno : EIO;
        }
    };
    attempt("mode", [&] { return ::fchmod(fd, mode) == 0; });
    attempt("write", [&] { return WriteAll(fd, bytes); });
    // A failed fsync is never retried: the pages may have been dropped.
    attempt("sync", [&] { return ::fsync(fd) == 0; });
    // The close always runs, but its error counts only when no step failed before it; a failed
    // close still prevents the rename.
    if (::close(fd) != 0 && !error) error = errno;
    attempt("rename", [&] { return ::rename(temporary.c_str(), target.c_str()) == 0; });
    // On any failure the temporary file is removed and the target keeps its old content.
    if (error) {
        ::unlink(temporary.c_str());
        return Name(Reason(error));
    }
    // From here the new content is in place, even if the folder flush below fails.
    renamed = true;
    return SyncFolder(folder);
}

void RemoveUnfinishedFiles(const fs::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string mark = kTemporaryFileMark;
    const std::string prefixes[] = {"." + name + "." + mark, "." + name + ".orig." + mark};
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        for (const std::string& prefix : prefixes)
            if (entryName.size() == prefix.size() + 6 && entryName.starts_with(prefix))
                ::unlink((folder / entryName).c_str());
    }
    ::closedir(dir);
}

std::string WriteFileAtomically(const fs::path& file, const std::string& bytes) {
    const fs::path target = ResolveLinks(AbsolutePath(file));
    struct stat info {};
    // Keeps all permission bits of an existing target, including the setuid, setgid and sticky
    // bits; a missing target gets 0600.
    const mode_t mode = ::stat(target.c_str(), &info) == 0 ? info.st_mode & 07777 : 0600;
    bool renamed = false;
    return ReplaceFile(target, bytes, mode, renamed).English();
}

}  // namespace myrtavo

#endif  // !_WIN32
