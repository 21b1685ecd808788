// The store in a per-user .reg file. Each write is one transaction (file_transaction.h): lock,
// re-read, change one value, write a temporary file, flush, rename over. Reads take no lock and
// go through the parse cache (reg_file_cache.h), so a file saved anywhere is seen by the next
// read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/store/atomic_file.h"
#include "core/store/reg_file.h"
#include "core/store/store_backend.h"
#include "core/store/store_step_hook.h"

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
    Message FailureDetail() const override { return failure_.value_or(Message()); }

    // How long a writer waits for another one to finish.
    static constexpr int kLockTimeoutMs = 3000;
    // The mark of the temporary files (see kTemporaryFileMark).
    static constexpr const char* kTemporaryMark = kTemporaryFileMark;

    // For tests: the hook of every step of reading and writing the file (see StoreStepHook).
    using StepHook = StoreStepHook;
    static void SetStepHook(StepHook hook) { SetStoreStepHook(std::move(hook)); }

  private:
    // The file's current state, through the parse cache.
    std::shared_ptr<const RegFile> Current() const;

    std::filesystem::path file_;
    std::string key_;  // full path with the root
    bool open_ = false;
    bool holding_ = false;
    std::shared_ptr<const RegFile> held_;  // the state every read sees while holding
    std::optional<Message> failure_;       // why the last write failed
};

}  // namespace myrtavo
