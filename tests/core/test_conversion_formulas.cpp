/*
 * Checks two converters that write their figures as named texts into a Written collector. The lira
 * converter reads weights and prices from a store folder built from StoreValues. It writes five
 * weight texts and then two price texts. On a failure it keeps what it already wrote and lets the
 * exception pass on, which FailureOf turns into a class name and a message. The grade converter
 * needs no store: it either writes four texts and returns an empty optional, or returns an InfoBox
 * and writes nothing. Both converters follow the decimal separator of the format settings they are
 * given.
 */
#include "core/formulas/conversion_formulas.h"
#include "core/store/default_data.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/errors.h"
#include "core/store/settings_store.h"
#include "tests/support/failure.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {

using test::AmountCase;
using test::kComma;
using test::kPoint;
using test::StoreFolder;
using test::StoreValues;
using test::Texts;
using test::Written;

// --- the lira converter ---------------------------------------------------------------------

class LiraFigures : public ::testing::TestWithParam<AmountCase> {};

// Each row builds its own store, and the converter's texts, in the order written, must equal the
// expected list.
TEST_P(LiraFigures, WriteTheWeightsThenThePrices) {
    StoreFolder store(GetParam().store);
    Written written;
    ConvertLira(store.file(), GetParam().amount, kPoint, written.output());
    EXPECT_EQ(written.texts, GetParam().expected);
}

// The figures scale with the amount: 3 gives 21.648 grams (three times 7.216) and 1031.89 $ (three
// times 343.96, rounded). Edit7 runs at about 1250 times Edit1 and switches to exponent form when
// large. An amount of 0 writes zeros throughout.
INSTANTIATE_TEST_SUITE_P(
    Lira, LiraFigures,
    ::testing::Values(
        AmountCase{"One",
                   StoreValues::Defaults(),
                   "1",
                   {{"Edit3", "7.216"},
                    {"Edit2", "1.44"},
                    {"Edit4", "1.50"},
                    {"Edit5", "1.68"},
                    {"Edit6", "1.32"},
                    {"Edit1", "343.96 $"},
                    {"Edit7", "429,953"}}},
        AmountCase{"Three",
                   StoreValues::Defaults(),
                   "3",
                   {{"Edit3", "21.648"},
                    {"Edit2", "4.33"},
                    {"Edit4", "4.51"},
                    {"Edit5", "5.05"},
                    {"Edit6", "3.97"},
                    {"Edit1", "1031.89 $"},
                    {"Edit7", "1,289,860"}}},
        AmountCase{"Zero",
                   StoreValues::Defaults(),
                   "0",
                   {{"Edit3", "0"},
                    {"Edit2", "0.00"},
                    {"Edit4", "0.00"},
                    {"Edit5", "0.00"},
                    {"Edit6", "0.00"},
                    {"Edit1", "0.00 $"},
                    {"Edit7", "00"}}},
        // The lira's addition-free price: the stored addition plays no part.
        AmountCase{"AdditionIgnored",
                   StoreValues::Defaults().Text("addition", "junk"),
                   "1",
                   {{"Edit3", "7.216"},
                    {"Edit2", "1.44"},
                    {"Edit4", "1.50"},
                    {"Edit5", "1.68"},
                    {"Edit6", "1.32"},
                    {"Edit1", "343.96 $"},
                    {"Edit7", "429,953"}}},
        // The prices start from the grams as shown (15 digits: "1"), not from the grams
        // computed (1.000000000000000888...), which would give 22000000000000020.00.
        AmountCase{"PricesFromTheShownGrams",
                   StoreValues::Defaults()
                       .Text("weightoflira", "1.0000000000000009")
                       .Text("goldprice", "24e15"),
                   "1",
                   {{"Edit3", "1"},
                    {"Edit2", "0.20"},
                    {"Edit4", "0.21"},
                    {"Edit5", "0.23"},
                    {"Edit6", "0.18"},
                    {"Edit1", "22000000000000000.00 $"},
                    {"Edit7", "2.75E19"}}}),
    test::RowName());

// One failing run: the store and the amount, how many texts are written before the failure, and
// the exception class and message expected.
struct LiraFailureCase {
    const char* name;
    StoreValues store;
    const char* amount;
    std::size_t written;  // how many of the seven texts stand
    const char* className;
    const char* message;
};

class LiraFailures : public ::testing::TestWithParam<LiraFailureCase> {};

TEST_P(LiraFailures, KeepTheTextsWrittenAndPassTheFailureOn) {
    const LiraFailureCase& c = GetParam();
    StoreFolder store(c.store);
    Written written;
    // The call must throw. FailureOf catches the exception and yields its class name and message
    // for the comparison.
    EXPECT_EQ(
        test::FailureOf([&] { ConvertLira(store.file(), c.amount, kPoint, written.output()); }),
        (test::Failure{c.className, c.message}));
    // The weights every failing row has under the default lira and msqal weights. The texts
    // written before a failure are a prefix of these.
    const Texts weights = {{"Edit3", "7.216"},
                           {"Edit2", "1.44"},
                           {"Edit4", "1.50"},
                           {"Edit5", "1.68"},
                           {"Edit6", "1.32"}};
    // In these rows written is 0 when the failure comes while weighing and 5 when only the prices
    // fail, so the prices are computed after all five weights.
    EXPECT_EQ(written.texts, Texts(weights.begin(), weights.begin() + c.written));
}

// A zero msqal weight divides by zero when the amount is 1, but with an amount of 0 it gives 0/0
// and so EInvalidOp. 1e308 overflows once multiplied by the lira weight. A removed value is read
// as the empty text.
INSTANTIATE_TEST_SUITE_P(
    Lira, LiraFailures,
    ::testing::Values(
        LiraFailureCase{"AmountJunk", StoreValues::Defaults(), "abc", 0, "EConvertError",
                        "'abc' is not a valid floating point value"},
        LiraFailureCase{"AmountBeyondDoubleOnceWeighed", StoreValues::Defaults(), "1e308", 0,
                        "EOverflow", "Floating point overflow"},
        LiraFailureCase{"LiraWeightWrongType",
                        StoreValues::Defaults().Data("weightoflira", "dword:00000007"), "1", 0,
                        "ERegistryException", "Invalid data type for 'weightoflira'"},
        LiraFailureCase{"MsqalWeightMissing", StoreValues::Defaults().Remove("wofmsqal"), "1", 0,
                        "EConvertError", "'' is not a valid floating point value"},
        LiraFailureCase{"MsqalWeightZero", StoreValues::Defaults().Text("wofmsqal", "0"), "1", 0,
                        "EZeroDivide", "Floating point division by zero"},
        LiraFailureCase{"MsqalWeightZeroAndNoLira", StoreValues::Defaults().Text("wofmsqal", "0"),
                        "0", 0, "EInvalidOp", "Invalid floating point operation"},
        LiraFailureCase{"GoldPriceMissing", StoreValues::Defaults().Remove("goldprice"), "1", 5,
                        "EConvertError", "'' is not a valid floating point value"},
        LiraFailureCase{"DollarPriceJunk", StoreValues::Defaults().Text("dolarprice", "abc"), "1",
                        5, "EConvertError", "'abc' is not a valid floating point value"}),
    test::RowName());

// The store starts empty and SaveDefaultData fills it, failing the test on any message it reports.
// With the comma settings the decimals use commas and Edit7 groups thousands with a point.
TEST(LiraCommaLocale, DefaultsWrittenWithTheCommaGiveCommaFigures) {
    StoreFolder store;
    SaveDefaultData(store.file(), [](const Message& m) { ADD_FAILURE() << m.English(); });
    Written written;
    ConvertLira(store.file(), "1", kComma, written.output());
    EXPECT_EQ(written.texts, (Texts{{"Edit3", "7,216"},
                                    {"Edit2", "1,44"},
                                    {"Edit4", "1,50"},
                                    {"Edit5", "1,68"},
                                    {"Edit6", "1,32"},
                                    {"Edit1", "343,96 $"},
                                    {"Edit7", "429.953"}}));
}

// --- the grade converter ----------------------------------------------------------------------

struct GradeCase {
    const char* name;
    const char* amount;
    // Passed to GradeAt: 0 to 3 select grades 24, 21, 18 and 9, while -1 and 4 select nothing.
    int index;
    Texts expected;
};

class GradeFigures : public ::testing::TestWithParam<GradeCase> {};

// Success is an empty optional, and an index that selects nothing still returns empty while
// writing no texts.
TEST_P(GradeFigures, WriteTheFourGradesOrNothing) {
    Written written;
    EXPECT_EQ(ConvertGrade(GetParam().amount, GradeAt(GetParam().index), kPoint, written.output()),
              std::nullopt);
    EXPECT_EQ(written.texts, GetParam().expected);
}

// Edit2 to Edit5 hold grades 24, 21, 18 and 9 in that order.
Texts Grades(const char* g24, const char* g21, const char* g18, const char* g9) {
    return {{"Edit2", g24}, {"Edit3", g21}, {"Edit4", g18}, {"Edit5", g9}};
}

// Target grade g from source grade s gets amount × (24 − g + s) / 24. For example, 24 from grade 9
// gives 24 × 12 / 24 = 12 at grade 21, and 1 from grade 24 gives 39 / 24 = 1.625 at grade 9. "-0"
// is written as plain zeros.
INSTANTIATE_TEST_SUITE_P(
    Grade, GradeFigures,
    ::testing::Values(GradeCase{"From24", "24", 0, Grades("24", "27", "30", "39")},
                      GradeCase{"From9", "24", 3, Grades("9", "12", "15", "24")},
                      GradeCase{"From21", "10", 1, Grades("8.75", "10", "11.25", "15")},
                      GradeCase{"From18", "10", 2, Grades("7.5", "8.75", "10", "13.75")},
                      // One twenty-fourth per grade, not the ratio of the grades.
                      GradeCase{"OneOf24", "1", 0, Grades("1", "1.125", "1.25", "1.625")},
                      GradeCase{"NegativeZero", "-0", 1, Grades("0", "0", "0", "0")},
                      GradeCase{"NothingSelected", "24", -1, {}},
                      GradeCase{"NoSuchItem", "24", 4, {}}),
    test::RowName());

// A bad amount gives the box for every index, -1 included, so the amount is checked before the
// selection. "1,5" fails because the point is the decimal separator, "1e400" because it does not
// fit a double, and any negative below zero fails as well.
TEST(GradeConverter, AnAmountThatIsNotANumberOrNegativeGivesTheBoxAndWritesNothing) {
    const InfoBox box{Message("Invalid Number"), Message("Please enter a valid number.")};
    for (const char* amount : {"abc", "", "1,5", "1e400", "-8", "-0.001"})
        for (int index : {-1, 0, 3}) {
            Written written;
            EXPECT_EQ(ConvertGrade(amount, GradeAt(index), kPoint, written.output()), box)
                << "'" << amount << "' " << index;
            EXPECT_EQ(written.texts, Texts{});
        }
}

// With the comma settings, "2,5" is read as 2.5, and grade 21 from grade 24 gives 2.5 × 27 / 24 =
// 2.8125, written as "2,8125".
TEST(GradeConverter, FollowsTheDecimalSeparator) {
    Written written;
    EXPECT_EQ(ConvertGrade("2,5", Grade::Grade24, kComma, written.output()), std::nullopt);
    EXPECT_EQ(written.texts, Grades("2,5", "2,8125", "3,125", "4,0625"));
}

}  // namespace
}  // namespace myrtavo
