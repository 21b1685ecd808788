// A registry value as the registry holds it: a type number and raw bytes. The two forms the
// store writes, REG_SZ and REG_DWORD, are made here and nowhere else.
#pragma once

#include <cstdint>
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
inline constexpr uint32_t kRegDwordBigEndian = 5;
inline constexpr uint32_t kRegMultiSz = 7;
inline constexpr uint32_t kRegQword = 11;

// Texts are UTF-16LE bytes.
struct RegValue {
    uint32_t type = kRegNone;
    std::vector<uint8_t> data;
    friend bool operator==(const RegValue&, const RegValue&) = default;
};

// A value with its name (UTF-8; empty for the key's default value).
struct RegNamedValue {
    std::string name;
    RegValue value;
};

// REG_SZ: the text's UTF-16LE units and a terminating NUL unit.
RegValue StringValue(const std::string& utf8);
// REG_DWORD: four bytes, least significant first.
RegValue DwordValue(uint32_t number);
// The number of up to four little-endian bytes (fewer bytes are the low ones).
uint32_t LittleEndianNumber(const std::vector<uint8_t>& data);

}  // namespace myrtavo
