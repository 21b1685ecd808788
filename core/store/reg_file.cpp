#include "core/store/reg_file.h"

namespace myrtavo {

std::vector<std::string> SplitKeyPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\') continue;
        if (i > start) parts.emplace_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

std::string JoinKeyPath(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += '\\';
        out += part;
    }
    return out;
}

std::string FoldedKeyPath(std::string_view path) {
    return FoldedName(JoinKeyPath(SplitKeyPath(path)));
}

const RegNamedValue* RegKey::Find(const std::string& name) const {
    for (const auto& value : values)
        if (RegNameEquals(value.name, name)) return &value;
    return nullptr;
}

void RegKey::Set(const std::string& name, const RegValue& value) {
    for (auto& existing : values) {
        if (RegNameEquals(existing.name, name)) {
            existing.value = value;
            return;
        }
    }
    values.push_back({name, value});
}

RegKey* RegFile::FindKey(const std::string& path) {
    const std::string folded = FoldedKeyPath(path);
    for (auto& key : keys)
        if (FoldedKeyPath(key.path) == folded) return &key;
    return nullptr;
}

const RegKey* RegFile::FindKey(const std::string& path) const {
    return const_cast<RegFile*>(this)->FindKey(path);
}

RegKey& RegFile::AddKey(const std::string& path) {
    if (RegKey* key = FindKey(path)) return *key;
    keys.push_back({JoinKeyPath(SplitKeyPath(path)), {}});
    return keys.back();
}

}  // namespace myrtavo
