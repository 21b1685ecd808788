/*
 * Tests the gold price panel, the zakah figures and the main window's start, each run against a
 * settings store built fresh for the case and judged by the exact texts written and the failure
 * raised. RunPanel and RunZakah wrap each call so that a case gets back both the ordered (label,
 * text) pairs and any failure. Panel cases show that a failure leaves nothing written, while zakah
 * cases show that texts written before a failure stay. The comma cases read the same stored point
 * texts under comma settings. Start records notices and messages, so first-start seeding,
 * reseeding and a damaged store are each checked, together with the store's contents afterwards.
 */
#include "core/formulas/price_formulas.h"
#include "core/store/default_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "core/errors.h"
#include "core/store/settings_store.h"
#include "tests/support/failure.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {

using test::AmountCase;
using test::Failure;
using test::FailureOf;
using test::kComma;
using test::kPoint;
using test::StoreFolder;
using test::StoreValues;
using test::Texts;
using test::Written;

// With no failure pointer the call must succeed. With one, the failure (or nullopt) is handed back
// for the case to compare. The texts are returned either way, so a case can also check what was
// written before a failure.
Texts RunPanel(const StoreFolder& store, const TFormatSettings& settings,
               std::optional<Failure>* failure = nullptr) {
    // Collects each label and its text in the order the formula writes them, which is the order
    // the expected lists are compared in.
    Written written;
    auto caught = FailureOf([&] { PricePanel(store.file(), settings, written.output()); });
    if (failure)
        *failure = caught;
    else
        EXPECT_EQ(caught, std::nullopt);
    return written.texts;
}

// Same contract as RunPanel. The amount is passed as the typed text, so parsing, blanks, signs and
// separators are part of what is tested.
Texts RunZakah(const StoreFolder& store, const std::string& amount, const TFormatSettings& settings,
               std::optional<Failure>* failure = nullptr) {
    Written written;
    auto caught = FailureOf([&] { Zakah(store.file(), amount, settings, written.output()); });
    if (failure)
        *failure = caught;
    else
        EXPECT_EQ(caught, std::nullopt);
    return written.texts;
}

// Panel expected under the default store with point settings. The first-start tests reuse it,
// because seeding an empty store must give exactly these figures.
const Texts kDefaultPanel = {{"Label4", "344.43 $"},  {"Label5", "260.35 $"},
                             {"Label10", "227.81 $"}, {"Label11", "195.26 $"},
                             {"Label20", "430532"},   {"Label8", "7.216 g"}};

// --- the three panels ---------------------------------------------------------------------

struct PanelCase {
    // Row label for the case; store holds the values the folder is written with; expected holds
    // every text, in writing order.
    const char* name;
    StoreValues store;
    Texts expected;
};

class PanelFigures : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelFigures, WritesItsTextsInOrder) {
    // The folder is built from this row's values only, so no case depends on another's store.
    StoreFolder store(GetParam().store);
    EXPECT_EQ(RunPanel(store, kPoint), GetParam().expected);
}

// Each row changes one stored value from the defaults. In GradeAndWeightText, dword 00000012 is
// 18, as the zakah's Grade18 row uses it, yet no panel figure moves; a lira weight stored as
// 7.2160 is echoed with its trailing zero.
INSTANTIATE_TEST_SUITE_P(
    Panel, PanelFigures,
    ::testing::Values(
        PanelCase{"Defaults", StoreValues::Defaults(), kDefaultPanel},
        // Grams per msqal follows the store: in the addition per gram and in every msqal price.
        PanelCase{"StoredMsqalWeight",
                  StoreValues::Defaults().Text("wofmsqal", "4.25"),
                  {{"Label4", "344.51 $"},
                   {"Label5", "221.35 $"},
                   {"Label10", "193.68 $"},
                   {"Label11", "166.01 $"},
                   {"Label20", "430634"},
                   {"Label8", "7.216 g"}}},
        // The grade is the zakah's alone; the lira weight is shown as stored.
        PanelCase{
            "GradeAndWeightText",
            StoreValues::Defaults().Data("Grade", "dword:00000012").Text("weightoflira", "7.2160"),
            {{"Label4", "344.43 $"},
             {"Label5", "260.35 $"},
             {"Label10", "227.81 $"},
             {"Label11", "195.26 $"},
             {"Label20", "430532"},
             {"Label8", "7.2160 g"}}},
        PanelCase{"NoAddition",
                  StoreValues::Defaults().Text("addition", "0"),
                  {{"Label4", "343.96 $"},
                   {"Label5", "260.00 $"},
                   {"Label10", "227.50 $"},
                   {"Label11", "195.00 $"},
                   {"Label20", "429953"},
                   {"Label8", "7.216 g"}}}),
    test::RowName());

// For a panel failure there is no texts field, because a failing panel must write nothing at all.
struct PanelFailureCase {
    const char* name;
    StoreValues store;
    Failure failure;
};

// The msqal price on its own gives the panel's figures for the same values.
TEST(MsqalPrice, GivesThePanelsFiguresForEachGrade) {
    // Inputs of one MsqalPrice call, with the text that "00.00" formatting must give.
    struct Case {
        Extended goldprice, addition, wofmsqal;
        int grade;
        const char* shown;
    };
    // At grade 24 the expected figure equals goldprice × wofmsqal + addition: 52 × 5 + 0.35 =
    // 260.35, and 52 × 4.25 + 0.35 = 221.35. The grade 21 and 18 rows are 21/24 and 18/24 of that,
    // rounded to cents: 227.81, 195.26, 193.68, 166.01, and 260 × 21/24 = 227.50 with no addition.
    for (const Case& c : {Case{52, 0.35L, 5, 24, "260.35"}, Case{52, 0.35L, 5, 21, "227.81"},
                          Case{52, 0.35L, 5, 18, "195.26"}, Case{52, 0.35L, 4.25L, 24, "221.35"},
                          Case{52, 0.35L, 4.25L, 21, "193.68"},
                          Case{52, 0.35L, 4.25L, 18, "166.01"}, Case{52, 0, 5, 21, "227.50"}}) {
        // The stream message names the grade and weight, so a failing loop iteration can be told
        // apart from the others.
        EXPECT_EQ(
            FormatFloat("00.00", MsqalPrice(c.goldprice, c.addition, c.wofmsqal, c.grade), kPoint),
            c.shown)
            << c.grade << " at " << static_cast<double>(c.wofmsqal);
    }
    // Grade 9 is refused with invalid_argument rather than being scaled like 24, 21 and 18.
    EXPECT_THROW(MsqalPrice(52, 0.35L, 5, 9), std::invalid_argument);
}

class PanelFailures : public ::testing::TestWithParam<PanelFailureCase> {};

// Every text of a panel comes after its last conversion: a failure anywhere writes nothing.
TEST_P(PanelFailures, WriteNothingAndPassTheFailureOn) {
    StoreFolder store(GetParam().store);
    std::optional<Failure> failure;
    // An empty Texts proves that no label changed, even when the failure comes after several
    // values were read.
    EXPECT_EQ(RunPanel(store, kPoint, &failure), Texts{});
    EXPECT_EQ(failure, GetParam().failure);
}

// Raised when a number is read from an empty text. A missing value reads as empty, as the
// DollarPriceMissing and TextsMissing rows show.
const Failure kEmptyText{"EConvertError", "'' is not a valid floating point value"};

// MsqalWeightZero raises EZeroDivide, but with the addition also 0 it raises EInvalidOp: a zero
// weight alone divides a nonzero value by zero, while both zero divide zero by zero.
// LiraWeightWrongType stores a dword where text is read. 1e400 cannot be held in a double, so it
// overflows.
INSTANTIATE_TEST_SUITE_P(
    Panel, PanelFailures,
    ::testing::Values(
        PanelFailureCase{"AdditionJunk",
                         StoreValues::Defaults().Text("addition", "x"),
                         {"EConvertError", "'x' is not a valid floating point value"}},
        PanelFailureCase{"MsqalWeightZero",
                         StoreValues::Defaults().Text("wofmsqal", "0"),
                         {"EZeroDivide", "Floating point division by zero"}},
        PanelFailureCase{"ZeroOverZero",
                         StoreValues::Defaults().Text("wofmsqal", "0").Text("addition", "0"),
                         {"EInvalidOp", "Invalid floating point operation"}},
        PanelFailureCase{"LiraWeightWrongType",
                         StoreValues::Defaults().Data("weightoflira", "dword:00000007"),
                         {"ERegistryException", "Invalid data type for 'weightoflira'"}},
        // Read late, after the lira price: still nothing is written.
        PanelFailureCase{"DollarPriceMissing", StoreValues::Defaults().Remove("dolarprice"),
                         kEmptyText},
        PanelFailureCase{"GoldPriceBeyondDouble",
                         StoreValues::Defaults().Text("goldprice", "1e400"),
                         {"EOverflow", "Floating point overflow"}},
        PanelFailureCase{"TextsMissing", StoreValues().Data("Grade", "dword:00000015"),
                         kEmptyText}),
    test::RowName());

// --- the zakah ----------------------------------------------------------------------------

class ZakahFigures : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ZakahFigures, WriteTheZakahItsValuesAndItsWeight) {
    // Run under point settings. The expected lists include the zero-padded dollar value and the
    // comma-grouped dinar figure.
    StoreFolder store(GetParam().store);
    EXPECT_EQ(RunZakah(store, GetParam().amount, kPoint), GetParam().expected);
}

// With amount 100 the expected figures hang together: Edit2 is 2.5% of the amount; Label16 is that
// 2.5 times the msqal weight (12.5 at 5, 10.625 at 4.25); Label2 is 2.5 × the msqal price at the
// grade (2.5 × 227.81 ≈ 569.52). Label15 is about Label2 × 1250. Surrounding spaces are accepted,
// and "-0" shows like 0.
INSTANTIATE_TEST_SUITE_P(
    Zakah, ZakahFigures,
    ::testing::Values(
        AmountCase{"Hundred",
                   StoreValues::Defaults(),
                   "100",
                   {{"Edit2", "2.5"},
                    {"Label2", "569.52 $"},
                    {"Label15", "711,895"},
                    {"Label16", "12.5"}}},
        AmountCase{"One",
                   StoreValues::Defaults(),
                   "1",
                   {{"Edit2", "0.025"},
                    {"Label2", "05.70 $"},
                    {"Label15", "7,119"},
                    {"Label16", "0.125"}}},
        AmountCase{"Zero",
                   StoreValues::Defaults(),
                   "0",
                   {{"Edit2", "0"}, {"Label2", "00.00 $"}, {"Label15", "00"}, {"Label16", "0"}}},
        AmountCase{"BlanksAroundTheAmount",
                   StoreValues::Defaults(),
                   "  100 ",
                   {{"Edit2", "2.5"},
                    {"Label2", "569.52 $"},
                    {"Label15", "711,895"},
                    {"Label16", "12.5"}}},
        AmountCase{"NegativeZero",
                   StoreValues::Defaults(),
                   "-0",
                   {{"Edit2", "0"}, {"Label2", "00.00 $"}, {"Label15", "00"}, {"Label16", "0"}}},
        // The stored msqal weight counts in the addition per gram, the value and the grams.
        AmountCase{"StoredMsqalWeight",
                   StoreValues::Defaults().Text("wofmsqal", "4.25"),
                   "100",
                   {{"Edit2", "2.5"},
                    {"Label2", "484.20 $"},
                    {"Label15", "605,254"},
                    {"Label16", "10.625"}}},
        AmountCase{"Grade18",
                   StoreValues::Defaults().Data("Grade", "dword:00000012"),
                   "100",
                   {{"Edit2", "2.5"},
                    {"Label2", "488.16 $"},
                    {"Label15", "610,195"},
                    {"Label16", "12.5"}}}),
    test::RowName());

// Unlike the panel, the zakah writes as it goes, so a failing case also states which texts must
// stand.
struct ZakahFailureCase {
    const char* name;
    StoreValues store;
    const char* amount;
    Texts written;  // what stands when the failure ends the sequence
    Failure failure;
};

class ZakahFailures : public ::testing::TestWithParam<ZakahFailureCase> {};

// Both the surviving texts and the failure are compared, so a case proves where in the sequence
// the failure stops the writing.
TEST_P(ZakahFailures, KeepWhatWasWrittenAndPassTheFailureOn) {
    StoreFolder store(GetParam().store);
    std::optional<Failure> failure;
    EXPECT_EQ(RunZakah(store, GetParam().amount, kPoint, &failure), GetParam().written);
    EXPECT_EQ(failure, GetParam().failure);
}

// Edit2 depends only on the amount and is written before the store is read, so every store failure
// leaves exactly this.
const Texts kEdit2Only = {{"Edit2", "2.5"}};

// The amount rows fail before anything is written. A tab before the amount is refused, although
// spaces were accepted above. GradeAsText stores text where the grade is read as an integer. In
// ValueBeyondDouble, 1e308 × 0.025 still fits in Edit2, but a later value overflows.
// DollarPriceMissing gets as far as Label2, because only Label15 needs the dollar price.
INSTANTIATE_TEST_SUITE_P(
    Zakah, ZakahFailures,
    ::testing::Values(
        ZakahFailureCase{"AmountJunk",
                         StoreValues::Defaults(),
                         "abc",
                         {},
                         {"EConvertError", "'abc' is not a valid floating point value"}},
        ZakahFailureCase{"AmountEmpty", StoreValues::Defaults(), "", {}, kEmptyText},
        ZakahFailureCase{"AmountAfterTab",
                         StoreValues::Defaults(),
                         "\t100",
                         {},
                         {"EConvertError", "'\t100' is not a valid floating point value"}},
        ZakahFailureCase{"AmountBeyondDouble",
                         StoreValues::Defaults(),
                         "1e400",
                         {},
                         {"EOverflow", "Floating point overflow"}},
        ZakahFailureCase{"AdditionJunk",
                         StoreValues::Defaults().Text("addition", "x"),
                         "100",
                         kEdit2Only,
                         {"EConvertError", "'x' is not a valid floating point value"}},
        ZakahFailureCase{"MsqalWeightZero",
                         StoreValues::Defaults().Text("wofmsqal", "0"),
                         "100",
                         kEdit2Only,
                         {"EZeroDivide", "Floating point division by zero"}},
        ZakahFailureCase{"MsqalWeightMissing", StoreValues::Defaults().Remove("wofmsqal"), "100",
                         kEdit2Only, kEmptyText},
        ZakahFailureCase{"GoldPriceWrongType",
                         StoreValues::Defaults().Data("goldprice", "dword:00000034"),
                         "100",
                         kEdit2Only,
                         {"ERegistryException", "Invalid data type for 'goldprice'"}},
        ZakahFailureCase{"GradeMissing",
                         StoreValues::Defaults().Remove("Grade"),
                         "100",
                         kEdit2Only,
                         {"ERegistryException", "Failed to get data for 'Grade'"}},
        ZakahFailureCase{"GradeAsText",
                         StoreValues::Defaults().Text("Grade", "21"),
                         "100",
                         kEdit2Only,
                         {"ERegistryException", "Failed to get data for 'Grade'"}},
        ZakahFailureCase{"ValueBeyondDouble",
                         StoreValues::Defaults(),
                         "1e308",
                         {{"Edit2", "2.5E306"}},
                         {"EOverflow", "Floating point overflow"}},
        ZakahFailureCase{"DollarPriceMissing",
                         StoreValues::Defaults().Remove("dolarprice"),
                         "100",
                         {{"Edit2", "2.5"}, {"Label2", "569.52 $"}},
                         kEmptyText}),
    test::RowName());

// --- regional separators --------------------------------------------------------------------

TEST(CommaLocale, DefaultsWrittenWithTheCommaGiveCommaFigures) {
    // An empty folder, so SaveDefaultData writes the whole default set itself.
    StoreFolder store;
    std::vector<std::string> messages;
    // Each message it reports is kept in its English form. None are expected, so any message fails
    // the test with its text shown.
    SaveDefaultData(store.file(), [&](const Message& m) { messages.push_back(m.English()); });
    ASSERT_EQ(messages, std::vector<std::string>{});

    // The same defaults as the point run, with only the decimal separator changed in every figure.
    EXPECT_EQ(RunPanel(store, kComma), (Texts{{"Label4", "344,43 $"},
                                              {"Label5", "260,35 $"},
                                              {"Label10", "227,81 $"},
                                              {"Label11", "195,26 $"},
                                              {"Label20", "430532"},
                                              {"Label8", "7,216 g"}}));
    EXPECT_EQ(RunZakah(store, "100", kComma), (Texts{{"Edit2", "2,5"},
                                                     {"Label2", "569,52 $"},
                                                     {"Label15", "711.895"},
                                                     {"Label16", "12,5"}}));
    // "0,4" is read with the comma: 0.4 × 2.5% gives 0,01 and 0.4 × 12.5 gives 0,05. The dinar
    // figure is grouped with the point.
    EXPECT_EQ(
        RunZakah(store, "0,4", kComma),
        (Texts{
            {"Edit2", "0,01"}, {"Label2", "02,28 $"}, {"Label15", "2.848"}, {"Label16", "0,05"}}));
}

// Stored numbers are read with their one decimal symbol when the regional one does not read
// them; other bad texts still fail with the regional message.
TEST(CommaLocale, PointTextsReadUnderTheCommaAndBadTextsStillFail) {
    StoreFolder store(StoreValues::Defaults());
    // The stored point texts must give the same panel as a store built by Defaults(","), whatever
    // the regional separator.
    EXPECT_EQ(RunPanel(store, kComma), RunPanel(StoreFolder(StoreValues::Defaults(",")), kComma));
    EXPECT_EQ(RunZakah(store, "100", kComma), (Texts{{"Edit2", "2,5"},
                                                     {"Label2", "569,52 $"},
                                                     {"Label15", "711.895"},
                                                     {"Label16", "12,5"}}));
    // A text that carries both a grouping point and a decimal comma is read neither way, so the
    // zakah stops after Edit2.
    StoreFolder grouped(StoreValues::Defaults().Text("addition", "1.000,35"));
    std::optional<Failure> failure;
    EXPECT_EQ(RunZakah(grouped, "100", kComma, &failure), (Texts{{"Edit2", "2,5"}}));
    EXPECT_EQ(failure,
              (Failure{"EConvertError", "'1.000,35' is not a valid floating point value"}));
}

// --- the main window's start ------------------------------------------------------------------

struct StartRun {
    // notices counts calls of the notice callback, and messages holds the English text of each
    // reported message.
    Texts texts;
    int notices = 0;
    std::vector<std::string> messages;
    std::optional<Failure> failure;
};

// Unlike RunPanel, this helper never asserts; the failure is always captured, so a test can check
// failing starts too.
StartRun Start(const StoreFolder& store, const TFormatSettings& settings = kPoint) {
    StartRun run;
    Written written;
    run.failure = FailureOf([&] {
        StartPanel(
            store.file(), settings, written.output(), [&] { ++run.notices; },
            [&](const Message& m) { run.messages.push_back(m.English()); });
    });
    run.texts = written.texts;
    return run;
}

// Reads one text back from the store file through its own SettingsStore, to show what start-up
// left stored.
std::string StoredText(const StoreFolder& store, const std::string& name) {
    SettingsStore settingsStore(store.file());
    settingsStore.OpenKey();
    return settingsStore.ReadString(name);
}

TEST(StartPanel, FirstStartTellsTheUserWritesTheDefaultsAndShowsTheFullPanel) {
    StoreFolder store;
    StartRun run = Start(store);
    EXPECT_EQ(run.failure, std::nullopt);
    // The empty store counts as a first start: exactly one notice, then the default panel.
    EXPECT_EQ(run.notices, 1);
    EXPECT_EQ(run.messages, std::vector<std::string>{});
    EXPECT_EQ(run.texts, kDefaultPanel);

    SettingsStore settingsStore(store.file());
    settingsStore.OpenKey();
    EXPECT_EQ(settingsStore.ReadInteger("Grade"), 21);
    EXPECT_EQ(settingsStore.ReadString("addition"), "0.35");

    // Installed now: the next start tells nothing and writes nothing.
    const std::string before = store.Read();
    run = Start(store);
    EXPECT_EQ(run.notices, 0);
    EXPECT_EQ(run.texts, kDefaultPanel);
    EXPECT_EQ(store.Read(), before);
}

// The seeded store keeps point texts even though the panel shows commas, as the stored lira weight
// proves.
TEST(StartPanel, FirstStartUnderTheCommaWritesPointDefaultsAndShowsCommas) {
    StoreFolder store;
    StartRun run = Start(store, kComma);
    EXPECT_EQ(run.failure, std::nullopt);
    EXPECT_EQ(run.texts, (Texts{{"Label4", "344,43 $"},
                                {"Label5", "260,35 $"},
                                {"Label10", "227,81 $"},
                                {"Label11", "195,26 $"},
                                {"Label20", "430532"},
                                {"Label8", "7,216 g"}}));
    EXPECT_EQ(StoredText(store, "weightoflira"), "7.216");
}

// Without Grade the store is treated as not installed: the defaults are written over the stored
// gold price of 60, and the panel shows the default figures.
TEST(StartPanel, AMissingGradeSeedsAgainOverOtherValues) {
    StoreFolder store(StoreValues::Defaults().Remove("Grade").Text("goldprice", "60"));
    StartRun run = Start(store);
    EXPECT_EQ(run.notices, 1);
    EXPECT_EQ(run.texts, kDefaultPanel);
    EXPECT_EQ(StoredText(store, "goldprice"), "52");
}

// dword 00000018 is a Grade that is present, so nothing is seeded. The empty texts then fail the
// panel with kEmptyText, and goldprice stays empty.
TEST(StartPanel, AStoredGradeKeepsTheUsersValuesEvenWhenTheyFail) {
    StoreFolder store(StoreValues().Data("Grade", "dword:00000018"));
    StartRun run = Start(store);
    EXPECT_EQ(run.notices, 0);
    EXPECT_EQ(run.texts, Texts{});
    EXPECT_EQ(run.failure, kEmptyText);
    EXPECT_EQ(StoredText(store, "goldprice"), "");
}

TEST(StartPanel, ADamagedStoreFailsAndIsLeftAsItWas) {
    StoreFolder store;
    const std::string damaged = "this is not a registry file\n";
    // Raw bytes that are not a registry file, written over the store as they are.
    store.WriteRaw(damaged);
    StartRun run = Start(store);
    ASSERT_TRUE(run.failure.has_value());
    EXPECT_EQ(run.failure->className, "ERegistryException");
    EXPECT_EQ(run.notices, 0);
    EXPECT_EQ(run.texts, Texts{});
    // The failed start must leave the damaged bytes exactly as they were, without seeding over
    // them.
    EXPECT_EQ(store.Read(), damaged);
}

}  // namespace
}  // namespace myrtavo
