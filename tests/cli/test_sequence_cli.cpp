/*
 * Checks the sequence commands of the calculator (panel, refresh, zakah, lira, grade, buy and
 * sell), each run over a store file in its own temporary folder. In-process runs take "." and ","
 * as the regional separators. They compare standard output, exit status and an empty standard
 * error against a table of cases, each giving starting store values or none. Output is one
 * name-tab-text line per field, in order, ending with a "box" or "error" record when a step fails;
 * usage errors exit 2 and create no store. The last tests run the built program with --store put
 * in front of the arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/calc_runner.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {

using test::StoreFolder;
using test::StoreValues;

// The panel's output over the default settings with "." as the decimal symbol. A first run with no
// store file gives this same text, so writing the defaults adds no line.
const char* const kPanel =
    "Label4\t344.43 $\nLabel5\t260.35 $\nLabel10\t227.81 $\nLabel11\t195.26 $\n"
    "Label20\t430532\nLabel8\t7.216 g\n";
// The same panel with "," as the decimal symbol and "." for grouping; Label20 stays ungrouped
// under either grouping symbol.
const char* const kCommaPanel =
    "Label4\t344,43 $\nLabel5\t260,35 $\nLabel10\t227,81 $\nLabel11\t195,26 $\n"
    "Label20\t430532\nLabel8\t7,216 g\n";

using Result = test::CalcResult;

// myrtavo-calc in-process over a store file, with "." and "," as the regional separators.
Result RunCalc(const StoreFolder& store, const std::vector<std::string>& args) {
    return test::RunCalcOn(store.file(), args);
}

// One row of the parameterised table: the store values to write first, the arguments, and the
// expected exit status and standard output.
struct CliCase {
    const char* name;
    std::optional<StoreValues> store;  // none: no store file yet
    std::vector<std::string> args;
    // 0 when every step ran, 1 when a step ended in a box or an error record.
    int status;
    std::string out;
};

class SequenceCommands : public ::testing::TestWithParam<CliCase> {};

TEST_P(SequenceCommands, PrintTheTextsInOrderThenTheBoxOrTheFailure) {
    const CliCase& c = GetParam();
    StoreFolder store;
    // Left without a file, the store is created by the run itself, which is how the first-run rows
    // see the defaults.
    if (c.store) store.Write(*c.store);
    const Result result = RunCalc(store, c.args);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.status, c.status);
    // Standard error stays empty even for failures, since box and error records go to standard
    // output.
    EXPECT_EQ(result.err, "");
}

// The default settings. Rows that need a changed store build it from StoreValues::Defaults() with
// one value replaced or removed.
const StoreValues kDefaults = StoreValues::Defaults();

// Lines printed before a failing step stay in the output: ZakahGradeMissing prints Edit2 before
// the registry error, and SellDollarPriceJunk prints dollar_edit before its box. In Lira, Edit3 is
// 3 times the default weight of the lira: 3 × 7.216 = 21.648. The grade rows start with no store
// file, and a selection of -1 prints nothing. With --thousand none, the dinar value 1289860 loses
// its grouping commas.
INSTANTIATE_TEST_SUITE_P(
    Cli, SequenceCommands,
    ::testing::Values(
        // No notice is printed when the defaults are written.
        CliCase{"PanelFirstRun", std::nullopt, {"panel"}, 0, kPanel},
        CliCase{"PanelInstalled", kDefaults, {"panel"}, 0, kPanel},
        CliCase{"PanelTextsMissing",
                StoreValues().Data("Grade", "dword:00000015"),
                {"panel"},
                1,
                "error\tEConvertError\t'' is not a valid floating point value\n"},
        CliCase{"Refresh", kDefaults, {"refresh"}, 0, kPanel},
        CliCase{"Zakah",
                kDefaults,
                {"zakah", "100"},
                0,
                "Edit2\t2.5\nLabel2\t569.52 $\nLabel15\t711,895\nLabel16\t12.5\n"},
        CliCase{"ZakahNegative",
                kDefaults,
                {"zakah", "-1"},
                1,
                "error\tEConvertError\t'-1' is not a valid amount: it must not be negative\n"},
        CliCase{"ZakahGradeMissing",
                StoreValues::Defaults().Remove("Grade"),
                {"zakah", "100"},
                1,
                "Edit2\t2.5\nerror\tERegistryException\tFailed to get data for 'Grade'\n"},
        CliCase{"ZakahJunk",
                kDefaults,
                {"zakah", "abc"},
                1,
                "error\tEConvertError\t'abc' is not a valid floating point value\n"},
        CliCase{"Lira",
                kDefaults,
                {"lira", "3"},
                0,
                "Edit3\t21.648\nEdit2\t4.33\nEdit4\t4.51\nEdit5\t5.05\nEdit6\t3.97\n"
                "Edit1\t1031.89 $\nEdit7\t1,289,860\n"},
        CliCase{"LiraMsqalWeightZero",
                StoreValues::Defaults().Text("wofmsqal", "0"),
                {"lira", "1"},
                1,
                "error\tEZeroDivide\tFloating point division by zero\n"},
        CliCase{"Grade",
                std::nullopt,
                {"grade", "10", "1"},
                0,
                "Edit2\t8.75\nEdit3\t10\nEdit4\t11.25\nEdit5\t15\n"},
        CliCase{"GradeNothingSelected", std::nullopt, {"grade", "10", "-1"}, 0, ""},
        CliCase{"GradeJunk",
                std::nullopt,
                {"grade", "abc", "-1"},
                1,
                "box\tInvalid Number\tPlease enter a valid number.\n"},
        CliCase{"BuyDollars",
                kDefaults,
                {"buy", "1000", "0", "msqal"},
                0,
                "Edit2\t3.85\nEdit3\t4.40\nEdit4\t5.13\n"},
        CliCase{"BuyDinars",
                kDefaults,
                {"buy", "1000000", "1", "gram"},
                0,
                "Edit2\t15.38\nEdit3\t17.58\nEdit4\t20.51\n"},
        CliCase{"BuyNoUnit", kDefaults, {"buy", "1000", "0", "none"}, 0, ""},
        CliCase{"BuyJunk",
                kDefaults,
                {"buy", "abc", "-1", "none"},
                1,
                "box\tInvalid Amount\tPlease Enter a valid Number .\n"},
        CliCase{"Sell",
                kDefaults,
                {"sell", "2", "3", "msqal"},
                0,
                "dollar_edit\t195.00\ndinar_edit\t243,750\n"},
        CliCase{"SellGrams",
                kDefaults,
                {"sell", "3", "2", "gram"},
                0,
                "dollar_edit\t117.00\ndinar_edit\t146,250\n"},
        CliCase{"SellDollarPriceJunk",
                StoreValues::Defaults().Text("dolarprice", "abc"),
                {"sell", "2", "0", "msqal"},
                1,
                "dollar_edit\t520.00\nbox\tInvalid Amount\tPlease Enter a valid Number .\n"},
        CliCase{"SeparatorsReplaced",
                std::nullopt,
                {"--decimal", ",", "--thousand", ".", "panel"},
                0,
                kCommaPanel},
        CliCase{"NoGrouping",
                kDefaults,
                {"--thousand", "none", "lira", "3"},
                0,
                "Edit3\t21.648\nEdit2\t4.33\nEdit4\t4.51\nEdit5\t5.05\nEdit6\t3.97\n"
                "Edit1\t1031.89 $\nEdit7\t1289860\n"}),
    test::RowName());

// Each wrong call exits 2 with nothing on standard output, a message on standard error and no
// store file created, so arguments are checked before the store is touched. The selection must be
// a whole number in range. The unit must be msqal, gram or none, spelled in lower case.
TEST(SequenceCommands, WrongUsageExitsWithTwoAndPrintsNothing) {
    const std::vector<std::vector<std::string>> wrong = {{"panel", "x"},
                                                         {"refresh", "1"},
                                                         {"zakah"},
                                                         {"zakah", "1", "2"},
                                                         {"lira"},
                                                         {"grade", "1"},
                                                         {"grade", "1", "1.5"},
                                                         {"grade", "1", "99999999999"},
                                                         {"buy", "1", "0"},
                                                         {"buy", "1", "x", "msqal"},
                                                         {"buy", "1", "0", "kilo"},
                                                         {"sell", "1", "0", "Msqal"},
                                                         {"sell", "1", "", "gram"}};
    for (const auto& args : wrong) {
        StoreFolder store;
        const Result result = RunCalc(store, args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.out, "") << args[0];
        EXPECT_NE(result.err, "") << args[0];
        EXPECT_FALSE(std::filesystem::exists(store.file())) << args[0];
    }
}

// The first panel run writes the defaults under a "," locale. Zakah then prints with the comma and
// with "." grouping.
TEST(SequenceCommands, CommaDefaultsArePrintedWithTheCommaAndStoredWithThePoint) {
    StoreFolder store;
    ASSERT_EQ(RunCalc(store, {"--decimal", ",", "--thousand", ".", "panel"}).status, 0);
    const Result zakah = RunCalc(store, {"--decimal", ",", "--thousand", ".", "zakah", "100"});
    EXPECT_EQ(zakah.out, "Edit2\t2,5\nLabel2\t569,52 $\nLabel15\t711.895\nLabel16\t12,5\n");
    // Read with "." the stored texts are the defaults of the "C" locale.
    const Result point = RunCalc(store, {"refresh"});
    // A run with the "." separators reads the same store and gets the point panel, so the defaults
    // were written with "." and not in the locale's form.
    EXPECT_EQ(point.out,
              "Label4\t344.43 $\nLabel5\t260.35 $\nLabel10\t227.81 $\nLabel11\t195.26 $\n"
              "Label20\t430532\nLabel8\t7.216 g\n");
    EXPECT_EQ(point.status, 0);
}

// --- the built program --------------------------------------------------------------------------

// The built program over the store, in the "C" locale.
Result Calc(const StoreFolder& store, std::vector<std::string> args) {
    // The store option goes first, ahead of the caller's separator options and command. args is
    // taken by value, so the insert leaves the caller's vector alone.
    args.insert(args.begin(), {"--store", store.file().string()});
    return test::RunProgram(MYRTAVO_CALC, args, {{"LC_ALL=C"}, {}});
}

TEST(MyrtavoCalc, RunsTheSequencesWithTheGivenSeparators) {
    StoreFolder store;
    Result r = Calc(store, {"--decimal", ",", "--thousand", ".", "panel"});
    EXPECT_EQ(r.out, kCommaPanel);
    EXPECT_EQ(r.status, 0);

    r = Calc(store, {"--decimal", ",", "--thousand", ".", "zakah", "100"});
    EXPECT_EQ(r.out, "Edit2\t2,5\nLabel2\t569,52 $\nLabel15\t711.895\nLabel16\t12,5\n");
    EXPECT_EQ(r.status, 0);

    // 2,5 is read with the comma decimal symbol. --thousand none leaves 812500 ungrouped, while
    // the comma stays the decimal symbol in 650,00.
    r = Calc(store, {"--decimal", ",", "--thousand", "none", "sell", "2,5", "0", "msqal"});
    EXPECT_EQ(r.out, "dollar_edit\t650,00\ndinar_edit\t812500\n");
    EXPECT_EQ(r.status, 0);
}

TEST(MyrtavoCalc, BoxesFailuresAndUsage) {
    // The store starts without Grade, so zakah prints its first field and then the registry error
    // with status 1.
    StoreFolder store(StoreValues::Defaults().Remove("Grade"));
    Result r = Calc(store, {"zakah", "100"});
    EXPECT_EQ(r.out, "Edit2\t2.5\nerror\tERegistryException\tFailed to get data for 'Grade'\n");
    EXPECT_EQ(r.status, 1);

    // An empty amount is a box with status 1, not a usage error. An unknown unit such as kilo is a
    // usage error with status 2 and output on standard error only.
    r = Calc(store, {"buy", "", "0", "msqal"});
    EXPECT_EQ(r.out, "box\tInvalid Amount\tPlease Enter a valid Number .\n");
    EXPECT_EQ(r.status, 1);

    r = Calc(store, {"sell", "2", "0", "kilo"});
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
    EXPECT_EQ(r.status, 2);
}

// --version prints the project's version and exits before any command, after the options too;
// the usage text names it. Neither touches the store.
TEST(MyrtavoCalc, VersionNeedsNoCommand) {
    const Result program = test::RunProgram(MYRTAVO_CALC, {"--version"});
    EXPECT_EQ(program.out, "myrtavo-calc 0.1\n");
    EXPECT_EQ(program.err, "");
    EXPECT_EQ(program.status, 0);

    StoreFolder store;
    // --version after the separator options still wins over the command that follows: panel never
    // runs and no store file appears.
    const Result afterOptions = RunCalc(store, {"--decimal", ",", "--version", "panel"});
    EXPECT_EQ(afterOptions.out, "myrtavo-calc 0.1\n");
    EXPECT_EQ(afterOptions.status, 0);
    EXPECT_FALSE(std::filesystem::exists(store.file()));

    const Result help = RunCalc(store, {"--help"});
    // The usage text lists the --version form on its own indented line.
    EXPECT_NE(help.out.find("\n       myrtavo-calc --version\n"), std::string::npos) << help.out;
    EXPECT_EQ(help.status, 0);
}

TEST(MyrtavoCalc, WithoutStoreOptionUsesTheUsersOwnStore) {
    StoreFolder config;
    // Without --store, the program puts its store under XDG_CONFIG_HOME, here the temporary
    // folder, at myrtavo/settings.reg.
    const Result r = test::RunProgram(
        MYRTAVO_CALC, {"panel"}, {{"LC_ALL=C", "XDG_CONFIG_HOME=" + config.folder().string()}, {}});
    EXPECT_EQ(r.out, kPanel);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(std::filesystem::exists(config.folder() / "myrtavo" / "settings.reg"));
}

}  // namespace
}  // namespace myrtavo
