// Writing keys and values in the registry editor's 5.00 layout: in UTF-8 with LF for the settings
// file, in UTF-16LE with CRLF for an export.
#include <optional>

#include "core/store/reg_file.h"
#include "core/text/unicode.h"

namespace myrtavo {
namespace {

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
    if (StringValue(text).data != data) return std::nullopt;
    return text;
}

// What differs between the settings file and an export.
struct Form {
    const char* lineEnd;
    bool lineBreaksInStrings;  // "a\nb"; otherwise such a text is written as hex(1):
};
constexpr Form kSettingsForm{"\n", true};
constexpr Form kExportForm{"\r\n", false};

// The length of a line as the registry editor counts it, in UTF-16 units.
std::size_t Utf16Length(std::string_view text) {
    std::size_t length = CharCount(text);
    for (const unsigned char c : text) length += c >= 0xF0;  // a surrogate pair
    return length;
}

void AppendValue(std::string& out, const RegNamedValue& named, const Form& form) {
    std::string line = named.name.empty() ? "@=" : "\"" + Escaped(named.name) + "\"=";
    const RegValue& value = named.value;
    if (value.type == kRegSz) {
        if (auto text = PlainText(value.data);
            text &&
            (form.lineBreaksInStrings || text->find_first_of("\r\n") == std::string::npos)) {
            out += line + "\"" + Escaped(*text) + "\"" + form.lineEnd;
            return;
        }
    }
    static const char* const digits = "0123456789abcdef";
    if (value.type == kRegDword && value.data.size() == 4) {
        const uint32_t number = LittleEndianNumber(value.data);
        line += "dword:";
        for (int shift = 28; shift >= 0; shift -= 4) line += digits[(number >> shift) & 0xF];
        out += line + form.lineEnd;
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
    std::size_t count = Utf16Length(line);
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        line += digits[value.data[i] >> 4];
        line += digits[value.data[i] & 0xF];
        count += 2;
        if (i + 1 == value.data.size()) break;
        line += ',';
        ++count;
        if (count >= 77) {
            line += std::string("\\") + form.lineEnd + "  ";
            count = 2;
        }
    }
    out += line + form.lineEnd;
}

void AppendKey(std::string& out, const RegKey& key, const Form& form) {
    out += "[" + key.path + "]" + form.lineEnd;
    for (const auto& value : key.values) AppendValue(out, value, form);
    out += form.lineEnd;
}

std::string Header(const Form& form) {
    return std::string(kRegHeader5) + form.lineEnd + form.lineEnd;
}

}  // namespace

std::string SerializeRegFile(const RegFile& file) {
    std::string out = Header(kSettingsForm);
    for (const auto& key : file.keys) AppendKey(out, key, kSettingsForm);
    return out;
}

std::string ExportRegKey(const RegKey& key) {
    std::string text = Header(kExportForm);
    AppendKey(text, key, kExportForm);
    std::vector<uint8_t> units{0xFF, 0xFE};
    AppendUtf16Le(text, units);
    return std::string(units.begin(), units.end());
}

}  // namespace myrtavo
