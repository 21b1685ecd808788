// The registry editor's .reg text format: reading a file into the keys and values it leaves
// behind (reg_parser.cpp), and writing keys and values back in the editor's 5.00 layout, UTF-8
// with LF line ends (reg_writer.cpp). The text decoding is in reg_text.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/store/reg_text.h"
#include "core/store/reg_value.h"

namespace myrtavo {

inline constexpr std::string_view kRegHeader5 = "Windows Registry Editor Version 5.00";
inline constexpr std::string_view kRegHeader4 = "REGEDIT4";

struct RegNamedValue {
    std::string name;  // UTF-8; empty for the key's default value
    RegValue value;
};

// A key's values in creation order, found by name through an index. Change `values` through
// Set; the index follows values appended directly.
struct RegKey {
    std::string path;                   // full path with the root, e.g. HKEY_CURRENT_USER\Software
    std::vector<RegNamedValue> values;  // in creation order

    // Case-insensitive lookup, as the registry compares value names.
    const RegNamedValue* Find(const std::string& name) const;
    // Replaces the data and type of an existing value (keeping its place and spelling) or
    // appends a new one.
    void Set(const std::string& name, const RegValue& value);

  private:
    std::optional<std::size_t> Position(const std::string& name) const;
    mutable std::unordered_map<std::string, std::size_t> index_;  // folded name -> position
};

// The state a file leaves behind when it is applied to an empty registry: the keys in the order
// they first appear, found by path through an index.
struct RegFile {
    std::vector<RegKey> keys;

    // Case-insensitive; trailing and doubled backslashes do not matter.
    RegKey* FindKey(const std::string& path);
    const RegKey* FindKey(const std::string& path) const;
    // Finds the key or appends it, spelled as given.
    RegKey& AddKey(const std::string& path);

  private:
    std::optional<std::size_t> Position(const std::string& path) const;
    mutable std::unordered_map<std::string, std::size_t> index_;  // folded path -> position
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

}  // namespace myrtavo
