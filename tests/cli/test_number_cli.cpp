// The number commands of myrtavo-calc: parse, general and format, in-process and end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/calc_runner.h"

namespace myrtavo::cli {
namespace {

using Result = test::CalcResult;
using test::RunCalc;

// Each row runs the command in-process and expects its text on standard output, exit status 0 and
// nothing on standard error. The format rows show the stored double at work: 2.675 as a double
// lies just below 2.675, so two decimals give 02.67. At 1e18 the pattern gives way to the exponent
// form. A negative value that rounds to zero prints with no minus sign.
TEST(NumberCommands, PrintTheTextAlone) {
    const struct {
        const char* behaviour;
        std::vector<std::string> argv;
        const char* out;
    } rows[] = {
        {"parse gives the 80-bit value", {"parse", "1.5"}, "3FFFC000000000000000\n"},
        {"parse keeps the extended digits", {"parse", "0.1"}, "3FFBCCCCCCCCCCCCCCCD\n"},
        {"parse keeps the sign of negative zero", {"parse", "-0"}, "80000000000000000000\n"},
        {"parse of a value beyond double", {"parse", "1e400"}, "452FDA763FC8CB9FF9E5\n"},
        {"general of a stored setting", {"general", "7.216"}, "7.216\n"},
        {"general of a negative argument", {"general", "-2.5"}, "-2.5\n"},
        {"general rounds the stored double", {"general", "999999999999999.5"}, "1E15\n"},
        {"general of negative zero", {"general", "-."}, "0\n"},
        {"format with two decimals", {"format", "00.00", "2.675"}, "02.67\n"},
        {"format grouped", {"format", "###,00", "1234567.891"}, "1,234,568\n"},
        {"format of ten to the eighteenth", {"format", "0.00", "1e18"}, "1E18\n"},
        {"format of a negative rounding to zero", {"format", "###,00", "-0.4"}, "00\n"},
        {"decimal option", {"--decimal", ",", "general", "7,216"}, "7,216\n"},
        {"both options",
         {"--decimal", ",", "--thousand", ".", "format", "###,00", "1234567,891"},
         "1.234.568\n"},
        {"no grouping symbol",
         {"--thousand", "none", "format", "###,00", "1234567.891"},
         "1234568\n"},
    };
    // SCOPED_TRACE labels any failure in this pass with the row's behaviour, since all rows share
    // one test.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        const Result result = RunCalc(row.argv);
        EXPECT_EQ(result.out, row.out);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
    }
}

// A failure is one record on standard output with status 1: "error", the exception class and the
// message, separated by tabs. Control characters in the quoted input are written as escapes, so
// the record stays on a single line whatever the text holds.
TEST(NumberCommands, FailuresEndTheOutput) {
    const struct {
        const char* behaviour;
        std::vector<std::string> argv;
        const char* out;
    } rows[] = {
        {"text that is not a number",
         {"parse", "1,250"},
         "error\tEConvertError\t'1,250' is not a valid floating point value\n"},
        {"message quotes the text with its tab escaped",
         {"general", "\t1"},
         "error\tEConvertError\t'\\t1' is not a valid floating point value\n"},
        {"line ends in the text stay on the record's line",
         {"general", "1\n2\r"},
         "error\tEConvertError\t'1\\n2\\r' is not a valid floating point value\n"},
        {"terminal controls are not passed through",
         {"general", "\x1b[2J\x7f"},
         "error\tEConvertError\t'\\x1b[2J\\x7f' is not a valid floating point value\n"},

        {"store beyond double",
         {"general", "1e400"},
         "error\tEOverflow\tFloating point overflow\n"},
        {"format stores too",
         {"format", "00", "-1e309"},
         "error\tEOverflow\tFloating point overflow\n"},
        {"exponent digits left over",
         {"parse", "1e5000"},
         "error\tEConvertError\t'1e5000' is not a valid floating point value\n"},
        {"point in a comma locale",
         {"--decimal", ",", "general", "7.216"},
         "error\tEConvertError\t'7.216' is not a valid floating point value\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        const Result result = RunCalc(row.argv);
        EXPECT_EQ(result.out, row.out);
        EXPECT_EQ(result.status, 1);
    }
}

// A missing or extra argument is a usage error: status 2, nothing on standard output, and a
// message containing "usage" on standard error.
TEST(NumberCommands, WrongUsageExitsTwo) {
    for (const auto& argv : std::vector<std::vector<std::string>>{
             {"parse"}, {"general", "1", "2"}, {"format", "00"}, {"format", "00", "1", "2"}}) {
        const Result result = RunCalc(argv);
        EXPECT_EQ(result.status, 2) << argv[0];
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage"), std::string::npos);
    }
}

TEST(NumberCommands, RegionalSettingsAreTheDefault) {
    // The first member is the decimal symbol and the second the thousands symbol. With no
    // --decimal or --thousand option, these regional settings read and write the numbers.
    const TFormatSettings arabic{"\xD9\xAB", "\xD9\xAC"};
    // The literal is split because a hex escape takes every hex digit after it, so the digits that
    // follow would otherwise be read into the escape.
    EXPECT_EQ(RunCalc({"general",
                       "7\xD9\xAB"
                       "216"},
                      arabic)
                  .out,
              "7\xD9\xAB"
              "216\n");
    EXPECT_EQ(RunCalc({"format", "###,00", "1234"}, arabic).out,
              "1\xD9\xAC"
              "234\n");
}

// ---------------------------------------------------------------------------------------------
// The built program, with the regional settings taken from the environment.

Result RunProgram(const std::vector<std::string>& args, const char* locale) {
    // Both LC_ALL and LANG are set, so the named locale decides the separators whichever of the
    // two the program reads.
    return test::RunProgram(MYRTAVO_CALC, args,
                            {{std::string("LC_ALL=") + locale, std::string("LANG=") + locale}, {}});
}

// The built program under real locales. The "C" locale gives the point, and en_US keeps it with
// the minus sign and padding. de_DE reads and writes the comma and turns the point away, and a
// format with no value exits 2 with no output.
TEST(NumberProgram, EndToEnd) {
    Result result = RunProgram({"parse", "1.5"}, "C");
    EXPECT_EQ(result.out, "3FFFC000000000000000\n");
    EXPECT_EQ(result.status, 0);

    result = RunProgram({"general", "1e400"}, "C");
    EXPECT_EQ(result.out, "error\tEOverflow\tFloating point overflow\n");
    EXPECT_EQ(result.status, 1);

    result = RunProgram({"format", "00.00", "-2.5"}, "en_US.UTF-8");
    EXPECT_EQ(result.out, "-02.50\n");
    EXPECT_EQ(result.status, 0);

    // A comma locale: its decimal symbol reads and writes, the point is refused.
    result = RunProgram({"format", "###,00", "1234567,891"}, "de_DE.UTF-8");
    EXPECT_EQ(result.out, "1.234.568\n");
    result = RunProgram({"general", "7.216"}, "de_DE.UTF-8");
    EXPECT_EQ(result.out, "error\tEConvertError\t'7.216' is not a valid floating point value\n");
    EXPECT_EQ(result.status, 1);

    result = RunProgram({"format", "00"}, "C");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 2);
}

}  // namespace
}  // namespace myrtavo::cli
