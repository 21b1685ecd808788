// nisab, hawl and set-hawl of myrtavo-calc: their lines, their failures and their usage errors.
#include <gtest/gtest.h>

#include "tests/support/calc_runner.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {

using test::RunCalcOn;
using test::StoreFolder;
using test::StoreValues;

// One run of the calculator. name labels failures through SCOPED_TRACE, args is the command line,
// status is the expected exit code, and out is the exact expected standard output.
struct Step {
    const char* name;
    std::vector<std::string> args;
    // Across these tests 0 is success. 1 is a failure reported as a tab-separated error or message
    // record on standard output. 2 is a usage error: standard output stays empty and the text goes
    // to standard error.
    int status;
    const char* out;
};

// Runs the steps in order against one store file, so each step sees what earlier steps stored. The
// first field of regional is the decimal separator: the comma run in Nisab passes "," first and
// gets comma figures.
void RunSteps(const StoreFolder& store, const std::vector<Step>& steps,
              const TFormatSettings& regional = TFormatSettings{".", ","}) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const test::CalcResult result = RunCalcOn(store.file(), step.args, regional);
        // Standard error is printed only when the status differs, to show why the run went wrong.
        EXPECT_EQ(result.status, step.status) << result.err;
        EXPECT_EQ(result.out, step.out);
    }
}

// Under the defaults, pure is 4.375 times the amount: 100 gives 437.50 and 10 gives 43.75.
// nisab-msqal is the nisab divided by that same factor (85 / 4.375 = 19.43). due is yes once pure
// reaches the nisab.
TEST(ZakahCommands, Nisab) {
    StoreFolder store(StoreValues::Defaults());
    RunSteps(store, {
                        {"due",
                         {"nisab", "100"},
                         0,
                         "pure\t437.50\nnisab\t85.00\nnisab-msqal\t19.43\ndue\tyes\n"},
                        {"below",
                         {"nisab", "10"},
                         0,
                         "pure\t43.75\nnisab\t85.00\nnisab-msqal\t19.43\ndue\tno\n"},
                        {"not a number",
                         {"nisab", "abc"},
                         1,
                         "error\tEConvertError\t'abc' is not a valid floating point value\n"},
                        {"no amount", {"nisab"}, 2, ""},
                    });
    // Rewrites the whole store with a 90.5 gram nisab and the Grade that the step name calls grade
    // 24. Here 18.1 gives pure 90.50, exactly the nisab, and due is yes, so reaching the nisab
    // counts as due.
    store.Write(StoreValues::Defaults().Text("NisabGrams", "90.5").Data("Grade", "dword:00000018"));
    // The comma is the decimal separator here, so the argument "18,1" is read as 18.1 and every
    // figure is written with a comma.
    RunSteps(store,
             {{"custom nisab, grade 24",
               {"nisab", "18,1"},
               0,
               "pure\t90,50\nnisab\t90,50\nnisab-msqal\t18,10\ndue\tyes\n"}},
             TFormatSettings{",", "."});
    // A zero Grade ends in EZeroDivide, which shows the grade sits in a divisor of the
    // computation.
    store.Write(StoreValues::Defaults().Data("Grade", "dword:00000000"));
    RunSteps(store, {{"grade zero",
                      {"nisab", "100"},
                      1,
                      "error\tEZeroDivide\tFloating point division by zero\n"}});
}

// Each stored nisab outside 1 to 100000 grams is reported as an error record with exit 1 rather
// than used. This covers zero, a negative, a fraction below 1, a value above the range and one
// that does not fit a double.
TEST(ZakahCommands, AStoredNisabOutOfRangeIsAnErrorRecord) {
    // "-5" once made every amount due and "1e400" failed with "Floating point overflow".
    for (const char* nisab : {"0", "-5", "0.5", "100001", "1e400"}) {
        SCOPED_TRACE(nisab);
        // A fresh store for each value, so no case depends on another.
        StoreFolder store(StoreValues::Defaults().Text("NisabGrams", nisab));
        const test::CalcResult result = RunCalcOn(store.file(), {"nisab", "100"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, std::string("error\tEConvertError\t'") + nisab +
                                  "' stored as NisabGrams cannot be used: the nisab must be from "
                                  "1 to 100000 grams of pure gold\n");
    }
}

// Dates given as arguments are usage errors (exit 2), while dates read from the store give error
// records (exit 1); each names the rule it breaks.
TEST(ZakahCommands, DatesOutsideTheRangeOrAfterTodayAreRefused) {
    // Arguments: wrong usage, with the rule that refuses them; nothing is stored.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } usages[] = {
        {{"set-hawl", "9999-12-31"},
         "the start date '9999-12-31' cannot be used: dates must be between 1900-01-01 and "
         "2999-12-31"},
        {{"set-hawl", "0001-01-01"},
         "the start date '0001-01-01' cannot be used: dates must be between 1900-01-01 and "
         "2999-12-31"},
        {{"set-hawl", "1899-12-31"},
         "the start date '1899-12-31' cannot be used: dates must be between 1900-01-01 and "
         "2999-12-31"},
        {{"set-hawl", "2999-12-31"}, "a zakah year cannot start in the future"},
        {{"set-hawl", "10000-01-01"}, "the start date must be a date YYYY-MM-DD that exists"},
        {{"hawl", "3000-01-01"},
         "TODAY '3000-01-01' cannot be used: dates must be between 1900-01-01 and 2999-12-31"},
        {{"hawl", "1899-12-31"},
         "TODAY '1899-12-31' cannot be used: dates must be between 1900-01-01 and 2999-12-31"},
    };
    // The start is stored beforehand so the later comparison can prove that no refused set-hawl
    // replaced it.
    StoreFolder store(StoreValues::Defaults().Text("HawlStart", "2025-12-27"));
    for (const auto& c : usages) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const test::CalcResult result = RunCalcOn(store.file(), c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The message is only looked for within standard error, so the usage text around it can
        // change.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // None of the refused commands may have rewritten the store.
    EXPECT_EQ(store.Read(), StoreValues::Defaults().Text("HawlStart", "2025-12-27").FileText());

    // Stored starts: an error record.
    const struct {
        const char* stored;
        const char* today;
        const char* out;
    } stored[] = {
        // Once refused as "not of the form YYYY-MM-DD".
        {"0001-01-01", "2026-12-17",
         "error\tEConvertError\t'0001-01-01' stored as HawlStart cannot be used: dates must be "
         "between 1900-01-01 and 2999-12-31\n"},
        {"9999-12-31", "2026-12-17",
         "error\tEConvertError\t'9999-12-31' stored as HawlStart cannot be used: dates must be "
         "between 1900-01-01 and 2999-12-31\n"},
        // Once "due ... in 428 days".
        {"2027-12-01", "2026-12-17",
         "error\tEConvertError\tThe start of the zakah year, 2027-12-01, is after today, "
         "2026-12-17\n"},
        {"2999-06-01", "2999-12-31",
         "error\tEConvertError\tThe zakah year that started on 2999-06-01 falls due after "
         "2999-12-31: dates must be between 1900-01-01 and 2999-12-31\n"},
    };
    // Each case overwrites the store and then runs hawl for a given TODAY. The last start lies in
    // range, but its due date, one Hijri year later, would pass 2999-12-31.
    for (const auto& c : stored) {
        SCOPED_TRACE(c.stored);
        store.Write(StoreValues::Defaults().Text("HawlStart", c.stored));
        const test::CalcResult result = RunCalcOn(store.file(), {"hawl", c.today});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, c.out);
    }
}

// hawl prints the start and the due date in both Gregorian and Hijri form. The due date is one
// Hijri year after the start: 1447-7-7 gives 1448-7-7, which is 2026-12-17. days counts from TODAY
// to the due date: 2026-12-05 gives 12, and the due day itself gives 0.
TEST(ZakahCommands, HawlAndSetHawl) {
    StoreFolder store(StoreValues::Defaults());
    // The steps share one store: hawl fails until set-hawl stores a start, and the refused dates
    // must leave nothing behind.
    RunSteps(store,
             {
                 {"nothing stored",
                  {"hawl", "2026-12-05"},
                  1,
                  "message\tNo start of the zakah year is stored\n"},
                 {"a day that does not exist", {"set-hawl", "2026-02-30"}, 2, ""},
                 {"not a date", {"set-hawl", "yesterday"}, 2, ""},
                 {"stored", {"set-hawl", "2025-12-27"}, 0, ""},
                 {"twelve days left",
                  {"hawl", "2026-12-05"},
                  0,
                  "start\t2025-12-27\nstart-hijri\t1447-7-7\ndue\t2026-12-17\ndue-hijri\t1448-7-"
                  "7\ndays\t12\n"},
                 {"due today",
                  {"hawl", "2026-12-17"},
                  0,
                  "start\t2025-12-27\nstart-hijri\t1447-7-7\ndue\t2026-12-17\ndue-hijri\t1448-7-"
                  "7\ndays\t0\n"},
                 {"TODAY not a date", {"hawl", "17/12/2026"}, 2, ""},
                 {"too many arguments", {"hawl", "2026-12-17", "x"}, 2, ""},
             });
    EXPECT_EQ(store.Read(), StoreValues::Defaults().Text("HawlStart", "2025-12-27").FileText());
    // Without TODAY: the current date, whatever it is, gives a due date on or after it.
    const test::CalcResult now = RunCalcOn(store.file(), {"hawl"});
    EXPECT_EQ(now.status, 0);
    EXPECT_NE(now.out.find("\ndays\t"), std::string::npos);

    // A start stored in another date form is rejected as an error record rather than read another
    // way.
    store.Write(StoreValues::Defaults().Text("HawlStart", "27.12.2025"));
    RunSteps(store,
             {{"stored text not a date",
               {"hawl", "2026-12-17"},
               1,
               "error\tEConvertError\t'27.12.2025' stored as HawlStart is not a date of the form "
               "YYYY-MM-DD\n"}});
}

// set HijriAdjust keeps -2..2 and refuses anything else, storing nothing; hawl counts in the
// shifted calendar; a bad stored value is an error record, as a bad stored nisab is.
TEST(ZakahCommands, HijriAdjust) {
    StoreFolder store(StoreValues::Defaults().Text("HawlStart", "2024-07-06"));
    // The file as it is before the refusals, kept to show they store nothing.
    const std::string before = store.Read();
    // Builds the expected error record for a refused value. The record names HijriAdjust even when
    // the key was given as "hijriadjust", so the key is matched regardless of case.
    const auto refused = [](const char* text) {
        return std::string("error\tEConvertError\t'") + text +
               "' cannot be used as HijriAdjust: the Hijri adjustment must be a whole number of "
               "days from -2 to 2\n";
    };
    // The c_str pointers refer to temporary strings that live until this RunSteps statement ends,
    // which covers the steps' use of them.
    RunSteps(store, {
                        {"three", {"set", "HijriAdjust", "3"}, 1, refused("3").c_str()},
                        {"minus three", {"set", "HijriAdjust", "-3"}, 1, refused("-3").c_str()},
                        {"not a number", {"set", "hijriadjust", "x"}, 1, refused("x").c_str()},
                        {"a fraction", {"set", "HijriAdjust", "1.5"}, 1, refused("1.5").c_str()},
                    });
    EXPECT_EQ(store.Read(), before);
    // With no adjustment, 2024-07-06 is 1445-12-29 and the due date is 170 days after 2026-12-17.
    // With +1 the start reads 1445-12-30, so the same Hijri due day falls one day earlier (169
    // days); the store then holds it as a plain 1. With -2 both Hijri dates move back two days,
    // and the due date stays 2027-06-05.
    RunSteps(store,
             {
                 {"none stored",
                  {"hawl", "2026-12-17"},
                  0,
                  "start\t2024-07-06\nstart-hijri\t1445-12-29\ndue\t2027-06-05\ndue-hijri\t1448-"
                  "12-29\ndays\t170\n"},
                 {"plus one", {"set", "HijriAdjust", "+1"}, 0, ""},
                 {"a day earlier",
                  {"hawl", "2026-12-17"},
                  0,
                  "start\t2024-07-06\nstart-hijri\t1445-12-30\ndue\t2027-06-04\ndue-hijri\t1448-"
                  "12-29\ndays\t169\n"},
                 {"stored as a plain number", {"get", "HijriAdjust"}, 0, "1\n"},
                 {"minus two", {"set", "HijriAdjust", "-2"}, 0, ""},
                 {"two days later",
                  {"hawl", "2026-12-17"},
                  0,
                  "start\t2024-07-06\nstart-hijri\t1445-12-27\ndue\t2027-06-05\ndue-hijri\t1448-"
                  "12-27\ndays\t170\n"},
             });
    // Values written straight into the store bypass set's check, so hawl must reject them itself:
    // 5 is out of range and abc is not a number.
    for (const char* bad : {"5", "abc"}) {
        store.Write(
            StoreValues::Defaults().Text("HawlStart", "2024-07-06").Text("HijriAdjust", bad));
        RunSteps(store, {{bad,
                          {"hawl", "2026-12-17"},
                          1,
                          (std::string("error\tEConvertError\t'") + bad +
                           "' stored as HijriAdjust cannot be used: the Hijri adjustment must be "
                           "a whole number of days from -2 to 2\n")
                              .c_str()}});
    }
}

}  // namespace
}  // namespace myrtavo
