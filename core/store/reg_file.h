// The registry editor's .reg text format: reading a file into the keys and values it leaves
// behind, and writing keys and values back in the editor's 5.00 layout (UTF-8, LF line ends).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace myrtavo {

// Registry value types that the store and the format treat specially (the numbers of REG_NONE,
// REG_SZ, ...; named apart from the Windows macros).
inline constexpr uint32_t kRegNone = 0;
inline constexpr uint32_t kRegSz = 1;
inline constexpr uint32_t kRegExpandSz = 2;
inline constexpr uint32_t kRegBinary = 3;
inline constexpr uint32_t kRegDword = 4;
inline constexpr uint32_t kRegMultiSz = 7;

// A value as the registry holds it: a type number and raw bytes (texts are UTF-16LE).
struct RegValue {
    uint32_t type = kRegNone;
    std::vector<uint8_t> data;
    friend bool operator==(const RegValue&, const RegValue&) = default;
};

struct RegNamedValue {
    std::string name;  // UTF-8; empty for the key's default value
    RegValue value;
};

struct RegKey {
    std::string path;                   // full path with the root, e.g. HKEY_CURRENT_USER\Software
    std::vector<RegNamedValue> values;  // in creation order

    // Case-insensitive lookup, as the registry compares value names.
    const RegNamedValue* Find(const std::string& name) const;
    // Replaces the data and type of an existing value (keeping its place and spelling) or
    // appends a new one.
    void Set(const std::string& name, const RegValue& value);
};

// The state a file leaves behind when it is applied to an empty registry: the keys in the order
// they first appear.
struct RegFile {
    std::vector<RegKey> keys;

    // Case-insensitive; trailing and doubled backslashes do not matter.
    RegKey* FindKey(const std::string& path);
    const RegKey* FindKey(const std::string& path) const;
    // Finds the key or appends it, spelled as given.
    RegKey& AddKey(const std::string& path);
};

// A file that cannot be read. What() is "line N: reason" (or the reason alone when it concerns
// the whole file); line is 0 then.
class RegParseError : public std::runtime_error {
  public:
    RegParseError(int line, const std::string& reason);
    int Line() const noexcept { return line_; }

  private:
    int line_;
};

// Larger files are refused: no settings file comes near it.
inline constexpr std::size_t kMaxRegFileSize = 1024 * 1024;

// Reads the raw bytes of a .reg file: UTF-16LE with a BOM, or UTF-8 with or without one;
// CRLF, LF or CR; the 5.00 or REGEDIT4 header. Strict: a line regedit would skip silently is
// refused. Throws RegParseError.
RegFile ParseRegFile(const std::string& bytes);

// The 5.00 layout in UTF-8 with LF: header, blank line, each key with its values and a blank
// line. "text" and dword: where they read back to exactly the same type and bytes, hex(N):
// otherwise, byte lists wrapped as regedit wraps them.
std::string SerializeRegFile(const RegFile& file);

// Text conversions used by the store: UTF-8 <-> UTF-16LE bytes.
std::vector<uint8_t> Utf8ToUtf16Le(const std::string& text);
// Decodes UTF-16LE units up to the first NUL unit (or the end; an odd last byte is ignored).
// Unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(const std::vector<uint8_t>& data);

// Registry names compare without regard to case.
bool RegNameEquals(const std::string& a, const std::string& b);

}  // namespace myrtavo
