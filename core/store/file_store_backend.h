// The store in a per-user .reg file. Each write is one transaction: lock, re-read, change one
// value, write a temporary file, flush, rename over. Reads take no lock; the parsed file is kept
// while the file on disk stays the same one (same inode, size and times, and the same bytes
// while its time stamp is recent), so a file saved anywhere is seen by the next read.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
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
    std::vector<RegNamedValue> Values() override;
    bool Write(const std::string& name, const RegValue& value) override;
    void HoldState(bool hold) override;
    std::string FailureDetail() const override { return failure_; }

    // How long a writer waits for another one to finish.
    static constexpr int kLockTimeoutMs = 3000;
    // Temporary files are named .<file name>.<kTemporaryMark>XXXXXX: only such names are ever
    // removed as leftovers.
    static constexpr const char* kTemporaryMark = "myrtavo-unfinished-";

    // For tests: called with the name of each step as it is about to happen ("load" for every
    // look at the file; for a write "lock", "read", "orig", "temp", "mode", "write", "sync",
    // "rename", "sync-folder", "unlock"). A hook that returns an errno value makes that step
    // fail with it (for "load", "read", "orig" and "unlock" the value is ignored).
    using StepHook = std::function<int(const char* step)>;
    static void SetStepHook(StepHook hook);

    struct State;  // a look at the file: whether it exists, its parsed form and its bytes

  private:
    // The file's current state; a missing file is an empty registry. Throws ERegistryException
    // for a file that cannot be read or parsed.
    std::shared_ptr<const State> Load(const std::filesystem::path& file) const;

    std::filesystem::path file_;
    std::string key_;  // full path with the root
    bool open_ = false;
    bool holding_ = false;
    std::shared_ptr<const RegFile> held_;  // the state every read sees while holding
    std::string failure_;                  // why the last write failed
};

// The failure for a file that cannot be used: names the file, the line and the reason, and says
// the file was not changed.
std::string DamagedFileMessage(const std::filesystem::path& file, const std::string& reason);

}  // namespace myrtavo
