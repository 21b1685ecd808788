/*
 * Builds number-format settings from a decimal symbol and a grouping symbol, counting each symbol
 * in UTF-8 characters. It also holds one shared, process-wide settings object.
 */
#include "core/number_text.h"

namespace myrtavo {
namespace {

std::size_t CharCount(const std::string& text) {
    std::size_t count = 0;
    // Continuation bytes (10xxxxxx) are not counted, so a symbol of several bytes counts as one
    // character.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

TFormatSettings MakeFormatSettings(const std::string& decimalSymbol,
                                   const std::string& groupingSymbol) {
    TFormatSettings settings;
    settings.DecimalSeparator = CharCount(decimalSymbol) == 1 ? decimalSymbol : ".";
    const std::size_t groupLength = CharCount(groupingSymbol);
    // One character is used as given, an empty symbol means no grouping, and anything longer falls
    // back to ",". The decimal falls back to "." unless its symbol is exactly one character.
    settings.ThousandSeparator = groupLength == 1 ? groupingSymbol : groupLength == 0 ? "" : ",";
    return settings;
}

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

}  // namespace myrtavo
