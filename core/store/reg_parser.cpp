// Reading a .reg file: the lines of its decoded text, applied in order to an empty registry.
#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/store/reg_file.h"

namespace myrtavo {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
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

bool IsKnownRoot(const std::string& root) {
    static const char* const roots[] = {"HKEY_LOCAL_MACHINE",  "HKEY_CURRENT_USER",
                                        "HKEY_CLASSES_ROOT",   "HKEY_USERS",
                                        "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
    return std::any_of(std::begin(roots), std::end(roots),
                       [&](const char* r) { return RegNameEquals(root, r); });
}

// The registry as the lines so far leave it. Each line costs time in its own length only: keys and
// values are found through hash indexes, and deletions only mark what they remove.
class RegistryState {
  public:
    // The key's number, a new one when the key does not exist (or was deleted before).
    std::size_t AddKey(const std::string& path) {
        std::string folded = FoldedKeyPath(path);
        const auto [found, added] = live_.try_emplace(folded, keys_.size());
        if (added) {
            keys_.push_back({path, {}, {}, false});
            if (sortedReady_) sorted_.insert(std::move(folded));
        }
        return found->second;
    }

    // Deletes the key and every key below it.
    void RemoveTree(const std::string& path) {
        if (!sortedReady_) {
            for (const auto& [folded, number] : live_) sorted_.insert(folded);
            sortedReady_ = true;
        }
        const std::string folded = FoldedKeyPath(path);
        Drop(folded);
        const std::string below = folded + "\\";
        for (auto it = sorted_.lower_bound(below); it != sorted_.end() && it->starts_with(below);)
            Drop(*it++);
    }

    void Set(std::size_t key, const std::string& name, const RegValue& value) {
        Key& k = keys_[key];
        const auto [found, added] = values_.try_emplace(ValueId(key, name), k.values.size());
        if (added) {
            k.values.push_back({name, value});
            k.removed.push_back(false);
        } else {
            k.values[found->second].value = value;
        }
    }

    void RemoveValue(std::size_t key, const std::string& name) {
        const auto found = values_.find(ValueId(key, name));
        if (found == values_.end()) return;
        keys_[key].removed[found->second] = true;
        values_.erase(found);
    }

    RegFile Result() {
        RegFile file;
        file.keys.reserve(live_.size());
        for (Key& k : keys_) {
            if (k.removedKey) continue;
            RegKey& key = file.AddKey(k.path);
            for (std::size_t i = 0; i < k.values.size(); ++i)
                if (!k.removed[i]) key.values.push_back(std::move(k.values[i]));
        }
        return file;
    }

  private:
    struct Key {
        std::string path;
        std::vector<RegNamedValue> values;
        std::vector<bool> removed;  // of each value
        bool removedKey;
    };

    // A value's name within its key, for the one index of all values.
    static std::string ValueId(std::size_t key, const std::string& name) {
        return std::to_string(key) + '/' + FoldedName(name);
    }

    void Drop(const std::string& folded) {
        const auto found = live_.find(folded);
        if (found == live_.end()) return;
        keys_[found->second].removedKey = true;
        live_.erase(found);
        sorted_.erase(folded);
    }

    std::vector<Key> keys_;
    std::unordered_map<std::string, std::size_t> live_;    // folded path -> key number
    std::unordered_map<std::string, std::size_t> values_;  // key number and folded name -> place
    std::set<std::string> sorted_;  // folded paths, for deleting a tree (from the first deletion)
    bool sortedReady_ = false;
};

class Parser {
  public:
    explicit Parser(const std::string& bytes) : text_(DecodeRegBytes(bytes)) {}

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
                static_cast<int>(lines.size()),
                "file ends inside the hex value started at line " + std::to_string(valueLine_));
        return state_.Result();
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
        if (header == kRegHeader5) return;
        if (header == kRegHeader4) {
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
        const auto parts = SplitKeyPath(line.substr(pos, close - pos));
        if (parts.empty()) Fail("malformed key line");
        if (!IsKnownRoot(parts[0])) Fail("unknown root key '" + parts[0] + "'");
        const std::string path = JoinKeyPath(parts);
        seenKey_ = true;
        if (remove) {
            state_.RemoveTree(path);
            currentKey_.reset();
        } else {
            currentKey_ = state_.AddKey(path);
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
            if (currentKey_) state_.RemoveValue(*currentKey_, name);
            return;
        }
        if (data[0] == '"') {
            ++pos;
            const std::string text = Quoted(line, pos, "string has no closing quote");
            if (!OnlyCommentFollows(line, pos)) Fail("unexpected text after the string");
            return Store(name, StringValue(text));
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
        Store(name, DwordValue(number));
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

    void Store(const std::string& name, const RegValue& value) {
        // Values after a key deletion line are dropped, as the registry editor drops them.
        if (currentKey_) state_.Set(*currentKey_, name, value);
    }

    std::string text_;
    RegistryState state_;
    bool regedit4_ = false;
    bool seenKey_ = false;
    std::optional<std::size_t> currentKey_;
    int line_ = 1;
    bool continuing_ = false;
    int valueLine_ = 0;
    std::string valueName_;
    uint32_t valueType_ = 0;
    std::vector<uint8_t> bytes_;
};
}  // namespace

RegFile ParseRegFile(const std::string& bytes) {
    return Parser(bytes).Run();
}

}  // namespace myrtavo
