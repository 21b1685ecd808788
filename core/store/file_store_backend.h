// The store in a per-user .reg file. Reads parse the file every time (no cache); each write is
// one transaction: lock, re-read, change one value, write a temporary file, flush, rename over.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/store/reg_file.h"
#include "core/store/store_backend.h"

namespace myrtavo {

class FileStoreBackend : public StoreBackend {
  public:
    explicit FileStoreBackend(std::filesystem::path file);

    bool Open(const std::string& key, bool canCreate) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    std::optional<RegValue> Read(const std::string& name) override;
    bool Write(const std::string& name, const RegValue& value) override;

    // How long a writer waits for another one to finish.
    static constexpr int kLockTimeoutMs = 3000;

    // For tests: called with the name of each step of a write as it is about to happen
    // ("lock", "read", "orig", "temp", "write", "sync", "rename", "sync-folder", "unlock").
    static void SetStepHook(std::function<void(const char* step)> hook);

  private:
    // The file's current state; a missing file is an empty registry. Throws ERegistryException
    // for a file that cannot be read or parsed. `bytes` receives the file's content.
    RegFile Load(const std::filesystem::path& file, std::string* bytes, bool* exists) const;

    std::filesystem::path file_;
    std::string key_;  // full path with the root
    bool open_ = false;
};

// The failure for a file that cannot be used: names the file, the line and the reason, and says
// the file was not changed.
std::string DamagedFileMessage(const std::filesystem::path& file, const std::string& reason);

}  // namespace myrtavo
