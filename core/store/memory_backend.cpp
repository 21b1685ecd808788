/*
 * Implements the store backend over a shared MemoryRegistry. Open fixes a path under
 * HKEY_CURRENT_USER, and every later call looks that path up again in the shared RegFile, so
 * writes made through another backend are seen at once.
 */
#include "core/store/memory_backend.h"

#include <utility>

namespace myrtavo {

MemoryBackend::MemoryBackend(std::shared_ptr<MemoryRegistry> registry)
    : registry_(std::move(registry)) {}

bool MemoryBackend::Open(const std::string& key, bool canCreate) {
    // A failed Open leaves the backend closed, even if an earlier Open had succeeded.
    open_ = false;
    key_ = "HKEY_CURRENT_USER\\" + key;
    if (registry_->refusing) return false;
    if (!registry_->keys.FindKey(key_)) {
        if (!canCreate) return false;
        registry_->keys.AddKey(key_);
    }
    open_ = true;
    return true;
}

std::optional<RegValue> MemoryBackend::Read(const std::string& name) {
    const RegKey* key = registry_->keys.FindKey(key_);
    const RegNamedValue* value = key ? key->Find(name) : nullptr;
    if (!value) return std::nullopt;
    return value->value;
}

std::vector<RegNamedValue> MemoryBackend::Values() {
    const RegKey* key = registry_->keys.FindKey(key_);
    return key ? key->values : std::vector<RegNamedValue>();
}

// Recreates the key if it has gone missing. Only the refusing flag stops a write; IsOpen is not
// consulted.
bool MemoryBackend::Write(const std::string& name, const RegValue& value) {
    if (registry_->refusing) return false;
    registry_->keys.AddKey(key_).Set(name, value);
    return true;
}

}  // namespace myrtavo
