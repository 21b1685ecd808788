// Number text: turning texts into numbers and numbers into texts, exactly as the user's
// regional separators ask, on 80-bit extended precision.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace myrtavo {

using Extended = long double;
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit x87 extended type (64-bit significand)");

// The separators the number operations read. Each is the UTF-8 text of exactly one character;
// an empty ThousandSeparator means "no grouping symbol".
struct TFormatSettings {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
};

// Builds the settings from the user's regional symbols with the fallbacks: a decimal symbol that
// is not exactly one character becomes "."; a grouping symbol that is empty means none, one
// longer than one character becomes ",".
TFormatSettings MakeFormatSettings(const std::string& decimalSymbol,
                                   const std::string& groupingSymbol);

// The decimal digits of a value (the shared intermediate of both output operations).
struct TFloatRec {
    int16_t Exponent = 0;   // value = 0.d1d2d3... x 10^Exponent
    bool Negative = false;  // cleared for zero and for values whose rounded digits are all zero
    std::string Digits;     // up to 18 digits, no trailing zeros; empty for zero
};

// Text to number. Throws EConvertError "'%s' is not a valid floating point value".
Extended StrToFloat(const std::string& text, const TFormatSettings& settings);

// General format, 15 significant digits.
std::string FloatToStr(Extended value, const TFormatSettings& settings);

// Pattern format ("00.00", "0.00", "###0.00", "###,00", "00" and the placeholder rules behind
// them).
std::string FormatFloat(const std::string& pattern, Extended value,
                        const TFormatSettings& settings);

// Decimal conversion; decimals 9999 means no limit.
TFloatRec FloatToDecimal(Extended value, int precision, int decimals);

// value x 10^k, with the extended powers of ten applied in the fixed steps (m mod 32, then
// 32 x ((m div 32) mod 16), then 512 x (m div 512)); never raises.
Extended ScaleByPowerOfTen(Extended value, int k);

}  // namespace myrtavo
