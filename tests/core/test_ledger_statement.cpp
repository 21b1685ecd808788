// The yearly statement: frozen on the day it is closed whatever changes after it, its payments,
// its CSV, and a database of the first version brought up to date with its items kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/errors.h"
#include "core/ledger/database.h"
#include "core/ledger/statement.h"
#include "tests/support/temp_folder.h"

namespace myrtavo {
namespace {

using test::TempFolder;

const HoldingsPrices kPrices{52, 0.35, 5, 7.216, 1250, 21, 85, WornJewellery::Counted};

// SQLite's own answer to a statement run on the file.
int RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return code;
}

TEST(Statements, StayAsClosedWhateverChangesAfter) {
    TempFolder folder;
    LedgerDatabase database(folder.path() / "myrtavo.db");
    const int64_t set = database.AddItem(MakeHoldingItem("طقم", "100", "msqal", "21", true));
    const int64_t bar = database.AddItem(MakeHoldingItem("bar", "20", "g", "24", false));
    HoldingsPrices exempt = kPrices;
    exempt.wornJewellery = WornJewellery::Exempt;

    const Statement first = database.CloseStatement({2026, 12, 17}, kPrices, "2026-12-16T08:00:00Z",
                                                    "2026-12-17T10:00:00Z");
    EXPECT_EQ(first.day, "2026-12-17");
    EXPECT_EQ(first.dayHijri, "1448-7-7");
    EXPECT_EQ(first.total, TotalOf(database.Items(), kPrices));
    ASSERT_EQ(first.items.size(), 2u);
    EXPECT_EQ(first.items[0].item.id, set);
    EXPECT_TRUE(first.items[0].counted);

    // Its Hijri date in the calendar as shifted (HijriAdjust -1: 6 Rajab rather than 7 Rajab).
    const Statement second = database.CloseStatement({2027, 12, 6}, exempt, "",
                                                     "2027-12-06T10:00:00Z", "", std::nullopt, -1);
    EXPECT_EQ(second.dayHijri, "1449-7-6");
    EXPECT_FALSE(second.items[0].counted);
    EXPECT_TRUE(second.items[1].counted);
    EXPECT_EQ(second.total.pure, 20);
    EXPECT_FALSE(second.total.due);

    // The holdings change; the statements do not.
    database.RemoveItem(bar);
    database.AddItem(MakeHoldingItem("coins", "5", "lira", "22", false));
    EXPECT_EQ(database.FindStatement(first.id), first);
    EXPECT_EQ(database.FindStatement(second.id), second);
    const std::vector<Statement> listed = database.Statements();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].total, first.total);
    EXPECT_EQ(listed[1].day, "2027-12-06");
    EXPECT_EQ(database.FindStatement(second.id + 1), std::nullopt);

    // Even SQL from outside the program cannot change or remove a closed statement.
    const auto file = database.File();
    EXPECT_NE(RunSql(file, "UPDATE statement SET pure = 1"), SQLITE_OK);
    EXPECT_NE(RunSql(file, "DELETE FROM statement_item"), SQLITE_OK);
    EXPECT_NE(RunSql(file, "DELETE FROM statement"), SQLITE_OK);
    EXPECT_EQ(database.FindStatement(first.id), first);

    // Payments are added to it, and only to a statement that exists.
    const Payment payment = MakePayment("608.37", "usd", "2026-12-20", "to the mosque, \"cash\"");
    Statement paid = first;
    paid.payments.push_back(payment);
    paid.payments.back().id = database.AddPayment(first.id, payment);
    EXPECT_EQ(database.FindStatement(first.id), paid);
    try {
        database.AddPayment(99, payment);
        ADD_FAILURE() << "paid on no statement";
    } catch (const EInvalidStatement& failure) {
        EXPECT_EQ(failure.Message(), "There is no statement 99");
    }
}

TEST(Statements, RefusedPayments) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"0", "usd", "2026-12-20", ""},
         "The amount must be a number more than zero, with \".\" before any decimals, not '0'"},
        {{"1,5", "iqd", "2026-12-20", ""},
         "The amount must be a number more than zero, with \".\" before any decimals, not "
         "'1,5'"},
        {{"10", "eur", "2026-12-20", ""}, "The currency must be usd or iqd, not 'eur'"},
        {{"10", "usd", "2026-02-30", ""},
         "The date must be a day YYYY-MM-DD that exists, not '2026-02-30'"},
        {{"10", "usd", "2026-12-20", "\xFF"}, "The note is not UTF-8 text"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        EXPECT_THROW(
            try {
                MakePayment(args[0], args[1], args[2], args[3]);
            } catch (const EInvalidStatement& failure) {
                EXPECT_EQ(failure.Message(), message);
                throw;
            },
            EInvalidStatement);
    }
}

TEST(Statements, Csv) {
    Statement s;
    s.id = 3;
    s.day = "2026-12-17";
    s.dayHijri = "1448-7-7";
    s.closedAt = "2026-12-17T10:00:00Z";
    s.prices = kPrices;
    s.items = {{MakeHoldingItem("طقم, \"ذهب\"", "100", "msqal", "21", true), true},
               {MakeHoldingItem("=SUM(A1)", "0.5", "g", "24", false), true}};
    s.items[0].item.id = 1;
    s.items[1].item.id = 2;
    s.total = TotalOf({s.items[0].item, s.items[1].item}, kPrices);
    s.payments = {MakePayment("100", "iqd", "2026-12-20", "line one\nline two")};
    s.payments[0].id = 1;
    const std::string csv = StatementCsv(s);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.find('\n', 0), csv.find("\r\n", 0) + 1);
    EXPECT_NE(csv.find("\r\n1,\"طقم, \"\"ذهب\"\"\",100,msqal,21,worn,yes\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n2,'=SUM(A1),0.5,g,24,kept,yes\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nPure gold (g),438.00\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nZakah (IQD),712708\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n1,100,iqd,2026-12-20,\"line one\nline two\"\r\n"), std::string::npos);
}

// A file of the first version: its items stay, and it gains the statements.
TEST(Statements, FirstVersionFileIsUpgraded) {
    TempFolder folder;
    const auto file = folder.path() / "v1.db";
    ASSERT_EQ(RunSql(file,
                     "CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, description TEXT "
                     "NOT NULL CHECK (length(description) > 0), weight_text TEXT NOT NULL, "
                     "weight REAL NOT NULL CHECK (weight > 0), unit TEXT NOT NULL CHECK (unit "
                     "IN ('g', 'msqal', 'lira')), grade INTEGER NOT NULL CHECK (grade IN (24, "
                     "22, 21, 18, 9)), worn INTEGER NOT NULL CHECK (worn IN (0, 1)), CHECK "
                     "(unit <> 'lira' OR grade = 22));"
                     "INSERT INTO item (description, weight_text, weight, unit, grade, worn) "
                     "VALUES ('ring', '4.5', 4.5, 'g', 18, 1);"
                     "PRAGMA application_id = 1299804788; PRAGMA user_version = 1;"),
              SQLITE_OK);
    LedgerDatabase database(file);
    EXPECT_EQ(database.SchemaVersion(), kLedgerSchemaVersion);
    ASSERT_EQ(database.Items().size(), 1u);
    EXPECT_EQ(database.Items()[0].description, "ring");
    EXPECT_EQ(database.Statements().size(), 0u);
    EXPECT_EQ(database.CloseStatement({2026, 1, 1}, kPrices, "", "t").items.size(), 1u);
    EXPECT_EQ(database.IntegrityCheck(), "ok");
}

}  // namespace
}  // namespace myrtavo
