/*
 * Builds the number separators from the user's symbols, judging each symbol by its character count
 * rather than its byte length.
 */
#include "core/number/number_text.h"

#include "core/text/unicode.h"

namespace myrtavo {

TFormatSettings MakeFormatSettings(const std::string& decimalSymbol,
                                   const std::string& groupingSymbol) {
    TFormatSettings settings;
    settings.DecimalSeparator = CharCount(decimalSymbol) == 1 ? decimalSymbol : ".";
    const std::size_t groupLength = CharCount(groupingSymbol);
    // An empty symbol gives no grouping; a two-character one such as ",," falls back to ",".
    settings.ThousandSeparator = groupLength == 1 ? groupingSymbol : groupLength == 0 ? "" : ",";
    return settings;
}

}  // namespace myrtavo
