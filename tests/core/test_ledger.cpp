// The holdings database and the total of the holdings: items refused or kept as given, the
// total against an independent model (data/holdings_model.py), files that are not ours left
// untouched, and two processes writing at once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <charconv>
#include <set>

#include "core/errors.h"
#include "core/store/user_folder.h"
#include "ledger/database/database.h"
#include "ledger/holdings.h"
#include "tests/support/environment.h"
#include "tests/support/formula_store_fixture.h"
#include "tests/support/holdings_cases.h"
#include "tests/support/temp_folder.h"

namespace myrtavo {
namespace {

using test::FileBytes;
using test::StoreFolder;
using test::StoreValues;
using test::TempFolder;
using test::WriteFileBytes;

// Runs SQL on a file with SQLite itself, to make the files the tests start from.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    // ASSERT_EQ is allowed here only because the helper returns void; a failed open stops it at
    // once. A failed exec is only recorded by EXPECT_EQ, with SQLite's error text streamed after
    // it, so the handle is still closed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec leaves the message null on success, so the ternary keeps a null char pointer
    // out of the stream.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    // sqlite3_free does nothing with a null pointer, so this runs whether or not the exec failed.
    sqlite3_free(message);
    sqlite3_close(db);
}

std::string OneValue(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Finalizing a null statement does nothing, so this also covers a failed prepare.
        sqlite3_finalize(statement);
    }
    // Closed outside the if because sqlite3_open can hand back a handle even when it fails.
    // Closing a null handle does nothing.
    sqlite3_close(db);
    return value;
}

// The refusal message of MakeHoldingItem, or "" when the item is made.
std::string Refusal(const std::string& description, const std::string& weight,
                    const std::string& unit, const std::string& grade) {
    // The fifth argument is the worn flag, which does not affect refusal here. Only
    // EInvalidHolding is caught, so any other exception escapes and fails the test.
    try {
        MakeHoldingItem(description, weight, unit, grade, false);
        return "";
    } catch (const EInvalidHolding& failure) {
        return failure.Message();
    }
}

// An empty expected message means the item must be accepted. A null one marks the too-large case,
// whose message is built in the loop because it repeats the 400-digit text.
TEST(HoldingItems, RefusedValuesAndKeptTexts) {
    struct Case {
        const char* description;
        const char* weight;
        const char* unit;
        const char* grade;
        const char* message;
    };
    // 400 nines is far beyond the largest double, which has 309 digits, so it reaches the "too
    // large" refusal rather than the "not a number" one.
    const std::string huge(400, '9');
    // The rows show the rules. A blank or whitespace-only description is refused, and so are byte
    // sequences that are not UTF-8. A weight of zero is refused in any spelling, echoed as typed.
    // Signs, commas, exponents, words, a bare leading or trailing point and an empty weight are
    // refused. Units are case-sensitive, a grade must match exactly so "021" fails, and lira must
    // be grade 22.
    const Case cases[] = {
        {"طقم الزفاف", "12.5", "g", "21", ""},
        {"bar", "0.001", "msqal", "9", ""},
        {"coins", "3", "lira", "22", ""},
        {"", "1", "g", "24", "The description is empty"},
        {" \t", "1", "g", "24", "The description is empty"},
        {"bad \xC3", "1", "g", "24", "The description is not UTF-8 text"},
        {"bad \xED\xA0\x80", "1", "g", "24", "The description is not UTF-8 text"},
        {"x", "0", "g", "24", "The weight must be more than zero, not '0'"},
        {"x", "0.000", "g", "24", "The weight must be more than zero, not '0.000'"},
        {"x", "-1", "g", "24",
         "The weight '-1' is not a number (digits, with \".\" before any decimals)"},
        {"x", "1,5", "g", "24",
         "The weight '1,5' is not a number (digits, with \".\" before any decimals)"},
        {"x", "1e3", "g", "24",
         "The weight '1e3' is not a number (digits, with \".\" before any decimals)"},
        {"x", "inf", "g", "24",
         "The weight 'inf' is not a number (digits, with \".\" before any decimals)"},
        {"x", ".5", "g", "24",
         "The weight '.5' is not a number (digits, with \".\" before any decimals)"},
        {"x", "5.", "g", "24",
         "The weight '5.' is not a number (digits, with \".\" before any decimals)"},
        {"x", "", "g", "24",
         "The weight '' is not a number (digits, with \".\" before any decimals)"},
        {"x", huge.c_str(), "g", "24", nullptr},
        {"x", "1", "kg", "24", "The unit must be g, msqal or lira, not 'kg'"},
        {"x", "1", "G", "24", "The unit must be g, msqal or lira, not 'G'"},
        {"x", "1", "g", "23", "The grade must be 24, 22, 21, 18 or 9, not '23'"},
        {"x", "1", "g", "021", "The grade must be 24, 22, 21, 18 or 9, not '021'"},
        {"x", "1", "lira", "21", "Lira coins are grade 22, not 21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " " + c.weight + " " + c.unit + " " + c.grade);
        // With no message in the row, the expected text is made from the weight itself.
        if (c.message)
            EXPECT_EQ(Refusal(c.description, c.weight, c.unit, c.grade), c.message);
        else
            EXPECT_EQ(Refusal(c.description, c.weight, c.unit, c.grade),
                      "The weight '" + std::string(c.weight) + "' is too large");
    }
    // An accepted item keeps the description and weight text exactly as typed, beside the parsed
    // weight.
    const HoldingItem item = MakeHoldingItem("سوار", "0.75", "msqal", "18", true);
    EXPECT_EQ(item.description, "سوار");
    EXPECT_EQ(item.weightText, "0.75");
    // An exact comparison is sound here because 0.75 is exactly representable as a double.
    EXPECT_EQ(item.weight, 0.75);
    EXPECT_EQ(item.unit, WeightUnit::Msqal);
    EXPECT_EQ(item.grade, 18);
    EXPECT_TRUE(item.worn);
}

// The exact double of the shortest text the model writes for it.
double Exact(const std::string& text) {
    // std::from_chars gives the double nearest the text. Requiring the end pointer to reach the
    // end of the string also rejects trailing characters. On failure 0 is returned, but the EXPECT
    // has already failed the test.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// The eight price fields come in a fixed order: gold price, addition, grams per msqal, grams per
// lira, dinars per dollar, grade, nisab grams, worn jewellery. A row with another count is a test
// failure and yields default-constructed prices.
HoldingsPrices PricesOf(const test::HoldingsCase& c) {
    const std::vector<std::string>& p = c.prices;
    HoldingsPrices prices;
    if (p.size() != 8) {
        ADD_FAILURE() << "the prices have " << p.size() << " fields";
        return prices;
    }
    prices.goldPrice = Exact(p[0]);
    prices.addition = Exact(p[1]);
    prices.gramsPerMsqal = Exact(p[2]);
    prices.gramsPerLira = Exact(p[3]);
    prices.dinarsPerDollar = Exact(p[4]);
    // std::stoi throws on a grade that is not a number, which ends the test with an exception.
    prices.grade = std::stoi(p[5]);
    prices.nisabGrams = Exact(p[6]);
    // Any text other than "exempt", including a misspelling, gives Counted.
    prices.wornJewellery = p[7] == "exempt" ? WornJewellery::Exempt : WornJewellery::Counted;
    return prices;
}

// Random holdings and chosen edges (at the nisab and a double below it, everything worn and
// exempt, nothing held, lira coins, sums in another order, a zakah grade or grams per msqal of
// zero, results beyond the doubles), against holdings_model.py: every field of the total as the
// same double, or the same failure.
TEST(HoldingsTotals, AgreeWithAnIndependentModel) {
    const std::vector<test::HoldingsCase> cases =
        test::ReadHoldingsCases(MYRTAVO_TEST_DATA "/data/holdings_cases.tsv");
    int failing = 0;
    for (const test::HoldingsCase& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.name);
        std::vector<HoldingItem> items;
        for (const test::HoldingsCaseItem& item : c.items)
            items.push_back(MakeHoldingItem("item", item.weight, item.unit, item.grade, item.worn));
        const HoldingsPrices prices = PricesOf(c);
        // For a failing case, the second total field names the exception class expected.
        // c.total.at throws if the row is too short for it.
        if (c.fails()) {
            ++failing;
            try {
                TotalOf(items, prices);
                // Reached only when TotalOf returned instead of throwing.
                ADD_FAILURE() << "no " << c.total.at(1);
            } catch (const Exception& failure) {
                EXPECT_EQ(failure.ClassName(), c.total.at(1));
            }
            // Skips the nine-field comparison, which only applies to totals that succeed.
            continue;
        }
        // ASSERT returns from the whole test, so one malformed row stops every later case from
        // being checked.
        ASSERT_EQ(c.total.size(), 9u);
        const HoldingsTotal total = TotalOf(items, prices);
        EXPECT_EQ(total.pure, Exact(c.total[0])) << "pure";
        EXPECT_EQ(total.valueUsd, Exact(c.total[1])) << "value in dollars";
        EXPECT_EQ(total.valueIqd, Exact(c.total[2])) << "value in dinars";
        EXPECT_EQ(total.nisab, Exact(c.total[3])) << "nisab";
        // due is compared as the model's text, "yes" or "no".
        EXPECT_EQ(total.due ? "yes" : "no", c.total[4]) << "due";
        EXPECT_EQ(total.zakahGrams, Exact(c.total[5])) << "zakah in grams";
        EXPECT_EQ(total.zakahMsqal, Exact(c.total[6])) << "zakah in msqal";
        EXPECT_EQ(total.zakahUsd, Exact(c.total[7])) << "zakah in dollars";
        EXPECT_EQ(total.zakahIqd, Exact(c.total[8])) << "zakah in dinars";
    }
    // The loop passes trivially on an empty or truncated data file. These floors make a missing
    // file, or one that lost its failing rows, a failure.
    EXPECT_GE(cases.size(), 300u);
    EXPECT_GE(failing, 3);
}

#ifndef _WIN32
TEST(HoldingsTotals, ReadTheSettings) {
    StoreFolder store(StoreValues::Defaults());
    EXPECT_EQ(ReadHoldingsPrices(store.file(), test::kPoint),
              (HoldingsPrices{52, 0.35, 5, 7.216, 1250, 21, 85, WornJewellery::Counted}));
    // The second write uses a comma decimal separator, read back with test::kComma, so "90.5" must
    // parse as 90.5. The grade stored as a dword is expected to read back as 18.
    store.Write(StoreValues::Defaults(",")
                    .Text("NisabGrams", "90.5")
                    .Text("WornJewellery", "exempt")
                    .Data("Grade", "dword:00000012"));
    EXPECT_EQ(ReadHoldingsPrices(store.file(), test::kComma),
              (HoldingsPrices{52, 0.35, 5, 7.216, 1250, 18, 90.5, WornJewellery::Exempt}));
    // Each refusal case starts again from the defaults with one value changed, so only that value
    // can be the cause.
    store.Write(StoreValues::Defaults().Text("WornJewellery", "sometimes"));
    try {
        ReadHoldingsPrices(store.file(), test::kPoint);
        ADD_FAILURE() << "a bad WornJewellery was read";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.Message(),
                  "'sometimes' is not a valid WornJewellery: it is counted or exempt");
    }
    store.Write(StoreValues::Defaults().Text("goldprice", "abc"));
    EXPECT_THROW(ReadHoldingsPrices(store.file(), test::kPoint), EConvertError);
    // Zero lies outside the nisab range of 1 to 100000 grams named in the message.
    store.Write(StoreValues::Defaults().Text("NisabGrams", "0"));
    try {
        ReadHoldingsPrices(store.file(), test::kPoint);
        ADD_FAILURE() << "a nisab of 0 was read";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.Message(),
                  "'0' stored as NisabGrams cannot be used: the nisab must be "
                  "from 1 to 100000 grams of pure gold");
    }
}
#endif

TEST(LedgerDatabase, KeepsItemsAsGiven) {
    TempFolder folder;
    // The folders on this path do not exist yet; opening the database is expected to make them.
    const auto file = folder.path() / "deep" / "folder" / "myrtavo.db";
    // A tab, Arabic text and text shaped like SQL must all come back unchanged, as must the weight
    // text "100.50" with its trailing zero.
    std::vector<HoldingItem> added = {
        MakeHoldingItem("طقم الزفاف\tمع القلادة", "100.50", "msqal", "21", true),
        MakeHoldingItem("bar'; DROP TABLE item; --", "20", "g", "24", false),
        MakeHoldingItem("coins", "3", "lira", "22", false),
    };
    {
        // The inner block closes this connection before the raw SQLite reads below.
        LedgerDatabase database(file);
        EXPECT_EQ(database.Items(), std::vector<HoldingItem>{});
        // Each returned id is stored in the item, so the later whole-item comparisons, which
        // include the id, can match.
        for (HoldingItem& item : added) item.id = database.AddItem(item);
        EXPECT_EQ(database.SchemaVersion(), kLedgerSchemaVersion);
        EXPECT_EQ(database.IntegrityCheck(), "ok");
    }
    EXPECT_EQ(OneValue(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(OneValue(file, "PRAGMA user_version"), std::to_string(kLedgerSchemaVersion));
    // The fixed application id marks the file as the program's; the untouched-files test reuses it
    // to build a "newer" file.
    EXPECT_EQ(OneValue(file, "PRAGMA application_id"), "1299804788");
    LedgerDatabase database(file);
    // Items are expected back in the order they were added.
    EXPECT_EQ(database.Items(), added);
    EXPECT_TRUE(database.RemoveItem(added[1].id));
    // A second removal of the same id reports false, not an error.
    EXPECT_FALSE(database.RemoveItem(added[1].id));
    added.erase(added.begin() + 1);
    EXPECT_EQ(database.Items(), added);
    // Several at once are stored all or none; the file's own checks refuse what the program
    // would never make.
    HoldingItem unnamed = added[0];
    unnamed.description = "";
    // After the erase, added holds the wedding set and the coins, so added[1] is the lira coins.
    // Grade 24 breaks the rule that lira must be grade 22.
    HoldingItem liraOf24 = added[1];
    liraOf24.grade = 24;
    for (const HoldingItem& bad : {unnamed, liraOf24}) {
        EXPECT_THROW(database.AddItems({added[0], bad}), EDatabaseError);
        // The unchanged list shows the good item in the same call was not kept either.
        EXPECT_EQ(database.Items(), added);
    }
    // An item changed in place keeps its id and its place; an unknown id changes nothing, and
    // a change the file's checks refuse leaves the item as it was.
    HoldingItem changed = MakeHoldingItem("ring", "7.25", "g", "18", false);
    changed.id = added[0].id;
    EXPECT_TRUE(database.UpdateItem(changed));
    added[0] = changed;
    EXPECT_EQ(database.Items(), added);
    changed.id = added[1].id + 100;
    // No item has an id 100 above the last one, so the update reports false and stores nothing.
    EXPECT_FALSE(database.UpdateItem(changed));
    liraOf24.id = added[1].id;
    EXPECT_THROW(database.UpdateItem(liraOf24), EDatabaseError);
    EXPECT_EQ(database.Items(), added);
    // Several removed at once: those that exist, in one transaction.
    const std::vector<int64_t> more = database.AddItems({added[0], added[1], added[0]});
    EXPECT_EQ(database.RemoveItems({more[0], more[2], more[2] + 100}), 2);
    EXPECT_EQ(database.RemoveItems({}), 0);
    added.push_back(added[1]);
    added.back().id = more[1];
    EXPECT_EQ(database.Items(), added);
    added.pop_back();
    EXPECT_TRUE(database.RemoveItem(more[1]));
    // An id is never given twice, even after the last item is removed.
    EXPECT_TRUE(database.RemoveItem(added[1].id));
    // Only the first item remains, yet the new id must still exceed the removed coins' id, so ids
    // are not reused.
    EXPECT_GT(database.AddItem(added[1]), added[1].id);
}

#ifdef _WIN32
// In the user's local application data folder, which Windows also gives as %LOCALAPPDATA%.
TEST(LedgerDatabase, FileIsInTheLocalApplicationData) {
    // _wgetenv reads the wide environment, so paths with non-ASCII characters compare correctly.
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(std::filesystem::path(local).is_absolute());
    EXPECT_EQ(LocalAppDataFolder(), std::filesystem::path(local));
    EXPECT_EQ(DefaultDatabaseFile(), std::filesystem::path(local) / "Myrtavo" / "myrtavo.db");
}
#else
// Only an absolute XDG_DATA_HOME is used. Unset, empty or relative values all fall back to
// HOME/.local/share.
TEST(LedgerDatabase, FileFollowsXdgDataHome) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const std::filesystem::path fallback =
        std::filesystem::path(home) / ".local/share/myrtavo/myrtavo.db";
    for (const auto& [value, expected] :
         std::vector<std::pair<std::optional<std::string>, std::filesystem::path> >{
             {"/srv/data", "/srv/data/myrtavo/myrtavo.db"},
             {std::nullopt, fallback},
             {"", fallback},
             {"relative/data", fallback}}) {
        // Sets the variable for this loop pass; nullopt leaves it unset.
        test::EnvironmentVariable data("XDG_DATA_HOME", value);
        EXPECT_EQ(DefaultDatabaseFile(), expected) << value.value_or("(unset)");
    }
}
#endif

// A file the program cannot use is refused with a message naming it, and is left as it was,
// byte for byte.
TEST(LedgerDatabase, LeavesFilesItCannotUseUntouched) {
    // Each file is refused for its own reason: plain text, a SQLite file of another program, one
    // with a different application id, one of a newer schema, a damaged database, and six bytes
    // too short to be a database.
    TempFolder folder;
    const auto text = folder.path() / "notes.db";
    WriteFileBytes(text, "my gold:\nbracelet 12 g\n");

    const auto other = folder.path() / "other.db";
    RunSql(other, "CREATE TABLE kept (note TEXT); INSERT INTO kept VALUES ('not ours');");
    const auto marked = folder.path() / "marked.db";
    RunSql(marked, "PRAGMA application_id = 1234; PRAGMA user_version = 1;");

    const auto newer = folder.path() / "newer.db";
    RunSql(newer,
           "PRAGMA application_id = 1299804788; PRAGMA user_version = 99; CREATE TABLE "
           "later (x);");

    const auto damaged = folder.path() / "damaged.db";
    {
        LedgerDatabase database(damaged);
        // 400 items with 100-character descriptions make the file longer than eight 4096-byte
        // pages, as asserted below, so the overwritten range lies inside it.
        for (int i = 0; i < 400; ++i)
            database.AddItem(MakeHoldingItem(std::string(100, 'a'), "1", "g", "24", false));
    }
    // The checkpoint moves the write-ahead log into the main file, and DELETE mode ends WAL. That
    // way all the data sits in the one file whose bytes are overwritten.
    RunSql(damaged, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE;");
    std::string bytes = FileBytes(damaged);
    ASSERT_GT(bytes.size(), 8u * 4096);
    // Overwrites bytes 12288 to 12487, the start of the fourth 4096-byte page.
    for (std::size_t i = 3 * 4096; i < 3 * 4096 + 200; ++i) bytes[i] = '\x5A';
    WriteFileBytes(damaged, bytes);

    const auto shortFile = folder.path() / "short.db";
    WriteFileBytes(shortFile, "SQLite");

    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    const Case cases[] = {
        {text, "The file '" + text.string() +
                   "' is not a Myrtavo database; it was left as it is. Move it away or "
                   "choose another file."},
        {shortFile, "The file '" + shortFile.string() +
                        "' is not a Myrtavo database; it was left as it is. Move it away or "
                        "choose another file."},
        {other, "The file '" + other.string() +
                    "' is not a Myrtavo database; it was left as it is. Move it away or "
                    "choose another file."},
        {marked, "The file '" + marked.string() +
                     "' is not a Myrtavo database; it was left as it is. Move it away or "
                     "choose another file."},
        {newer, "The database '" + newer.string() +
                    "' was written by a newer Myrtavo (version 99; this one reads up to " +
                    std::to_string(kLedgerSchemaVersion) + "); it was left as it is."},
        {damaged, "The database '" + damaged.string() +
                      "' is damaged; it was left as it is. Restore a copy of it or move it "
                      "away to start a new one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // Opening twice checks that the first refusal changed nothing that alters the second. The
        // later byte comparison checks the file itself.
        const std::string before = FileBytes(c.file);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                LedgerDatabase database(c.file);
                ADD_FAILURE() << "opened";
            } catch (const EDatabaseError& failure) {
                EXPECT_EQ(failure.Message(), c.message);
            }
        }
        EXPECT_EQ(FileBytes(c.file), before);
    }
}

#ifndef _WIN32
// A pipe or a folder at the database's path is refused at once: the pipe is never read, which
// would wait for a writer that never comes.
TEST(LedgerDatabase, RefusesWhatIsNotAFile) {
    TempFolder folder;
    const auto pipe = folder.path() / "pipe.db";
    // mkfifo makes a named pipe with owner-only access. Opening it for reading would block until a
    // writer came.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto directory = folder.path() / "folder.db";
    std::filesystem::create_directory(directory);
    for (const auto& path : {pipe, directory}) {
        SCOPED_TRACE(path.string());
        try {
            LedgerDatabase database(path);
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& failure) {
            // Only the message id is checked here, since the text names the path.
            EXPECT_EQ(failure.Id(), MessageId::NotAMyrtavoDatabase);
        }
    }
    // The pipe is still a pipe and the folder is still empty, so nothing was created in or over
    // either.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_empty(directory));
}

// Two processes adding at once: every item of both is there, each with its own id.
TEST(LedgerDatabase, TwoProcessesAddingAtOnceLoseNothing) {
    TempFolder folder;
    const auto file = folder.path() / "shared.db";
    constexpr int kPerProcess = 60;
    std::vector<pid_t> children;
    for (int process = 0; process < 2; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // fork returns 0 in the child, which adds its items and reports any exception as exit
        // status 1.
        if (child == 0) {
            int status = 0;
            try {
                LedgerDatabase database(file);
                // Descriptions "0-0" to "1-59" are all distinct, so every lost insert shrinks the
                // set below.
                for (int i = 0; i < kPerProcess; ++i)
                    database.AddItem(MakeHoldingItem(
                        std::to_string(process) + "-" + std::to_string(i), "1", "g", "24", false));
            } catch (...) {
                status = 1;
            }
            // _exit skips atexit handlers and stdio flushing, so the child does not run the
            // parent's test teardown or write its buffered output twice.
            _exit(status);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        // Both children are reaped, and each must have exited normally with status 0.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    LedgerDatabase database(file);
    std::set<std::string> descriptions;
    std::set<int64_t> ids;
    for (const HoldingItem& item : database.Items()) {
        descriptions.insert(item.description);
        ids.insert(item.id);
    }
    // 2 × 60 = 120 distinct descriptions and 120 distinct ids. A lost item or a reused id leaves
    // fewer.
    EXPECT_EQ(descriptions.size(), 2u * kPerProcess);
    EXPECT_EQ(ids.size(), 2u * kPerProcess);
    EXPECT_EQ(database.IntegrityCheck(), "ok");
}
#endif

}  // namespace
}  // namespace myrtavo
