/*
 * Turns typed or stored number texts into the stored form and back, checking each one with
 * StrToFloat under given format settings. StoredNumberText maps the digits, trims spaces and
 * removes well-placed grouping symbols. It then checks that the result reads under the regional
 * settings and swaps the regional decimal separator for ".". StoredTextToFloat and
 * RegionalNumberText try the regional settings first and otherwise fall back to the one decimal
 * symbol the text holds, so texts written under other separators still read.
 */
#include "core/number/stored_number.h"

#include <cctype>

#include "core/errors.h"

namespace myrtavo {
namespace {

// The text with each Arabic-Indic (U+0660..U+0669) and Eastern Arabic-Indic (U+06F0..U+06F9)
// digit written as its Western digit.
std::string WithWesternDigits(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A lead byte in the last position has no second byte to pair with and is copied as it is.
        if (i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
                out += static_cast<char>('0' + (next - 0xA0));
                ++i;
                continue;
            }
            if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
                out += static_cast<char>('0' + (next - 0xB0));
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void NotANumber(const std::string& text) {
    throw EConvertError(Message(MessageId::NotAFloat, {Typed(text)}));
}

// The whole part of `number` (after its sign) without its grouping symbols, which must stand
// between groups of three digits ("1.234.567", never "12.34"); false when they do not.
bool DropGrouping(std::string& number, const std::string& grouping) {
    if (grouping.empty()) return true;
    // A leading sign is kept but not counted as a digit; the group checks start after it.
    std::size_t start = number.empty() || (number[0] != '+' && number[0] != '-') ? 0 : 1;
    std::string kept = number.substr(0, start);
    std::size_t i = start;
    std::size_t run = 0;  // digits since the start or the last grouping symbol
    bool grouped = false;
    while (i < number.size()) {
        if (IsDigit(number[i])) {
            kept += number[i++];
            ++run;
            // Once a grouping symbol has been seen, every later group must hold exactly three
            // digits, so a fourth digit fails at once.
            if (grouped && run > 3) return false;
        } else if (number.compare(i, grouping.size(), grouping) == 0) {
            // The first group may hold one to three digits and later groups exactly three; with
            // "." as the symbol, ".5" fails here with run 0.
            if (run == 0 || (grouped ? run != 3 : run > 3)) return false;
            grouped = true;
            run = 0;
            i += grouping.size();
        } else {
            // The first other character (the decimal symbol, an exponent or anything else) ends
            // the whole part; the rest is kept unchanged for StrToFloat to judge.
            break;
        }
    }
    // The last group is checked here: with "." as the symbol, "12.34" passes the first symbol with
    // run 2 but fails here because the last run is 2.
    if (grouped && run != 3) return false;
    number = kept + number.substr(i);
    return true;
}

}  // namespace

std::string StoredNumberText(const std::string& text, const TFormatSettings& settings) {
    std::string number = WithWesternDigits(text);
    // An empty or all-blank text holds no number.
    const std::size_t first = number.find_first_not_of(' ');
    if (first == std::string::npos) NotANumber(text);
    // Only spaces are trimmed; tabs and other blanks stay and are left to StrToFloat to judge.
    number = number.substr(first, number.find_last_not_of(' ') - first + 1);
    if (!DropGrouping(number, settings.ThousandSeparator)) NotANumber(text);
    try {
        // Called only to validate, so its value is discarded. Its error is replaced by one that
        // quotes the caller's original text rather than the normalized one.
        StrToFloat(number, settings);
    } catch (const EConvertError&) {
        NotANumber(text);
    }
    // Only the first occurrence is replaced by "."; a text without one, such as "52", is returned
    // as it is.
    if (const std::size_t decimal = number.find(settings.DecimalSeparator);
        decimal != std::string::npos)
        number.replace(decimal, settings.DecimalSeparator.size(), ".");
    return number;
}

namespace {

// The one decimal symbol (".", "," or "٫") a text holds, with no other of them; nullptr when it
// holds none or more than one.
const char* OnlyDecimalSymbol(const std::string& text) {
    static const char* const kSymbols[] = {".", ",", "\xD9\xAB"};  // "٫"
    const char* found = nullptr;
    int count = 0;
    for (const char* symbol : kSymbols) {
        const std::string s = symbol;
        // Counts every occurrence of every symbol, so "1.234,5" (two symbols) and "1.2.3" (two
        // dots) both give nullptr.
        for (std::size_t at = text.find(s); at != std::string::npos;
             at = text.find(s, at + s.size())) {
            ++count;
            found = symbol;
        }
    }
    return count == 1 ? found : nullptr;
}

bool Reads(const std::string& text, const TFormatSettings& settings) {
    try {
        StrToFloat(text, settings);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

Extended StoredTextToFloat(const std::string& text, const TFormatSettings& settings) {
    try {
        return StrToFloat(text, settings);
    } catch (const EConvertError&) {
        const char* symbol = OnlyDecimalSymbol(text);
        // A text without exactly one decimal symbol rethrows the regional error.
        if (!symbol) throw;
        try {
            return StrToFloat(text, TFormatSettings{symbol, ""});
        } catch (const EConvertError&) {
        }
        // The fallback's own error is dropped, so the caller sees the regional failure.
        throw;
    }
}

std::string RegionalNumberText(const std::string& text, const TFormatSettings& settings) {
    // A text that already reads under the regional settings is shown unchanged, whatever symbol it
    // holds.
    if (Reads(text, settings)) return text;
    const char* symbol = OnlyDecimalSymbol(text);
    if (!symbol || !Reads(text, TFormatSettings{symbol, ""})) return text;
    std::string shown = text;
    // Replaces the single occurrence that OnlyDecimalSymbol counted, so find always succeeds here.
    shown.replace(shown.find(symbol), std::string(symbol).size(), settings.DecimalSeparator);
    return shown;
}

}  // namespace myrtavo
