// Number text: reading texts, the general format and the patterns. Expected texts are written
// out by hand from the rules; expected 80-bit values (hex) were computed once with exact
// rational arithmetic, independently of this code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/number/extended_bits.h"
#include "core/number/float_math.h"
#include "core/number/number_text.h"
#include "tests/support/case_file.h"
#include "tests/support/failure.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {

using test::kComma;
using test::kPoint;

// The conversion failure's message for a text, or "" when the text parsed.
std::string ParseFailure(const std::string& text, const TFormatSettings& settings) {
    // The parsed value is discarded; only whether and how the conversion fails matters.
    return test::FailureMessage([&] { StrToFloat(text, settings); });
}

// ---------------------------------------------------------------------------------------------
// Patterns

struct PatternRow {
    const char* behaviour;
    double value;
    const char* twoDigits;  // "00.00"
    const char* oneDigit;   // "0.00" and "###0.00"
    const char* grouped;    // "###,00"
    const char* whole;      // "00"
};

TEST(FormatFloat, WorkedExamplesWithPointLocale) {
    // "0" positions pad the integer part, so 5 gives "05.00". An integer part longer than the
    // pattern keeps all its digits (1234.5 gives "1234.50"). A ',' anywhere in the pattern turns
    // on grouping; with no '.' the pattern has no decimals, so 1234.5 rounds half away to 1235 and
    // prints "1,235". Once every digit rounds away, the sign is dropped: -0.001 gives "00.00".
    // -0.4 keeps its sign at two decimals but not as a whole number. 1e18 falls back to the
    // general format.
    const PatternRow rows[] = {
        {"zero", 0, "00.00", "0.00", "00", "00"},
        {"whole number", 5, "05.00", "5.00", "05", "05"},
        {"half rounds away from zero", 5.5, "05.50", "5.50", "06", "06"},
        {"negative half rounds away from zero", -2.5, "-02.50", "-2.50", "-03", "-03"},
        {"exact half at the second decimal rounds up", 0.125, "00.13", "0.13", "00", "00"},
        {"double just below a half rounds down", 2.675, "02.67", "2.67", "03", "03"},
        {"double just below a half at 9.995", 9.995, "09.99", "9.99", "10", "10"},
        {"carry adds an integer digit", 99.995, "100.00", "100.00", "100", "100"},
        {"double just above 0.005 rounds up", 0.005, "00.01", "0.01", "00", "00"},
        {"negative rounding to zero loses its sign", -0.001, "00.00", "0.00", "00", "00"},
        {"below one rounds up to one", 0.6, "00.60", "0.60", "01", "01"},
        {"four integer digits", 1234.5, "1234.50", "1234.50", "1,235", "1235"},
        {"seven integer digits", 1234567.891, "1234567.89", "1234567.89", "1,234,568", "1234568"},
        {"negative grouped", -1234.5, "-1234.50", "-1234.50", "-1,235", "-1235"},
        {"ten to the seventeenth", 1e17, "100000000000000000.00", "100000000000000000.00",
         "100,000,000,000,000,000", "100000000000000000"},
        {"ten to the eighteenth goes general", 1e18, "1E18", "1E18", "1E18", "1E18"},
        {"negative below a half rounds to zero", -0.4, "-00.40", "-0.40", "00", "00"},
        {"three integer digits, no separator", 999.5, "999.50", "999.50", "1,000", "1000"},
    };
    // "###0.00" shares the "0.00" column because '#' positions print only digits that exist.
    for (const PatternRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(FormatFloat("00.00", row.value, kPoint), row.twoDigits);
        EXPECT_EQ(FormatFloat("0.00", row.value, kPoint), row.oneDigit);
        EXPECT_EQ(FormatFloat("###0.00", row.value, kPoint), row.oneDigit);
        EXPECT_EQ(FormatFloat("###,00", row.value, kPoint), row.grouped);
        EXPECT_EQ(FormatFloat("00", row.value, kPoint), row.whole);
    }
}

TEST(FormatFloat, CommaLocaleAndOtherSeparators) {
    EXPECT_EQ(FormatFloat("00.00", 1234567.891, kComma), "1234567,89");
    EXPECT_EQ(FormatFloat("###,00", 1234567.891, kComma), "1.234.568");
    EXPECT_EQ(FormatFloat("0.00", -0.001, kComma), "0,00");
    // No grouping symbol at all: the digits run on.
    EXPECT_EQ(FormatFloat("###,00", 1234567.891, TFormatSettings{",", ""}), "1234568");
    // Multi-byte separators: U+066B ARABIC DECIMAL SEPARATOR, U+202F NARROW NO-BREAK SPACE.
    const TFormatSettings wide{"\xD9\xAB", "\xE2\x80\xAF"};
    // The literals are split because a hex escape takes every following hex digit: "\xAF234" would
    // be read as one escape. The separators are written as whole multi-byte sequences.
    EXPECT_EQ(FormatFloat("###,00", 1234567.891, wide),
              "1\xE2\x80\xAF"
              "234\xE2\x80\xAF"
              "568");
    EXPECT_EQ(FormatFloat("00.00", 7.216, wide),
              "07\xD9\xAB"
              "22");
    // The general format uses the locale's decimal separator as well.
    EXPECT_EQ(FloatToStr(7.216, wide),
              "7\xD9\xAB"
              "216");
}

TEST(FormatFloat, WorksOnTheExtendedValueHandedToIt) {
    // 2.675 read as extended is 2.67499999999999999996..., 2.675 to 18 digits; stored to a
    // double it is 2.67499999999999982..., below the half. The pattern sees what it is given.
    const Extended extended = StrToFloat("2.675", kPoint);
    // At 18 significant digits the extended value reads 2.67500000000000000, an exact half at the
    // second decimal, which rounds up. The stored double's 18 digits are 2.67499999999999982,
    // which round down.
    EXPECT_EQ(FormatFloat("0.00", extended, kPoint), "2.68");
    EXPECT_EQ(FormatFloat("0.00", Store(extended), kPoint), "2.67");
}

// ---------------------------------------------------------------------------------------------
// General format

TEST(FloatToStr, WorkedExamples) {
    // The general format shows at most 15 significant digits and drops trailing zeros after the
    // point. It stays fixed from 0.0001 up to 15 integer digits and otherwise uses E with no plus
    // sign or padded exponent. 999999999999999.5 rounds at 15 digits to a sixteenth digit and so
    // becomes "1E15". The extended sum 0.1 + 0.2 shows as "0.3" because of the 15-digit rounding.
    const struct {
        const char* behaviour;
        Extended value;
        const char* text;
    } rows[] = {
        {"stored setting", 7.216, "7.216"},
        {"extended product", Mul(3, 7.216), "21.648"},
        {"fifteen digits, last rounded down", Div(1, 3), "0.333333333333333"},
        {"fifteen digits, last rounded up", Div(2, 3), "0.666666666666667"},
        {"fifteen digits across the point", Div(100, 3), "33.3333333333333"},
        {"extended sum", Add(0.1, 0.2), "0.3"},
        {"integer keeps its zeros", 1250, "1250"},
        {"negative", -2.5, "-2.5"},
        {"zero", 0.0, "0"},
        {"negative zero has no sign", -0.0, "0"},
        {"smallest fixed form", 0.0001, "0.0001"},
        {"below that, scientific", 0.00001, "1E-5"},
        {"scientific with decimals", 1.5e-7, "1.5E-7"},
        {"fifteen integer digits stay fixed", 123456789012345.0, "123456789012345"},
        {"sixteen integer digits go scientific", 1234567890123456.0, "1.23456789012346E15"},
        {"ten to the fifteenth", 1e15, "1E15"},
        {"rounding carry to a new digit", 999999999999999.5, "1E15"},
        {"large exponent", 1e300, "1E300"},
        {"negative scientific", -1.5e-10, "-1.5E-10"},
        {"largest double", 1.7976931348623157e308, "1.79769313486232E308"},
        {"extended beyond double range", ExtendedFromHex("452FDA763FC8CB9FF9E5"), "1E400"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(FloatToStr(row.value, kPoint), row.text);
    }
    EXPECT_EQ(FloatToStr(7.216, kComma), "7,216");
    EXPECT_EQ(FloatToStr(-1.5e-7, kComma), "-1,5E-7");
}

TEST(FloatToDecimal, Records) {
    // Exact half at the rounding place.
    TFloatRec rec = FloatToDecimal(0.125, 18, 2);
    EXPECT_EQ(rec.Exponent, 0);
    EXPECT_EQ(rec.Digits, "13");
    EXPECT_FALSE(rec.Negative);
    // Everything rounded away: no digits, no sign.
    rec = FloatToDecimal(-0.001, 18, 2);
    // Rounding -0.001 to two decimals leaves no digit, and with no digits the sign flag is cleared
    // too.
    EXPECT_EQ(rec.Digits, "");
    EXPECT_FALSE(rec.Negative);
    // Rounding position before the first digit: zero.
    rec = FloatToDecimal(-0.0004, 18, 2);
    EXPECT_EQ(rec.Exponent, 0);
    EXPECT_EQ(rec.Digits, "");
    // 18 raw digits: the double nearest 0.1 (0.1000000000000000055511...) shows its error.
    rec = FloatToDecimal(0.1, 18, 9999);
    EXPECT_EQ(rec.Exponent, 0);
    // 0.1 has Exponent 0, meaning 0.1 times 10^0. The 18th digit 6 is the double's error showing
    // through.
    EXPECT_EQ(rec.Digits, "100000000000000006");
    EXPECT_TRUE(FloatToDecimal(-3, 15, 9999).Negative);
    // Where the integer-digit estimate is one too many (the binade of 2^-681 below 10^-205), the
    // 18-digit integer has a leading zero, which the digit string keeps.
    rec = FloatToDecimal(std::ldexp(1.5, -681), 15, 9999);
    EXPECT_EQ(rec.Exponent, -204);
    EXPECT_EQ(rec.Digits, "149507924266464");
    rec = FloatToDecimal(std::ldexp(1.0, -681), 15, 9999);
    EXPECT_EQ(rec.Exponent, -204);
    // "0996..." times 10^-204 is 0.0996 times 10^-204, the same value as 0.996 times 10^-205.
    EXPECT_EQ(rec.Digits, "099671949510976");
    // FloatToStr passes that leading zero through to the mantissa instead of normalising it. The
    // default TFormatSettings writes a point here.
    EXPECT_EQ(FloatToStr(std::ldexp(1.0, -681), TFormatSettings{}), "0.99671949510976E-205");
}

// ---------------------------------------------------------------------------------------------
// Reading texts

TEST(StrToFloat, ReadsTheExactExtendedValue) {
    // The hex is the 80-bit extended value as 20 hex digits: sign and biased exponent in the first
    // four, then the 64-bit significand with its explicit integer bit. For example 1.5 is exponent
    // 3FFF (2^0) with significand C000..., binary 1.1. A leading 8 means only the sign bit is set:
    // negative zero.
    const struct {
        const char* behaviour;
        const char* text;
        const char* hex;
    } rows[] = {
        {"simple", "1.5", "3FFFC000000000000000"},
        {"stored setting", "7.216", "4001E6E978D4FDF3B646"},
        {"blanks around", "   7.216  ", "4001E6E978D4FDF3B646"},
        {"plus sign", "+1.5", "3FFFC000000000000000"},
        {"one tenth to extended", "0.1", "3FFBCCCCCCCCCCCCCCCD"},
        {"more digits than the significand", "123456789012345678901234567890",
         "405FC77487FB61B9F076"},
        {"many decimals", "0.30000000000000001665", "3FFD9999999999999C00"},
        {"separator alone is zero", ".", "00000000000000000000"},
        {"minus separator is negative zero", "-.", "80000000000000000000"},
        {"negative zero", "-0", "80000000000000000000"},
        {"trailing separator", "5.", "4001A000000000000000"},
        {"leading separator", ".5", "3FFE8000000000000000"},
        {"exponent without digits", "1e", "3FFF8000000000000000"},
        {"exponent sign without digits", "1e+", "3FFF8000000000000000"},
        {"upper-case exponent", "15E-1", "3FFFC000000000000000"},
        {"beyond double, within extended", "1e400", "452FDA763FC8CB9FF9E5"},
        {"exponent digits stop at 500", "1e0500", "467BF9B2FF649B8695D7"},
        {"near the top of the range", "1e4931", "7FFBAC23C22116CBF8A3"},
        {"denormal extended", "7e-4946", "0000000000000002EE21"},
        {"too small becomes zero", "1e-4999", "00000000000000000000"},
        {"below the smallest denormal", "1e-4951", "00000000000000000000"},
    };
    // A text made of a separator, sign or exponent marker with no digits after it reads as the
    // value before it, so "1e" and "1e+" are both 1. Values below the denormal range read as zero
    // rather than failing.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(ExtendedToHex(StrToFloat(row.text, kPoint)), row.hex);
    }
}

TEST(StrToFloat, RefusesInvalidTexts) {
    const struct {
        const char* behaviour;
        std::string text;
    } rows[] = {
        {"empty", ""},
        {"blanks only", "   "},
        {"tab before", "\t7.216"},
        {"no-break space before",
         "\xC2\xA0"
         "1"},
        {"sign alone", "-"},
        {"plus alone", "+"},
        {"two signs", "--1"},
        {"blank after the sign", "- 1"},
        {"exponent alone", "e3"},
        {"separator then exponent only", "-e3"},
        {"second separator", "1.2.3"},
        {"thousands separator", "1,250"},
        {"blank inside", "1 2"},
        {"letter after", "12a"},
        {"hexadecimal", "0x10"},
        {"infinity word", "INF"},
        {"not a number word", "NAN"},
        {"currency sign", "$5"},
        {"digit left over after the exponent reached 500", "1e5000"},
        {"negative exponent cut the same way", "1e-5000"},
        {"beyond the extended range", "1.2e4932"},
        {"huge exponent below 5000", "1e4999"},
        {"digit run beyond the range, then a long fraction", "1." + std::string(10000, '0')},
        {"digit run beyond the range, then a negative exponent", std::string(5000, '9') + "e-4999"},
        {"fraction digits beyond the range", "0." + std::string(5000, '1')},
        {"decimal of another locale", "7,216"},
        {"embedded zero byte", std::string("1\0"
                                           "2",
                                           3)},
    };
    // Every refusal gives the same message, with the text quoted exactly as it was given. That
    // includes long digit runs, which are refused even where the value they spell (1.000...) lies
    // in range.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(ParseFailure(row.text, kPoint),
                  "'" + row.text + "' is not a valid floating point value");
    }
    // The tab appears raw inside the quotes; it is not escaped or trimmed. Only blanks count as
    // surrounding space.
    EXPECT_EQ(ParseFailure("\t7.216", kPoint), "'\t7.216' is not a valid floating point value");
    // The refusal's type is EConvertError, which the model comparison below relies on.
    EXPECT_THROW(StrToFloat("x", kPoint), EConvertError);
}

TEST(StrToFloat, FollowsTheDecimalSeparator) {
    EXPECT_EQ(ExtendedToHex(StrToFloat("7,216", kComma)), "4001E6E978D4FDF3B646");
    // With a comma decimal, '.' is refused, including as a thousands separator in "1.250".
    EXPECT_EQ(ParseFailure("7.216", kComma), "'7.216' is not a valid floating point value");
    EXPECT_EQ(ParseFailure("1.250", kComma), "'1.250' is not a valid floating point value");
    EXPECT_EQ(ExtendedToHex(StrToFloat(",", kComma)), "00000000000000000000");

    // A multi-byte separator is one character: whole, it separates; a part of it does not.
    const TFormatSettings arabic{"\xD9\xAB", ""};
    EXPECT_EQ(ExtendedToHex(StrToFloat("7\xD9\xAB"
                                       "216",
                                       arabic)),
              "4001E6E978D4FDF3B646");
    EXPECT_EQ(ExtendedToHex(StrToFloat("\xD9\xAB"
                                       "5",
                                       arabic)),
              "3FFE8000000000000000");
    // Either byte of the two-byte separator on its own is refused, and so is the point.
    EXPECT_NE(ParseFailure("7\xD9"
                           "216",
                           arabic),
              "");
    EXPECT_NE(ParseFailure("7\xAB"
                           "216",
                           arabic),
              "");
    EXPECT_NE(ParseFailure("7.216", arabic), "");
}

TEST(StrToFloat, GeneralOutputReadsBack) {
    // The general output reads back through the same locale to a value with the same 15-digit
    // text.
    for (double value : {7.216, -2.5, 1.5e-7, 1234567890123456.0, 0.0001, 1e300}) {
        SCOPED_TRACE(value);
        const std::string text = FloatToStr(value, kComma);
        EXPECT_EQ(FloatToStr(StrToFloat(text, kComma), kComma), text);
    }
    // A grouped pattern's output cannot be read back, since "1,235" carries a thousands separator.
    EXPECT_NE(ParseFailure(FormatFloat("###,00", 1234.5, kPoint), kPoint), "");
}

// ---------------------------------------------------------------------------------------------
// Powers of ten: each table entry must be the extended value nearest the power.

TEST(ScaleByPowerOfTen, EachPowerIsTheNearestExtended) {
    const struct {
        int n;
        const char* hex;
    } powers[] = {
        {0, "3FFF8000000000000000"},    {1, "4002A000000000000000"},
        {2, "4005C800000000000000"},    {3, "4008FA00000000000000"},
        {4, "400C9C40000000000000"},    {5, "400FC350000000000000"},
        {6, "4012F424000000000000"},    {7, "40169896800000000000"},
        {8, "4019BEBC200000000000"},    {9, "401CEE6B280000000000"},
        {10, "40209502F90000000000"},   {11, "4023BA43B74000000000"},
        {12, "4026E8D4A51000000000"},   {13, "402A9184E72A00000000"},
        {14, "402DB5E620F480000000"},   {15, "4030E35FA931A0000000"},
        {16, "40348E1BC9BF04000000"},   {17, "4037B1A2BC2EC5000000"},
        {18, "403ADE0B6B3A76400000"},   {19, "403E8AC7230489E80000"},
        {20, "4041AD78EBC5AC620000"},   {21, "4044D8D726B7177A8000"},
        {22, "4048878678326EAC9000"},   {23, "404BA968163F0A57B400"},
        {24, "404ED3C21BCECCEDA100"},   {25, "405284595161401484A0"},
        {26, "4055A56FA5B99019A5C8"},   {27, "4058CECB8F27F4200F3A"},
        {28, "405C813F3978F8940984"},   {29, "405FA18F07D736B90BE5"},
        {30, "4062C9F2C9CD04674EDF"},   {31, "4065FC6F7C4045812296"},
        {32, "40699DC5ADA82B70B59E"},   {64, "40D3C2781F49FFCFA6D5"},
        {96, "413DEFB3AB16C59B14A3"},   {128, "41A893BA47C980E98CE0"},
        {160, "4212B616A12B7FE617AA"},  {192, "427CE070F78D3927556B"},
        {224, "42E78A5296FFE33CC930"},  {256, "4351AA7EEBFB9DF9DE8E"},
        {288, "43BBD226FC195C6A2F8C"},  {320, "442681842F29F2CCE376"},
        {352, "44909FA42700DB900AD2"},  {384, "44FAC4C5E310AEF8AA17"},
        {416, "4564F28A9C07E9B09C59"},  {448, "45CF957A4AE1EBF7F3D4"},
        {480, "4639B83ED8DC0795A262"},  {512, "46A3E319A0AEA60E91C7"},
        {1024, "4D48C976758681750C17"}, {1536, "53EDB2B8353B3993A7E4"},
        {2048, "5A929E8B3B5DC53D5DE5"}, {2560, "61378CA554C020A1F0A6"},
        {3072, "67DBF9895D25D88B5A8B"}, {3584, "6E80DD5DC8A2BF27F3F8"},
        {4096, "7525C46052028A20979B"}, {4608, "7BCAAE3511626ED559F0"},
    };
    // The table covers 10^0 to 10^32 one by one, then multiples of 32 up to 512, then multiples of
    // 512 up to 4608. The upward check compares bit for bit with the nearest extended. The
    // downward check requires dividing that entry by the same power to give exactly 1.
    for (const auto& power : powers) {
        SCOPED_TRACE(power.n);
        EXPECT_EQ(ExtendedToHex(ScaleByPowerOfTen(1, power.n)), power.hex);
        EXPECT_EQ(ExtendedToHex(ScaleByPowerOfTen(ExtendedFromHex(power.hex), -power.n)),
                  "3FFF8000000000000000");
    }
}

TEST(ScaleByPowerOfTen, StepsAndLimits) {
    EXPECT_EQ(ScaleByPowerOfTen(7, 0), 7);
    // 10^5120 is beyond the extended range, so scaling overflows to infinity with the sign kept,
    // and scaling down underflows to zero.
    EXPECT_EQ(ScaleByPowerOfTen(1, 5120), std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(ScaleByPowerOfTen(-1, 5120), -std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(ScaleByPowerOfTen(1, -5120), 0);
    // A value that overflowed while its digits were read still scales to zero.
    EXPECT_EQ(ScaleByPowerOfTen(std::numeric_limits<Extended>::infinity(), -5120), 0);
    // 10^-600: divided by 10^(600 mod 32 = 24), then 10^(32 x 2), then 10^512, each rounded.
    const Extended stepped =
        ScaleByPowerOfTen(ScaleByPowerOfTen(ScaleByPowerOfTen(1, -24), -64), -512);
    // 600 = 24 + 64 + 512. Comparing the hex means even a last-bit difference in the order or
    // rounding of the steps would fail.
    EXPECT_EQ(ExtendedToHex(ScaleByPowerOfTen(1, -600)), ExtendedToHex(stepped));
}

// ---------------------------------------------------------------------------------------------
// Random cases of number_model.py, an exact-rational model of the same rules, checked in as
// data/number_cases.tsv (data/generate_cases.py writes it).

// What the code gives for one case: KIND PATTERN INPUT as the model writes them.
std::string Actual(const std::string& kind, const std::string& pattern, const std::string& input) {
    // P reads a text to hex and G writes an extended given in hex in the general format. F applies
    // the pattern to such an extended. g and every other kind, f included, read the text and store
    // it to a double first, then write it the general or the pattern way.
    try {
        if (kind == "P") return ExtendedToHex(StrToFloat(input, kPoint));
        if (kind == "G") return FloatToStr(ExtendedFromHex(input), kPoint);
        if (kind == "F") return FormatFloat(pattern, ExtendedFromHex(input), kPoint);
        if (kind == "g") return FloatToStr(Store(StrToFloat(input, kPoint)), kPoint);
        return FormatFloat(pattern, Store(StrToFloat(input, kPoint)), kPoint);
    } catch (const EConvertError&) {
        return "error";
    } catch (const EOverflow&) {
        return "overflow";
    }
}

TEST(NumberText, AgreesWithAnIndependentModel) {
    const std::vector<test::CaseLine> cases =
        test::ReadCaseFile(MYRTAVO_TEST_DATA "/data/number_cases.tsv");
    std::map<std::string, int> checked;
    // Each case must have exactly four tab fields: kind, pattern, input and expected output. The
    // line number is reported so a mismatch can be found in the data file.
    for (const test::CaseLine& line : cases) {
        ASSERT_EQ(line.fields.size(), 4u) << "line " << line.number;
        const std::string& kind = line.fields[0];
        EXPECT_EQ(Actual(kind, line.fields[1], line.fields[2]), line.fields[3])
            << "line " << line.number << ": " << kind << " '" << line.fields[1] << "' '"
            << line.fields[2] << "'";
        ++checked[kind];
    }
    // More than 500 cases of each kind are required, so a short or truncated data file fails
    // instead of passing on fewer checks. A missing kind counts 0 through map's default.
    for (const char* kind : {"P", "G", "F", "g", "f"}) EXPECT_GT(checked[kind], 500) << kind;
}

}  // namespace
}  // namespace myrtavo
