/*
 * Checks buying and selling gold from stored prices: each TradeCase writes a store file from
 * StoreValues, and Check runs BuyGold or SellGold on it with the case's amount, drop-down index
 * and unit, then compares the returned info box and the rows written through Output. Figures rows
 * give the written texts, while failure rows expect kInvalidAmount, and no buy failure writes
 * anything. A missing currency, grade or unit writes nothing and shows no box. Two plain tests
 * cover a store file that does not parse and the comma locale.
 */
#include "core/formulas/trade_formulas.h"
#include "core/store/default_data.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/store/settings_store.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {

using test::kComma;
using test::kPoint;
using test::StoreFolder;
using test::StoreValues;
using test::Texts;
using test::Written;

// The one box every failure row expects, whatever went wrong.
const InfoBox kInvalidAmount{Message("Invalid Amount"), Message("Please Enter a valid Number .")};

struct TradeCase {
    const char* name;
    StoreValues store;
    const char* amount;
    int index;  // the drop-down's index: currency for buying, grade for selling
    Unit unit;
    // Name-and-text pairs in the order they were written; empty when nothing may be written.
    Texts expected;
    // nullopt means the calculation must show no box.
    std::optional<InfoBox> box = std::nullopt;
};

// Runs the buy (or sell) sequence with the drop-down's index turned into its selection.
template <typename Calculation>
void Check(Calculation calculation, const TradeCase& c, const TFormatSettings& settings) {
    // A fresh store folder for each case, written from the case's values.
    StoreFolder store(c.store);
    Written written;
    EXPECT_EQ(calculation(store.file(), c.amount, c.index, c.unit, settings, written.output()),
              c.box);
    EXPECT_EQ(written.texts, c.expected);
}

std::optional<InfoBox> Buying(const StoreLocation& location, const std::string& amount, int index,
                              Unit unit, const TFormatSettings& settings, const Output& out) {
    // The index goes through CurrencyAt; with -1 nothing is written and no box is shown, as the
    // NoCurrency row expects.
    return BuyGold(location, amount, CurrencyAt(index), unit, settings, out);
}

std::optional<InfoBox> Selling(const StoreLocation& location, const std::string& amount, int index,
                               Unit unit, const TFormatSettings& settings, const Output& out) {
    return SellGold(location, amount, GradeAt(index), unit, settings, out);
}

// Edit2, Edit3 and Edit4 receive grades 24, 21 and 18, in that order.
Texts Bought(const char* g24, const char* g21, const char* g18) {
    return {{"Edit2", g24}, {"Edit3", g21}, {"Edit4", g18}};
}

Texts Sold(const char* dollars, const char* dinars) {
    return {{"dollar_edit", dollars}, {"dinar_edit", dinars}};
}

// --- buying -------------------------------------------------------------------------------------

class Buy : public ::testing::TestWithParam<TradeCase> {};

TEST_P(Buy, WritesTheGoldTheSumBuysOrShowsTheBox) {
    Check(&Buying, GetParam(), kPoint);
}

// The currency drop-down's order: dollars first, dinars second.
constexpr int kUSDollar = 0;
constexpr int kDinar = 1;

INSTANTIATE_TEST_SUITE_P(
    Figures, Buy,
    ::testing::Values(
        TradeCase{"DollarsInMsqal", StoreValues::Defaults(), "1000", kUSDollar, Unit::Msqal,
                  Bought("3.85", "4.40", "5.13")},
        TradeCase{"DollarsInGrams", StoreValues::Defaults(), "1000", kUSDollar, Unit::Gram,
                  Bought("19.23", "21.98", "25.64")},
        TradeCase{"NegativeSum",
                  StoreValues::Defaults(),
                  "-1000",
                  kUSDollar,
                  Unit::Msqal,
                  {},
                  kInvalidAmount},
        // Grade 24 in dinars divides by the stored dollar price like grades 21 and 18.
        TradeCase{"DinarsInMsqal", StoreValues::Defaults(), "1000000", kDinar, Unit::Msqal,
                  Bought("3.08", "3.52", "4.10")},
        TradeCase{"DinarsInGrams", StoreValues::Defaults(), "1000000", kDinar, Unit::Gram,
                  Bought("15.38", "17.58", "20.51")},
        TradeCase{"DinarsAtAnotherRate", StoreValues::Defaults().Text("dolarprice", "1500"),
                  "1000000", kDinar, Unit::Gram, Bought("12.82", "14.65", "17.09")},
        TradeCase{"DinarsAtAnotherMsqalWeight", StoreValues::Defaults().Text("wofmsqal", "4"),
                  "1000000", kDinar, Unit::Msqal, Bought("3.85", "4.40", "5.13")},
        // Buying reads no addition, no lira weight and no grade.
        TradeCase{
            "BarePrice",
            StoreValues::Defaults().Text("addition", "x").Remove("weightoflira").Remove("Grade"),
            "1000", kUSDollar, Unit::Gram, Bought("19.23", "21.98", "25.64")},
        TradeCase{"NoCurrency", StoreValues::Defaults(), "1000", -1, Unit::Msqal, {}},
        TradeCase{"NoUnit", StoreValues::Defaults(), "1000", kUSDollar, Unit::None, {}},
        TradeCase{"MsqalWeightZeroInGrams", StoreValues::Defaults().Text("wofmsqal", "0"), "1000",
                  kUSDollar, Unit::Gram, Bought("19.23", "21.98", "25.64")},
        TradeCase{"DollarPriceJunkInDollars", StoreValues::Defaults().Text("dolarprice", "abc"),
                  "1000", kUSDollar, Unit::Msqal, Bought("3.85", "4.40", "5.13")}),
    test::RowName());

// A zero gold price is refused even for a sum of 0, a dollar price of 0 or junk fails only when
// the currency is dinars, and a gold price stored as a dword rather than text also gives the box.
INSTANTIATE_TEST_SUITE_P(
    Failures, Buy,
    ::testing::Values(
        TradeCase{"AmountJunk",
                  StoreValues::Defaults(),
                  "abc",
                  kUSDollar,
                  Unit::Msqal,
                  {},
                  kInvalidAmount},
        TradeCase{
            "AmountEmpty", StoreValues::Defaults(), "", kDinar, Unit::Gram, {}, kInvalidAmount},
        TradeCase{"AmountJunkNothingSelected",
                  StoreValues::Defaults(),
                  "abc",
                  -1,
                  Unit::None,
                  {},
                  kInvalidAmount},
        TradeCase{"AmountBeyondDouble",
                  StoreValues::Defaults(),
                  "1e400",
                  kUSDollar,
                  Unit::Gram,
                  {},
                  kInvalidAmount},
        TradeCase{"GoldPriceZero",
                  StoreValues::Defaults().Text("goldprice", "0"),
                  "1000",
                  kUSDollar,
                  Unit::Gram,
                  {},
                  kInvalidAmount},
        TradeCase{"GoldPriceZeroAndNoSum",
                  StoreValues::Defaults().Text("goldprice", "0"),
                  "0",
                  kUSDollar,
                  Unit::Gram,
                  {},
                  kInvalidAmount},
        TradeCase{"MsqalWeightZero",
                  StoreValues::Defaults().Text("wofmsqal", "0"),
                  "1000",
                  kUSDollar,
                  Unit::Msqal,
                  {},
                  kInvalidAmount},
        // The first dinar row reads the dollar price, so nothing is written.
        TradeCase{"DollarPriceJunkInDinars",
                  StoreValues::Defaults().Text("dolarprice", "abc"),
                  "1000000",
                  kDinar,
                  Unit::Msqal,
                  {},
                  kInvalidAmount},
        TradeCase{"DollarPriceZeroInDinars",
                  StoreValues::Defaults().Text("dolarprice", "0"),
                  "1000000",
                  kDinar,
                  Unit::Gram,
                  {},
                  kInvalidAmount},
        TradeCase{"GoldPriceWrongType",
                  StoreValues::Defaults().Data("goldprice", "dword:00000034"),
                  "1000",
                  kUSDollar,
                  Unit::Gram,
                  {},
                  kInvalidAmount}),
    test::RowName());

// A store file that does not parse gives the same box, writes nothing and leaves the file's bytes
// untouched.
TEST(BuyDamagedStore, OpeningTheKeyFailsUnderTheInnerProtection) {
    StoreFolder store;
    store.WriteRaw("not a registry file\n");
    Written written;
    EXPECT_EQ(
        BuyGold(store.file(), "1000", Currency::Dollar, Unit::Msqal, kPoint, written.output()),
        kInvalidAmount);
    EXPECT_EQ(written.texts, Texts{});
    EXPECT_EQ(store.Read(), "not a registry file\n");
}

// --- selling ------------------------------------------------------------------------------------

class Sell : public ::testing::TestWithParam<TradeCase> {};

TEST_P(Sell, WritesWhatTheGoldSellsForOrShowsTheBox) {
    Check(&Selling, GetParam(), kPoint);
}

// 2 msqal of grade 24 is 2 x 5 x 52 = 520 dollars, and 520 x 1250 = 650,000 dinars; other grades
// take grade/24 of that, so grade 21 gives 520 x 21/24 = 455. Dollars show at least two digits
// before the point, so 0.1 gram shows as "05.20". Grams read no msqal weight: 2 x 52 = 104.00 even
// with junk stored.
INSTANTIATE_TEST_SUITE_P(
    Figures, Sell,
    ::testing::Values(
        TradeCase{"Grade24Msqal", StoreValues::Defaults(), "2", 0, Unit::Msqal,
                  Sold("520.00", "650,000")},
        TradeCase{"Grade21Msqal", StoreValues::Defaults(), "2", 1, Unit::Msqal,
                  Sold("455.00", "568,750")},
        TradeCase{"Grade9Msqal", StoreValues::Defaults(), "2", 3, Unit::Msqal,
                  Sold("195.00", "243,750")},
        // Both prices count the stored grams per msqal.
        TradeCase{"StoredMsqalWeight", StoreValues::Defaults().Text("wofmsqal", "4.25"), "2", 0,
                  Unit::Msqal, Sold("442.00", "552,500")},
        TradeCase{"Grade24Grams", StoreValues::Defaults(), "0.1", 0, Unit::Gram,
                  Sold("05.20", "6,500")},
        TradeCase{"Grade18Grams", StoreValues::Defaults(), "3", 2, Unit::Gram,
                  Sold("117.00", "146,250")},
        TradeCase{"Nothing", StoreValues::Defaults(), "0", 0, Unit::Msqal, Sold("00.00", "00")},
        TradeCase{"GoldPriceZero", StoreValues::Defaults().Text("goldprice", "0"), "2", 0,
                  Unit::Msqal, Sold("00.00", "00")},
        TradeCase{"MsqalWeightZero", StoreValues::Defaults().Text("wofmsqal", "0"), "2", 0,
                  Unit::Msqal, Sold("00.00", "00")},
        TradeCase{"MsqalWeightJunkInGrams", StoreValues::Defaults().Text("wofmsqal", "x"), "2", 0,
                  Unit::Gram, Sold("104.00", "130,000")},
        TradeCase{"NoGrade", StoreValues::Defaults(), "2", -1, Unit::Msqal, {}},
        TradeCase{"NoSuchGrade", StoreValues::Defaults(), "2", 4, Unit::Msqal, {}},
        TradeCase{"NoUnit", StoreValues::Defaults(), "2", 0, Unit::None, {}}),
    test::RowName());

// Unlike buying, a zero price or weight gives zeros here rather than the box; with a junk dollar
// price the dollar figure is already written when the box comes, and 1e4930 x 1e300 lies beyond
// the extended range.
INSTANTIATE_TEST_SUITE_P(
    Failures, Sell,
    ::testing::Values(
        TradeCase{"AmountJunk", StoreValues::Defaults(), "abc", 0, Unit::Msqal, {}, kInvalidAmount},
        TradeCase{"AmountEmptyNothingSelected",
                  StoreValues::Defaults(),
                  "",
                  -1,
                  Unit::None,
                  {},
                  kInvalidAmount},
        TradeCase{"DollarPriceJunk",
                  StoreValues::Defaults().Text("dolarprice", "abc"),
                  "2",
                  0,
                  Unit::Msqal,
                  {{"dollar_edit", "520.00"}},
                  kInvalidAmount},
        TradeCase{"MsqalWeightJunk",
                  StoreValues::Defaults().Text("wofmsqal", "x"),
                  "2",
                  0,
                  Unit::Msqal,
                  {},
                  kInvalidAmount},
        TradeCase{"PriceBeyondExtended",
                  StoreValues::Defaults().Text("goldprice", "1e4930"),
                  "1e300",
                  0,
                  Unit::Gram,
                  {},
                  kInvalidAmount}),
    test::RowName());

TEST(SellCommaLocale, FollowsTheSeparators) {
    StoreFolder store;
    // Any message reported while saving the defaults fails the test.
    SaveDefaultData(store.file(), [](const Message& m) { ADD_FAILURE() << m.English(); });
    Written written;
    // Under the comma locale "2,5" reads as 2.5 msqal: 2.5 x 260 = 650 dollars, shown as "650,00",
    // and 812,500 dinars, shown grouped with a point as "812.500".
    EXPECT_EQ(SellGold(store.file(), "2,5", Grade::Grade24, Unit::Msqal, kComma, written.output()),
              std::nullopt);
    EXPECT_EQ(written.texts, Sold("650,00", "812.500"));
}

}  // namespace
}  // namespace myrtavo
