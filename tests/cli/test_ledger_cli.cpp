// myrtavo-calc holdings: its lines against an independent model (data/holdings_model.py), its
// refusals (nothing stored) and usage errors, and a database that survives the program being
// killed in the middle of an add.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "ledger/database/database.h"
#include "ledger/statement.h"
#include "tests/support/calc_runner.h"
#include "tests/support/formula_store_fixture.h"
#include "tests/support/holdings_cases.h"

// Passed to posix_spawn, so the killed child inherits this process's environment.
extern char** environ;

namespace myrtavo {
namespace {

using test::CalcResult;
using test::RunCalcOn;
using test::StoreFolder;
using test::StoreValues;

// A throwaway store with the default values and a database path inside the same folder; every test
// builds its own, so no two tests share a database.
struct Ledger {
    StoreFolder store{StoreValues::Defaults()};
    // The data folder is not created here; the usage-error test checks that it is still absent
    // after commands that must not store anything.
    std::filesystem::path data = store.folder() / "data" / "myrtavo.db";

    // Puts --data and the path in front of the given arguments; the regional settings default to
    // test::kPoint, and a test passes kComma to run with "," as the decimal sign.
    CalcResult Run(std::vector<std::string> args,
                   const TFormatSettings& regional = test::kPoint) const {
        args.insert(args.begin(), {"--data", data.string()});
        return RunCalcOn(store.file(), args, regional);
    }
};

// The steps run in order on one database, so their ids and listed lines depend on the steps
// before: refused adds take no id, and removing item 2 leaves items 1 and 3.
TEST(HoldingsCommands, AddListRemove) {
    const Ledger ledger;
    struct Step {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // A tab in a description is listed as a backslash and "t", which keeps the line's
    // tab-separated fields whole, as the "listed" step shows for item 2.
    const Step steps[] = {
        {"nothing yet", {"holdings", "list"}, 0, ""},
        {"a worn set",
         {"holdings", "add", "طقم الزفاف", "100", "msqal", "21", "--worn"},
         0,
         "id\t1\n"},
        {"a bar with a tab", {"holdings", "add", "bar\tone", "20.50", "g", "24"}, 0, "id\t2\n"},
        {"coins", {"holdings", "add", "coins", "3", "lira", "22"}, 0, "id\t3\n"},
        {"zero",
         {"holdings", "add", "x", "0", "g", "24"},
         1,
         "error\tEInvalidHolding\tThe weight must be more than zero, not '0'\n"},
        {"comma",
         {"holdings", "add", "x", "1,5", "g", "24"},
         1,
         "error\tEInvalidHolding\tThe weight '1,5' is not a number (digits, with \".\" before "
         "any decimals)\n"},
        {"empty",
         {"holdings", "add", "", "1", "g", "24"},
         1,
         "error\tEInvalidHolding\tThe description is empty\n"},
        {"unit",
         {"holdings", "add", "x", "1", "oz", "24"},
         1,
         "error\tEInvalidHolding\tThe unit must be g, msqal or lira, not 'oz'\n"},
        {"grade",
         {"holdings", "add", "x", "1", "g", "14"},
         1,
         "error\tEInvalidHolding\tThe grade must be 24, 22, 21, 18 or 9, not '14'\n"},
        {"lira grade",
         {"holdings", "add", "x", "1", "lira", "24"},
         1,
         "error\tEInvalidHolding\tLira coins are grade 22, not 24\n"},
        {"listed",
         {"holdings", "list"},
         0,
         "item\t1\tطقم الزفاف\t100\tmsqal\t21\tworn\nitem\t2\tbar\\tone\t20.50\tg\t24\tkept\n"
         "item\t3\tcoins\t3\tlira\t22\tkept\n"},
        {"removed", {"holdings", "remove", "2"}, 0, ""},
        {"gone", {"holdings", "remove", "2"}, 1, "error\tEInvalidHolding\tThere is no item 2\n"},
        {"after removal",
         {"holdings", "list"},
         0,
         "item\t1\tطقم الزفاف\t100\tmsqal\t21\tworn\nitem\t3\tcoins\t3\tlira\t22\tkept\n"},
        {"no action", {"holdings"}, 2, ""},
        {"unknown action", {"holdings", "sell"}, 2, ""},
        {"add too few", {"holdings", "add", "x", "1", "g"}, 2, ""},
        {"add, a stray argument", {"holdings", "add", "x", "1", "g", "24", "--kept"}, 2, ""},
        {"remove, no id", {"holdings", "remove"}, 2, ""},
        {"remove, not a number", {"holdings", "remove", "two"}, 2, ""},
        {"list, extra", {"holdings", "list", "all"}, 2, ""},
    };
    // The step's name is kept in the trace, so a failure says which step broke.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const CalcResult result = ledger.Run(step.args);
        EXPECT_EQ(result.status, step.status) << result.err;
        EXPECT_EQ(result.out, step.out);
        // Status 2 marks a usage error: nothing on standard output, as the table expects, and the
        // usage text on standard error.
        if (step.status == 2) {
            EXPECT_NE(result.err.find("usage: myrtavo-calc"), std::string::npos) << result.err;
        }
    }
}

// A refusal (status 1) and a usage error (status 2) both leave no data folder behind; an empty
// --data is itself a usage error.
TEST(HoldingsCommands, UsageErrorsAndRefusalsCreateNoDatabase) {
    const Ledger ledger;
    EXPECT_EQ(ledger.Run({"holdings", "add", "x", "-1", "g", "24"}).status, 1);
    EXPECT_EQ(ledger.Run({"holdings", "add"}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(ledger.data.parent_path()));
    const CalcResult noFile = RunCalcOn(ledger.store.file(), {"--data", "", "holdings", "list"});
    EXPECT_EQ(noFile.status, 2);
}

// Three items: the worn set, a bar and coins, each added without checking its status.
TEST(HoldingsCommands, TotalOfAWeddingSet) {
    const Ledger ledger;
    ledger.Run({"holdings", "add", "set", "100", "msqal", "21", "--worn"});
    ledger.Run({"holdings", "add", "bar", "20", "g", "24"});
    ledger.Run({"holdings", "add", "coins", "3", "lira", "22"});
    // P = 437.5 + 20 + 19.844 = 477.344; V = P x (52 + 0.35 / 5). The figures keep "." where
    // the regional settings (and so the stored prices) have ",".
    ledger.store.Write(StoreValues::Defaults(","));
    // Zakah is one fortieth of the totals: 477.344 / 40 = 11.93 g and 24855.30 / 40 = 621.38 USD.
    EXPECT_EQ(ledger.Run({"holdings", "total"}, test::kComma).out,
              "pure\t477.34\nvalue-usd\t24855.30\nvalue-iqd\t31069128\nnisab\t85.00\ndue\tyes\n"
              "zakah-g\t11.93\nzakah-msqal\t2.73\nzakah-usd\t621.38\nzakah-iqd\t776728\n");
    // With worn jewellery exempt only the bar and the coins count, 20 + 19.844 = 39.84 g, below
    // the nisab of 85 g, so nothing is due and every zakah line is zero.
    ledger.store.Write(StoreValues::Defaults().Text("WornJewellery", "exempt"));
    EXPECT_EQ(ledger.Run({"holdings", "total"}).out,
              "pure\t39.84\nvalue-usd\t2074.68\nvalue-iqd\t2593346\nnisab\t85.00\ndue\tno\n"
              "zakah-g\t0.00\nzakah-msqal\t0.00\nzakah-usd\t0.00\nzakah-iqd\t0\n");
    ledger.store.Write(StoreValues::Defaults().Text("WornJewellery", "half"));
    // A WornJewellery value that is neither counted nor exempt fails the total with EConvertError.
    EXPECT_EQ(ledger.Run({"holdings", "total"}).out,
              "error\tEConvertError\t'half' is not a valid WornJewellery: it is counted or "
              "exempt\n");
}

// The settings of a case in a store file; NisabGrams and WornJewellery only when it has them.
StoreValues SettingsOf(const test::HoldingsCase& c) {
    // Grade is stored as a registry dword: its decimal text becomes eight hex digits, so 21
    // becomes dword:00000015.
    char grade[16];
    std::snprintf(grade, sizeof grade, "dword:%08x", static_cast<unsigned>(std::stoi(c.grade)));
    StoreValues values = StoreValues::Defaults()
                             .Text("goldprice", c.goldPrice)
                             .Text("addition", c.addition)
                             .Text("wofmsqal", c.gramsPerMsqal)
                             .Text("weightoflira", c.gramsPerLira)
                             .Text("dolarprice", c.dinarsPerDollar)
                             .Data("Grade", grade);
    // An empty field in the case leaves the store's default in place.
    if (!c.nisab.empty()) values.Text("NisabGrams", c.nisab);
    if (!c.wornJewellery.empty()) values.Text("WornJewellery", c.wornJewellery);
    return values;
}

// The cases of holdings_model.py, an independent model of the total and of its printed figures:
// every chosen edge, and every tenth random case, added item by item, then the lines of the total
// byte for byte (or the failure and its status).
class HoldingsModel : public ::testing::TestWithParam<bool> {};

// The parameter picks the half: false runs the named cases, true the random ones, where seen
// counts the random cases so that the 1st, 11th, 21st and so on are checked.
TEST_P(HoldingsModel, TotalsAgree) {
    const bool randomCases = GetParam();
    int checked = 0, seen = 0;
    for (const test::HoldingsCase& c :
         test::ReadHoldingsCases(MYRTAVO_TEST_DATA "/data/holdings_cases.tsv")) {
        if (c.name.starts_with("random ") != randomCases) continue;
        if (randomCases && seen++ % 10 != 0) continue;
        SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.name);
        // Each case gets its own store and database, so the items of one case never reach the
        // next.
        const Ledger ledger;
        ledger.store.Write(SettingsOf(c));
        for (const test::HoldingsCaseItem& item : c.items) {
            std::vector<std::string> args = {"holdings",  "add",     "item",
                                             item.weight, item.unit, item.grade};
            if (item.worn) args.push_back("--worn");
            const CalcResult added = ledger.Run(args);
            // An add that fails stops this case, since its total would no longer match the
            // model's.
            ASSERT_EQ(added.status, 0) << added.out << added.err;
        }
        const CalcResult result = ledger.Run({"holdings", "total"});
        EXPECT_EQ(result.out, c.out);
        // A failing case ends with status 1 and still writes its error line to standard output;
        // nothing may go to standard error in either case.
        EXPECT_EQ(result.status, c.fails() ? 1 : 0);
        EXPECT_EQ(result.err, "");
        ++checked;
    }
    // At least 30 cases in each half, so a case file that reads as nearly empty, or a wrong
    // filter, fails the test.
    EXPECT_GE(checked, 30);
}

// The two halves are named Chosen and Random in the test names.
INSTANTIATE_TEST_SUITE_P(Cases, HoldingsModel, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Random" : "Chosen"; });

// A closed year keeps its lines when the holdings and the prices change; its payments and its
// CSV.
TEST(StatementCommands, CloseShowPaidExport) {
    const Ledger ledger;
    ledger.Run({"holdings", "add", "set", "100", "msqal", "21", "--worn"});
    ledger.Run({"holdings", "add", "bar", "20", "g", "24"});
    // 437.5 + 20 = 457.50 g pure, worth 457.50 × 52.07 = 23822.03 USD; the zakah is 457.50 / 40 =
    // 11.44 g.
    const std::string total =
        "pure\t457.50\nvalue-usd\t23822.03\nvalue-iqd\t29777531\nnisab\t85.00\ndue\tyes\n"
        "zakah-g\t11.44\nzakah-msqal\t2.61\nzakah-usd\t595.55\nzakah-iqd\t744438\n";
    // Closing records the day, its hijri date and the lines the total gives at that moment.
    EXPECT_EQ(ledger.Run({"statement", "close", "2026-12-17"}).out,
              "id\t1\ndate\t2026-12-17\ndate-hijri\t1448-7-7\n" + total);
    const CalcResult shown = ledger.Run({"statement", "show", "1"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("goldprice\t52\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("item\t1\tset\t100\tmsqal\t21\tworn\tcounted\nitem\t2\tbar\t20\tg\t"
                             "24\tkept\tcounted\n" +
                             total),
              std::string::npos)
        << shown.out;

    // The holdings and the prices change after the close; statement 1 must still show exactly the
    // lines it showed before.
    ledger.Run({"holdings", "remove", "2"});
    ledger.Run({"holdings", "add", "coins", "9", "lira", "22"});
    ledger.store.Write(
        StoreValues::Defaults().Text("goldprice", "75").Text("WornJewellery", "exempt"));
    EXPECT_EQ(ledger.Run({"statement", "show", "1"}).out, shown.out);
    // The second close uses the new state, with the worn set exempt: 9 lira × 7.216 × 22 / 24 =
    // 59.53 g, worth 59.53 × (75 + 0.35 / 5) = 4469.07 USD, below the nisab.
    EXPECT_EQ(ledger.Run({"statement", "close", "2027-12-06"}).out,
              "id\t2\ndate\t2027-12-06\ndate-hijri\t1449-7-7\npure\t59.53\nvalue-usd\t4469.07\n"
              "value-iqd\t5586334\nnisab\t85.00\ndue\tno\nzakah-g\t0.00\nzakah-msqal\t0.00\n"
              "zakah-usd\t0.00\nzakah-iqd\t0\n");
    EXPECT_EQ(ledger.Run({"statement", "list"}).out,
              "statement\t1\t2026-12-17\t1448-7-7\t457.50\tyes\t595.55\t744438\n"
              "statement\t2\t2027-12-06\t1449-7-7\t59.53\tno\t0.00\t0\n");

    // A payment takes the statement id, amount, currency, date and an optional note, and answers
    // with its own id.
    EXPECT_EQ(ledger.Run({"statement", "paid", "1", "595.55", "usd", "2026-12-20", "زكاة"}).out,
              "id\t1\n");
    EXPECT_EQ(ledger.Run({"statement", "paid", "3", "1", "usd", "2026-12-20"}).out,
              "error\tEInvalidStatement\tThere is no statement 3\n");
    // A negative amount is refused with status 1, and the show below lists only the one payment
    // made.
    EXPECT_EQ(ledger.Run({"statement", "paid", "1", "-1", "usd", "2026-12-20"}).status, 1);
    // The payment is appended to the statement's lines as a paid line, after everything shown
    // before.
    EXPECT_EQ(ledger.Run({"statement", "show", "1"}).out,
              shown.out + "paid\t1\t595.55\tusd\t2026-12-20\tزكاة\n");

    const auto csv = ledger.store.folder() / "year.csv";
    // The CSV must begin with the three bytes checked below and end its lines with CRLF; a failed
    // export of a missing statement leaves the earlier file as it was.
    EXPECT_EQ(ledger.Run({"statement", "export", "1", csv.string()}).status, 0);
    const std::string bytes = test::FileBytes(csv);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("\r\n1,595.55,usd,2026-12-20,زكاة\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(ledger.Run({"statement", "export", "9", csv.string()}).out,
              "error\tEInvalidStatement\tThere is no statement 9\n");
    EXPECT_EQ(test::FileBytes(csv), bytes);

    // --language: English as without it; Arabic as the window writes it in Arabic, the option
    // before or after ID and FILE.
    const Statement closed = *LedgerDatabase(ledger.data).FindStatement(1);
    EXPECT_EQ(bytes, StatementCsv(closed));
    const auto other = ledger.store.folder() / "other.csv";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"statement", "export", "1", other.string(), "--language", "en"},
             {"statement", "export", "1", other.string(), "--language", "ar"},
             {"statement", "export", "--language", "ar", "1", other.string()}}) {
        SCOPED_TRACE(args[2] + " " + args[3] + " " + args[4] + " " + args[5]);
        const CalcResult result = ledger.Run(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "");
        // A run whose arguments include "ar" must write the Arabic CSV; the last run is Arabic, so
        // the file then holds "$" where the English one has "usd".
        const bool arabic = std::find(args.begin(), args.end(), "ar") != args.end();
        EXPECT_EQ(test::FileBytes(other),
                  StatementCsv(closed, arabic ? CsvLanguage::Arabic : CsvLanguage::English));
    }
    EXPECT_NE(test::FileBytes(other).find("\r\n1,595.55,$,2026-12-20,زكاة\r\n"), std::string::npos);

    // Each is a usage error: no action, an unknown action, the impossible day 2026-02-30, missing
    // or extra arguments, and --language with no value, an unknown value, given twice, or with ID
    // and FILE missing.
    for (const std::vector<std::string>& usage : std::vector<std::vector<std::string>>{
             {"statement"},
             {"statement", "open"},
             {"statement", "close", "2026-02-30"},
             {"statement", "close", "today", "now"},
             {"statement", "show"},
             {"statement", "show", "one"},
             {"statement", "paid", "1", "5", "usd"},
             {"statement", "export", "1"},
             {"statement", "export", "1", csv.string(), "x"},
             {"statement", "export", "1", csv.string(), "--language"},
             {"statement", "export", "1", csv.string(), "--language", "fr"},
             {"statement", "export", "1", csv.string(), "--language", "ar", "--language", "en"},
             {"statement", "export", "--language", "ar", "1"}}) {
        // The trace names each case by its last argument.
        SCOPED_TRACE(usage.back());
        const CalcResult result = ledger.Run(usage);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
    }
    // None of them wrote the file.
    EXPECT_EQ(test::FileBytes(csv), bytes);
    // The usage text names the wrong --language value and the accepted ones.
    EXPECT_NE(ledger.Run({"statement", "export", "1", csv.string(), "--language", "fr"})
                  .err.find("myrtavo-calc: --language takes en or ar, not 'fr'\n"),
              std::string::npos);
}

// The program killed at any moment of an add: the file stays whole and keeps every item added
// before.
TEST(HoldingsCommands, KilledAddKeepsTheDatabaseWhole) {
    // The first item must survive every kill below, so it is added by a normal run and checked.
    const Ledger ledger;
    ASSERT_EQ(ledger.Run({"holdings", "add", "first", "1", "g", "24"}).status, 0);
    // Kept as strings, so the argument list below can point into them.
    const std::string store = ledger.store.file().string(), data = ledger.data.string();
    // A fixed seed makes the kill moments the same on every run.
    std::mt19937 random(7);
    std::size_t before = 1;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string description = "item " + std::to_string(round);
        std::vector<std::string> args = {MYRTAVO_CALC, "--store",  store, "--data",
                                         data,         "holdings", "add", description,
                                         "2",          "g",        "24"};
        // posix_spawn wants a null-terminated array of writable char pointers; they point into
        // args, which outlives the spawn.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // The child's standard output, file descriptor 1, goes to /dev/null so its id line does
        // not mix with the test's output.
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        const int spawned =
            posix_spawn(&child, MYRTAVO_CALC, &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        ASSERT_EQ(spawned, 0);
        // Waits from 0 up to just under 80 ms, so the kill falls at different points of the add,
        // or after it has finished.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 80000));
        kill(child, SIGKILL);
        int status = 0;
        // The child is reaped before the database is opened, so no process writes to the file
        // while it is checked.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        LedgerDatabase database(ledger.data);
        EXPECT_EQ(database.IntegrityCheck(), "ok");
        const std::vector<HoldingItem> items = database.Items();
        // Each round adds at most one item: the count never falls and grows by 0 or 1, whether the
        // kill came before or after the add was stored.
        ASSERT_GE(items.size(), before);
        EXPECT_LE(items.size(), before + 1);
        EXPECT_EQ(items.front().description, "first");
        before = items.size();
    }
}

// The price history from the command line: its lines, refusals, usage errors, a CSV file in and
// out, and the prices saved by `set` recorded in the database --data names.
TEST(PriceCommands, AddListRemoveImportExport) {
    const Ledger ledger;
    const auto csv = ledger.store.folder() / "prices.csv";
    const auto bad = ledger.store.folder() / "bad.csv";
    const auto out = ledger.store.folder() / "out.csv";
    // A file like the exported one, but with three extra leading bytes and CRLF line ends; the
    // import reads both.
    test::WriteFileBytes(csv,
                         "\xEF\xBB\xBF"
                         "date,goldprice,dolarprice,addition\r\n"
                         "2024-01-02,61.5,1460,0.35\r\n2024-01-03,62,1465,0\r\n");
    test::WriteFileBytes(bad,
                         "date,goldprice,dolarprice,addition\n2024-01-04,62,1465,0\n"
                         "2024-01-05,62;1465;0\n");
    struct Step {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // The steps run in order on one database: the ids, and which prices remain, depend on the
    // steps before.
    const Step steps[] = {
        {"nothing yet", {"prices", "list"}, 0, ""},
        {"a day", {"prices", "add", "2024-01-01", "60.25", "1450", "0.5"}, 0, "id\t1\n"},
        {"negative",
         {"prices", "add", "2024-01-01", "60", "-1450", "0.5"},
         1,
         "error\tEInvalidPrice\tThe dollar price must not be negative: '-1450'\n"},
        {"comma",
         {"prices", "add", "2024-01-01", "60,5", "1450", "0.5"},
         1,
         "error\tEInvalidPrice\tThe gold price must be a number of digits with \".\" before any "
         "decimals, not '60,5'\n"},
        {"imported", {"prices", "import", csv.string()}, 0, "imported\t2\n"},
        {"a bad line",
         {"prices", "import", bad.string()},
         1,
         "error\tEInvalidPrice\tline 3: a line has 4 fields (date,goldprice,dolarprice,"
         "addition), not 2\n"},
        {"listed",
         {"prices", "list"},
         0,
         "price\t2024-01-01T00:00:00Z\t60.25\t1450\t0.5\nprice\t2024-01-02T00:00:00Z\t61.5\t1460\t"
         "0.35\nprice\t2024-01-03T00:00:00Z\t62\t1465\t0\n"},
        {"from a day",
         {"prices", "list", "2024-01-02"},
         0,
         "price\t2024-01-02T00:00:00Z\t61.5\t1460\t0.35\nprice\t2024-01-03T00:00:00Z\t62\t1465\t"
         "0\n"},
        {"a span",
         {"prices", "list", "2024-01-01", "2024-01-02"},
         0,
         "price\t2024-01-01T00:00:00Z\t60.25\t1450\t0.5\nprice\t2024-01-02T00:00:00Z\t61.5\t1460\t"
         "0.35\n"},
        {"removed", {"prices", "remove", "1"}, 0, ""},
        {"gone", {"prices", "remove", "1"}, 1, "error\tEInvalidPrice\tThere is no price 1\n"},
        {"exported", {"prices", "export", out.string()}, 0, ""},
        {"no action", {"prices"}, 2, ""},
        {"unknown action", {"prices", "clear"}, 2, ""},
        {"add too few", {"prices", "add", "2024-01-01", "60", "1450"}, 2, ""},
        {"add, not a day", {"prices", "add", "2024-1-1", "60", "1450", "0"}, 2, ""},
        {"list, not a day", {"prices", "list", "yesterday"}, 2, ""},
        {"list, too many", {"prices", "list", "2024-01-01", "2024-01-02", "x"}, 2, ""},
        {"remove, not a number", {"prices", "remove", "one"}, 2, ""},
        {"import, no file", {"prices", "import"}, 2, ""},
        {"export, empty name", {"prices", "export", ""}, 2, ""},
    };
    // As for the holdings, a usage error must print the usage text on standard error and nothing
    // on standard output.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const CalcResult result = ledger.Run(step.args);
        EXPECT_EQ(result.status, step.status) << result.err;
        EXPECT_EQ(result.out, step.out);
        if (step.status == 2) {
            EXPECT_NE(result.err.find("usage: myrtavo-calc"), std::string::npos) << result.err;
        }
    }
    // The export writes plain LF line ends and no leading bytes, with the two prices left after
    // price 1 was removed.
    EXPECT_EQ(test::FileBytes(out),
              "date,goldprice,dolarprice,addition\n2024-01-02,61.5,1460,0.35\n"
              "2024-01-03,62,1465,0\n");
}

// Every saved price is recorded with the three as stored after the save; other settings and
// refused values are not.
TEST(PriceCommands, SetRecordsTheSavedPrices) {
    const Ledger ledger;
    // "1,234.5" is read with the regional grouping sign and recorded as 1234.5.
    EXPECT_EQ(ledger.Run({"set", "goldprice", "1,234.5"}).status, 0);
    EXPECT_EQ(ledger.Run({"set", "wofmsqal", "5"}).status, 0);
    EXPECT_EQ(ledger.Run({"set", "addition", "-1"}).status, 1);
    EXPECT_EQ(ledger.Run({"set", "addition", "0"}).status, 0);
    // Two lines only: the gold price and the accepted addition were recorded; wofmsqal and the
    // refused addition were not, and the recorded dollar price is the stored 1250.
    const std::string listed = ledger.Run({"prices", "list"}).out;
    ASSERT_EQ(std::count(listed.begin(), listed.end(), '\n'), 2) << listed;
    EXPECT_NE(listed.find("\t1234.5\t1250\t0.35\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("\t1234.5\t1250\t0\n"), std::string::npos) << listed;

    // A database that cannot be written: the setting is saved all the same, and the failure
    // reported.
    test::WriteFileBytes(ledger.store.folder() / "plain", "x");
    // A database path under a plain file cannot be created, so the price history cannot be
    // written.
    const CalcResult failed = test::RunCalcOn(
        ledger.store.file(),
        {"--data", (ledger.store.folder() / "plain" / "my.db").string(), "set", "goldprice", "70"});
    EXPECT_EQ(failed.status, 1);
    // rfind with position 0 checks that the output begins with this text; the rest of the line
    // carries the database's own error.
    EXPECT_EQ(failed.out.rfind("error\tEDatabaseError\tThe setting was saved, but the price "
                               "history was not written: ",
                               0),
              0u)
        << failed.out;
    // The setting itself was saved despite the failure.
    EXPECT_EQ(ledger.Run({"get", "goldprice"}).out, "70\n");
}

// A past year is closed with the price recorded on its day or the latest before it, and says
// which day that was; today's with the stored prices and their GoldPriceDate.
TEST(PriceCommands, PastStatementUsesThatDaysPrice) {
    // 100 g of 24-carat gold and two recorded prices, each with an addition of 0; the stored price
    // is dated 2026-12-10.
    const Ledger ledger;
    ledger.store.Write(StoreValues::Defaults().Text("GoldPriceDate", "2026-12-10T08:00:00Z"));
    ledger.Run({"holdings", "add", "bar", "100", "g", "24"});
    ledger.Run({"prices", "add", "2023-05-01", "60", "1450", "0"});
    ledger.Run({"prices", "add", "2023-06-01", "62", "1460", "0"});
    const struct {
        const char* day;
        std::string valueUsd;
        std::string priceDate;
        std::string age;
    } cases[] = {
        {"2023-05-31", "6000.00", "2023-05-01", "30"},
        {"2023-06-01", "6200.00", "2023-06-01", "0"},
        {"2023-04-30", "5207.00", "2026-12-10", "-1320"},
    };
    // Statements get ids 1, 2 and 3 in the order of the closes.
    int64_t id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const CalcResult closed = ledger.Run({"statement", "close", c.day});
        ASSERT_EQ(closed.status, 0) << closed.out;
        EXPECT_NE(closed.out.find("\nvalue-usd\t" + c.valueUsd + "\n"), std::string::npos)
            << closed.out;
        const std::string shown = ledger.Run({"statement", "show", std::to_string(++id)}).out;
        EXPECT_NE(shown.find("\nworn-jewellery\tcounted\nprice-date\t" + c.priceDate +
                             "\nprice-age-days\t" + c.age + "\n"),
                  std::string::npos)
            << shown;
        // The export repeats the price date and its age in days, each on a line of its own.
        const auto csv = ledger.store.folder() / "year.csv";
        ASSERT_EQ(ledger.Run({"statement", "export", std::to_string(id), csv.string()}).status, 0);
        EXPECT_NE(test::FileBytes(csv).find("\r\nPrice date (UTC)," + c.priceDate +
                                            "\r\nPrice age (days)," + c.age + "\r\n"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace myrtavo
