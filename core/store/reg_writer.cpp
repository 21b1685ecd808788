// Writing keys and values in the registry editor's 5.00 layout, in UTF-8 with LF.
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
        const uint32_t number = LittleEndianNumber(value.data);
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

std::string SerializeRegFile(const RegFile& file) {
    std::string out(kRegHeader5);
    out += "\n\n";
    for (const auto& key : file.keys) {
        out += "[" + key.path + "]\n";
        for (const auto& value : key.values) AppendValue(out, value);
        out += "\n";
    }
    return out;
}

}  // namespace myrtavo
