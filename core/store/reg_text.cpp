#include "core/store/reg_text.h"

#include <algorithm>
#include <cstdio>

namespace myrtavo {
namespace {

const char* const kBadEncoding =
    "not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)";

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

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
    std::size_t start = pos;
    while (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r') --start;
    return static_cast<int>(pos - start + 1);
}

std::string Where(int line, int column) {
    if (line <= 0) return {};
    std::string where = "line " + std::to_string(line);
    if (column > 0) where += ", column " + std::to_string(column);
    return where + ": ";
}

}  // namespace

RegParseError::RegParseError(int line, const std::string& reason, int column)
    : std::runtime_error(Where(line, column) + reason), line_(line) {}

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
        return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
    return true;
}

std::string DecodeRegBytes(const std::string& bytes) {
    if (bytes.size() > kMaxRegFileSize)
        throw RegParseError(0, "file too large for a settings file");
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
        std::string out;
        // The line of the text decoded so far, for a refusal.
        const auto fail = [&](const std::string& what) {
            throw RegParseError(LineAt(out, out.size()), what + ": " + kBadEncoding);
        };
        const std::size_t end = bytes.size() - bytes.size() % 2;
        for (std::size_t k = 2; k < end; k += 2) {
            uint32_t unit = at(k) | (at(k + 1) << 8);
            if (unit == 0) fail("a NUL character");
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (k + 3 >= end) fail("an unpaired UTF-16 surrogate");
                const uint32_t low = at(k + 2) | (at(k + 3) << 8);
                if (low < 0xDC00 || low > 0xDFFF) fail("an unpaired UTF-16 surrogate");
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                k += 2;
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                fail("an unpaired UTF-16 surrogate");
            }
            AppendUtf8(out, unit);
        }
        if (end != bytes.size()) fail("the file ends in half a UTF-16 character");
        return out;
    }
    if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF)
        throw RegParseError(1, std::string("big-endian UTF-16: ") + kBadEncoding);
    std::string_view text(bytes);
    if (text.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) text.remove_prefix(3);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        uint32_t cp;
        if (text[i] == '\0')
            throw RegParseError(LineAt(text, i), "a NUL byte: " + std::string(kBadEncoding),
                                ColumnAt(text, i));
        if (!NextUtf8(text, i, cp)) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[start]));
            throw RegParseError(
                LineAt(text, start),
                std::string("byte ") + byte +
                    " is not UTF-8; export the key again in the default (Unicode) format",
                ColumnAt(text, start));
        }
    }
    return std::string(text);
}

std::vector<uint8_t> Utf8ToUtf16Le(const std::string& text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() * 2);
    const auto unit = [&](uint32_t u) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        uint32_t cp;
        if (!NextUtf8(text, i, cp)) {
            cp = 0xFFFD;
            ++i;
        }
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

std::string Utf16LeToUtf8(const std::vector<uint8_t>& data) {
    std::string out;
    const std::size_t units = data.size() / 2;
    const auto at = [&](std::size_t k) -> uint32_t { return data[2 * k] | (data[2 * k + 1] << 8); };
    for (std::size_t k = 0; k < units; ++k) {
        uint32_t u = at(k);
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

bool RegNameEquals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

std::string FoldedName(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), AsciiLower);
    return folded;
}

}  // namespace myrtavo
