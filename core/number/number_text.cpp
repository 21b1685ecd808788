// Number text on 80-bit extended precision: the text-to-number reader, the decimal conversion
// shared by both output operations, the general format and the pattern format.
//
// Every step rounds to extended precision exactly as the rules ask; nothing here goes through
// the C library's own conversions, whose rounding differs.
#include "core/number/number_text.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/errors.h"

namespace myrtavo {
namespace {

// ---------------------------------------------------------------------------------------------
// Powers of ten: 10^0..10^31, 10^(32 x 1..15) and 10^(512 x 1..9), each the extended value
// nearest to it, found from the exact integer 5^n (10^n = 5^n x 2^n). Each of the three rows is
// found the first time it is needed: most figures need only the first, and the big integers of
// the last are the costly part.

// The product of two big integers (least significant limb first).
std::vector<uint32_t> Product(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    std::vector<uint32_t> result(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const uint64_t sum = uint64_t{a[i]} * b[j] + result[i + j] + carry;
            result[i + j] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
        result[i + b.size()] = static_cast<uint32_t>(carry);
    }
    while (result.size() > 1 && result.back() == 0) result.pop_back();
    return result;
}

// The extended value nearest to five x 2^twos, ties to even.
Extended Nearest(const std::vector<uint32_t>& five, int twos) {
    const int top = static_cast<int>(five.size()) * 32 - __builtin_clz(five.back());
    auto bit = [&](int i) { return i >= 0 && ((five[i / 32] >> (i % 32)) & 1u); };
    uint64_t significand = 0;
    for (int i = top - 1; i >= top - 64; --i) significand = (significand << 1) | bit(i);
    int shift = top - 64;  // significand x 2^shift, truncated
    if (shift > 0 && bit(shift - 1)) {
        bool sticky = false;
        for (int i = shift - 2; i >= 0 && !sticky; --i) sticky = bit(i);
        if (sticky || (significand & 1)) {
            if (++significand == 0) {
                significand = uint64_t{1} << 63;
                ++shift;
            }
        }
    }
    return std::ldexp(static_cast<Extended>(significand), shift + twos);
}

// 5^n exactly, by repeated squaring: the big powers come from products of smaller ones, not
// from n multiplications by 5.
std::vector<uint32_t> FiveToThe(unsigned n) {
    std::vector<uint32_t> result{1}, square{5};  // square: 5^(2^k)
    while (true) {
        if (n & 1) result = Product(result, square);
        n >>= 1;
        if (n == 0) return result;
        square = Product(square, square);
    }
}

// 10^(step x i) for i = 0..N-1, each rounded once.
template <std::size_t N>
std::array<Extended, N> PowersByStep(unsigned step) {
    std::array<Extended, N> powers{};
    powers[0] = 1;
    const std::vector<uint32_t> factor = FiveToThe(step);
    std::vector<uint32_t> power = factor;
    for (std::size_t i = 1; i < N; ++i, power = Product(power, factor))
        powers[i] = Nearest(power, static_cast<int>(step * i));
    return powers;
}

const std::array<Extended, 32>& SmallPowers() {  // 10^i
    static const std::array<Extended, 32> powers = PowersByStep<32>(1);
    return powers;
}

const std::array<Extended, 16>& MiddlePowers() {  // 10^(32 i)
    static const std::array<Extended, 16> powers = PowersByStep<16>(32);
    return powers;
}

const std::array<Extended, 10>& LargePowers() {  // 10^(512 i)
    static const std::array<Extended, 10> powers = PowersByStep<10>(512);
    return powers;
}

// ---------------------------------------------------------------------------------------------
// Text helpers.

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool At(const std::string& text, std::size_t i, const std::string& what) {
    return !what.empty() && text.compare(i, what.size(), what) == 0;
}

[[noreturn]] void Invalid(const std::string& text) {
    throw EConvertError(Message(MessageId::NotAFloat, {Typed(text)}));
}

// The power-of-two exponent b of a nonzero finite value: 2^b <= |v| < 2^(b+1).
int BinaryExponent(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    const int field = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    if (field != 0) return field - 16383;
    return std::ilogb(value);  // a denormal
}

// Writes the 18 decimal digits of n (leading zeros included) into out.
void EighteenDigits(uint64_t n, char* out) {
    static const char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (int i = 16; i >= 0; i -= 2) {
        const unsigned pair = static_cast<unsigned>(n % 100);
        n /= 100;
        out[i] = pairs[2 * pair];
        out[i + 1] = pairs[2 * pair + 1];
    }
}

constexpr int16_t kInfiniteExponent = 0x7FFF;
constexpr int16_t kNanExponent = -0x8000;

// The text of a value no quantity should ever hold, should one reach an output anyway.
bool SpecialText(const TFloatRec& rec, std::string& text) {
    if (rec.Exponent == kInfiniteExponent) {
        text = rec.Negative ? "-INF" : "INF";
        return true;
    }
    if (rec.Exponent == kNanExponent) {
        text = "NAN";
        return true;
    }
    return false;
}

}  // namespace

Extended ScaleByPowerOfTen(Extended value, int k) {
    if (k == 0) return value;
    const unsigned m = k < 0 ? -static_cast<unsigned>(k) : static_cast<unsigned>(k);
    if (m >= 5120) {
        // The power itself is beyond the extended range: infinity for positive k, zero for
        // negative k, whatever the value.
        const Extended limit = k > 0 ? std::numeric_limits<Extended>::infinity() : Extended(0);
        return std::copysign(limit, value);
    }
    const unsigned low = m % 32, middle = (m / 32) % 16, high = m / 512;
    if (k > 0) {
        if (low) value *= SmallPowers()[low];
        if (middle) value *= MiddlePowers()[middle];
        if (high) value *= LargePowers()[high];
    } else {
        if (low) value /= SmallPowers()[low];
        if (middle) value /= MiddlePowers()[middle];
        if (high) value /= LargePowers()[high];
    }
    return value;
}

Extended StrToFloat(const std::string& text, const TFormatSettings& settings) {
    const std::string& decimal = settings.DecimalSeparator;
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    Extended n = 0;
    bool anything = false;
    for (; i < size && IsDigit(text[i]); ++i) {
        n = n * 10 + (text[i] - '0');
        anything = true;
    }
    int fraction = 0;
    if (At(text, i, decimal)) {
        i += decimal.size();
        anything = true;
        for (; i < size && IsDigit(text[i]); ++i, ++fraction) n = n * 10 + (text[i] - '0');
    }
    if (!anything) Invalid(text);
    // A digit run beyond the range is invalid, whatever the exponent would scale it by.
    if (!std::isfinite(n)) Invalid(text);

    int exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < size && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (i < size && text[i] == ' ') ++i;
    if (i != size) Invalid(text);

    // The fraction's length is bounded by the text, so the difference cannot wrap for any text
    // that fits in memory; clamp it all the same to keep the scaling in range.
    const long long k = static_cast<long long>(exponent) - fraction;
    Extended value = ScaleByPowerOfTen(n, k < -6000 ? -6000 : static_cast<int>(k));
    if (!std::isfinite(value)) Invalid(text);
    return negative ? -value : value;
}

TFloatRec FloatToDecimal(Extended value, int precision, int decimals) {
    TFloatRec rec;
    if (std::isnan(value)) {
        rec.Exponent = kNanExponent;
        return rec;
    }
    if (std::isinf(value)) {
        rec.Exponent = kInfiniteExponent;
        rec.Negative = value < 0;
        return rec;
    }
    if (value == 0) return rec;

    const Extended magnitude = std::fabs(value);
    const int b = BinaryExponent(magnitude);
    int exponent = ((b * 19728) >> 16) + 1;  // floor(b x 19728 / 65536) + 1

    constexpr Extended kTen18 = 1e18L;
    Extended whole = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
    if (whole >= kTen18) {
        whole = std::rint(whole / 10);
        ++exponent;
    }
    // The estimate can also be one too many (for a few binades far below one); the integer then
    // has 17 digits and the raw digit string keeps its leading zero, as the rules lay it down.
    char digits[18];
    EighteenDigits(static_cast<uint64_t>(whole), digits);

    int length = 18;
    const int position = exponent + decimals;
    if (position < 0) return rec;
    int p = position;
    if (p > precision) p = precision;
    if (p > 18) p = 18;
    if (p < 18 && digits[p] >= '5') {
        int i = p - 1;
        while (i >= 0 && digits[i] == '9') --i;
        if (i < 0) {
            digits[0] = '1';
            length = 1;
            ++exponent;
        } else {
            ++digits[i];
            length = i + 1;
        }
    } else {
        length = p;
    }
    while (length > 0 && digits[length - 1] == '0') --length;

    rec.Exponent = static_cast<int16_t>(exponent);
    if (length > 0) {
        rec.Digits.assign(digits, static_cast<std::size_t>(length));
        rec.Negative = value < 0;
    }
    return rec;
}

namespace {

std::string GeneralText(const TFloatRec& rec, const TFormatSettings& settings) {
    std::string text;
    if (SpecialText(rec, text)) return text;
    const std::string& digits = rec.Digits;
    const int exponent = rec.Exponent;
    text.reserve(24);
    if (rec.Negative) text += '-';
    if (digits.empty()) {
        text += '0';
    } else if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (digits.size() > 1) {
            text += settings.DecimalSeparator;
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    } else if (exponent > 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent);
        if (digits.size() >= whole) {
            text.append(digits, 0, whole);
            if (digits.size() > whole) {
                text += settings.DecimalSeparator;
                text.append(digits, whole);
            }
        } else {
            text += digits;
            text.append(whole - digits.size(), '0');
        }
    } else {
        text += '0';
        text += settings.DecimalSeparator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    }
    return text;
}

// The layout a pattern asks for.
struct Pattern {
    int minimumWhole = 0;  // placeholders from the leftmost "0" to the point
    int decimals = 0;      // placeholders after the point
    bool hasPoint = false;
    bool grouped = false;
    bool hasPlaceholder = false;
    std::string prefix, suffix;  // other characters, before and after the number
};

Pattern ReadPattern(const std::string& text) {
    Pattern pattern;
    int beforePoint = 0;
    int leftmostZero = -1;  // placeholders before the point ahead of the leftmost "0"
    for (char c : text) {
        if (c == '0' || c == '#') {
            pattern.hasPlaceholder = true;
            if (pattern.hasPoint) {
                ++pattern.decimals;
            } else {
                if (c == '0' && leftmostZero < 0) leftmostZero = beforePoint;
                ++beforePoint;
            }
        } else if (c == '.' && !pattern.hasPoint) {
            pattern.hasPoint = true;
        } else if (c == ',') {
            pattern.grouped = true;
        } else if (!pattern.hasPlaceholder && !pattern.hasPoint) {
            pattern.prefix += c;
        } else {
            pattern.suffix += c;
        }
    }
    pattern.minimumWhole = leftmostZero < 0 ? 0 : beforePoint - leftmostZero;
    return pattern;
}

}  // namespace

std::string FloatToStr(Extended value, const TFormatSettings& settings) {
    return GeneralText(FloatToDecimal(value, 15, 9999), settings);
}

std::string FormatFloat(const std::string& patternText, Extended value,
                        const TFormatSettings& settings) {
    const Pattern pattern = ReadPattern(patternText);
    if (!pattern.hasPlaceholder) return FloatToStr(value, settings);

    const TFloatRec rec = FloatToDecimal(value, 18, pattern.decimals);
    std::string text;
    if (SpecialText(rec, text)) return text;
    if (rec.Exponent > 18) return FloatToStr(value, settings);

    const std::string& digits = rec.Digits;
    const int length = static_cast<int>(digits.size());
    const int wholeDigits = rec.Exponent > 0 ? rec.Exponent : 0;
    const int shown = wholeDigits > pattern.minimumWhole ? wholeDigits : pattern.minimumWhole;
    const std::string& thousand = settings.ThousandSeparator;
    const bool grouped = pattern.grouped && !thousand.empty();

    text.reserve(pattern.prefix.size() + pattern.suffix.size() + 32);
    if (rec.Negative) text += '-';
    text += pattern.prefix;
    for (int place = shown; place >= 1; --place) {
        // The digit `place` places left of the point sits at index Exponent - place.
        const int index = rec.Exponent - place;
        text += index >= 0 && index < length ? digits[index] : '0';
        if (grouped && place > 1 && place % 3 == 1) text += thousand;
    }
    if (pattern.decimals > 0) {
        text += settings.DecimalSeparator;
        for (int j = 0; j < pattern.decimals; ++j) {
            const int index = rec.Exponent + j;
            text += index >= 0 && index < length ? digits[index] : '0';
        }
    }
    text += pattern.suffix;
    return text;
}

}  // namespace myrtavo
