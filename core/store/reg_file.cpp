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

std::string CanonicalKeyPath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '\\') continue;
        if (!out.empty() && path[i - 1] == '\\') out += '\\';
        out += path[i];
    }
    return out;
}

std::string FoldedKeyPath(std::string_view path) {
    std::string out = CanonicalKeyPath(path);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

namespace {

// An index lookup, checked against the entry it points at; an index that lost step with the
// entries (appended or removed directly) is built again. fold gives an entry's folded name.
template <typename Entries, typename Fold>
std::optional<std::size_t> Lookup(std::unordered_map<std::string, std::size_t>& index,
                                  const Entries& entries, const std::string& folded, Fold fold) {
    if (index.size() == entries.size()) {
        const auto found = index.find(folded);
        if (found == index.end()) return std::nullopt;
        if (found->second < entries.size() && fold(entries[found->second]) == folded)
            return found->second;
    }
    index.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) index.try_emplace(fold(entries[i]), i);
    const auto found = index.find(folded);
    if (found == index.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<std::size_t> RegKey::Position(const std::string& name) const {
    return Lookup(index_, values, FoldedName(name),
                  [](const RegNamedValue& value) { return FoldedName(value.name); });
}

const RegNamedValue* RegKey::Find(const std::string& name) const {
    const auto position = Position(name);
    return position ? &values[*position] : nullptr;
}

void RegKey::Set(const std::string& name, const RegValue& value) {
    if (const auto position = Position(name)) {
        values[*position].value = value;
        return;
    }
    values.push_back({name, value});
    index_.emplace(FoldedName(name), values.size() - 1);
}

std::optional<std::size_t> RegFile::Position(const std::string& path) const {
    return Lookup(index_, keys, FoldedKeyPath(path),
                  [](const RegKey& key) { return FoldedKeyPath(key.path); });
}

RegKey* RegFile::FindKey(const std::string& path) {
    const auto position = Position(path);
    return position ? &keys[*position] : nullptr;
}

const RegKey* RegFile::FindKey(const std::string& path) const {
    const auto position = Position(path);
    return position ? &keys[*position] : nullptr;
}

RegKey& RegFile::AddKey(const std::string& path) {
    if (const auto position = Position(path)) return keys[*position];
    RegKey key;
    key.path = CanonicalKeyPath(path);
    keys.push_back(std::move(key));
    index_.emplace(FoldedName(keys.back().path), keys.size() - 1);
    return keys.back();
}

}  // namespace myrtavo
