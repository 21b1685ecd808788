// The nisab and the zakah year: figures over a real store, the calendar arithmetic, and the
// failures that stay inside the check. Expected dates were worked out by hand from the rules of
// the tabular calendar (and agree with Qt's IslamicCivil calendar, see tests/ui/tst_calendar).
#include <gtest/gtest.h>

#include "core/calendar/dates.h"
#include "core/errors.h"
#include "core/formulas/nisab.h"
#include "core/formulas/price_date.h"
#include "core/formulas/zakah_year.h"
#include "core/store/default_data.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {

using test::kComma;
using test::kPoint;
using test::StoreFolder;
using test::StoreValues;

// These tests check the nisab, the zakah year and the age of the stored gold price. Each
// store-backed case writes a fresh StoreFolder from StoreValues, often the defaults with one value
// overridden. It then calls CheckNisab, ReadHijriAdjust, ReadHawlStart or AgeOfGoldPrice on that
// file. The calendar cases call the pure conversion functions directly and check their results
// against hand-worked tables. The refusal cases catch the thrown exception by class and compare
// its whole message. A change of wording in the code therefore breaks these tests.
struct NisabCase {
    const char* name;
    StoreValues store;
    const char* amount;
    const char* pure;
    const char* nisab;
    const char* nisabMsqal;
    // Whether the pure gold reaches the nisab; reaching it exactly counts as due.
    bool due;
};

class NisabFigures : public ::testing::TestWithParam<NisabCase> {};

// Every figure is formatted to two places with a point, so a case compares the rounded text rather
// than the double itself.
TEST_P(NisabFigures, PureGoldAgainstTheStoredNisab) {
    const NisabCase& c = GetParam();
    StoreFolder store;
    store.Write(c.store);
    // The amount is passed as typed text and parsed with the point separator, the same way the
    // user's entry is.
    const NisabCheck check = CheckNisab(store.file(), c.amount, kPoint);
    EXPECT_EQ(FormatFloat("0.00", check.pureGrams, kPoint), c.pure);
    EXPECT_EQ(FormatFloat("0.00", check.nisabGrams, kPoint), c.nisab);
    EXPECT_EQ(FormatFloat("0.00", check.nisabMsqal, kPoint), c.nisabMsqal);
    EXPECT_EQ(check.due, c.due);
}

// Builds a default store whose Grade is stored as a registry-style dword in eight hex digits. For
// example, Grade(24) gives "dword:00000018" and Grade(18) gives "dword:00000012".
StoreValues Grade(int grade) {
    char dword[32];
    std::snprintf(dword, sizeof dword, "dword:%08x", grade);
    return StoreValues::Defaults().Data("Grade", dword);
}

// Worked check for the default grade 21 at 5 g per msqal: each msqal holds 5 × 21/24 = 4.375 g of
// pure gold. So 100 msqal hold 437.50 g, and the nisab of 85 g is 85 / 4.375 ≈ 19.43 msqal. For
// grade 18 at 4.25 g, each msqal holds 3.1875 g, 30 msqal hold 95.625 g (rounded to 95.63), and
// the nisab is 85 / 3.1875 ≈ 26.67 msqal.
INSTANTIATE_TEST_SUITE_P(
    Nisab, NisabFigures,
    ::testing::Values(
        // 17 msqal of grade 24 at 5 g are exactly 85 g of pure gold: due.
        NisabCase{"ExactlyTheNisab", Grade(24), "17", "85.00", "85.00", "17.00", true},
        NisabCase{"JustBelow", Grade(24), "16.99", "84.95", "85.00", "17.00", false},
        NisabCase{"JustAbove", Grade(24), "17.01", "85.05", "85.00", "17.00", true},
        NisabCase{"Grade21", StoreValues::Defaults(), "100", "437.50", "85.00", "19.43", true},
        NisabCase{"Grade21Below", StoreValues::Defaults(), "10", "43.75", "85.00", "19.43", false},
        NisabCase{"Grade18OtherMsqal", Grade(18).Text("wofmsqal", "4.25"), "30", "95.63", "85.00",
                  "26.67", true},
        NisabCase{"CustomNisab", StoreValues::Defaults().Text("NisabGrams", "87.48"), "100",
                  "437.50", "87.48", "20.00", true},
        // The least and the most nisab that can be used.
        NisabCase{"LeastNisab", StoreValues::Defaults().Text("NisabGrams", "1"), "1", "4.38",
                  "1.00", "0.23", true},
        NisabCase{"MostNisab", StoreValues::Defaults().Text("NisabGrams", "100000"), "100",
                  "437.50", "100000.00", "22857.14", false}),
    [](const auto& info) { return std::string(info.param.name); });

// NisabLine picks one of two sentences by check.due. The amount text is echoed as typed, and the
// figures are formatted with the given separator.
TEST(Nisab, TheLineSaysWhetherZakahIsDue) {
    StoreFolder store;
    store.Write(StoreValues::Defaults());
    EXPECT_EQ(NisabLine(CheckNisab(store.file(), "100", kPoint), "100", kPoint),
              "Zakah is due: 100 msqal of grade 21 hold 437.50 g of pure gold; the nisab is "
              "85.00 g (19.43 msqal of grade 21).");
    EXPECT_EQ(NisabLine(CheckNisab(store.file(), "10", kPoint), "10", kPoint),
              "Below the nisab: no zakah is due on 10 msqal of grade 21 (43.75 g of pure gold; "
              "the nisab is 85.00 g, 19.43 msqal of grade 21).");
}

// The separator only governs the typed amount and the shown figures. Here the comma-separated
// values keep their comma and NisabGrams keeps its point, and both must still be read.
TEST(Nisab, TheStoredNisabIsReadWithAPointWhateverTheSeparators) {
    StoreFolder store;
    // Any message reported while saving the defaults fails the test, so the store starts from a
    // complete default set before the overrides are written.
    SaveDefaultData(store.file(), [](const Message& m) { ADD_FAILURE() << m.English(); });
    store.Write(StoreValues::Defaults()
                    .Text("weightoflira", "7,216")
                    .Text("addition", "0,35")
                    .Text("NisabGrams", "85.5"));
    // The result 437,50 shows the amount "100" was still read correctly under the comma separator.
    const NisabCheck check = CheckNisab(store.file(), "100", kComma);
    EXPECT_EQ(FormatFloat("0.00", check.nisabGrams, kComma), "85,50");
    EXPECT_EQ(FormatFloat("0.00", check.pureGrams, kComma), "437,50");
}

// The nisab bounds are inclusive: 1 and 100000 are accepted, as the LeastNisab and MostNisab cases
// show. Values just beyond either bound, zero of either sign, denormal-small values and values
// that overflow a double are all refused with one message naming the stored text.
TEST(Nisab, AStoredNisabOutOfRangeCannotBeUsed) {
    // Each of these once gave a figure (or "Floating point overflow"): every amount due, or none.
    for (const char* text : {"0", "-5", "-0", "0.999", "1e-300", "100000.01", "1e400", "1e4000"}) {
        SCOPED_TRACE(text);
        StoreFolder store;
        store.Write(StoreValues::Defaults().Text("NisabGrams", text));
        // The call must throw; reaching the next line means a figure was produced from an unusable
        // nisab.
        try {
            CheckNisab(store.file(), "100", kPoint);
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.Message(), std::string("'") + text +
                                             "' stored as NisabGrams cannot be used: the nisab "
                                             "must be from 1 to 100000 grams of pure gold");
        }
    }
}

// Each case names the expected exception class and its exact message, so a failure that changes
// class or wording is caught too.
TEST(Nisab, FailuresOfTheCheckPassOn) {
    const struct {
        const char* name;
        StoreValues store;
        const char* amount;
        const char* failureClass;
        const char* message;
    } cases[] = {
        {"grade zero", Grade(0), "100", "EZeroDivide", "Floating point division by zero"},
        {"msqal weight zero", StoreValues::Defaults().Text("wofmsqal", "0"), "100", "EZeroDivide",
         "Floating point division by zero"},
        {"nisab not a number", StoreValues::Defaults().Text("NisabGrams", "junk"), "100",
         "EConvertError", "'junk' is not a valid floating point value"},
        {"nisab with two decimal symbols", StoreValues::Defaults().Text("NisabGrams", "8.5,5"),
         "100", "EConvertError", "'8.5,5' is not a valid floating point value"},
        {"a negative amount", StoreValues::Defaults(), "-5", "EConvertError",
         "'-5' is not a valid amount: it must not be negative"},
        {"nisab of the wrong type", StoreValues::Defaults().Data("NisabGrams", "dword:00000055"),
         "100", "ERegistryException", "Invalid data type for 'NisabGrams'"},
        {"amount not a number", StoreValues::Defaults(), "abc", "EConvertError",
         "'abc' is not a valid floating point value"},
    };
    // A fresh store per case keeps one override from leaking into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolder store;
        store.Write(c.store);
        try {
            CheckNisab(store.file(), c.amount, kPoint);
            ADD_FAILURE() << "no failure";
        } catch (const Exception& failure) {
            EXPECT_STREQ(failure.ClassName(), c.failureClass);
            EXPECT_EQ(failure.Message(), c.message);
        }
    }
}

// --- the calendar -------------------------------------------------------------------------------

TEST(Calendar, KnownDays) {
    // Julian day numbers counted from noon: 2451545 is the well-known value for 1 January 2000,
    // and 2440588 for the Unix epoch day.
    EXPECT_EQ(JulianDay(CivilDate{2000, 1, 1}), 2451545);
    EXPECT_EQ(JulianDay(CivilDate{1970, 1, 1}), 2440588);
    EXPECT_EQ(JulianDay(HijriDate{1, 1, 1}), 1948440);  // Friday 16 July 622 (Julian)
    // A civil date goes to a Hijri date through the shared Julian day number; the two conversions
    // are only ever chained that way.
    EXPECT_EQ(HijriFromJulianDay(JulianDay(CivilDate{2026, 12, 17})), (HijriDate{1448, 7, 7}));
    EXPECT_EQ(CivilFromJulianDay(2451545), (CivilDate{2000, 1, 1}));
    // In the tabular calendar 1445 is a 355-day year and 1446 a 354-day year. The extra day falls
    // in month 12, as the two month lengths below show.
    EXPECT_TRUE(IsHijriLeapYear(1445));
    EXPECT_FALSE(IsHijriLeapYear(1446));
    EXPECT_EQ(HijriMonthLength(1445, 12), 30);
    EXPECT_EQ(HijriMonthLength(1446, 12), 29);
}

TEST(Calendar, DateTexts) {
    EXPECT_EQ(ParseIsoDate("2024-02-29"), (CivilDate{2024, 2, 29}));
    // Each of these is refused: impossible days, month 13 or 00, a one-digit month, a two-digit
    // year, a wrong separator, a sign, trailing text and the empty string.
    for (const char* text : {"2026-02-30", "2023-02-29", "2026-13-01", "2026-00-10", "2026-1-01",
                             "26-01-01", "2026/01/01", "-999-01-01", "2026-01-01 ", ""})
        EXPECT_EQ(ParseIsoDate(text), std::nullopt) << text;
    // Of the form, whatever the year: the range is a check of its own.
    EXPECT_EQ(ParseIsoDate("0001-01-01"), (CivilDate{1, 1, 1}));
    // Year 0 is a leap year in the proleptic Gregorian calendar (divisible by 400), so 29 February
    // of year 0 parses.
    EXPECT_EQ(ParseIsoDate("0000-02-29"), (CivilDate{0, 2, 29}));
    EXPECT_EQ(ParseIsoDate("9999-12-31"), (CivilDate{9999, 12, 31}));
    EXPECT_EQ(IsoDate(CivilDate{2026, 3, 5}), "2026-03-05");
    EXPECT_EQ(HijriNumbers(HijriDate{1448, 7, 7}), "1448-7-7");

    // One day of 86400 seconds plus one second gives 86401 seconds after the epoch.
    EXPECT_EQ(ParseUtcTimestamp("1970-01-02T00:00:01Z"), 86401);
    // 1797465600 is exactly 20804 × 86400, so it formats as a midnight.
    EXPECT_EQ(UtcTimestamp(1797465600), "2026-12-17T00:00:00Z");
    EXPECT_EQ(ParseUtcTimestamp(UtcTimestamp(1797509045)), 1797509045);
    // Refused: hour 24, minute 60, a space instead of T, no trailing Z, and a day that does not
    // exist.
    for (const char* text : {"2026-12-17T24:00:00Z", "2026-12-17T10:60:00Z", "2026-12-17 10:00:00Z",
                             "2026-12-17T10:00:00", "2026-02-30T10:00:00Z"})
        EXPECT_EQ(ParseUtcTimestamp(text), std::nullopt) << text;
}

// Both ends of the range are inclusive; one day past either end is out.
TEST(Calendar, OneRangeOfDates) {
    const struct {
        CivilDate date;
        bool inRange;
    } cases[] = {
        {{1, 1, 1}, false},      {{1899, 12, 31}, false}, {{1900, 1, 1}, true},
        {{2026, 12, 17}, true},  {{2999, 12, 31}, true},  {{3000, 1, 1}, false},
        {{9999, 12, 31}, false},
    };
    // The ISO text is streamed so a failing row names its date.
    for (const auto& c : cases) EXPECT_EQ(InDateRange(c.date), c.inRange) << IsoDate(c.date);
    EXPECT_EQ(DateRangeRule(), "dates must be between 1900-01-01 and 2999-12-31");
    // Every day of the range has a Hijri date that converts back to it.
    for (const CivilDate& date : {kFirstDate, kLastDate})
        EXPECT_EQ(CivilFromJulianDay(JulianDay(HijriFromJulianDay(JulianDay(date)))), date);
}

struct YearCase {
    const char* name;
    CivilDate start;
    CivilDate today;
    CivilDate due;
    HijriDate dueHijri;
    // Days from today to the due date; 0 when today is the anniversary itself.
    int64_t daysLeft;
};

class ZakahYearDates : public ::testing::TestWithParam<YearCase> {};

// The zakah year starts on a civil date whose Hijri day and month are kept. Its due date is the
// first Hijri anniversary falling on or after today, with at least one year passed.
TEST_P(ZakahYearDates, TheFirstHijriAnniversaryOnOrAfterToday) {
    const YearCase& c = GetParam();
    // This call takes no adjustment argument; the unshifted tabular calendar gives the expected
    // dates.
    const ZakahYear year = ZakahYearDue(c.start, c.today);
    EXPECT_EQ(year.due, c.due);
    EXPECT_EQ(year.dueHijri, c.dueHijri);
    EXPECT_EQ(year.daysLeft, c.daysLeft);
}

// Starting on Hijri 1447-7-7: today twelve days before 1448-7-7 leaves 12. One day after the
// anniversary moves on to 1449-7-7, 353 days away. On the start day itself the anniversary is a
// full 355-day year ahead. When the start is a 30th of month 12, the due date falls back to the
// 29th in a year whose month has only 29 days.
INSTANTIATE_TEST_SUITE_P(
    Hawl, ZakahYearDates,
    ::testing::Values(
        YearCase{"TwelveDaysLeft", {2025, 12, 27}, {2026, 12, 5}, {2026, 12, 17}, {1448, 7, 7}, 12},
        YearCase{"DueToday", {2025, 12, 27}, {2026, 12, 17}, {2026, 12, 17}, {1448, 7, 7}, 0},
        YearCase{"DayAfterGoesToTheNextYear",
                 {2025, 12, 27},
                 {2026, 12, 18},
                 {2027, 12, 6},
                 {1449, 7, 7},
                 353},
        YearCase{"OnTheStartDayItselfAYearAhead",
                 {2025, 12, 27},
                 {2025, 12, 27},
                 {2026, 12, 17},
                 {1448, 7, 7},
                 355},
        // 30 Dhu al-Hijjah 1445 (a long year); the month has 29 days in 1446.
        YearCase{"ThirtiethInAShorterMonth",
                 {2024, 7, 7},
                 {2025, 1, 1},
                 {2025, 6, 26},
                 {1446, 12, 29},
                 176},
        YearCase{
            "FirstDayOfTheRange", {1900, 1, 1}, {1900, 1, 1}, {1900, 12, 21}, {1318, 8, 28}, 354},
        YearCase{"ManyYearsLater", {2000, 1, 1}, {2026, 12, 17}, {2027, 3, 3}, {1448, 9, 24}, 76}),
    [](const auto& info) { return std::string(info.param.name); });

// Both refusals throw EConvertError, and the message names the dates involved. A due date past the
// last day of the range also quotes the range rule.
TEST(ZakahYear, NoDueDateForAStartAfterTodayOrBeyondTheRange) {
    const struct {
        const char* name;
        CivilDate start;
        CivilDate today;
        const char* message;
    } cases[] = {
        {"a day after today",
         {2026, 12, 18},
         {2026, 12, 17},
         "The start of the zakah year, 2026-12-18, is after today, 2026-12-17"},
        // Once gave "due ... in 369 days", longer than any Hijri year.
        {"next year",
         {2027, 1, 1},
         {2026, 12, 17},
         "The start of the zakah year, 2027-01-01, is after today, 2026-12-17"},
        {"due after the last day",
         {2999, 6, 1},
         {2999, 12, 31},
         "The zakah year that started on 2999-06-01 falls due after 2999-12-31: dates must be "
         "between 1900-01-01 and 2999-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Success here is a test failure: no due date may be given for these inputs.
            ZakahYearDue(c.start, c.today);
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.Message(), c.message);
        }
    }
}

// --- the Hijri adjustment --------------------------------------------------------------------

// Around the start of Rajab 1448, which the tabular calendar puts on Friday 11 December 2026
// (Jumada al-Akhirah has 29 days): +N shows the month beginning N days earlier, -N later.
TEST(HijriAdjust, ShiftsTheShownDateAroundAMonthStart) {
    // Each row is checked both ways: the civil day must give the shown Hijri date, and that Hijri
    // date must give the day back.
    const struct {
        CivilDate day;
        int adjust;
        HijriDate shown;
    } cases[] = {
        {{2026, 12, 10}, 0, {1448, 6, 29}},
        {{2026, 12, 11}, 0, {1448, 7, 1}},
        {{2026, 12, 10}, 1, {1448, 7, 1}},
        {{2026, 12, 9}, 1, {1448, 6, 29}},
        {{2026, 12, 9}, 2, {1448, 7, 1}},
        {{2026, 12, 8}, 2, {1448, 6, 29}},
        {{2026, 12, 11}, -1, {1448, 6, 29}},
        {{2026, 12, 12}, -1, {1448, 7, 1}},
        {{2026, 12, 12}, -2, {1448, 6, 29}},
        {{2026, 12, 13}, -2, {1448, 7, 1}},
        // Across a year's end: 30 Dhu al-Hijjah 1445 (a long year) is 7 July 2024.
        {{2024, 7, 7}, 1, {1446, 1, 1}},
        {{2024, 7, 8}, -1, {1445, 12, 30}},
    };
    // The trace carries the day and the adjustment, so a failing row is identified.
    for (const auto& c : cases) {
        SCOPED_TRACE(IsoDate(c.day) + " " + std::to_string(c.adjust));
        EXPECT_EQ(HijriOfDay(c.day, c.adjust), c.shown);
        EXPECT_EQ(DayOfHijri(c.shown, c.adjust), c.day);
    }
    // Every day of a year and a half, each way, converts back to itself.
    for (int adjust = kHijriAdjustLeast; adjust <= kHijriAdjustMost; ++adjust)
        for (int64_t day = JulianDay(CivilDate{2026, 1, 1}); day < JulianDay(CivilDate{2027, 7, 1});
             ++day) {
            // Each day from the start of 2026 up to mid-2027 is checked under every allowed
            // adjustment, so every month start and one year's end in that span are crossed.
            const CivilDate date = CivilFromJulianDay(day);
            // ASSERT stops at the first bad day instead of reporting hundreds of failures from one
            // fault.
            ASSERT_EQ(DayOfHijri(HijriOfDay(date, adjust), adjust), date) << adjust;
            // Shows what the adjustment means: the shown Hijri date is the unadjusted date of the
            // day adjust days later.
            ASSERT_EQ(HijriOfDay(date, adjust), HijriFromJulianDay(day + adjust)) << adjust;
        }
}

// The zakah year counts in the shifted calendar: the start's Hijri date moves with the shift and
// the due date is its anniversary there, so near a long year's end the count changes too.
TEST(HijriAdjust, ShiftsTheZakahYear) {
    // Today is fixed for every row, so only the start and the adjustment vary.
    const struct {
        CivilDate start;
        int adjust;
        HijriDate startHijri;
        CivilDate due;
        HijriDate dueHijri;
        int64_t daysLeft;
    } cases[] = {
        {{2025, 12, 27}, 0, {1447, 7, 7}, {2026, 12, 17}, {1448, 7, 7}, 0},
        {{2025, 12, 27}, 1, {1447, 7, 8}, {2026, 12, 17}, {1448, 7, 8}, 0},
        {{2025, 12, 27}, -2, {1447, 7, 5}, {2026, 12, 17}, {1448, 7, 5}, 0},
        // 29 Dhu al-Hijjah 1445; 1448 has no 30th of that month.
        {{2024, 7, 6}, 0, {1445, 12, 29}, {2027, 6, 5}, {1448, 12, 29}, 170},
        {{2024, 7, 6}, 1, {1445, 12, 30}, {2027, 6, 4}, {1448, 12, 29}, 169},
        {{2024, 7, 6}, 2, {1446, 1, 1}, {2027, 6, 4}, {1449, 1, 1}, 169},
        {{2024, 7, 6}, -1, {1445, 12, 28}, {2027, 6, 5}, {1448, 12, 28}, 170},
        {{2024, 7, 7}, -1, {1445, 12, 29}, {2027, 6, 6}, {1448, 12, 29}, 171},
        {{2024, 7, 7}, -2, {1445, 12, 28}, {2027, 6, 6}, {1448, 12, 28}, 171},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IsoDate(c.start) + " " + std::to_string(c.adjust));
        // With adjust +1 the start reads 1445-12-30. Since 1448 has no 30th of month 12, the
        // anniversary falls back to the 29th, one civil day earlier, leaving 169 days. With adjust
        // +2 the start reads 1446-1-1, whose anniversary 1449-1-1 lands on that same civil day.
        const ZakahYear year = ZakahYearDue(c.start, CivilDate{2026, 12, 17}, c.adjust);
        EXPECT_EQ(year.startHijri, c.startHijri);
        EXPECT_EQ(year.due, c.due);
        EXPECT_EQ(year.dueHijri, c.dueHijri);
        EXPECT_EQ(year.daysLeft, c.daysLeft);
    }
}

// Typed for `set`: kept as a plain whole number, or refused. Stored: absent or empty is 0, a bad
// value fails naming it, as a bad stored nisab does.
TEST(HijriAdjust, TypedAndStoredValues) {
    // Each typed text is either normalised to its canonical stored form, with no plus sign and no
    // leading zero, or refused with one message naming the text.
    const struct {
        const char* text;
        const char* stored;  // nullptr: refused
    } typed[] = {{"0", "0"},       {"1", "1"},       {"+1", "1"},     {"-2", "-2"},
                 {"02", "2"},      {"-0", "0"},      {"3", nullptr},  {"-3", nullptr},
                 {"", nullptr},    {"1.0", nullptr}, {" 1", nullptr}, {"+", nullptr},
                 {"one", nullptr}, {"2000", nullptr}};
    for (const auto& c : typed) {
        SCOPED_TRACE(c.text);
        // A non-null stored value means the text is accepted and must normalise to exactly that
        // string.
        if (c.stored) {
            EXPECT_EQ(HijriAdjustText(c.text), c.stored);
        } else {
            try {
                HijriAdjustText(c.text);
                ADD_FAILURE() << "kept";
            } catch (const EConvertError& failure) {
                EXPECT_EQ(failure.Message(),
                          "'" + std::string(c.text) +
                              "' cannot be used as HijriAdjust: the Hijri adjustment must be a "
                              "whole number of days from -2 to 2");
            }
        }
    }
    StoreFolder store;
    // Each read rewrites the one store, so the calls below see only the values written just before
    // them.
    const auto read = [&](const StoreValues& values) {
        store.Write(values);
        return ReadHijriAdjust(store.file());
    };
    // Absent and empty both mean no adjustment, so an older store without the value still reads as
    // 0.
    EXPECT_EQ(read(StoreValues::Defaults()), 0);
    EXPECT_EQ(read(StoreValues::Defaults().Text("HijriAdjust", "")), 0);
    EXPECT_EQ(read(StoreValues::Defaults().Text("HijriAdjust", "-2")), -2);
    EXPECT_EQ(read(StoreValues::Defaults().Text("HijriAdjust", "1")), 1);
    // Stored values outside -2..2, non-numbers and fractions are refused with the "stored as"
    // wording, unlike the typed-text message above.
    for (const char* bad : {"5", "-3", "abc", "1.5"}) {
        try {
            read(StoreValues::Defaults().Text("HijriAdjust", bad));
            ADD_FAILURE() << bad << " was read";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.Message(), "'" + std::string(bad) +
                                             "' stored as HijriAdjust cannot be used: the Hijri "
                                             "adjustment must be a whole number of days from -2 "
                                             "to 2");
        }
    }
}

TEST(ZakahYear, TheStoredStart) {
    StoreFolder store;
    store.Write(StoreValues::Defaults());
    // No stored start means no zakah year has been set, which is not a failure.
    EXPECT_EQ(ReadHawlStart(store.file()), std::nullopt);
    store.Write(StoreValues::Defaults().Text("HawlStart", "2025-12-27"));
    EXPECT_EQ(ReadHawlStart(store.file()), (CivilDate{2025, 12, 27}));
    // A text of the right shape but an impossible day fails as not being a date of the form.
    store.Write(StoreValues::Defaults().Text("HawlStart", "2026-02-30"));
    try {
        ReadHawlStart(store.file());
        ADD_FAILURE() << "no failure";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.Message(),
                  "'2026-02-30' stored as HawlStart is not a date of the form YYYY-MM-DD");
    }
}

// The form is checked before the range: a five-digit year fails as not a date. Well-formed dates
// outside the range fail with the range rule quoted.
TEST(ZakahYear, AStoredStartOutsideTheRangeIsRefusedWithTheRange) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"0001-01-01",
         "'0001-01-01' stored as HawlStart cannot be used: dates must be between 1900-01-01 and "
         "2999-12-31"},
        {"1899-12-31",
         "'1899-12-31' stored as HawlStart cannot be used: dates must be between 1900-01-01 and "
         "2999-12-31"},
        {"3000-01-01",
         "'3000-01-01' stored as HawlStart cannot be used: dates must be between 1900-01-01 and "
         "2999-12-31"},
        {"9999-12-31",
         "'9999-12-31' stored as HawlStart cannot be used: dates must be between 1900-01-01 and "
         "2999-12-31"},
        {"10000-01-01", "'10000-01-01' stored as HawlStart is not a date of the form YYYY-MM-DD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StoreFolder store;
        store.Write(StoreValues::Defaults().Text("HawlStart", c.text));
        try {
            ReadHawlStart(store.file());
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.Message(), c.message);
        }
    }
    // Both ends of the range read back as their own dates.
    for (const char* text : {"1900-01-01", "2999-12-31"}) {
        StoreFolder store;
        store.Write(StoreValues::Defaults().Text("HawlStart", text));
        EXPECT_EQ(ReadHawlStart(store.file()), ParseIsoDate(text)) << text;
    }
}

// --- the gold price's age -----------------------------------------------------------------------

TEST(GoldPriceAge, ADateAheadOfTheClockOrOutsideTheRangeIsNotTrusted) {
    // Every row is measured against the same fixed noon, not the real clock.
    const int64_t now = *ParseUtcTimestamp("2026-12-17T12:00:00Z");
    const struct {
        const char* stored;
        bool known;
        bool future;
        bool stale;
        int64_t daysOld;
    } cases[] = {
        {"2026-12-17T12:00:00Z", true, false, false, 0},
        {"2026-12-16T11:59:59Z", true, false, true, 1},
        // Clocks a few minutes apart: up to five minutes ahead counts as now.
        {"2026-12-17T12:05:00Z", true, false, false, 0},
        {"2026-12-17T12:05:01Z", true, true, true, 0},
        {"2027-01-01T00:00:00Z", true, true, true, 0},
        {"2999-12-31T23:59:59Z", true, true, true, 0},
        // Outside the range of dates: unknown.
        {"9999-12-31T23:59:59Z", false, false, true, 0},
        {"3000-01-01T00:00:00Z", false, false, true, 0},
        {"1899-12-31T23:59:59Z", false, false, true, 0},
        {"0001-01-01T00:00:00Z", false, false, true, 0},
    };
    // A row sets known when changedAt is present, future when the stored time is more than 300
    // seconds ahead, and stale when it is a day or more old, in the future, or unknown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreFolder store;
        store.Write(StoreValues::Defaults().Text("GoldPriceDate", c.stored));
        // A timestamp 24 hours and one second old is 1 day old and stale. An exact match is 0 days
        // and fresh.
        const GoldPriceAge age = AgeOfGoldPrice(store.file(), now);
        EXPECT_EQ(age.changedAt.has_value(), c.known);
        EXPECT_EQ(age.future, c.future);
        EXPECT_EQ(age.stale, c.stale);
        EXPECT_EQ(age.daysOld, c.daysOld);
    }
}

}  // namespace
}  // namespace myrtavo
