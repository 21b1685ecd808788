// get, set, set-int and export-reg of myrtavo-calc: output, usage errors, failures, and two
// programs writing the same store at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "core/store/reg_file.h"
#include "core/store/settings_store.h"
#include "tests/support/calc_runner.h"
#include "tests/support/temp_folder.h"

namespace myrtavo::cli {
namespace {
namespace fs = std::filesystem;
using test::CalcResult;

// Each test gets its own temporary folder with store.reg inside. Calc runs the program in-process
// on that store with default-constructed regional settings, and File returns the store's bytes.
class StoreCliTest : public ::testing::Test {
  protected:
    CalcResult Calc(const std::vector<std::string>& args) const {
        return test::RunCalcOn(store_, args, TFormatSettings{});
    }
    std::string File() const { return test::FileBytes(store_); }

    test::TempFolder temp_;
    // folder_ refers into temp_, and store_ is built from folder_. These three must stay declared
    // in this order, because members are initialised in declaration order.
    const fs::path& folder_ = temp_.path();
    const std::string store_ = (folder_ / "store.reg").string();
};

// The steps run in order on one store. A get of an absent value prints an empty line with status
// 0, and value names match without regard to case (PRICE finds Price). set-int takes the full
// signed 32-bit range, and a get of a dword fails with an invalid data type record.
TEST_F(StoreCliTest, SetAndSetIntPrintNothingAndGetPrintsTheTextAlone) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
    } steps[] = {
        {{"get", "goldprice"}, 0, "\n"},
        {{"set", "Price", "-61.5"}, 0, ""},
        {{"set-int", "Grade", "-2147483648"}, 0, ""},
        {{"set-int", "Low", "2147483647"}, 0, ""},
        {{"get", "PRICE"}, 0, "-61.5\n"},
        {{"get", "Grade"}, 1, "error\tERegistryException\tInvalid data type for 'Grade'\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.args[0] + " " + step.args[1]);
        const CalcResult result = Calc(step.args);
        EXPECT_EQ(result.status, step.status);
        EXPECT_EQ(result.out, step.out);
        EXPECT_EQ(result.err, "");
    }
    // The file keeps values in the order they were first set. -2147483648 is written as its two's
    // complement dword 80000000, and 2147483647 as 7fffffff.
    EXPECT_EQ(File(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
              "\"Price\"=\"-61.5\"\n"
              "\"Grade\"=dword:80000000\n"
              "\"Low\"=dword:7fffffff\n\n");
}

// For set-int, values outside the signed 32-bit range, decimals, hex and empty text are usage
// errors, as are missing or extra arguments.
TEST_F(StoreCliTest, WrongArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"get"},
        {"get", "a", "b"},
        {"set", "a"},
        {"set-int", "Grade", "2147483648"},
        {"set-int", "Grade", "-2147483649"},
        {"set-int", "Grade", "21.0"},
        {"set-int", "Grade", "0x15"},
        {"set-int", "Grade", ""},
    };
    for (const auto& args : cases) {
        const CalcResult result = Calc(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage"), std::string::npos);
    }
    // No case reached the store, so no file was created.
    EXPECT_FALSE(fs::exists(store_));
}

// The bare Grade line is neither a key, a value nor a comment. Every command, reading or writing,
// reports the same message with status 1 and leaves the file byte for byte as it was.
TEST_F(StoreCliTest, DamagedStoreIsReportedAndKept) {
    const std::string damaged =
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\nGrade\n";
    std::ofstream(store_) << damaged;
    const std::string message = "error\tERegistryException\tThe settings file " + store_ +
                                " cannot be used: line 3: not a key, value or comment line. The "
                                "file has not been changed; correct it, or move it away to start "
                                "again with the default settings.\n";
    EXPECT_EQ(Calc({"get", "Grade"}).out, message);
    EXPECT_EQ(Calc({"set", "Grade", "1"}).out, message);
    EXPECT_EQ(Calc({"set-int", "Grade", "1"}).status, 1);
    EXPECT_EQ(File(), damaged);
}

TEST_F(StoreCliTest, UnwritableStoreFailsToSetData) {
    // A file named plain stands where the store's folder should be. The folder cannot be made, so
    // set fails with status 1 and the path in the message.
    std::ofstream(folder_ / "plain") << "x";
    const CalcResult result =
        test::RunCalcOn(folder_ / "plain" / "store.reg", {"set", "goldprice", "1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "error\tERegistryException\tFailed to set data for 'goldprice': " +
                              (folder_ / "plain" / "store.reg").string() + ": the folder " +
                              (folder_ / "plain").string() + " cannot be made\n");
    EXPECT_EQ(result.err, "");
}

// The five stored numbers are checked before anything is written and kept with "." and no
// grouping whatever the locale; other values are stored as given.
TEST_F(StoreCliTest, SetKeepsTheFiveNumbersInOneFormAndRefusesTheOthers) {
    // The first member of TFormatSettings is the decimal symbol and the second the thousands
    // symbol.
    const TFormatSettings point{".", ","};
    const TFormatSettings comma{",", "."};
    const TFormatSettings arabic{"\xD9\xAB", "\xD9\xAC"};
    // Rows run in order on one store, so a refused set keeps the value from an earlier row: after
    // 52,5 is refused, goldprice still reads 1234.5. Grouping under the given settings is accepted
    // and dropped, and -0 is taken. Negatives are refused for the prices and addition, while Note,
    // not one of the five, keeps its text as given.
    const struct {
        std::vector<std::string> args;
        TFormatSettings regional;
        const char* out;    // "" when taken
        const char* value;  // the stored text afterwards
    } rows[] = {
        {{"set", "goldprice", "61.5"}, point, "", "61.5"},
        {{"set", "goldprice", "1,234.5"}, point, "", "1234.5"},
        {{"set", "weightoflira", "7,216"}, comma, "", "7.216"},
        {{"set", "dolarprice", "1.250,75"}, comma, "", "1250.75"},
        {{"set", "addition", "٠٫٣٥"}, arabic, "", "0.35"},
        {{"set", "wofmsqal", "-0"}, point, "", "-0"},
        {{"set", "goldprice", "52,5"},
         point,
         "error\tEConvertError\t'52,5' is not a valid floating point value\n",
         "1234.5"},
        {{"set", "weightoflira", "7.21"},
         comma,
         "error\tEConvertError\t'7.21' is not a valid floating point value\n",
         "7.216"},
        {{"set", "dolarprice", ""},
         point,
         "error\tEConvertError\t'' is not a valid floating point value\n",
         "1250.75"},
        {{"set", "goldprice", "-3"},
         point,
         "error\tEConvertError\tThe gold price must not be negative: '-3'\n",
         "1234.5"},
        {{"set", "addition", "-0,1"},
         comma,
         "error\tEConvertError\tThe addition per msqal must not be negative: '-0,1'\n",
         "0.35"},
        {{"set", "Note", "-1,5 g"}, point, "", "-1,5 g"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args[1] + " " + row.args[2]);
        const CalcResult result = test::RunCalcOn(store_, row.args, row.regional);
        // A non-empty expected record means the set failed, so the status must be 1.
        EXPECT_EQ(result.status, *row.out ? 1 : 0);
        EXPECT_EQ(result.out, row.out);
        // The check reads back with default-constructed settings, showing the stored form rather
        // than a localised one.
        EXPECT_EQ(Calc({"get", row.args[1]}).out, std::string(row.value) + "\n");
    }
}

// One settings file used by turns under three real locales: what a first start or `set` wrote
// under one reads under the others, and gives what a file written under that locale gives.
TEST_F(StoreCliTest, OneSettingsFileServesEveryLocale) {
    // Runs the built program on a given store with LC_ALL and LANG both set to the locale.
    const auto under = [](const char* locale, const fs::path& file, std::vector<std::string> args) {
        args.insert(args.begin(), {"--store", file.string()});
        return test::RunProgram(
            MYRTAVO_CALC, args,
            {{std::string("LC_ALL=") + locale, std::string("LANG=") + locale}, {}});
    };
    const char* const locales[] = {"ar_IQ.UTF-8", "de_DE.UTF-8", "C.UTF-8"};
    // For each locale, the shared file is first written by a panel run under it. The defaults must
    // then hold 7.216 and 0.35 with the point.
    for (const char* first : locales) {
        SCOPED_TRACE(std::string("first start under ") + first);
        const fs::path shared = folder_ / (std::string("shared-") + first + ".reg");
        ASSERT_EQ(under(first, shared, {"panel"}).status, 0);
        const std::string file = test::FileBytes(shared);
        EXPECT_NE(file.find("\"weightoflira\"=\"7.216\""), std::string::npos) << file;
        EXPECT_NE(file.find("\"addition\"=\"0.35\""), std::string::npos) << file;
        for (const char* then : locales) {
            SCOPED_TRACE(std::string("then under ") + then);
            // A second file, first written under the later locale itself, is the reference. The
            // shared file must give the same panel, zakah and lira output under that locale.
            const fs::path own = folder_ / (std::string("own-") + first + "-" + then + ".reg");
            ASSERT_EQ(under(then, own, {"panel"}).status, 0);
            for (const std::vector<std::string>& args :
                 {std::vector<std::string>{"panel"}, std::vector<std::string>{"zakah", "100"},
                  std::vector<std::string>{"lira", "3"}}) {
                const CalcResult shared_result = under(then, shared, args);
                EXPECT_EQ(shared_result.status, 0) << shared_result.out;
                EXPECT_EQ(shared_result.out, under(then, own, args).out);
            }
        }
    }
    // A price typed under the comma reads everywhere.
    const fs::path shared = folder_ / "shared-de_DE.UTF-8.reg";
    // A price set with the comma under de_DE is stored as 61.5, and zakah then runs under every
    // locale.
    ASSERT_EQ(under("de_DE.UTF-8", shared, {"set", "goldprice", "61,5"}).status, 0);
    EXPECT_EQ(under("C.UTF-8", shared, {"get", "goldprice"}).out, "61.5\n");
    for (const char* locale : locales)
        EXPECT_EQ(under(locale, shared, {"zakah", "100"}).status, 0) << locale;
}

// A file written by earlier versions under a locale with another decimal symbol still reads.
TEST_F(StoreCliTest, FilesOfEarlierVersionsReadUnderAnyLocale) {
    const std::string header =
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";
    // Builds a store whose two fractional values are written with the given decimal symbol; the
    // other values are whole numbers.
    const auto file = [&](const char* decimal) {
        return header + "\"weightoflira\"=\"7" + decimal + "216\"\n\"goldprice\"=\"52\"\n" +
               "\"dolarprice\"=\"1250\"\n\"wofmsqal\"=\"5\"\n\"addition\"=\"0" + decimal +
               "35\"\n\"Grade\"=dword:00000015\n\n";
    };
    // The file written with "." gives the reference output for panel and zakah.
    test::WriteFileBytes(store_, file("."));
    const std::string panel = Calc({"panel"}).out;
    const std::string zakah = Calc({"zakah", "100"}).out;
    // Written with the comma or with the other decimal symbol, the same file must give the same
    // output.
    for (const char* decimal : {",", "\xD9\xAB"}) {
        SCOPED_TRACE(decimal);
        test::WriteFileBytes(store_, file(decimal));
        EXPECT_EQ(Calc({"panel"}).out, panel);
        EXPECT_EQ(Calc({"zakah", "100"}).out, zakah);
    }
}

// A store named relative to the working folder is written there, and the write is reported as
// the success it is.
TEST_F(StoreCliTest, StoreNamedRelativeToTheWorkingFolder) {
    // An empty environment list and folder_ as the working folder, so the relative name store.reg
    // lands in folder_.
    const test::ProgramSetup inFolder{{}, folder_};
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", "goldprice", "61"},
          std::vector<std::string>{"set-int", "Grade", "18"}}) {
        std::vector<std::string> withStore{"--store", "store.reg"};
        withStore.insert(withStore.end(), args.begin(), args.end());
        const CalcResult result = test::RunProgram(MYRTAVO_CALC, withStore, inFolder);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // set-int 18 is stored as dword 00000012, 18 in hexadecimal.
    EXPECT_EQ(File(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
              "\"goldprice\"=\"61\"\n"
              "\"Grade\"=dword:00000012\n\n");
}

// Two threads each run the program 25 times, setting a0 to a24 and b0 to b24. Every run must
// succeed and every value must be found afterwards, so neither writer's rewrite of the file drops
// the other's values.
TEST_F(StoreCliTest, TwoProgramsWritingAtOnceLoseNothing) {
    // Two writers, each running the program 25 times in a row, both at once.
    auto writer = [this](std::string prefix, int& failures) {
        for (int i = 0; i < 25; ++i)
            if (test::RunProgram(MYRTAVO_CALC, {"--store", store_, "set-int",
                                                prefix + std::to_string(i), std::to_string(i)})
                    .status != 0)
                ++failures;
    };
    int failuresA = 0, failuresB = 0;
    // std::ref is needed because std::thread copies its arguments, and a copy cannot bind to the
    // lambda's int& parameter.
    std::thread a(writer, "a", std::ref(failuresA)), b(writer, "b", std::ref(failuresB));
    a.join();
    b.join();
    ASSERT_EQ(failuresA + failuresB, 0);
    for (const char* prefix : {"a", "b"}) {
        for (int i = 0; i < 25; ++i) {
            // Each value is read with a new SettingsStore, opening the key before the read.
            SettingsStore store(store_);
            store.OpenKey();
            EXPECT_EQ(store.ReadInteger(prefix + std::to_string(i)), i) << prefix << i;
        }
    }
}

// The bytes of an export: a BOM, then the UTF-8 text (its lines given with LF) as UTF-16LE with
// CRLF.
std::string ExportBytes(const std::string& lines) {
    // Each LF becomes CRLF before conversion, so "a\nb" becomes "a\r\nb". Then the byte order mark
    // is put in front of the UTF-16LE units.
    std::string crlf;
    for (const char c : lines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::vector<uint8_t> units = Utf8ToUtf16Le(crlf);
    return "\xFF\xFE" + std::string(units.begin(), units.end());
}

const std::string kSettingsLine = "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";

// A key exported by Windows' registry editor, dropped in as the store, is exported again byte for
// byte (the keys beside and below it left out).
TEST_F(StoreCliTest, ExportRegGivesBackAWindowsExportByteForByte) {
    const std::string windows =
        test::FileBytes(MYRTAVO_TEST_DATA "/core/fixtures/windows_export.reg");
    test::WriteFileBytes(store_, windows);
    const CalcResult result = Calc({"export-reg", (folder_ / "out.reg").string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const std::string header = ExportBytes("Windows Registry Editor Version 5.00\n\n");
    // substr(2) drops the byte order mark, so the encoded key line can be found inside the file.
    const std::string key = ExportBytes(kSettingsLine).substr(2);
    const std::size_t start = windows.find(key);
    // The next key begins after a CRLF followed by "[". Searching from the settings key finds
    // where its values end.
    const std::size_t end = windows.find(ExportBytes("\n[").substr(2), start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(test::FileBytes(folder_ / "out.reg"),
              header + windows.substr(start, end + 4 - start));  // up to the blank line
    EXPECT_EQ(File(), windows);                                  // the store is only read
}

TEST_F(StoreCliTest, ExportRegWritesEveryFormAsRegeditDoes) {
    const std::string head = "Windows Registry Editor Version 5.00\n\n" + kSettingsLine;
    // Each row gives a store text and the export expected from it. A short dword such as 15 is
    // padded to 00000015, and a text with a line break becomes hex(1) bytes with a closing zero
    // unit. hex(3) bytes become plain hex: wrapped with a backslash and two spaces, and only the
    // settings key is taken from a file holding others.
    const struct {
        const char* behaviour;
        std::string store;    // empty: no store file
        std::string export_;  // the exported text
    } rows[] = {
        {"no settings: the key alone", "", head + "\n"},
        {"Arabic text, dword and default value",
         head + "\"name\"=\"\xD8\xB0\xD9\x87\xD8\xA8 "
                "\xD9\xA2\xD9\xA1\"\n\"Grade\"=dword:15\n@=\"d\"\n",
         head + "\"name\"=\"\xD8\xB0\xD9\x87\xD8\xA8 \xD9\xA2\xD9\xA1\"\n\"Grade\"=dword:00000015\n"
                "@=\"d\"\n\n"},
        {"a line break is written as hex(1)", head + "\"note\"=\"a\\nb\"\n",
         head + "\"note\"=hex(1):61,00,0a,00,62,00,00,00\n\n"},
        {"a long byte list wrapped at 77 characters, counted in UTF-16 units",
         head + "\"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\"=hex(3):00,01,02,03,04,05,06,07,08,09,0a,0b,"
                "0c,0d,0e,0f,10,11,12,13,14,15,16,17,18,19,1a,1b,1c,1d\n",
         head +
             "\"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,"
             "0e,0f,10,11,12,13,14,15,\\\n  16,17,18,19,1a,1b,1c,1d\n\n"},
        {"only the settings key",
         "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Other]\n\"x\"=\"1\"\n" + kSettingsLine +
             "\"y\"=\"2\"\n",
         head + "\"y\"=\"2\"\n\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // The store is removed between rows, so a row with no store text runs with no file.
        fs::remove(store_);
        if (!row.store.empty()) test::WriteFileBytes(store_, row.store);
        const CalcResult result = Calc({"export-reg", (folder_ / "out.reg").string()});
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        EXPECT_EQ(test::FileBytes(folder_ / "out.reg"), ExportBytes(row.export_));
        // What the export holds reads back to the store's own values.
        const RegFile exported = ParseRegFile(test::FileBytes(folder_ / "out.reg"));
        ASSERT_EQ(exported.keys.size(), 1u);
        if (row.store.empty()) {
            EXPECT_FALSE(fs::exists(store_));  // exporting creates no store
            continue;
        }
        const RegFile store = ParseRegFile(row.store);
        const RegKey* stored = store.FindKey(exported.keys[0].path);
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(exported.keys[0].values.size(), stored->values.size());
        for (std::size_t i = 0; i < stored->values.size(); ++i) {
            EXPECT_EQ(exported.keys[0].values[i].name, stored->values[i].name);
            EXPECT_EQ(exported.keys[0].values[i].value, stored->values[i].value);
        }
    }
}

// An existing file is replaced with the export. The folder then holds only out.reg, the store and
// its lock file, so no temporary file is left behind.
TEST_F(StoreCliTest, ExportRegReplacesAFileWholeOrReportsWhyNot) {
    const fs::path out = folder_ / "out.reg";
    test::WriteFileBytes(out, "old");
    ASSERT_EQ(Calc({"set", "goldprice", "61"}).status, 0);
    EXPECT_EQ(Calc({"export-reg", out.string()}).status, 0);
    EXPECT_EQ(test::FileBytes(out), ExportBytes("Windows Registry Editor Version 5.00\n\n" +
                                                kSettingsLine + "\"goldprice\"=\"61\"\n\n"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.reg", "store.reg", "store.reg.lock"}));

    test::WriteFileBytes(folder_ / "plain", "x");
    // Each refusal is status 1 with an EFCreateError record naming the file and the reason. The
    // reason is a failed temporary file in a folder that is a file or missing, or the name being a
    // folder.
    const struct {
        const char* behaviour;
        std::string file;
        std::string message;
    } refusals[] = {
        {"a folder that is a file", (folder_ / "plain" / "out.reg").string(),
         "error\tEFCreateError\tCannot create file \"" + (folder_ / "plain" / "out.reg").string() +
             "\": cannot create a temporary file in " + (folder_ / "plain").string() +
             ": Not a directory\n"},
        {"a missing folder", (folder_ / "none" / "out.reg").string(),
         "error\tEFCreateError\tCannot create file \"" + (folder_ / "none" / "out.reg").string() +
             "\": cannot create a temporary file in " + (folder_ / "none").string() +
             ": No such file or directory\n"},
        {"a folder", folder_.string(),
         "error\tEFCreateError\tCannot create file \"" + folder_.string() + "\": Is a directory\n"},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.behaviour);
        const CalcResult result = Calc({"export-reg", row.file});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, row.message);
    }
    // An empty file name and a missing one are usage errors.
    EXPECT_EQ(Calc({"export-reg", ""}).status, 2);
    EXPECT_EQ(Calc({"export-reg"}).status, 2);
}

// What is not an ordinary file its owner may write is never replaced, even for root: a pipe, a
// symbolic link, a read-only file. Each stays exactly as it was.
TEST_F(StoreCliTest, ExportRegLeavesPipesLinksAndReadOnlyFilesAlone) {
    // The store is written first, so the export has a value to write.
    ASSERT_EQ(Calc({"set", "goldprice", "61"}).status, 0);
    const fs::path pipe = folder_ / "pipe";
    // mkfifo makes a named pipe readable and writable by its owner only.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path readOnly = folder_ / "read-only.reg";
    test::WriteFileBytes(readOnly, "keep");
    // Only read permission is left, for owner and group; the write bits are taken away.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const fs::path link = folder_ / "link.reg";
    test::WriteFileBytes(folder_ / "target.reg", "target");
    fs::create_symlink(folder_ / "target.reg", link);
    const struct {
        fs::path file;
        const char* reason;
    } rows[] = {
        {pipe, "it is not an ordinary file (a device or a pipe). Nothing was written"},
        {readOnly, "the file is read-only. Nothing was written"},
        {link, "it is a symbolic link; name the file it points to instead. Nothing was written"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file.string());
        const CalcResult result = Calc({"export-reg", row.file.string()});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "error\tEFCreateError\tCannot create file \"" + row.file.string() +
                                  "\": " + row.reason + "\n");
    }
    // symlink_status looks at the link or pipe itself rather than what it points to, so these
    // checks show that neither was replaced by an ordinary file.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_EQ(test::FileBytes(readOnly), "keep");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(test::FileBytes(folder_ / "target.reg"), "target");
    // Once its owner may write it again, the same file is replaced.
    fs::permissions(readOnly, fs::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(Calc({"export-reg", readOnly.string()}).status, 0);
    EXPECT_NE(test::FileBytes(readOnly), "keep");
}

// A store the program cannot read ends export-reg with status 1 and a registry error, and no
// output file is created.
TEST_F(StoreCliTest, ExportRegOfADamagedStoreWritesNothing) {
    test::WriteFileBytes(store_,
                         "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\nGrade\n");
    const CalcResult result = Calc({"export-reg", (folder_ / "out.reg").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out.rfind("error\tERegistryException\tThe settings file ", 0), 0u);
    EXPECT_FALSE(fs::exists(folder_ / "out.reg"));
}

}  // namespace
}  // namespace myrtavo::cli
