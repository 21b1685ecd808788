/*
 * Carries out one locked write of a value into the .reg settings file. MakeFolders creates the
 * missing folder chain. WriteRegFileValue takes FileWriteLock, reloads the current file, removes
 * leftover temporary files and applies the change to a copy. It then checks that the serialized
 * result is small enough and parses back, and keeps the original bytes once when the file was in
 * another layout. Finally it replaces the file through ReplaceFile, all while the lock object is
 * alive.
 */
#include "core/store/file_transaction.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/store/atomic_file.h"
#include "core/store/file_write_lock.h"
#include "core/store/reg_file_cache.h"
#include "core/store/store_step_hook.h"

namespace myrtavo {
namespace fs = std::filesystem;

bool MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    // Parents are made first, recursively; the root is its own parent and stops the recursion.
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !MakeFolders(folder.parent_path()))
        return false;
    // EEXIST covers a folder made meanwhile; either way the path must now be a folder, so a plain
    // file with that name fails.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? fs::is_directory(folder, error)
                                                                 : false;
}

FileWriteResult WriteRegFileValue(const fs::path& file, const std::string& key,
                                  const std::string& name, const RegValue& value,
                                  int lockTimeoutMs) {
    FileWriteResult result;
    const fs::path target = ResolveLinks(file);
    const fs::path folder = FolderOf(target);
    const auto fail = [&](Message reason) {
        result.failure =
            Message(MessageId::FileAndReason, {Name(target.string()), std::move(reason)});
        return result;
    };
    if (!MakeFolders(folder))
        return fail(Message(MessageId::FolderCannotBeMade, {Name(folder.string())}));
    // The lock lives until the function returns, so the re-read, the cleanup and the rename all
    // happen under it.
    FileWriteLock lock(target, lockTimeoutMs);
    if (lock.Failure()) {
        result.failure = lock.Failure();
        return result;
    }

    // Under the lock, the file as it is now: another program's writes are kept.
    StoreStep("read");
    // Read only after the lock is taken, so a concurrent writer's changes are kept rather than
    // lost.
    const auto current = LoadRegFileState(target, file);
    RemoveUnfinishedFiles(folder, target.filename().string());

    struct stat info {};
    mode_t mode = 0600;
    // Only an existing file passes on its permissions; a new one gets 0600.
    if (current->exists && ::stat(target.c_str(), &info) == 0) mode = info.st_mode & 07777;

    RegFile model = *current->file;
    model.AddKey(key).Set(name, value);
    const std::string bytes = SerializeRegFile(model);
    // Nothing is written that the reader would refuse.
    if (bytes.size() > kMaxRegFileSize)
        return fail(Message(MessageId::FileWouldBeTooLarge,
                            {Figure(static_cast<long long>(kMaxRegFileSize / 1024))}));
    try {
        ParseRegFile(bytes);
    } catch (const RegParseError& error) {
        return fail(Message(MessageId::FileWouldNotReadBack, {error.Content()}));
    }

    // The .orig copy of a file in another layout, made once.
    bool renamed = false;
    // A file whose re-serialization differs from its bytes is in another layout; an existing
    // .orig, even a dangling link, is never overwritten.
    if (current->exists && SerializeRegFile(*current->file) != current->bytes) {
        const fs::path orig = target.string() + ".orig";
        std::error_code error;
        if (!fs::exists(fs::symlink_status(orig, error))) {
            StoreStep("orig");
            // A failure that still left the copy in place, where only the folder flush failed,
            // does not stop the write.
            if (Message failure = ReplaceFile(orig, current->bytes, 0600, renamed);
                !failure.English().empty() && !renamed)
                return fail(failure);
        }
    }
    Message failure = ReplaceFile(target, bytes, mode, renamed);
    // The new model is reported whenever the rename happened, even when the folder flush then
    // fails.
    if (renamed) result.written = std::make_shared<const RegFile>(std::move(model));
    if (!failure.English().empty()) return fail(std::move(failure));
    return result;
}

}  // namespace myrtavo
