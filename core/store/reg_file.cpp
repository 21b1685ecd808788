/*
 * Provides key path helpers and the case-insensitive lookups of RegKey and RegFile. Both types
 * keep their entries in a plain vector and find them by scanning up to eight entries. Beyond that
 * they use a FoldedIndex that stores positions and hashes only. The index counts its names, and
 * whenever that count differs from the vector's size it is rebuilt on the next lookup. This lets
 * entries appended or removed directly still be found.
 */
#include "core/store/reg_file.h"

namespace myrtavo {
namespace {

// A quick test that lets canonical paths, the usual case, skip the copy CanonicalKeyPath would
// make.
bool IsCanonicalKeyPath(std::string_view path) {
    return path.empty() || (path.front() != '\\' && path.back() != '\\' &&
                            path.find("\\\\") == std::string_view::npos);
}

}  // namespace

std::vector<std::string> SplitKeyPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs one step past the end so the last component is flushed. Runs of backslashes
    // produce no empty parts, so "A\\\\B\\" gives A and B.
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
    if (IsCanonicalKeyPath(path)) return std::string(path);
    std::string out;
    out.reserve(path.size());
    // Leading, trailing and repeated backslashes are dropped, and one backslash is put before each
    // character that follows a run. For example, "\\A\\\\B\\" gives "A\\B".
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '\\') continue;
        if (!out.empty() && path[i - 1] == '\\') out += '\\';
        out += path[i];
    }
    return out;
}

std::string FoldedKeyPath(std::string_view path) {
    std::string out = CanonicalKeyPath(path);
    // Only ASCII letters are folded; every other byte is kept as it is.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void FoldedIndex::Grow() {
    // An empty index starts at 16 slots; otherwise the slot count doubles, which keeps it a power
    // of two for Mask.
    Rehash(slots_.size() < 8 ? 16 : slots_.size() * 2);
}

void FoldedIndex::Reserve(std::size_t count) {
    std::size_t capacity = 16;
    while (capacity < 2 * count) capacity *= 2;
    if (capacity > slots_.size()) Rehash(capacity);
}

void FoldedIndex::Rehash(std::size_t capacity) {
    // The swap leaves slots_ as the new empty array, while old keeps the filled one for
    // reinsertion by stored hash, with linear probing.
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.position == 0) continue;
        std::size_t i = slot.hash & Mask();
        while (slots_[i].position != 0) i = (i + 1) & Mask();
        slots_[i] = slot;
    }
}

namespace {

// Up to this many entries a scan is faster than an index.
constexpr std::size_t kScanUpTo = 8;

// The position of the entry whose name (nameOf) equals `name`. The index is built when the
// entries first outgrow a scan, and again whenever it lost step with them (entries appended or
// removed directly).
template <typename Entries, typename NameOf>
std::optional<std::size_t> Lookup(FoldedIndex& index, const Entries& entries, std::string_view name,
                                  NameOf nameOf) {
    // Small vectors are scanned, and the first entry with the name wins.
    if (entries.size() <= kScanUpTo) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (RegNameEquals(nameOf(entries[i]), name)) return i;
        return std::nullopt;
    }
    const auto nameAt = [&](std::size_t i) { return std::string_view(nameOf(entries[i])); };
    if (index.Size() != entries.size()) {
        index.Clear();
        // The rebuild uses replace=false so that, of duplicate names, the first position is kept,
        // the same one the scan returns.
        for (std::size_t i = 0; i < entries.size(); ++i)
            index.Put(nameOf(entries[i]), i, nameAt, false);
    }
    return index.Find(name, nameAt);
}

// Notes an entry just appended, when the index is in use and in step.
template <typename Entries, typename NameOf>
void Appended(FoldedIndex& index, const Entries& entries, NameOf nameOf) {
    // Skipped while entries are still scanned, or when the index is out of step. With the 9th
    // entry the index is still empty (0+1 != 9), so the next Lookup builds it in full.
    if (entries.size() <= kScanUpTo || index.Size() + 1 != entries.size()) return;
    const auto nameAt = [&](std::size_t i) { return std::string_view(nameOf(entries[i])); };
    index.Put(nameOf(entries.back()), entries.size() - 1, nameAt);
}

const std::string& NameOf(const RegNamedValue& value) {
    return value.name;
}

const std::string& PathOf(const RegKey& key) {
    return key.path;
}

}  // namespace

std::optional<std::size_t> RegKey::Position(std::string_view name) const {
    return Lookup(index_, values, name, NameOf);
}

const RegNamedValue* RegKey::Find(std::string_view name) const {
    const auto position = Position(name);
    return position ? &values[*position] : nullptr;
}

void RegKey::Set(std::string_view name, RegValue value) {
    // An existing value keeps its position and name spelling; only its type and data change.
    if (const auto position = Position(name)) {
        values[*position].value = std::move(value);
        return;
    }
    values.push_back({std::string(name), std::move(value)});
    Appended(index_, values, NameOf);
}

std::optional<std::size_t> RegFile::Position(std::string_view path) const {
    // Canonical paths are looked up without building a new string.
    if (IsCanonicalKeyPath(path)) return Lookup(index_, keys, path, PathOf);
    return Lookup(index_, keys, CanonicalKeyPath(path), PathOf);
}

RegKey* RegFile::FindKey(std::string_view path) {
    const auto position = Position(path);
    return position ? &keys[*position] : nullptr;
}

const RegKey* RegFile::FindKey(std::string_view path) const {
    const auto position = Position(path);
    return position ? &keys[*position] : nullptr;
}

RegKey& RegFile::AddKey(std::string_view path) {
    // A key already present under any spelling is returned as it is; a new key is stored in
    // canonical form.
    if (const auto position = Position(path)) return keys[*position];
    RegKey key;
    key.path = CanonicalKeyPath(path);
    keys.push_back(std::move(key));
    Appended(index_, keys, PathOf);
    return keys.back();
}

}  // namespace myrtavo
