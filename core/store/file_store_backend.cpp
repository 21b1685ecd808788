#include "core/store/file_store_backend.h"

#include "core/store/file_transaction.h"
#include "core/store/reg_file_cache.h"

namespace myrtavo {
namespace fs = std::filesystem;

// The path is made absolute once, so that a name relative to the working folder still has a
// folder to hold the temporary file and to flush.
FileStoreBackend::FileStoreBackend(fs::path file) : file_(AbsolutePath(std::move(file))) {}

std::shared_ptr<const RegFile> FileStoreBackend::Current() const {
    return LoadRegFileState(file_, file_)->file;
}

// Opening checks what every read needs: the folder exists or can be created (new folders get
// mode 0700) and the file, when present, can be read and parsed (a damaged file fails here as
// everywhere). Reading needs no right to write: a folder the user cannot write in still opens,
// and only a write fails. The file itself is not written: a key without values and a missing
// key read alike, and the first write creates both.
bool FileStoreBackend::Open(const std::string& key, bool canCreate) {
    open_ = false;
    held_.reset();
    failure_.reset();
    key_ = "HKEY_CURRENT_USER\\" + key;
    const fs::path target = ResolveLinks(file_);
    const fs::path folder = FolderOf(target);
    if (canCreate && !MakeFolders(folder)) {
        // Said by the write that finds the key closed.
        failure_ = Message(MessageId::FileAndReason,
                           {Name(target.string()),
                            Message(MessageId::FolderCannotBeMade, {Name(folder.string())})});
        return false;
    }
    if (!canCreate && !fs::is_directory(folder)) return false;
    const auto current = LoadRegFileState(target, file_);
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
    if (!current) current = Current();
    if (holding_) held_ = current;
    const RegKey* key = current->FindKey(key_);
    const RegNamedValue* value = key ? key->Find(name) : nullptr;
    if (!value) return std::nullopt;
    return value->value;
}

std::vector<RegNamedValue> FileStoreBackend::Values() {
    std::shared_ptr<const RegFile> current = held_;
    if (!current) current = Current();
    const RegKey* key = current->FindKey(key_);
    return key ? key->values : std::vector<RegNamedValue>();
}

bool FileStoreBackend::Write(const std::string& name, const RegValue& value) {
    failure_.reset();  // also when the transaction throws (a damaged file)
    FileWriteResult result = WriteRegFileValue(file_, key_, name, value, kLockTimeoutMs);
    if (result.written && holding_) held_ = std::move(result.written);
    failure_ = std::move(result.failure);
    return !failure_;
}

}  // namespace myrtavo
