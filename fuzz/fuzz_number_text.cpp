// libFuzzer target for number text. Whatever text reads as a number is stored into a double, as
// the program stores it; FormatFloat with every digit of that double must read back to exactly the
// same double, and with fewer digits to a value no further from it than half the last digit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "core/number/number_text.h"

namespace {

using myrtavo::Extended;

const myrtavo::TFormatSettings kSettings[] = {
    {".", ","}, {",", "."}, {"\xD9\xAB", "\xD9\xAC"}, {".", ""}};

std::string Pattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

Extended ReadBack(const std::string& text, const myrtavo::TFormatSettings& settings) {
    try {
        return myrtavo::StrToFloat(text, settings);
    } catch (const myrtavo::EConvertError&) {
        std::abort();  // FormatFloat wrote something that does not read
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const myrtavo::TFormatSettings& settings = kSettings[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Extended read;
    try {
        read = myrtavo::StrToFloat(text, settings);
    } catch (const myrtavo::EConvertError&) {
        return 0;
    }
    if (!std::isfinite(read)) std::abort();  // a number read is never infinite or NaN
    const double value = static_cast<double>(read);
    if (!std::isfinite(value)) return 0;

    if (std::fabs(value) < 1e18) {
        const int exponent = myrtavo::FloatToDecimal(value, 18, 9999).Exponent;
        const std::string all = myrtavo::FormatFloat(Pattern(18 - exponent), value, settings);
        if (static_cast<double>(ReadBack(all, settings)) != value) std::abort();
    }
    for (const int decimals : {0, 1, 2, 3, 5, 8, 12, 15}) {
        const std::string written = myrtavo::FormatFloat(Pattern(decimals), value, settings);
        const Extended again = ReadBack(written, settings);
        const Extended halfDigit = 0.5L * std::pow(10.0L, -decimals);
        if (std::fabs(again - value) > halfDigit + std::fabs(value) * 1e-14L) std::abort();
    }
    return 0;
}
