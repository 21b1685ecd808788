/*
 * Turns the bytes of a .reg file into UTF-8 text, converts between UTF-8 and UTF-16LE, and
 * compares and hashes registry names with ASCII case folded. DecodeRegText chooses the encoding
 * from the first bytes. It decodes UTF-16LE into the caller's buffer, or checks UTF-8 where it
 * lies, and throws RegParseError with the line (and for UTF-8 the byte column) of the first bad
 * character. NextUtf8 is the validator shared by that check and AppendUtf16Le. RegNameEquals,
 * FoldedName and FoldedHash fold only 'A' to 'Z', so names RegNameEquals matches share one
 * FoldedName and one FoldedHash; IsPlainAscii gives the ASCII fast paths.
 */
#include "core/store/reg_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace myrtavo {
namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Picks one to four bytes by the code point's range; every caller passes at most U+10FFFF and no
// surrogate. U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The line (from 1) that holds text[pos]; a line ends at LF, CR or CRLF.
int LineAt(std::string_view text, std::size_t pos) {
    int line = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

// The byte's column (from 1) in its line.
int ColumnAt(std::string_view text, std::size_t pos) {
    // Walks back to the last LF or CR, so the column counts bytes, not characters: after "é" (two
    // bytes) an x is at column 3.
    std::size_t start = pos;
    while (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r') --start;
    return static_cast<int>(pos - start + 1);
}

Message Located(int line, int column, const Message& reason) {
    if (line <= 0) return reason;
    if (column > 0)
        return Message(MessageId::AtLineAndColumn, {Figure(line), Figure(column), reason});
    return Message(MessageId::AtLine, {Figure(line), reason});
}

}  // namespace

// Line() keeps the raw number, 0 included, while both what() and Content() carry the located text.
RegParseError::RegParseError(int line, const Message& reason, int column)
    : std::runtime_error(Located(line, column, reason).English()),
      line_(line),
      content_(Located(line, column, reason)) {}

bool NextUtf8(std::string_view text, std::size_t& i, uint32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    uint32_t minimum;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, cp = lead & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or any byte from 0xF8 up cannot start a sequence.
        return false;
    }
    // A sequence cut off by the end of the text is refused before any byte past the end is read.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms, values past U+10FFFF and surrogates: C0 80 decodes to 0, under the
    // two-byte minimum 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
    return true;
}

std::string DecodeRegBytes(const std::string& bytes) {
    std::string decoded;
    // decoded dies with this call, so the view is copied into the result first.
    return std::string(DecodeRegText(bytes, decoded));
}

std::string_view DecodeRegText(const std::string& bytes, std::string& decoded) {
    // The size is checked before any decoding, so an oversized file of any encoding fails the same
    // way, with no line.
    if (bytes.size() > kMaxRegFileSize) throw RegParseError(0, MessageId::FileTooLarge);
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
        std::string& out = decoded;
        out.clear();
        out.reserve(bytes.size() / 2 + bytes.size() / 8);
        // The line of the text decoded so far, for a refusal.
        const auto fail = [&](MessageId why) { throw RegParseError(LineAt(out, out.size()), why); };
        // An odd last byte stays out of the loop and is reported only after every whole unit has
        // passed.
        const std::size_t end = bytes.size() - bytes.size() % 2;
        for (std::size_t k = 2; k < end; k += 2) {
            uint32_t unit = at(k) | (at(k + 1) << 8);
            if (unit == 0) fail(MessageId::NulCharacter);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                // A high surrogate needs a whole low unit after it inside end.
                if (k + 3 >= end) fail(MessageId::UnpairedSurrogate);
                const uint32_t low = at(k + 2) | (at(k + 3) << 8);
                if (low < 0xDC00 || low > 0xDFFF) fail(MessageId::UnpairedSurrogate);
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; k then skips the low
                // unit.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                k += 2;
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                fail(MessageId::UnpairedSurrogate);
            }
            AppendUtf8(out, unit);
        }
        if (end != bytes.size()) fail(MessageId::HalfUtf16Character);
        return decoded;
    }
    if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF)
        throw RegParseError(1, MessageId::BigEndianUtf16);
    std::string_view text(bytes);
    // The BOM is dropped first, so the returned view and every line and column count start after
    // it.
    if (text.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) text.remove_prefix(3);
    // The result then points into bytes, which must outlive it.
    if (IsPlainAscii(text)) return text;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) - 1u < 0x7Fu) {  // ASCII other than NUL
            ++i;
            continue;
        }
        const std::size_t start = i;
        uint32_t cp;
        if (text[i] == '\0')
            throw RegParseError(LineAt(text, i), MessageId::NulByte, ColumnAt(text, i));
        // The message names the sequence's first byte in hex, e.g. "0xC0".
        if (!NextUtf8(text, i, cp)) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[start]));
            throw RegParseError(LineAt(text, start), Message(MessageId::ByteNotUtf8, {Name(byte)}),
                                ColumnAt(text, start));
        }
    }
    return text;
}

std::vector<uint8_t> Utf8ToUtf16Le(std::string_view text) {
    std::vector<uint8_t> out;
    // Each UTF-8 byte yields at most two output bytes, so this one reservation covers the whole
    // text.
    out.reserve(text.size() * 2);
    AppendUtf16Le(text, out);
    return out;
}

void AppendUtf16Le(std::string_view text, std::vector<uint8_t>& out) {
    // Without non-ASCII bytes each character is one unit: resize zero-fills, and only the low
    // bytes are set.
    if (IsPlainAscii(text)) {
        const std::size_t at = out.size();
        out.resize(at + 2 * text.size());  // the high bytes are zero
        for (std::size_t i = 0; i < text.size(); ++i)
            out[at + 2 * i] = static_cast<uint8_t>(text[i]);
        return;
    }
    const auto unit = [&](uint32_t u) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out.push_back(static_cast<uint8_t>(text[i++]));
            out.push_back(0);
            continue;
        }
        uint32_t cp;
        if (!NextUtf8(text, i, cp)) {
            // Only one byte is skipped, so each byte of a bad sequence gets its own U+FFFD: a lone
            // E2 82 yields two.
            cp = 0xFFFD;
            ++i;
        }
        if (cp >= 0x10000) {
            // U+1F600 splits into D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
}

std::string Utf16LeToUtf8(const std::vector<uint8_t>& data) {
    std::string out;
    const std::size_t units = data.size() / 2;
    const auto at = [&](std::size_t k) -> uint32_t { return data[2 * k] | (data[2 * k + 1] << 8); };
    for (std::size_t k = 0; k < units; ++k) {
        uint32_t u = at(k);
        // The first NUL unit ends the text, so a REG_SZ terminator and anything after it are
        // dropped.
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && at(k + 1) >= 0xDC00 &&
            at(k + 1) <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (at(k + 1) - 0xDC00);
            ++k;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        AppendUtf8(out, u);
    }
    return out;
}

bool RegNameEquals(std::string_view a, std::string_view b) {
    // Folding keeps the byte length, so unequal sizes can never match.
    if (a.size() != b.size()) return false;
    if (a == b) return true;
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string FoldedName(std::string_view name) {
    std::string folded(name);
    // The same folding as RegNameEquals: two names match exactly when their folded forms are
    // equal.
    std::transform(folded.begin(), folded.end(), folded.begin(), AsciiLower);
    return folded;
}

namespace {

constexpr uint64_t kEachByte = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// Eight bytes with their ASCII capitals made small: a capital's byte gets 0x20 added.
uint64_t LowerEight(uint64_t x) {
    // For 'G' (0x47): low + 0x3F = 0x86 sets the high bit, low + 0x25 = 0x6C does not, so capital
    // is 0x80. Shifted right by two it becomes 0x20, giving 'g' (0x67). Masking out the high bits
    // first keeps the sums inside each byte, and ~x keeps bytes of 0x80 and up unchanged.
    const uint64_t low = x & ~kHighBits;
    const uint64_t atLeastA = low + (0x80 - 'A') * kEachByte;
    const uint64_t aboveZ = low + (0x80 - 'Z' - 1) * kEachByte;
    const uint64_t capital = atLeastA & ~aboveZ & ~x & kHighBits;
    return x | capital >> 2;
}

uint64_t Mix(uint64_t hash, uint64_t eight) {
    // XORs the word in, multiplies, then folds the high half into the low.
    hash = (hash ^ eight) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 32);
}

}  // namespace

uint64_t FoldedHash(std::string_view name) {
    // The length seeds the hash, so the zero-padded tail cannot make "a" and "a\0" collide.
    uint64_t hash = name.size();
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        uint64_t eight;
        std::memcpy(&eight, name.data() + i, 8);
        hash = Mix(hash, LowerEight(eight));
    }
    if (i < name.size()) {
        uint64_t rest = 0;
        // Bytes past the end of the name stay zero.
        std::memcpy(&rest, name.data() + i, name.size() - i);
        hash = Mix(hash, LowerEight(rest));
    }
    hash ^= hash >> 33;  // every bit of the input reaches the low bits
    hash *= 0xFF51AFD7ED558CCDULL;
    return hash ^ (hash >> 33);
}

bool IsPlainAscii(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t eight;
        std::memcpy(&eight, text.data() + i, 8);
        // The first test finds a byte of 0x80 or more. With those excluded, subtracting one from
        // each byte sets a high bit only where a byte was zero.
        if ((eight & kHighBits) != 0 || ((eight - kEachByte) & ~eight & kHighBits) != 0)
            return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) - 1u >= 0x7Fu) return false;
    return true;
}

}  // namespace myrtavo
