// The text of .reg files: the bytes of a file decoded to UTF-8, UTF-8 and UTF-16LE conversions,
// and the registry's comparison of names.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"

namespace myrtavo {

// A file that cannot be read. What() is "line N: reason", "line N, column C: reason" when the
// column of a byte helps, or the reason alone when it concerns the whole file (line 0).
class RegParseError : public std::runtime_error {
  public:
    RegParseError(int line, const Message& reason, int column = 0);
    int Line() const noexcept { return line_; }
    // What() by identity.
    const Message& Content() const noexcept { return content_; }

  private:
    int line_;
    Message content_;
};

// Larger files are refused: no settings file comes near it.
inline constexpr std::size_t kMaxRegFileSize = 1024 * 1024;

// The raw bytes of a .reg file as UTF-8 text: UTF-16LE with a BOM, or UTF-8 with or without one
// (the BOM removed). Throws RegParseError for any other encoding or a file that is too large.
std::string DecodeRegBytes(const std::string& bytes);
// The same without a copy of a UTF-8 file: the text within `bytes`, or, for a file that had to be
// converted, within `decoded`.
std::string_view DecodeRegText(const std::string& bytes, std::string& decoded);

// Decodes one UTF-8 sequence at text[i] and moves i past it; false for an invalid sequence (i and
// cp are then unchanged and unset).
bool NextUtf8(std::string_view text, std::size_t& i, uint32_t& cp);

// UTF-8 -> UTF-16LE bytes; invalid sequences become U+FFFD.
std::vector<uint8_t> Utf8ToUtf16Le(std::string_view text);
// The same, appended to `out`.
void AppendUtf16Le(std::string_view text, std::vector<uint8_t>& out);
// Decodes UTF-16LE units up to the first NUL unit (or the end; an odd last byte is ignored).
// Unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(const std::vector<uint8_t>& data);

// Registry names compare without regard to case (ASCII letters).
bool RegNameEquals(std::string_view a, std::string_view b);
// The name in the form that compares equal for every spelling.
std::string FoldedName(std::string_view name);
// A hash of the name that is the same for every spelling.
uint64_t FoldedHash(std::string_view name);
// Whether the text is ASCII without a NUL.
bool IsPlainAscii(std::string_view text);

}  // namespace myrtavo
