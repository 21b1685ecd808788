// The registry editor's .reg text format: reading a file into the keys and values it leaves
// behind (reg_parser.cpp), and writing keys and values back in the editor's 5.00 layout, UTF-8
// with LF line ends, or as the editor exports them (reg_writer.cpp). The text decoding is in
// reg_text.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/reg_text.h"
#include "core/store/reg_value.h"

namespace myrtavo {

inline constexpr std::string_view kRegHeader5 = "Windows Registry Editor Version 5.00";
inline constexpr std::string_view kRegHeader4 = "REGEDIT4";

// Positions in a vector of named entries, found by a name compared without regard to ASCII case.
// One array of positions and hashes (open addressing): no allocation per entry, no folded copy of
// any name. The names stay in the entries; `nameAt(position)` gives one.
class FoldedIndex {
  public:
    template <typename NameAt>
    std::optional<std::size_t> Find(std::string_view name, NameAt nameAt) const {
        if (slots_.empty()) return std::nullopt;
        const uint32_t hash = static_cast<uint32_t>(FoldedHash(name));
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (slot.position == 0) return std::nullopt;
            if (slot.hash == hash && RegNameEquals(nameAt(slot.position - 1), name))
                return slot.position - 1;
        }
    }

    // Makes `name` find `position`: a new name, or (when `replace`) one that found another
    // position before. Without `replace` a name already present keeps its position.
    template <typename NameAt>
    void Put(std::string_view name, std::size_t position, NameAt nameAt, bool replace = true) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        const uint32_t hash = static_cast<uint32_t>(FoldedHash(name));
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (slot.position == 0) {
                slot = {static_cast<uint32_t>(position + 1), hash};
                ++size_;
                return;
            }
            if (slot.hash == hash && RegNameEquals(nameAt(slot.position - 1), name)) {
                if (replace) slot.position = static_cast<uint32_t>(position + 1);
                return;
            }
        }
    }

    void Clear() {
        slots_.clear();
        size_ = 0;
    }
    // Room for `count` names without growing.
    void Reserve(std::size_t count);
    std::size_t Size() const { return size_; }

  private:
    struct Slot {
        uint32_t position;  // plus one; 0: empty
        uint32_t hash;
    };
    std::size_t Mask() const { return slots_.size() - 1; }
    void Grow();
    void Rehash(std::size_t capacity);

    std::vector<Slot> slots_;  // a power of two, at most half full
    std::size_t size_ = 0;
};

// A key's values in creation order, found by name. Change `values` through Set; values appended
// or removed directly are found too (the index is built again when it lost step).
struct RegKey {
    std::string path;                   // full path with the root, e.g. HKEY_CURRENT_USER\Software
    std::vector<RegNamedValue> values;  // in creation order

    // Case-insensitive lookup, as the registry compares value names.
    const RegNamedValue* Find(std::string_view name) const;
    // Replaces the data and type of an existing value (keeping its place and spelling) or
    // appends a new one.
    void Set(std::string_view name, RegValue value);

  private:
    std::optional<std::size_t> Position(std::string_view name) const;
    mutable FoldedIndex index_;
};

// The state a file leaves behind when it is applied to an empty registry: the keys in the order
// they first appear, found by path. Paths are kept in their canonical form (CanonicalKeyPath).
struct RegFile {
    std::vector<RegKey> keys;

    // Case-insensitive; trailing and doubled backslashes do not matter.
    RegKey* FindKey(std::string_view path);
    const RegKey* FindKey(std::string_view path) const;
    // Finds the key or appends it, spelled as given.
    RegKey& AddKey(std::string_view path);

  private:
    friend RegFile ParseRegFile(const std::string& bytes);  // hands over the index it built
    std::optional<std::size_t> Position(std::string_view path) const;
    mutable FoldedIndex index_;
};

// A key path's components without empty ones, as the registry opens them.
std::vector<std::string> SplitKeyPath(std::string_view path);
// The components joined by single backslashes.
std::string JoinKeyPath(const std::vector<std::string>& parts);
// The components joined by single backslashes, without empty ones.
std::string CanonicalKeyPath(std::string_view path);
// The path in the form that compares equal for every spelling.
std::string FoldedKeyPath(std::string_view path);

// Reads the raw bytes of a .reg file: UTF-16LE with a BOM, or UTF-8 with or without one;
// CRLF, LF or CR; the 5.00 or REGEDIT4 header. Strict: a line regedit would skip silently is
// refused. Throws RegParseError.
RegFile ParseRegFile(const std::string& bytes);

// The 5.00 layout in UTF-8 with LF: header, blank line, each key with its values and a blank
// line. "text" and dword: where they read back to exactly the same type and bytes, hex(N):
// otherwise, byte lists wrapped as regedit wraps them.
std::string SerializeRegFile(const RegFile& file);

// One key as the registry editor exports it, for its import on Windows: the same layout in
// UTF-16LE with a BOM and CRLF line ends. A text with a line break is written as hex(1):, which
// every importer reads back exactly.
std::string ExportRegKey(const RegKey& key);

}  // namespace myrtavo
