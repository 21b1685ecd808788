// The yearly statement: frozen on the day it is closed whatever changes after it, its payments,
// its CSV, and a database of the first version brought up to date with its items kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "core/errors.h"
#include "ledger/database/database.h"
#include "ledger/statement.h"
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

// A statement for the CSV tests: a description that needs quoting, one a spreadsheet would take
// for a formula, and a payment whose note runs over two lines.
Statement CsvStatement() {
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
    return s;
}

TEST(Statements, Csv) {
    const std::string csv = StatementCsv(CsvStatement());
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.find('\n', 0), csv.find("\r\n", 0) + 1);
    EXPECT_NE(csv.find("\r\n1,\"طقم, \"\"ذهب\"\"\",100,msqal,21,worn,yes\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n2,'=SUM(A1),0.5,g,24,kept,yes\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nPure gold (g),438.00\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nZakah (IQD),712708\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n1,100,iqd,2026-12-20,\"line one\nline two\"\r\n"), std::string::npos);
}

// The fields of a CSV file that are figures, dates or times, in order.
std::vector<std::string> Figures(const std::string& csv) {
    std::vector<std::string> figures;
    std::string field;
    const auto end = [&] {
        if (!field.empty() && field.find_first_not_of("0123456789.-:TZ") == std::string::npos)
            figures.push_back(field);
        field.clear();
    };
    for (const char c : csv) {
        if (c == ',' || c == '\r' || c == '\n')
            end();
        else
            field += c;
    }
    end();
    return figures;
}

// The file in the interface language: its headers, units, kinds, yes and no and currencies in
// Arabic; its figures, dates and times exactly as in English; a text a spreadsheet would take for
// a formula still led by an apostrophe.
TEST(Statements, CsvInArabic) {
    Statement s = CsvStatement();
    s.goldPriceDate = "2026-12-16T08:00:00Z";
    s.priceDate = "2026-12-16";
    s.priceAgeDays = -1;
    s.items.push_back({MakeHoldingItem("ليرات", "2", "lira", "22", false), false});
    s.items.back().item.id = 3;
    s.payments.push_back(MakePayment("608.37", "usd", "2026-12-21", "-cash"));
    s.payments.back().id = 2;
    s.prices.wornJewellery = WornJewellery::Exempt;
    const std::string english = StatementCsv(s);
    const std::string arabic = StatementCsv(s, CsvLanguage::Arabic);
    EXPECT_EQ(english, StatementCsv(s, CsvLanguage::English));
    EXPECT_EQ(arabic.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(Figures(arabic), Figures(english));
    EXPECT_EQ(std::count(arabic.begin(), arabic.end(), '\n'),
              std::count(english.begin(), english.end(), '\n'));
    const char* const lines[] = {
        "\xEF\xBB\xBFكشف الزكاة,3\r\n",
        "\r\nالتاريخ,2026-12-17\r\n",
        "\r\nالتاريخ الهجري,1448-7-7\r\n",
        "\r\nوقت الإقفال (بتوقيت غرينتش),2026-12-17T10:00:00Z\r\n",
        "\r\nسعر غرام الذهب (بالدولار),52\r\n",
        "\r\nوقت تغيير سعر الذهب (بتوقيت غرينتش),2026-12-16T08:00:00Z\r\n",
        "\r\nربح التاجر لكل مثقال (بالدولار),0.35\r\n",
        "\r\nوزن المثقال (غم),5\r\n",
        "\r\nوزن الليرة (غم),7.216\r\n",
        "\r\nسعر الدولار (د.ع),1250\r\n",
        "\r\nعيار الزكاة,21\r\n",
        "\r\nالحُليّ الملبوسة,مُعفاة\r\n",
        "\r\nتاريخ السعر (بتوقيت غرينتش),2026-12-16\r\n",
        "\r\nعمر السعر (بالأيام),-1\r\n",
        "\r\nالقطعة,الوصف,الوزن,الوحدة,العيار,النوع,تُحسب\r\n",
        "\r\n1,\"طقم, \"\"ذهب\"\"\",100,مثقال,21,حُليّ ملبوسة,نعم\r\n",
        "\r\n2,'=SUM(A1),0.5,غم,24,ذهب مدّخر,نعم\r\n",
        "\r\n3,ليرات,2,ليرة ذهبية,22,ذهب مدّخر,لا\r\n",
        "\r\nالذهب الخالص (غم),438.00\r\n",
        "\r\nتجب الزكاة,نعم\r\n",
        "\r\nالزكاة (د.ع),712708\r\n",
        "\r\nالدفعة,المبلغ,العملة,التاريخ,ملاحظة\r\n",
        "\r\n1,100,د.ع,2026-12-20,\"line one\nline two\"\r\n",
        "\r\n2,608.37,$,2026-12-21,'-cash\r\n",
    };
    for (const char* line : lines) EXPECT_NE(arabic.find(line), std::string::npos) << line;
    // No English word is left but what the user typed.
    for (const char* word : {"Zakah", "Date", "UTC", "USD", "IQD", "yes", "no", "worn", "kept",
                             "msqal", "usd", "iqd", "exempt"})
        EXPECT_EQ(arabic.find(word), std::string::npos) << word;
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
