// The price history: rows refused or kept as given, CSV files read line by line (a bad line
// named, nothing kept) and written back byte for byte, spans and the latest price of a day, a
// version 2 database brought up to date with everything in it kept, the price a past statement
// is closed with, and the saved settings recorded.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/errors.h"
#include "ledger/database/closing.h"
#include "ledger/database/database.h"
#include "ledger/database/price_files.h"
#include "ledger/price_history.h"
#include "tests/support/formula_store_fixture.h"
#include "tests/support/temp_folder.h"

namespace myrtavo {
namespace {

using test::FileBytes;
using test::StoreFolder;
using test::StoreValues;
using test::TempFolder;
using test::WriteFileBytes;

// The exact first line every imported file must carry; an export writes it too, as the round
// trip's expected bytes show.
const char* const kHeader = "date,goldprice,dolarprice,addition";
// Stored settings that PricesForStatement falls back on. Its cases read 52 as the gold price, 1250
// as the dollar price, 0.35 as the addition and 5 grams per msqal from it.
const HoldingsPrices kPrices{52, 0.35, 5, 7.216, 1250, 21, 85, WornJewellery::Counted};

// The refusal of ParsePriceCsv, or "" when the file is read.
std::string CsvRefusal(const std::string& bytes) {
    // Only EInvalidPrice is caught, so any other exception still fails the calling test.
    try {
        ParsePriceCsv(bytes);
        return "";
    } catch (const EInvalidPrice& failure) {
        return failure.Message();
    }
}

TEST(PriceCsv, ReadsGoodFilesAndNamesTheFirstBadLine) {
    const std::string h = kHeader;
    const struct {
        const char* name;
        std::string bytes;
        // Checked only for rows whose refusal is empty.
        std::size_t rows;  // when read
        std::string refusal;
    } cases[] = {
        {"LF", h + "\n2024-01-31,62.5,1310,1.25\n2024-02-01,63,1310,0\n", 2, ""},
        {"CRLF with a byte-order mark",
         "\xEF\xBB\xBF" + h + "\r\n2024-01-31,62.5,1310,1.25\r\n2024-02-01,63,1310,0\r\n", 2, ""},
        {"mixed ends, none at the end", h + "\r\n2024-01-31,62.5,1310,1.25\n2024-02-01,63,1,0", 2,
         ""},
        {"header only", h + "\n", 0, ""},
        {"leading zeros and a zero addition", h + "\n2024-01-31,062.50,1310.0,0\n", 1, ""},
        {"empty file", "", 0, "line 1: the first line must be '" + h + "'"},
        {"other header", "day,gold,dollar,addition\n", 0,
         "line 1: the first line must be '" + h + "'"},
        {"a BOM twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + h + "\n", 0,
         "line 1: the first line must be '" + h + "'"},
        {"a day that does not exist", h + "\n2024-01-31,1,1,1\n2023-02-29,1,1,1\n", 0,
         "line 3: the date must be YYYY-MM-DD of a day that exists (dates must be between "
         "1900-01-01 and 2999-12-31), not '2023-02-29'"},
        {"a time instead of a day", h + "\n2024-01-31T00:00:00Z,1,1,1\n", 0,
         "line 2: the date must be YYYY-MM-DD of a day that exists (dates must be between "
         "1900-01-01 and 2999-12-31), not '2024-01-31T00:00:00Z'"},
        {"a comma decimal", h + "\n2024-01-31,62.5,1310,1.25\n2024-02-01,62,5,1310,1\n", 0,
         "line 3: a line has 4 fields (date,goldprice,dolarprice,addition), not 5"},
        {"negative", h + "\n2024-01-31,1,-1310,1\n", 0,
         "line 2: the dollar price must not be negative: '-1310'"},
        {"an exponent", h + "\n2024-01-31,1,1,1e2\n", 0,
         "line 2: the addition per msqal must be a number of digits with \".\" before any "
         "decimals, not '1e2'"},
        {"an empty field", h + "\n2024-01-31,,1,1\n", 0,
         "line 2: the gold price must be a number of digits with \".\" before any decimals, "
         "not ''"},
        {"too large", h + "\n2024-01-31," + std::string(400, '9') + ",1,1\n", 0,
         "line 2: the gold price '" + std::string(400, '9') + "' is too large"},
        {"an empty line", h + "\n2024-01-31,1,1,1\n\n2024-02-01,1,1,1\n", 0,
         "line 3: the line is empty"},
        {"a blank after the figure", h + "\n2024-01-31,1 ,1,1\r\n", 0,
         "line 2: the gold price must be a number of digits with \".\" before any decimals, "
         "not '1 '"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvRefusal(c.bytes), c.refusal);
        if (c.refusal.empty()) {
            EXPECT_EQ(ParsePriceCsv(c.bytes).size(), c.rows);
        }
    }
    // A date alone becomes midnight UTC. The value is parsed (062.50 to 62.5), but its text is
    // kept as written.
    const std::vector<PriceRow> rows = ParsePriceCsv(h + "\n2024-01-31,062.50,1310.0,0\n");
    EXPECT_EQ(rows[0].time, "2024-01-31T00:00:00Z");
    EXPECT_EQ(rows[0].goldPrice, 62.5);
    EXPECT_EQ(rows[0].dinarsPerDollar, 1310);
    EXPECT_EQ(rows[0].addition, 0);
    EXPECT_EQ(rows[0].goldPriceText, "062.50");
}

// A file imported and exported again: the same bytes but for the byte-order mark and CRLF.
// A bad file adds nothing.
TEST(PriceCsv, RoundTripsByteForByteThroughTheDatabase) {
    TempFolder folder;
    LedgerDatabase database(folder.path() / "myrtavo.db");
    const std::string lines = std::string(kHeader) +
                              "\n2019-12-31,44.10,1190,0\n2020-01-01,44.100,1190.50,0.250\n"
                              "2020-01-01,45,1191,1\n2024-06-30,75.0,1460,0.35\n";
    // The Windows form of the same lines: a byte-order mark, then every LF turned into CRLF.
    std::string windows = "\xEF\xBB\xBF";
    for (const char c : lines) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);

    const auto in = folder.path() / "in.csv";
    const auto out = folder.path() / "out.csv";
    WriteFileBytes(in, windows);
    // All four rows are added, including the two that share one day.
    EXPECT_EQ(ImportPriceCsvFile(database, in), 4u);
    ExportPriceCsvFile(database, out);
    // The export writes LF with no mark and each figure's stored text (44.100, 1190.50), so the
    // bytes match the LF lines exactly.
    EXPECT_EQ(FileBytes(out), lines);

    // One good line followed by a bad one. The whole import is refused, and the count stays at 4.
    WriteFileBytes(in, lines + "2024-07-01,75,1460,0.35\n2024-07-02,75,1460,x\n");
    EXPECT_THROW(ImportPriceCsvFile(database, in), EInvalidPrice);
    EXPECT_EQ(database.Prices().size(), 4u);
    EXPECT_THROW(ImportPriceCsvFile(database, folder.path() / "none.csv"), EFOpenError);
    // A folder that does not exist cannot be written to, and the earlier export is left untouched.
    EXPECT_THROW(ExportPriceCsvFile(database, folder.path() / "none" / "out.csv"), EFCreateError);
    EXPECT_EQ(FileBytes(out), lines);
}

// A date may carry a UTC time of day. A sign, a trailing or leading point and a date before the
// allowed range are each refused with their field named. "-0" counts as negative although its
// value is zero.
TEST(PriceHistory, RowsAreRefusedOrKeptAsGiven) {
    const struct {
        std::vector<std::string> args;
        std::string refusal;
    } cases[] = {
        {{"2024-01-31", "0", "0", "0"}, ""},
        {{"2024-01-31T13:45:10Z", "62.5", "1310", "1.25"}, ""},
        {{"2024-01-31T25:00:00Z", "1", "1", "1"},
         "The date must be YYYY-MM-DD of a day that exists (dates must be between 1900-01-01 and "
         "2999-12-31), not '2024-01-31T25:00:00Z'"},
        {{"1899-12-31", "1", "1", "1"},
         "The date must be YYYY-MM-DD of a day that exists (dates must be between 1900-01-01 and "
         "2999-12-31), not '1899-12-31'"},
        {{"2024-01-31", "+1", "1", "1"},
         "The gold price must be a number of digits with \".\" before any decimals, not '+1'"},
        {{"2024-01-31", "1", "1.", "1"},
         "The dollar price must be a number of digits with \".\" before any decimals, not '1.'"},
        {{"2024-01-31", "1", "1", ".5"},
         "The addition per msqal must be a number of digits with \".\" before any decimals, "
         "not '.5'"},
        {{"2024-01-31", "-0", "1", "1"}, "The gold price must not be negative: '-0'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2] + " " + c.args[3]);
        try {
            const PriceRow row = MakePriceRow(c.args[0], c.args[1], c.args[2], c.args[3]);
            EXPECT_EQ(c.refusal, "");
            // The text is kept as given, not reformatted from the parsed value.
            EXPECT_EQ(row.additionText, c.args[3]);
        } catch (const EInvalidPrice& failure) {
            EXPECT_EQ(failure.Message(), c.refusal);
        }
    }
}

// The gold texts 1 to 6 give each row's place. The two rows of the fifth day share one time, and
// the day-two row at 23:59:59 was added before that day's midnight row.
TEST(PriceHistory, SpansAndTheLatestPriceOfADay) {
    TempFolder folder;
    LedgerDatabase database(folder.path() / "myrtavo.db");
    // Added out of order; a recorded time late on a day, two rows of one day.
    const std::vector<int64_t> ids = database.AddPrices({
        MakePriceRow("2024-03-02T23:59:59Z", "3", "1", "0"),
        MakePriceRow("2024-03-01", "1", "1", "0"),
        MakePriceRow("2024-03-05T08:00:00Z", "5", "1", "0"),
        MakePriceRow("2024-03-02", "2", "1", "0"),
        MakePriceRow("2024-03-05T08:00:00Z", "6", "1", "0"),
    });
    const auto golds = [](const std::vector<PriceRow>& rows) {
        std::string texts;
        for (const PriceRow& row : rows) texts += row.goldPriceText;
        return texts;
    };
    // Ordered by time: the midnight row (2) sorts before the 23:59:59 row (3), and the two equal
    // times keep the order they were added in (5 then 6).
    EXPECT_EQ(golds(database.Prices()), "12356");
    // Both ends of a span take in whole days, so the 23:59:59 row falls inside a one-day span.
    EXPECT_EQ(golds(database.Prices(CivilDate{2024, 3, 2}, CivilDate{2024, 3, 2})), "23");
    EXPECT_EQ(golds(database.Prices(CivilDate{2024, 3, 2})), "2356");
    EXPECT_EQ(golds(database.Prices(std::nullopt, CivilDate{2024, 3, 4})), "123");
    EXPECT_EQ(golds(database.Prices(CivilDate{2024, 3, 3}, CivilDate{2024, 3, 4})), "");

    // Gives "none" when no row is on or before the day.
    const auto latest = [&](CivilDate day) {
        const std::optional<PriceRow> row = database.LatestPriceOn(day);
        return row ? row->goldPriceText : std::string("none");
    };
    EXPECT_EQ(latest({2024, 2, 29}), "none");
    EXPECT_EQ(latest({2024, 3, 1}), "1");
    // The later time within the day wins, so the day gives 3, not its midnight 2.
    EXPECT_EQ(latest({2024, 3, 2}), "3");
    EXPECT_EQ(latest({2024, 3, 4}), "3");
    // With equal times the row added later wins.
    EXPECT_EQ(latest({2030, 1, 1}), "6");

    // ids[0] is the "3" row; a second removal finds nothing and returns false.
    EXPECT_TRUE(database.RemovePrice(ids[0]));
    EXPECT_FALSE(database.RemovePrice(ids[0]));
    EXPECT_EQ(latest({2024, 3, 4}), "2");
    EXPECT_EQ(database.Prices().front().id, ids[1]);
    // Several at once: ids without a row are passed over.
    EXPECT_EQ(database.RemovePrices({ids[1], ids[0], ids[2]}), 2);
    EXPECT_EQ(database.Prices().front().id, ids[3]);
}

// SQL of the version 2 schema with a few rows, as that version wrote it.
std::string Version2Sql() {
    return FileBytes(MYRTAVO_TEST_DATA "/core/fixtures/ledger_v2.sql");
}

TEST(PriceHistory, Version2FileIsUpgradedWithEverythingKept) {
    TempFolder folder;
    const auto file = folder.path() / "v2.db";
    {
        sqlite3* db = nullptr;
        // The version 2 file is built with SQLite directly, so LedgerDatabase first meets it on
        // open.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, Version2Sql().c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    LedgerDatabase database(file);
    // Opening the database brings the file up to version 3.
    EXPECT_EQ(database.SchemaVersion(), 3);
    ASSERT_EQ(database.Items().size(), 2u);
    EXPECT_EQ(database.Items()[1].description, "bar");
    const std::optional<Statement> kept = database.FindStatement(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->day, "2025-03-01");
    EXPECT_EQ(kept->goldPriceDate, "2025-02-28T08:00:00Z");
    // A statement kept from version 2 has no price date, and an empty date with no age shows that.
    EXPECT_EQ(kept->priceDate, "");
    EXPECT_EQ(kept->priceAgeDays, std::nullopt);
    ASSERT_EQ(kept->items.size(), 1u);
    ASSERT_EQ(kept->payments.size(), 1u);
    EXPECT_EQ(kept->payments[0].note, "cash");

    database.AddPrice(MakePriceRow("2025-01-10", "50", "1300", "0.5"));
    // A statement closed after the upgrade stores its price date and an age of 22 days, and reads
    // back whole.
    const Statement closed =
        database.CloseStatement({2025, 2, 1}, kPrices, "", "t", "2025-01-10", 22);
    EXPECT_EQ(database.FindStatement(closed.id), closed);
    EXPECT_EQ(closed.priceAgeDays, 22);
    // The upgraded file must also pass SQLite's own integrity check.
    EXPECT_EQ(database.IntegrityCheck(), "ok");
}

// A past day is priced from the latest row on or before it; today, a later day and a day
// before every row from the stored settings and their GoldPriceDate.
TEST(PriceHistory, PricesForAStatement) {
    TempFolder folder;
    LedgerDatabase database(folder.path() / "myrtavo.db");
    database.AddPrices({MakePriceRow("2025-01-10", "50", "1300", "0.5"),
                        MakePriceRow("2025-02-01T21:30:00Z", "51.25", "1310", "0")});
    const HoldingsPrices stored = kPrices;
    const CivilDate today{2026, 12, 17};
    // The stored settings' GoldPriceDate, from which the fallback cases measure their age.
    const std::string changed = "2026-12-15T08:00:00Z";
    const struct {
        CivilDate day;
        double gold, dollar, addition;
        std::string priceDate;
        std::optional<int64_t> age;
    } cases[] = {
        {{2025, 1, 10}, 50, 1300, 0.5, "2025-01-10", 0},
        {{2025, 2, 1}, 51.25, 1310, 0, "2025-02-01", 0},
        {{2025, 12, 31}, 51.25, 1310, 0, "2025-02-01", 333},
        {{2025, 1, 9}, 52, 1250, 0.35, "2026-12-15", -705},
        {{2026, 12, 17}, 52, 1250, 0.35, "2026-12-15", 2},
        {{2027, 1, 1}, 52, 1250, 0.35, "2026-12-15", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IsoDate(c.day));
        const StatementPrices got = PricesForStatement(database, c.day, today, stored, changed);
        EXPECT_EQ(got.prices.goldPrice, c.gold);
        EXPECT_EQ(got.prices.dinarsPerDollar, c.dollar);
        EXPECT_EQ(got.prices.addition, c.addition);
        // Rows carry no msqal weight, so it always comes from the stored settings.
        EXPECT_EQ(got.prices.gramsPerMsqal, 5);
        EXPECT_EQ(got.priceDate, c.priceDate);
        EXPECT_EQ(got.priceAgeDays, c.age);
    }
    // With no GoldPriceDate, the price date stays empty and no age is given.
    const StatementPrices unknown = PricesForStatement(database, today, today, stored, "");
    EXPECT_EQ(unknown.priceDate, "");
    EXPECT_EQ(unknown.priceAgeDays, std::nullopt);
}

TEST(PriceHistory, RecordsTheStoredPrices) {
    TempFolder folder;
    LedgerDatabase database(folder.path() / "myrtavo.db");
    StoreFolder store(StoreValues::Defaults());
    const std::time_t now = 1766000000;  // 2025-12-17T19:33:20Z
    // Reads the default store under point settings and records a row stamped with now in UTC.
    const std::optional<PriceRow> row =
        RecordCurrentPrices(database, store.file(), test::kPoint, now);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->time, "2025-12-17T19:33:20Z");
    EXPECT_EQ(database.Prices(), std::vector<PriceRow>{*row});
    EXPECT_EQ(row->goldPriceText, "52");
    EXPECT_EQ(row->dinarsPerDollarText, "1250");
    EXPECT_EQ(row->additionText, "0.35");

    // Texts of another form are kept in the "." form of their value; a price that is not
    // stored whole is not recorded.
    store.Write(StoreValues::Defaults().Text("addition", "0,5").Text("goldprice", "6e1"));
    const std::optional<PriceRow> other =
        RecordCurrentPrices(database, store.file(), test::kPoint, now);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->goldPriceText, "60");
    EXPECT_EQ(other->additionText, "0.5");
    // An empty dollar price and a negative addition each record nothing, so the database still
    // holds just the two rows.
    store.Write(StoreValues::Defaults().Text("dolarprice", ""));
    EXPECT_EQ(RecordCurrentPrices(database, store.file(), test::kPoint, now), std::nullopt);
    store.Write(StoreValues::Defaults().Text("addition", "-1"));
    EXPECT_EQ(RecordCurrentPrices(database, store.file(), test::kPoint, now), std::nullopt);
    EXPECT_EQ(database.Prices().size(), 2u);
}

}  // namespace
}  // namespace myrtavo
