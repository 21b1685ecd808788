// Numbers kept in the settings: the one form they are written in, the fallback that reads a
// value written under another locale, the typed amounts that must not be negative, and the
// checks of the five stored numbers.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/formulas/calculation.h"
#include "core/number/extended_bits.h"
#include "core/number/stored_number.h"
#include "tests/support/failure.h"

namespace myrtavo {
namespace {

// Each setting gives the decimal symbol first and the grouping symbol second; kNoGrouping has no
// grouping symbol at all.
const TFormatSettings kPoint{".", ","};
const TFormatSettings kComma{",", "."};
const TFormatSettings kArabic{"\xD9\xAB", "\xD9\xAC"};  // "٫" and "٬"
const TFormatSettings kNoGrouping{".", ""};

// The conversion message that every refused row expects, quoting the text exactly as given.
std::string NotANumber(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

TEST(StoredNumberText, KeepsTheTypedDigitsWithAPointAndNoGrouping) {
    const struct {
        const char* behaviour;
        const char* text;
        TFormatSettings settings;
        const char* stored;  // nullptr: refused with the conversion message
    } rows[] = {
        {"a point number stays", "7.216", kPoint, "7.216"},
        {"a whole number stays", "52", kComma, "52"},
        {"the comma becomes a point", "0,35", kComma, "0.35"},
        {"grouping under the comma is dropped", "1.234,5", kComma, "1234.5"},
        {"grouping under the point is dropped", "1,234,567.25", kPoint, "1234567.25"},
        {"Arabic-Indic digits and the Arabic decimal symbol", "٠٫٣٥", kArabic, "0.35"},
        {"Eastern Arabic-Indic digits and the Arabic grouping", "۱٬۲۵۰", kArabic, "1250"},
        {"blanks around are dropped", "  7.216 ", kPoint, "7.216"},
        {"sign, exponent and trailing zeros are kept", "-1.50e2", kPoint, "-1.50e2"},
        {"a lone decimal symbol is zero", ",", kComma, "."},
        {"no grouping symbol at all", "1250.5", kNoGrouping, "1250.5"},
        {"the other locale's decimal symbol", "0.35", kComma, nullptr},
        {"a comma under the point is not a decimal symbol", "52,5", kPoint, nullptr},
        {"grouping in groups other than three", "12.34,5", kComma, nullptr},
        {"grouping after the decimal symbol", "1,5.234", kComma, nullptr},
        {"a grouping symbol at the end", "1.234.", kComma, nullptr},
        {"an empty text", "", kPoint, nullptr},
        {"blanks only", "   ", kPoint, nullptr},
        {"a word", "abc", kPoint, nullptr},
        {"the Arabic decimal symbol under the point", "0٫35", kPoint, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        if (row.stored) {
            EXPECT_EQ(StoredNumberText(row.text, row.settings), row.stored);
            // What is stored reads as the same value under every locale.
            const std::string value = ExtendedToHex(StrToFloat(row.stored, kNoGrouping));
            // Every locale must read the stored text back to that value, so what is stored does
            // not depend on the locale it was typed in.
            for (const TFormatSettings& locale : {kPoint, kComma, kArabic})
                EXPECT_EQ(ExtendedToHex(StoredTextToFloat(row.stored, locale)), value);
        } else {
            // Refused texts are quoted as typed, blanks included: "   " gives "'   ' is not a
            // valid floating point value".
            EXPECT_EQ(test::FailureOf([&] { StoredNumberText(row.text, row.settings); }),
                      (test::Failure{"EConvertError", NotANumber(row.text)}));
        }
    }
}

TEST(StoredTextToFloat, ReadsWhatAnyLocaleWrote) {
    // A text with one decimal symbol of any of the three kinds reads as the same value under every
    // locale; a second symbol, the same symbol twice, a grouping symbol or a word makes it fail.
    const struct {
        const char* behaviour;
        const char* text;
        TFormatSettings settings;
        const char* same;  // the same value written with a point; nullptr: the regional failure
    } rows[] = {
        {"the regional symbol first", "7,216", kComma, "7.216"},
        {"a point under the comma", "7.216", kComma, "7.216"},
        {"a comma under the point", "0,35", kPoint, "0.35"},
        {"the Arabic symbol under the point", "7٫216", kPoint, "7.216"},
        {"the Arabic symbol under the comma", "0٫35", kComma, "0.35"},
        {"a point under the Arabic symbol", "0.35", kArabic, "0.35"},
        {"a whole number anywhere", "1250", kArabic, "1250"},
        {"a comma under the point reads as a decimal, never as grouping", "1,250", kPoint, "1.250"},
        {"two decimal symbols", "1.234,5", kPoint, nullptr},
        {"the same symbol twice", "1,234,5", kPoint, nullptr},
        {"Arabic grouping", "1٬250", kPoint, nullptr},
        {"a word with one point", "a.b", kComma, nullptr},
        {"empty", "", kComma, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        if (row.same) {
            // Compared bit for bit with the point form, so "7,216" under the comma must give
            // exactly what "7.216" gives.
            EXPECT_EQ(ExtendedToHex(StoredTextToFloat(row.text, row.settings)),
                      ExtendedToHex(StrToFloat(row.same, kNoGrouping)));
        } else {
            EXPECT_EQ(test::FailureOf([&] { StoredTextToFloat(row.text, row.settings); }),
                      (test::Failure{"EConvertError", NotANumber(row.text)}));
        }
    }
}

// Only the decimal symbol is replaced: "0,35" becomes "0.35" under the point, while "1,234.5"
// keeps its comma there, and "abc" or "" pass through unchanged and unchecked.
TEST(RegionalNumberText, ShowsAStoredNumberWithTheRegionalSymbol) {
    const struct {
        const char* text;
        TFormatSettings settings;
        const char* shown;
    } rows[] = {
        {"7.216", kPoint, "7.216"},     {"7.216", kComma, "7,216"}, {"7.216", kArabic, "7٫216"},
        {"0,35", kPoint, "0.35"},       {"7٫216", kComma, "7,216"}, {"1250", kComma, "1250"},
        {"1,234.5", kPoint, "1,234.5"}, {"abc", kComma, "abc"},     {"", kComma, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(RegionalNumberText(row.text, row.settings), row.shown);
    }
}

// An empty message means ReadAmount returned without a failure.
TEST(ReadAmount, RefusesANegativeAmountAndTakesZero) {
    const struct {
        const char* text;
        const char* message;  // "" when taken
    } rows[] = {
        {"5", ""},
        {"0", ""},
        {"-0", ""},
        {"-0.0", ""},
        {"-5", "'-5' is not a valid amount: it must not be negative"},
        {" -0.001", "' -0.001' is not a valid amount: it must not be negative"},
        {"-1e-400", ""},  // below the smallest double: it is stored as zero
        {"x", "'x' is not a valid floating point value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Negative zero is taken, and a text that is not a number fails with the conversion
        // message rather than the amount one.
        EXPECT_EQ(test::FailureMessage([&] { ReadAmount(row.text, kPoint); }), row.message);
    }
}

// NumberSettingText serves set and NumberFieldText serves the dialog; both store the same text and
// give the same message for a negative value, but for a text that is not a number only the
// dialog's message names the field.
TEST(NumberSettingText, ChecksTheFiveStoredNumbers) {
    const struct {
        const char* name;
        const char* text;
        const char* stored;   // nullptr when refused
        const char* message;  // `set`'s failure
        const char* field;    // the Settings dialog's failure
    } rows[] = {
        {"goldprice", "61,5", "61.5", "", ""},
        {"goldprice", "0", "0", "", ""},
        {"wofmsqal", "-0", "-0", "", ""},
        {"goldprice", "-3", nullptr, "The gold price must not be negative: '-3'",
         "The gold price must not be negative: '-3'"},
        {"weightoflira", "-7,2", nullptr, "The lira weight must not be negative: '-7,2'",
         "The lira weight must not be negative: '-7,2'"},
        {"dolarprice", "-1.250", nullptr, "The dollar price must not be negative: '-1.250'",
         "The dollar price must not be negative: '-1.250'"},
        {"wofmsqal", "five", nullptr, "'five' is not a valid floating point value",
         "The msqal weight is not a valid number: 'five'"},
        {"addition", "", nullptr, "'' is not a valid floating point value",
         "The addition per msqal is not a valid number: ''"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + row.text);
        EXPECT_TRUE(IsNumberSetting(row.name));
        if (row.stored) {
            // Under the comma locale "61,5" is stored as "61.5", and a refused text is quoted as
            // typed, as with "-7,2".
            EXPECT_EQ(NumberSettingText(row.name, row.text, kComma), row.stored);
            EXPECT_EQ(NumberFieldText(row.name, row.text, kComma), row.stored);
        } else {
            EXPECT_EQ(test::FailureOf([&] { NumberSettingText(row.name, row.text, kComma); }),
                      (test::Failure{"EConvertError", row.message}));
            EXPECT_EQ(test::FailureOf([&] { NumberFieldText(row.name, row.text, kComma); }),
                      (test::Failure{"EConvertError", row.field}));
        }
    }
    // These stored names are not among the five number settings.
    for (const char* other : {"Grade", "NisabGrams", "Language", "Pad"})
        EXPECT_FALSE(IsNumberSetting(other)) << other;
}

}  // namespace
}  // namespace myrtavo
