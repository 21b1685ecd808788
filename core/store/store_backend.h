// Where a store object keeps its values: the operations the store's read and type rules are
// built on. One backend per store object; the file backend is used on systems without a registry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/store/reg_value.h"

namespace myrtavo {

class StoreBackend {
  public:
    virtual ~StoreBackend() = default;

    // Opens the key below HKEY_CURRENT_USER, creating it when absent and canCreate is set. False
    // when it can be neither opened nor created; the store then has no open key.
    virtual bool Open(const std::string& key, bool canCreate) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // The value of the open key, nullopt when there is none. Only called with an open key.
    virtual std::optional<RegValue> Read(const std::string& name) = 0;

    // Every value of the open key, in the order the key keeps them. Only called with an open key.
    virtual std::vector<RegNamedValue> Values() = 0;

    // Creates or replaces a value; false when it was refused. Only called with an open key.
    virtual bool Write(const std::string& name, const RegValue& value) = 0;

    // While held, every read sees one state of the store: the one of the first read after the
    // hold began, with this backend's own writes. Where reads cannot disagree, nothing to do.
    virtual void HoldState(bool hold) { (void)hold; }

    // Why the last write failed (the file and the system's reason), or empty.
    virtual Message FailureDetail() const { return {}; }

    // A failure that is not one of the store's own refusals (a damaged file) is thrown by the
    // backend as ERegistryException and passes through the store unchanged.
};

}  // namespace myrtavo
