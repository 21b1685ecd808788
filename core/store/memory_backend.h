// The store in memory: keys and values of one registry shared by every backend made over it, so
// that several store objects see each other's writes as they would in the real registry.
#pragma once

#include <memory>
#include <string>

#include "core/store/reg_file.h"
#include "core/store/store_backend.h"

namespace myrtavo {

struct MemoryRegistry {
    RegFile keys;           // paths with their root, as in a .reg file
    bool refusing = false;  // when set, no key can be opened or created
};

class MemoryBackend : public StoreBackend {
  public:
    explicit MemoryBackend(std::shared_ptr<MemoryRegistry> registry);

    bool Open(const std::string& key, bool canCreate) override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    std::optional<RegValue> Read(const std::string& name) override;
    std::vector<RegNamedValue> Values() override;
    bool Write(const std::string& name, const RegValue& value) override;

  private:
    std::shared_ptr<MemoryRegistry> registry_;
    std::string key_;
    bool open_ = false;
};

}  // namespace myrtavo
