// The store in the Windows registry itself, below HKEY_CURRENT_USER. Names and key paths are
// UTF-8 at this boundary and wide inside; values pass as raw (type, bytes), so the store's own
// read rules apply unchanged.
#pragma once

#ifdef _WIN32

#include <string>

#include "core/store/store_backend.h"

namespace myrtavo {

class WinRegistryBackend : public StoreBackend {
  public:
    // Every key path is taken below HKEY_CURRENT_USER\<base>; an empty base is HKEY_CURRENT_USER
    // itself.
    explicit WinRegistryBackend(std::wstring base = {});
    ~WinRegistryBackend() override;

    bool Open(const std::string& key, bool canCreate) override;
    void Close() override;
    bool IsOpen() const override { return key_ != nullptr; }
    std::optional<RegValue> Read(const std::string& name) override;
    std::vector<RegNamedValue> Values() override;
    bool Write(const std::string& name, const RegValue& value) override;

  private:
    std::wstring base_;
    void* key_ = nullptr;  // HKEY
};

}  // namespace myrtavo

#endif  // _WIN32
