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

// Expects a hex digit. OR-ing 0x20 lowercases letters, so 'B' (0x42) becomes 'b' (0x62) and gives
// 11.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The next line of the text from pos (CRLF, LF or CR ends it); pos moves past its line end.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    // The line ends at the first CR or LF. "a\r\nb" gives "a", and pos skips both bytes to 3. A
    // lone CR in "a\rb" moves pos to 2. A last line without an ending leaves pos at the text's
    // size.
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    end = std::min(end, text.substr(0, end).find('\r', start));
    pos = end;
    if (pos < text.size())
        pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    return text.substr(start, end - start);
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

bool IsKnownRoot(std::string_view root) {
    static const char* const roots[] = {"HKEY_LOCAL_MACHINE",  "HKEY_CURRENT_USER",
                                        "HKEY_CLASSES_ROOT",   "HKEY_USERS",
                                        "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
    // Only full root names match, compared without regard to ASCII case.
    return std::any_of(std::begin(roots), std::end(roots),
                       [&](const char* r) { return RegNameEquals(root, r); });
}

// The registry as the lines so far leave it. Each line costs time in its own length only: keys and
// values are found through indexes that copy no name, and deletions only mark what they remove.
// Keys are built in their final form, so that a file without deletions is handed over as it is.
class RegistryState {
  public:
    // Reserves room for the expected number of keys, so that adding them causes no regrowth.
    void Reserve(std::size_t keys) {
        keys_.reserve(keys);
        deleted_.reserve(keys);
        index_.Reserve(keys);
    }

    // The key's number, a new one when the key does not exist (or was deleted before). `path` is
    // canonical.
    std::size_t AddKey(std::string&& path) {
        // If the path matches only a deleted key, a new key is made. Its Put replaces the index
        // entry, so the path finds the newest key from then on.
        if (const auto found = index_.Find(path, PathAt{this}); found && !deleted_[*found])
            return *found;
        // sorted_ is kept only after the first deletion has built it.
        if (sortedReady_) sorted_.insert(FoldedName(path));
        keys_.emplace_back().path = std::move(path);
        deleted_.push_back(false);
        index_.Put(keys_.back().path, keys_.size() - 1, PathAt{this});
        ++live_;
        return keys_.size() - 1;
    }

    // Deletes the key and every key below it.
    void RemoveTree(const std::string& path) {
        // The first deletion fills sorted_ with the folded paths of every live key. Files without
        // deletions never pay for the set.
        if (!sortedReady_) {
            for (std::size_t k = 0; k < keys_.size(); ++k)
                if (!deleted_[k]) sorted_.insert(FoldedName(keys_[k].path));
            sortedReady_ = true;
        }
        const std::string folded = FoldedName(path);
        Drop(folded);
        const std::string below = folded + "\\";
        // Folded paths that share a prefix sit next to one another in the set, so the scan stops
        // at the first path without the prefix. The trailing backslash keeps "a\\bc" out of a
        // deletion of "a\\b". The iterator is advanced before Drop erases its element.
        for (auto it = sorted_.lower_bound(below); it != sorted_.end() && it->starts_with(below);)
            Drop(*it++);
    }

    void Set(std::size_t key, std::string&& name, RegValue&& value) {
        std::vector<RegNamedValue>& values = keys_[key].values;
        // A live value is replaced in place. A removed one is not revived; the value is appended
        // again at the end.
        if (const auto found = FindValue(key, name); found && !Removed(key, *found)) {
            values[*found].value = std::move(value);
            return;
        }
        values.push_back({std::move(name), std::move(value)});
        if (values.size() <= kScanUpTo) return;
        FoldedIndex& index = valueIndexes_[key];
        const NameAt nameAt{&values};
        // The ninth value triggers the index build. Put with replace, in vector order, makes the
        // last position of a repeated name win, which matches FindValue's scan from the back.
        if (values.size() == kScanUpTo + 1)  // in the scan's order: the latest of a name wins
            for (std::size_t i = 0; i + 1 < values.size(); ++i)
                index.Put(values[i].name, i, nameAt);
        index.Put(values.back().name, values.size() - 1, nameAt);
    }

    void RemoveValue(std::size_t key, std::string_view name) {
        // Removing a value that was never set is ignored. The value stays in the vector and is
        // only marked.
        const auto found = FindValue(key, name);
        if (!found) return;
        std::vector<bool>& removed = removed_[key];
        if (removed.size() <= *found) removed.resize(*found + 1);
        removed[*found] = true;
    }

    // The keys left, and when nothing was deleted, the index of their paths.
    void Result(std::vector<RegKey>& keys, FoldedIndex& index) {
        // If nothing was deleted or removed, the vectors and the path index are handed over
        // without copying. Otherwise only live keys and values are moved into a new vector, and
        // the caller's index is left alone; RegFile rebuilds it on first use because its size no
        // longer matches.
        if (live_ == keys_.size() && removed_.empty()) {
            keys = std::move(keys_);
            index = std::move(index_);
            return;
        }
        RegFile file;
        file.keys.reserve(live_);
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            if (deleted_[k]) continue;
            RegKey& key = file.keys.emplace_back();
            key.path = std::move(keys_[k].path);
            if (!removed_.contains(k)) {
                key.values = std::move(keys_[k].values);
                continue;
            }
            for (std::size_t i = 0; i < keys_[k].values.size(); ++i)
                if (!Removed(k, i)) key.values.push_back(std::move(keys_[k].values[i]));
        }
        keys = std::move(file.keys);
    }

  private:
    // Up to this many values a key is scanned; beyond, its values get an index.
    static constexpr std::size_t kScanUpTo = 8;

    // Holds the state rather than a pointer into keys_, so it stays valid while keys_ reallocates.
    struct PathAt {
        const RegistryState* state;
        std::string_view operator()(std::size_t i) const { return state->keys_[i].path; }
    };
    struct NameAt {
        const std::vector<RegNamedValue>* values;
        std::string_view operator()(std::size_t i) const { return (*values)[i].name; }
    };

    // A key without an entry in removed_, or a position beyond its vector, means the value is not
    // removed.
    bool Removed(std::size_t key, std::size_t value) const {
        const auto found = removed_.find(key);
        return found != removed_.end() && value < found->second.size() && found->second[value];
    }

    // The value's place: the live one of that name, or else the last one removed.
    std::optional<std::size_t> FindValue(std::size_t key, std::string_view name) const {
        const std::vector<RegNamedValue>& values = keys_[key].values;
        // Keys with more than eight values always have an index, built in Set, so at() finds it.
        if (values.size() > kScanUpTo) return valueIndexes_.at(key).Find(name, NameAt{&values});
        // Scans from the back, so the latest value of a name is found.
        for (std::size_t i = values.size(); i-- > 0;)
            if (RegNameEquals(values[i].name, name)) return i;
        return std::nullopt;
    }

    void Drop(const std::string& folded) {
        const auto found = index_.Find(folded, PathAt{this});
        // An unknown path, or one whose latest key is already deleted, is ignored. The comparison
        // is case-insensitive, so the folded form finds the key.
        if (!found || deleted_[*found]) return;
        deleted_[*found] = true;
        --live_;
        sorted_.erase(folded);
    }

    std::vector<RegKey> keys_;   // every key made, deleted ones included
    std::vector<bool> deleted_;  // of each key
    FoldedIndex index_;          // path -> the latest key of that path
    std::size_t live_ = 0;
    // Only for keys that need them: the indexes of keys with many values, the removed values.
    std::unordered_map<std::size_t, FoldedIndex> valueIndexes_;
    std::unordered_map<std::size_t, std::vector<bool>> removed_;
    // Once built, sorted_ holds exactly the live keys: AddKey inserts into it and Drop erases from
    // it.
    std::set<std::string> sorted_;  // folded paths, for deleting a tree (from the first deletion)
    bool sortedReady_ = false;
};

// Reads the decoded text line by line and applies each key or value line to state_. A hex value
// that ends in a backslash sets continuing_ and collects its bytes across the following lines
// until FinishHex stores it. Every error goes through Fail, which reports line_.
class Parser {
  public:
    // decoded_ is declared before text_ and so is built first; text_ may view it. Reordering these
    // members would leave text_ pointing at an unconstructed string.
    explicit Parser(const std::string& bytes) : text_(DecodeRegText(bytes, decoded_)) {
        // Room for every key line the text can hold (the shortest takes 13 characters).
        std::size_t brackets = 0;
        for (std::size_t at = text_.find('['); at != std::string_view::npos;
             at = text_.find('[', at + 1))
            ++brackets;
        // The reserve is the smaller of the two bounds. For example, 1000 '[' characters in a
        // 2600-character text reserve 200 keys.
        state_.Reserve(std::min(brackets, text_.size() / 13));
    }

    void Run(std::vector<RegKey>& keys, FoldedIndex& index) {
        const std::string_view text = text_;
        std::size_t pos = 0;
        CheckHeader(NextLine(text, pos));
        for (int number = 2; pos < text.size(); ++number) {
            line_ = number;
            const std::string_view line = NextLine(text, pos);
            if (continuing_)
                Continue(line);
            else
                Line(line);
        }
        // A file that ends while a hex list is still continuing is refused, and the error names
        // the line the value started on.
        if (continuing_)
            throw RegParseError(line_,
                                Message(MessageId::EndsInsideHexValue, {Figure(valueLine_)}));
        state_.Result(keys, index);
    }

  private:
    [[noreturn]] void Fail(const Message& reason) const {
        // An error on a continuation line also names the line where the value began.
        if (continuing_ && valueLine_ != line_)
            throw RegParseError(line_,
                                Message(MessageId::InValueStartedAt, {reason, Figure(valueLine_)}));
        throw RegParseError(line_, reason);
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
        if (header == "WINE REGISTRY Version 2") Fail(MessageId::WineRegistryFile);
        Fail(MessageId::NotARegistryFile);
    }

    void Line(std::string_view line) {
        const std::size_t pos = SkipBlanks(line, 0);
        // Blank lines and lines starting with ';' or '#' are skipped.
        if (pos == line.size() || line[pos] == ';' || line[pos] == '#') return;
        if (line[pos] == '[') return KeyLine(line, pos);
        if (line[pos] == '"' || line[pos] == '@') return ValueLine(line, pos);
        // A line of bytes only, outside a continued value, is blamed on the line before for not
        // ending in a backslash.
        if (IsHexDigit(line[pos]) && LooksLikeByteList(line.substr(pos)))
            Fail(Message(MessageId::HexWithoutContinuation, {Figure(line_ - 1)}));
        Fail(MessageId::NotKeyValueOrComment);
    }

    static bool LooksLikeByteList(std::string_view s) {
        return s.find_first_not_of("0123456789abcdefABCDEF, \t\\") == std::string_view::npos;
    }

    void KeyLine(std::string_view line, std::size_t pos) {
        ++pos;
        bool remove = false;
        // "[-" starts a key deletion line.
        if (pos < line.size() && line[pos] == '-') {
            remove = true;
            ++pos;
        }
        // The last ']' is taken, so a ']' inside the path is allowed, but only a comment may
        // follow it. A blank right after '[' or "[-" is refused.
        const std::size_t close = line.rfind(']');
        if (pos >= line.size() || IsBlank(line[pos]) || close == std::string_view::npos ||
            close < pos || !OnlyCommentFollows(line, close + 1))
            Fail(MessageId::MalformedKeyLine);
        std::string path = CanonicalKeyPath(line.substr(pos, close - pos));
        // A path made only of backslashes, such as "[\\]", is empty once canonical and refused.
        if (path.empty()) Fail(MessageId::MalformedKeyLine);
        const std::string_view root = std::string_view(path).substr(0, path.find('\\'));
        if (!IsKnownRoot(root)) Fail(Message(MessageId::UnknownRootKey, {Name(std::string(root))}));
        seenKey_ = true;
        if (remove) {
            state_.RemoveTree(path);
            // Clearing the current key makes Store drop the values that follow, and value
            // deletions are ignored until the next key line.
            currentKey_.reset();
        } else {
            currentKey_ = state_.AddKey(std::move(path));
        }
    }

    // Reads a quoted text starting after its opening quote; pos ends after the closing quote.
    std::string Quoted(std::string_view line, std::size_t& pos, MessageId unterminated) {
        std::string out;
        // Each run up to a quote or backslash is copied in one step. After an escape, the loop's
        // increment moves past the escaped character.
        for (; pos < line.size(); ++pos) {
            std::size_t run = pos;
            while (run < line.size() && line[run] != '"' && line[run] != '\\') ++run;
            out.append(line.substr(pos, run - pos));
            if (run == line.size()) break;
            pos = run;
            if (line[pos] == '"') {
                ++pos;
                return out;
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
                    // The error names the whole UTF-8 character after the backslash, or a single
                    // byte if it does not decode.
                    if (!NextUtf8(line, end, cp)) end = pos + 1;
                    Fail(Message(MessageId::InvalidEscape,
                                 {Name(std::string(line.substr(pos, end - pos)))}));
                }
            }
        }
        Fail(unterminated);
    }

    void ValueLine(std::string_view line, std::size_t pos) {
        if (!seenKey_) Fail(MessageId::ValueOutsideKey);
        std::string name;
        // '@' is the unnamed value and keeps the empty name.
        if (line[pos] == '@') {
            ++pos;
        } else {
            ++pos;
            name = Quoted(line, pos, MessageId::ValueNameNoClosingQuote);
        }
        pos = SkipBlanks(line, pos);
        if (pos == line.size() || line[pos] != '=') Fail(MessageId::ValueHasNoData);
        pos = SkipBlanks(line, pos + 1);
        if (pos == line.size()) Fail(MessageId::ValueHasNoData);
        const std::string_view data = line.substr(pos);
        // "=-" removes the value; only blanks and a comment may follow the minus.
        if (data[0] == '-') {
            if (!OnlyCommentFollows(line, pos + 1)) Fail(MessageId::TextAfterMinus);
            if (currentKey_) state_.RemoveValue(*currentKey_, name);
            return;
        }
        if (data[0] == '"') {
            ++pos;
            const std::string text = Quoted(line, pos, MessageId::StringNoClosingQuote);
            if (!OnlyCommentFollows(line, pos)) Fail(MessageId::TextAfterString);
            return Store(std::move(name), StringValue(text));
        }
        // 6 is the length of "dword:".
        if (data.starts_with("dword:")) return Dword(line, pos + 6, std::move(name));
        uint32_t type;
        if (data.starts_with("hex:")) {
            type = kRegBinary;
            pos += 4;
        } else if (data.starts_with("hex(")) {
            pos += 4;
            const std::size_t close = line.find(')', pos);
            const std::size_t digits = close == std::string_view::npos ? 0 : close - pos;
            // The type takes 1 to 8 hex digits, so it fits in 32 bits, and ")" must be followed
            // directly by ':'.
            if (digits == 0 || digits > 8 || close + 1 >= line.size() || line[close + 1] != ':')
                Fail(MessageId::BadHexType);
            type = 0;
            for (std::size_t k = pos; k < close; ++k) {
                if (!IsHexDigit(line[k])) Fail(MessageId::BadHexType);
                type = type * 16 + static_cast<uint32_t>(HexDigitValue(line[k]));
            }
            pos = close + 2;
        } else {
            Fail(MessageId::UnknownDataType);
        }
        // The pending value is kept in members because its bytes may continue over later lines.
        valueName_ = std::move(name);
        valueType_ = type;
        valueLine_ = line_;
        bytes_.clear();
        if (Bytes(line, pos, true)) {
            continuing_ = true;
            return;
        }
        FinishHex();
    }

    void Dword(std::string_view line, std::size_t pos, std::string name) {
        pos = SkipBlanks(line, pos);
        uint32_t number = 0;
        std::size_t digits = 0;
        while (pos < line.size() && IsHexDigit(line[pos])) {
            number = number * 16 + static_cast<uint32_t>(HexDigitValue(line[pos++]));
            ++digits;
        }
        // At most 8 digits, so the number cannot overflow. For example, "dword:0000002a" stores
        // 42. Blanks are allowed after the colon.
        if (digits == 0 || digits > 8 || !OnlyCommentFollows(line, pos))
            Fail(MessageId::DwordDigits);
        Store(std::move(name), DwordValue(number));
    }

    // Reads bytes into bytes_ from pos; returns true when the list continues on the next line.
    bool Bytes(std::string_view line, std::size_t pos, bool atTag) {
        // kStart is right after the tag, where an empty list or a backslash is allowed but a comma
        // is not. kAfterComma expects a byte. kAfterByte expects a comma or the end. lineStart
        // marks a continuation line before its first byte.
        enum { kStart, kAfterComma, kAfterByte } state = atTag ? kStart : kAfterComma;
        bool lineStart = !atTag;
        for (;;) {
            pos = SkipBlanks(line, pos);
            if (pos == line.size() || line[pos] == ';') {
                if (lineStart) Fail(MessageId::MisplacedBackslash);
                return false;
            }
            const char c = line[pos];
            if (c == '\\') {
                // A backslash is accepted only after a comma or right after the tag, and only a
                // comment may follow it. So "01,\\" continues, while "01\\" is refused.
                if (state == kAfterByte || lineStart || !OnlyCommentFollows(line, pos + 1))
                    Fail(MessageId::MisplacedBackslash);
                return true;
            }
            if (c == ',') {
                if (state != kAfterByte) Fail(MessageId::EmptyHexByte);
                state = kAfterComma;
                ++pos;
                continue;
            }
            std::size_t end = pos;
            while (end < line.size() && line[end] != ',' && line[end] != '\\' && line[end] != ';' &&
                   !IsBlank(line[end]))
                ++end;
            const std::string_view token = line.substr(pos, end - pos);
            // Each byte has one or two hex digits, so "hex:a,ff" gives 0x0a and 0xff. Two bytes
            // without a comma between them are refused.
            if (state == kAfterByte || token.size() > 2 ||
                !std::all_of(token.begin(), token.end(), IsHexDigit))
                Fail(Message(MessageId::BadHexByte, {Name(std::string(token))}));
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
        // Blank and comment lines inside a continued list are skipped.
        if (pos == line.size() || line[pos] == ';') return;
        if (!IsHexDigit(line[pos]) && line[pos] != ',' && line[pos] != '\\') {
            // continuing_ is cleared first, so Fail does not add the start line a second time; the
            // message already names it.
            continuing_ = false;
            Fail(Message(MessageId::HexFollowedByNonHex, {Figure(valueLine_)}));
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
        // REGEDIT4 hex text is 8-bit. Each byte below 0x80 is widened to UTF-16LE by adding a zero
        // high byte.
        if (text && regedit4_) {
            if (std::any_of(value.data.begin(), value.data.end(),
                            [](uint8_t b) { return b >= 0x80; }))
                Fail(MessageId::EightBitRegedit4Text);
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
        // For example, an expandable text of 41 00 becomes 41 00 00 00. Data that already ends in
        // 00 00 is left as it is.
        if ((value.type == kRegExpandSz || value.type == kRegMultiSz) && !d.empty() &&
            d.size() % 2 == 0 && (d[d.size() - 2] != 0 || d.back() != 0)) {
            value.data.push_back(0);
            value.data.push_back(0);
        }
        Store(std::move(valueName_), std::move(value));
    }

    void Store(std::string&& name, RegValue&& value) {
        // Values after a key deletion line are dropped, as the registry editor drops them.
        if (currentKey_) state_.Set(*currentKey_, std::move(name), std::move(value));
    }

    // Stays empty when the input is already UTF-8 and text_ can view the bytes directly.
    std::string decoded_;    // the text, when it had to be converted
    std::string_view text_;  // the text as UTF-8
    RegistryState state_;
    bool regedit4_ = false;
    bool seenKey_ = false;
    // Empty before the first key line and after a key deletion line.
    std::optional<std::size_t> currentKey_;
    int line_ = 1;
    bool continuing_ = false;
    // Line where the pending hex value started, used in error messages.
    int valueLine_ = 0;
    std::string valueName_;
    uint32_t valueType_ = 0;
    std::vector<uint8_t> bytes_;
};
}  // namespace

RegFile ParseRegFile(const std::string& bytes) {
    RegFile file;
    // ParseRegFile is a friend of RegFile, which lets the parser fill its private index_ directly.
    Parser(bytes).Run(file.keys, file.index_);
    return file;
}

}  // namespace myrtavo
