#include "core/store/reg_file.h"
#include "core/text/unicode.h"

#include <algorithm>
#include <string_view>

namespace myrtavo {
namespace {

constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view kHeader4 = "REGEDIT4";
const char* const kBadEncoding =
    "not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)";

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return AsciiLower(c) - 'a' + 10;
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

// Decodes one UTF-8 sequence at text[i]; returns false for an invalid one (then cp is unset).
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

// The file's bytes as UTF-8 text, or a refusal.
std::string DecodeFile(const std::string& bytes) {
    if (bytes.size() > kMaxRegFileSize)
        throw RegParseError(0, "file too large for a settings file");
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
        if (bytes.size() % 2 != 0) throw RegParseError(0, kBadEncoding);
        std::string out;
        for (std::size_t k = 2; k < bytes.size(); k += 2) {
            uint32_t unit = at(k) | (at(k + 1) << 8);
            if (unit == 0) throw RegParseError(0, kBadEncoding);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (k + 3 >= bytes.size()) throw RegParseError(0, kBadEncoding);
                const uint32_t low = at(k + 2) | (at(k + 3) << 8);
                if (low < 0xDC00 || low > 0xDFFF) throw RegParseError(0, kBadEncoding);
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                k += 2;
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                throw RegParseError(0, kBadEncoding);
            }
            AppendUtf8(out, unit);
        }
        return out;
    }
    if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) throw RegParseError(0, kBadEncoding);
    std::string_view text(bytes);
    if (text.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) text.remove_prefix(3);
    if (text.find('\0') != std::string_view::npos) throw RegParseError(0, kBadEncoding);
    for (std::size_t i = 0; i < text.size();) {
        uint32_t cp;
        if (!NextUtf8(text, i, cp))
            throw RegParseError(0,
                                "not UTF-8; export the key again in the default (Unicode) format");
    }
    return std::string(text);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::size_t SkipBlanks(std::string_view s, std::size_t pos) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    return pos;
}

// True when only blanks and perhaps a ';' comment remain from pos.
bool OnlyCommentFollows(std::string_view s, std::size_t pos) {
    pos = SkipBlanks(s, pos);
    return pos == s.size() || s[pos] == ';';
}

// Path components without empty ones, as the registry opens them.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\') continue;
        if (i > start) parts.emplace_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

std::string JoinPath(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += '\\';
        out += part;
    }
    return out;
}

std::string FoldedPath(std::string_view path) {
    std::string folded = JoinPath(SplitPath(path));
    std::transform(folded.begin(), folded.end(), folded.begin(), AsciiLower);
    return folded;
}

bool IsKnownRoot(const std::string& root) {
    static const char* const roots[] = {"HKEY_LOCAL_MACHINE",  "HKEY_CURRENT_USER",
                                        "HKEY_CLASSES_ROOT",   "HKEY_USERS",
                                        "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
    return std::any_of(std::begin(roots), std::end(roots),
                       [&](const char* r) { return RegNameEquals(root, r); });
}

class Parser {
  public:
    explicit Parser(const std::string& bytes) : text_(DecodeFile(bytes)) {}

    RegFile Run() {
        const auto lines = SplitLines(text_);
        CheckHeader(lines.empty() ? std::string_view() : lines[0]);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            line_ = static_cast<int>(i + 1);
            if (continuing_)
                Continue(lines[i]);
            else
                Line(lines[i]);
        }
        if (continuing_)
            throw RegParseError(
                0, "file ends inside the hex value started at line " + std::to_string(valueLine_));
        return std::move(file_);
    }

  private:
    [[noreturn]] void Fail(const std::string& reason) const {
        std::string text = reason;
        if (continuing_ && valueLine_ != line_)
            text += " (in the value started at line " + std::to_string(valueLine_) + ")";
        throw RegParseError(line_, text);
    }

    void CheckHeader(std::string_view line) {
        std::size_t start = SkipBlanks(line, 0);
        std::size_t end = line.size();
        while (end > start && IsBlank(line[end - 1])) --end;
        const std::string_view header = line.substr(start, end - start);
        line_ = 1;
        if (header == kHeader5) return;
        if (header == kHeader4) {
            regedit4_ = true;
            return;
        }
        if (header == "WINE REGISTRY Version 2")
            Fail("a Wine registry file, not a .reg export (export the key with 'wine regedit /e')");
        Fail(
            "not a registry file (expected 'Windows Registry Editor Version 5.00' or "
            "'REGEDIT4')");
    }

    void Line(std::string_view line) {
        const std::size_t pos = SkipBlanks(line, 0);
        if (pos == line.size() || line[pos] == ';' || line[pos] == '#') return;
        if (line[pos] == '[') return KeyLine(line, pos);
        if (line[pos] == '"' || line[pos] == '@') return ValueLine(line, pos);
        if (IsHexDigit(line[pos]) && LooksLikeByteList(line.substr(pos)))
            Fail("hex data without a continued value (missing '\\' on line " +
                 std::to_string(line_ - 1) + "?)");
        Fail("not a key, value or comment line");
    }

    static bool LooksLikeByteList(std::string_view s) {
        return s.find_first_not_of("0123456789abcdefABCDEF, \t\\") == std::string_view::npos;
    }

    void KeyLine(std::string_view line, std::size_t pos) {
        ++pos;
        bool remove = false;
        if (pos < line.size() && line[pos] == '-') {
            remove = true;
            ++pos;
        }
        const std::size_t close = line.rfind(']');
        if (pos >= line.size() || IsBlank(line[pos]) || close == std::string_view::npos ||
            close < pos || !OnlyCommentFollows(line, close + 1))
            Fail("malformed key line");
        const auto parts = SplitPath(line.substr(pos, close - pos));
        if (parts.empty()) Fail("malformed key line");
        if (!IsKnownRoot(parts[0])) Fail("unknown root key '" + parts[0] + "'");
        const std::string path = JoinPath(parts);
        seenKey_ = true;
        if (remove) {
            const std::string folded = FoldedPath(path);
            std::erase_if(file_.keys, [&](const RegKey& key) {
                const std::string other = FoldedPath(key.path);
                return other == folded || other.starts_with(folded + "\\");
            });
            currentKey_.reset();
        } else {
            file_.AddKey(path);
            currentKey_ = path;
        }
    }

    // Reads a quoted text starting after its opening quote; pos ends after the closing quote.
    std::string Quoted(std::string_view line, std::size_t& pos, const char* unterminated) {
        std::string out;
        for (; pos < line.size(); ++pos) {
            const char c = line[pos];
            if (c == '"') {
                ++pos;
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++pos == line.size()) break;
            switch (line[pos]) {
                case '\\':
                    out += '\\';
                    break;
                case '"':
                    out += '"';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                default: {
                    std::size_t end = pos;
                    uint32_t cp;
                    if (!NextUtf8(line, end, cp)) end = pos + 1;
                    Fail("invalid escape '\\" + std::string(line.substr(pos, end - pos)) +
                         "' (write '\\\\' for a backslash)");
                }
            }
        }
        Fail(unterminated);
    }

    void ValueLine(std::string_view line, std::size_t pos) {
        if (!seenKey_) Fail("value outside a key");
        std::string name;
        if (line[pos] == '@') {
            ++pos;
        } else {
            ++pos;
            name = Quoted(line, pos, "value name has no closing quote");
        }
        pos = SkipBlanks(line, pos);
        if (pos == line.size() || line[pos] != '=') Fail("value has no data");
        pos = SkipBlanks(line, pos + 1);
        if (pos == line.size()) Fail("value has no data");
        const std::string_view data = line.substr(pos);
        if (data[0] == '-') {
            if (!OnlyCommentFollows(line, pos + 1)) Fail("unexpected text after '-'");
            if (RegKey* key = Current())
                std::erase_if(key->values,
                              [&](const RegNamedValue& v) { return RegNameEquals(v.name, name); });
            return;
        }
        if (data[0] == '"') {
            ++pos;
            const std::string text = Quoted(line, pos, "string has no closing quote");
            if (!OnlyCommentFollows(line, pos)) Fail("unexpected text after the string");
            RegValue value{kRegSz, Utf8ToUtf16Le(text)};
            value.data.push_back(0);
            value.data.push_back(0);
            return Store(name, value);
        }
        if (data.starts_with("dword:")) return Dword(line, pos + 6, name);
        uint32_t type;
        if (data.starts_with("hex:")) {
            type = kRegBinary;
            pos += 4;
        } else if (data.starts_with("hex(")) {
            pos += 4;
            const std::size_t close = line.find(')', pos);
            const std::size_t digits = close == std::string_view::npos ? 0 : close - pos;
            if (digits == 0 || digits > 8 || close + 1 >= line.size() || line[close + 1] != ':')
                Fail("bad type number in hex(...)");
            type = 0;
            for (std::size_t k = pos; k < close; ++k) {
                if (!IsHexDigit(line[k])) Fail("bad type number in hex(...)");
                type = type * 16 + static_cast<uint32_t>(HexDigitValue(line[k]));
            }
            pos = close + 2;
        } else {
            Fail("unknown data type");
        }
        valueName_ = name;
        valueType_ = type;
        valueLine_ = line_;
        bytes_.clear();
        if (Bytes(line, pos, true)) {
            continuing_ = true;
            return;
        }
        FinishHex();
    }

    void Dword(std::string_view line, std::size_t pos, const std::string& name) {
        pos = SkipBlanks(line, pos);
        uint32_t number = 0;
        std::size_t digits = 0;
        while (pos < line.size() && IsHexDigit(line[pos])) {
            number = number * 16 + static_cast<uint32_t>(HexDigitValue(line[pos++]));
            ++digits;
        }
        if (digits == 0 || digits > 8 || !OnlyCommentFollows(line, pos))
            Fail("dword needs 1 to 8 hex digits");
        RegValue value{kRegDword, {}};
        for (int k = 0; k < 4; ++k) value.data.push_back(static_cast<uint8_t>(number >> (8 * k)));
        Store(name, value);
    }

    // Reads bytes into bytes_ from pos; returns true when the list continues on the next line.
    bool Bytes(std::string_view line, std::size_t pos, bool atTag) {
        enum { kStart, kAfterComma, kAfterByte } state = atTag ? kStart : kAfterComma;
        bool lineStart = !atTag;
        for (;;) {
            pos = SkipBlanks(line, pos);
            if (pos == line.size() || line[pos] == ';') {
                if (lineStart) Fail("misplaced continuation backslash");
                return false;
            }
            const char c = line[pos];
            if (c == '\\') {
                if (state == kAfterByte || lineStart || !OnlyCommentFollows(line, pos + 1))
                    Fail("misplaced continuation backslash");
                return true;
            }
            if (c == ',') {
                if (state != kAfterByte) Fail("bad byte '' in hex data (empty element)");
                state = kAfterComma;
                ++pos;
                continue;
            }
            std::size_t end = pos;
            while (end < line.size() && line[end] != ',' && line[end] != '\\' && line[end] != ';' &&
                   !IsBlank(line[end]))
                ++end;
            const std::string_view token = line.substr(pos, end - pos);
            if (state == kAfterByte || token.size() > 2 ||
                !std::all_of(token.begin(), token.end(), IsHexDigit))
                Fail("bad byte '" + std::string(token) + "' in hex data");
            uint8_t byte = 0;
            for (char d : token) byte = static_cast<uint8_t>(byte * 16 + HexDigitValue(d));
            bytes_.push_back(byte);
            state = kAfterByte;
            lineStart = false;
            pos = end;
        }
    }

    void Continue(std::string_view line) {
        const std::size_t pos = SkipBlanks(line, 0);
        if (pos == line.size() || line[pos] == ';') return;
        if (!IsHexDigit(line[pos]) && line[pos] != ',' && line[pos] != '\\') {
            continuing_ = false;
            Fail("hex data continued from line " + std::to_string(valueLine_) +
                 " is followed by a non-hex line");
        }
        if (Bytes(line, pos, false)) return;
        continuing_ = false;
        FinishHex();
    }

    void FinishHex() {
        RegValue value{valueType_, std::move(bytes_)};
        bytes_ = {};
        const bool text =
            value.type == kRegSz || value.type == kRegExpandSz || value.type == kRegMultiSz;
        if (text && regedit4_) {
            if (std::any_of(value.data.begin(), value.data.end(),
                            [](uint8_t b) { return b >= 0x80; }))
                Fail("8-bit text in a REGEDIT4 hex value: the code page is unknown");
            std::vector<uint8_t> wide;
            for (uint8_t b : value.data) {
                wide.push_back(b);
                wide.push_back(0);
            }
            value.data = std::move(wide);
        }
        // Like the registry editor, complete a missing terminator of an expandable or multiple
        // text; an odd last byte is kept as it is.
        const auto& d = value.data;
        if ((value.type == kRegExpandSz || value.type == kRegMultiSz) && !d.empty() &&
            d.size() % 2 == 0 && (d[d.size() - 2] != 0 || d.back() != 0)) {
            value.data.push_back(0);
            value.data.push_back(0);
        }
        Store(valueName_, value);
    }

    RegKey* Current() { return currentKey_ ? file_.FindKey(*currentKey_) : nullptr; }

    void Store(const std::string& name, const RegValue& value) {
        // Values after a key deletion line are dropped, as the registry editor drops them.
        if (RegKey* key = Current()) key->Set(name, value);
    }

    std::string text_;
    RegFile file_;
    bool regedit4_ = false;
    bool seenKey_ = false;
    std::optional<std::string> currentKey_;
    int line_ = 1;
    bool continuing_ = false;
    int valueLine_ = 0;
    std::string valueName_;
    uint32_t valueType_ = 0;
    std::vector<uint8_t> bytes_;
};

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The text of a REG_SZ that "text" reproduces exactly, if there is one.
std::optional<std::string> PlainText(const std::vector<uint8_t>& data) {
    if (data.size() < 2 || data.size() % 2 != 0) return std::nullopt;
    std::string text = Utf16LeToUtf8(data);
    std::vector<uint8_t> again = Utf8ToUtf16Le(text);
    again.push_back(0);
    again.push_back(0);
    if (again != data) return std::nullopt;
    return text;
}

void AppendValue(std::string& out, const RegNamedValue& named) {
    std::string line = named.name.empty() ? "@=" : "\"" + Escaped(named.name) + "\"=";
    const RegValue& value = named.value;
    if (value.type == kRegSz) {
        if (auto text = PlainText(value.data)) {
            out += line + "\"" + Escaped(*text) + "\"\n";
            return;
        }
    }
    static const char* const digits = "0123456789abcdef";
    if (value.type == kRegDword && value.data.size() == 4) {
        uint32_t number = 0;
        for (int k = 3; k >= 0; --k) number = number << 8 | value.data[static_cast<std::size_t>(k)];
        line += "dword:";
        for (int shift = 28; shift >= 0; shift -= 4) line += digits[(number >> shift) & 0xF];
        out += line + "\n";
        return;
    }
    if (value.type == kRegBinary) {
        line += "hex:";
    } else {
        std::string number;
        uint32_t type = value.type;
        do {
            number.insert(number.begin(), digits[type & 0xF]);
            type >>= 4;
        } while (type != 0);
        line += "hex(" + number + "):";
    }
    std::size_t count = CharCount(line);
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        line += digits[value.data[i] >> 4];
        line += digits[value.data[i] & 0xF];
        count += 2;
        if (i + 1 == value.data.size()) break;
        line += ',';
        ++count;
        if (count >= 77) {
            line += "\\\n  ";
            count = 2;
        }
    }
    out += line + "\n";
}

}  // namespace

RegParseError::RegParseError(int line, const std::string& reason)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason),
      line_(line) {}

bool RegNameEquals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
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
    const std::string folded = FoldedPath(path);
    for (auto& key : keys)
        if (FoldedPath(key.path) == folded) return &key;
    return nullptr;
}

const RegKey* RegFile::FindKey(const std::string& path) const {
    return const_cast<RegFile*>(this)->FindKey(path);
}

RegKey& RegFile::AddKey(const std::string& path) {
    if (RegKey* key = FindKey(path)) return *key;
    keys.push_back({JoinPath(SplitPath(path)), {}});
    return keys.back();
}

RegFile ParseRegFile(const std::string& bytes) {
    return Parser(bytes).Run();
}

std::string SerializeRegFile(const RegFile& file) {
    std::string out(kHeader5);
    out += "\n\n";
    for (const auto& key : file.keys) {
        out += "[" + key.path + "]\n";
        for (const auto& value : key.values) AppendValue(out, value);
        out += "\n";
    }
    return out;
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

}  // namespace myrtavo
