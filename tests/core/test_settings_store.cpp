// The settings store over its .reg file: read and type rules, messages, the file's location and
// modes, damaged files, other keys, and the defaults.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/errors.h"
#include "core/store/reg_file.h"
#include "core/store/settings_store.h"
#include "tests/support/environment.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {
namespace fs = std::filesystem;

const std::string kHead =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";
const std::string kDefaults = kHead +
                              "\"weightoflira\"=\"7.216\"\n"
                              "\"goldprice\"=\"52\"\n"
                              "\"dolarprice\"=\"1250\"\n"
                              "\"wofmsqal\"=\"5\"\n"
                              "\"addition\"=\"0.35\"\n"
                              "\"Grade\"=dword:00000015\n\n";

// A fresh XDG_CONFIG_HOME for each test.
class StoreTest : public ::testing::Test {
  protected:
    void Put(const std::string& bytes) const {
        fs::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << bytes;
    }
    std::string Get() const { return test::FileBytes(file_); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file_.parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder folder_{"myrtavo-store"};
    const fs::path& root_ = folder_.path();
    const test::EnvironmentVariable config_{"XDG_CONFIG_HOME", root_.string()};
    const fs::path file_ = root_ / "myrtavo" / "settings.reg";
};

// What an operation gives, as text: the result, or "fails: MESSAGE".
template <typename F>
std::string Outcome(F&& operation) {
    try {
        return operation();
    } catch (const ERegistryException& failure) {
        return "fails: " + failure.Message();
    }
}

TEST_F(StoreTest, ReadRulesFollowTheValuesTypeAndSize) {
    const struct {
        const char* behaviour;
        const char* line;
        const char* name;
        const char* readString;
        const char* readInteger;
    } rows[] = {
        {"dword", "\"Grade\"=dword:00000015", "Grade", "fails: Invalid data type for 'Grade'",
         "21"},
        {"negative dword", "\"Grade\"=dword:fffffffe", "Grade",
         "fails: Invalid data type for 'Grade'", "-2"},
        {"text of two characters", "\"Grade\"=\"21\"", "Grade", "21",
         "fails: Failed to get data for 'Grade'"},
        {"text of one character", "\"Grade\"=\"2\"", "Grade", "2",
         "fails: Invalid data type for 'Grade'"},
        {"empty text", "\"Grade\"=\"\"", "Grade", "", "fails: Invalid data type for 'Grade'"},
        {"expandable text unexpanded",
         "\"goldprice\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00", "goldprice", "%HOME%",
         "fails: Failed to get data for 'goldprice'"},
        {"text without data", "\"goldprice\"=hex(1):", "goldprice", "",
         "fails: Invalid data type for 'goldprice'"},
        {"dword without data", "\"goldprice\"=hex(4):", "goldprice", "", "0"},
        {"binary without data", "\"goldprice\"=hex:", "goldprice", "",
         "fails: Invalid data type for 'goldprice'"},
        {"text up to its inner NUL", "\"goldprice\"=hex(1):35,00,00,00,32,00,00,00", "goldprice",
         "5", "fails: Failed to get data for 'goldprice'"},
        {"binary with data", "\"goldprice\"=hex:01,02", "goldprice",
         "fails: Invalid data type for 'goldprice'", "fails: Invalid data type for 'goldprice'"},
        {"multiple texts", "\"goldprice\"=hex(7):61,00,00,00,00,00", "goldprice",
         "fails: Invalid data type for 'goldprice'", "fails: Failed to get data for 'goldprice'"},
        {"qword", "\"Grade\"=hex(b):15,00,00,00,00,00,00,00", "Grade",
         "fails: Invalid data type for 'Grade'", "fails: Failed to get data for 'Grade'"},
        {"dword of two bytes", "\"Grade\"=hex(4):15,01", "Grade",
         "fails: Invalid data type for 'Grade'", "277"},
        {"big-endian dword", "\"Grade\"=hex(5):00,00,00,15", "Grade",
         "fails: Invalid data type for 'Grade'", "fails: Invalid data type for 'Grade'"},
        {"missing value", "\"other\"=\"1\"", "Grade", "", "fails: Failed to get data for 'Grade'"},
        {"name without regard to case", "\"GRADE\"=dword:00000012", "grade",
         "fails: Invalid data type for 'grade'", "18"},
        {"non-ASCII text", "\"goldprice\"=\"\xD9\xA5\xD9\xA2\"", "goldprice", "\xD9\xA5\xD9\xA2",
         "fails: Failed to get data for 'goldprice'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        Put(kHead + row.line + "\n");
        SettingsStore Regkey;
        Regkey.OpenKey();
        EXPECT_EQ(Outcome([&] { return Regkey.ReadString(row.name); }), row.readString);
        EXPECT_EQ(Outcome([&] { return std::to_string(Regkey.ReadInteger(row.name)); }),
                  row.readInteger);
    }
}

TEST_F(StoreTest, ValueExistsForAnyTypeAndSize) {
    Put(kHead + "\"none\"=hex(0):\n\"Grade\"=\"21\"\n");
    SettingsStore Regkey;
    Regkey.OpenKey();
    EXPECT_TRUE(Regkey.ValueExists("none"));
    EXPECT_TRUE(Regkey.ValueExists("grade"));
    EXPECT_FALSE(Regkey.ValueExists("goldprice"));
}

TEST_F(StoreTest, WritesStoreRegistryTypesAndReadBack) {
    SettingsStore Regkey;
    Regkey.OpenKey();
    Regkey.WriteString("goldprice", "61,5 \"x\"\\");
    Regkey.WriteString("empty", "");
    Regkey.WriteInteger("Grade", -7);
    Regkey.WriteInteger("GRADE", 24);  // the same value, first spelling kept
    EXPECT_EQ(Regkey.ReadString("goldprice"), "61,5 \"x\"\\");
    EXPECT_EQ(Regkey.ReadInteger("Grade"), 24);
    EXPECT_EQ(Get(), kHead +
                         "\"goldprice\"=\"61,5 \\\"x\\\"\\\\\"\n"
                         "\"empty\"=\"\"\n"
                         "\"Grade\"=dword:00000018\n\n");
}

TEST_F(StoreTest, TwoOpenStoresSeeEachOthersWritesAtOnce) {
    SettingsStore first;
    SettingsStore second;
    first.OpenKey();
    second.OpenKey();
    EXPECT_FALSE(first.ValueExists("Grade"));
    second.WriteInteger("Grade", 18);
    EXPECT_EQ(first.ReadInteger("Grade"), 18);
    Put(kHead + "\"Grade\"=dword:00000015\n");  // a change by another program
    EXPECT_EQ(second.ReadInteger("Grade"), 21);
}

TEST_F(StoreTest, FileLocationFollowsXdgConfigHome) {
    const fs::path home = root_ / "home";
    const test::EnvironmentVariable homeHere("HOME", home.string());
    EXPECT_EQ(DefaultStoreFile(), root_ / "myrtavo/settings.reg");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(DefaultStoreFile(), home / ".config/myrtavo/settings.reg");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(DefaultStoreFile(), home / ".config/myrtavo/settings.reg");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultStoreFile(), home / ".config/myrtavo/settings.reg");
}

TEST_F(StoreTest, NewFolderAndFileAreTheOwnersAloneAnExistingModeIsKept) {
    SettingsStore Regkey;
    Regkey.OpenKey();
    ASSERT_TRUE(fs::is_directory(file_.parent_path()));
    EXPECT_FALSE(fs::exists(file_)) << "opening does not write the file";
    Regkey.WriteString("goldprice", "52");
    struct stat info {};
    ASSERT_EQ(::stat(file_.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::chmod(file_.c_str(), 0640);
    Regkey.WriteString("goldprice", "53");
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"settings.reg", "settings.reg.lock"}));
}

TEST_F(StoreTest, WritingThroughASymlinkReplacesItsTarget) {
    const fs::path real = root_ / "dotfiles" / "myrtavo.reg";
    fs::create_directories(real.parent_path());
    std::ofstream(real) << kDefaults;
    fs::create_directories(file_.parent_path());
    fs::create_symlink("../dotfiles/myrtavo.reg", file_);
    SettingsStore Regkey;
    Regkey.OpenKey();
    Regkey.WriteString("goldprice", "60");
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Regkey.ReadString("goldprice"), "60");
    EXPECT_NE(test::FileBytes(real).find("\"goldprice\"=\"60\""), std::string::npos);
}

TEST_F(StoreTest, UnusableLocationBehavesAsAKeyThatCannotBeOpened) {
    // A folder inside a regular file can be created by nobody, root included.
    std::ofstream(root_ / "plain") << "x";
    ::setenv("XDG_CONFIG_HOME", (root_ / "plain").c_str(), 1);
    SettingsStore Regkey;
    EXPECT_FALSE(Regkey.OpenKey());
    EXPECT_EQ(Regkey.ReadString("goldprice"), "");
    EXPECT_FALSE(Regkey.ValueExists("Grade"));
    EXPECT_EQ(Outcome([&] { return std::to_string(Regkey.ReadInteger("Grade")); }),
              "fails: Failed to get data for 'Grade'");
    EXPECT_EQ(Outcome([&] {
                  Regkey.WriteString("goldprice", "1");
                  return std::string();
              }),
              "fails: Failed to set data for 'goldprice'");
    EXPECT_EQ(Outcome([&] {
                  Regkey.WriteInteger("Grade", 1);
                  return std::string();
              }),
              "fails: Failed to set data for 'Grade'");
    std::vector<std::string> shown;
    SaveDefaultData({}, TFormatSettings{}, [&](const std::string& text) { shown.push_back(text); });
    EXPECT_EQ(shown, std::vector<std::string>{"Failed to set data for 'weightoflira'"});
}

TEST_F(StoreTest, ClosedKeyReadsNothingAndRefusesWrites) {
    Put(kDefaults);
    SettingsStore Regkey;
    Regkey.OpenKey();
    Regkey.CloseKey();
    EXPECT_EQ(Regkey.ReadString("goldprice"), "");
    EXPECT_FALSE(Regkey.ValueExists("Grade"));
    EXPECT_EQ(Outcome([&] {
                  Regkey.WriteString("goldprice", "1");
                  return std::string();
              }),
              "fails: Failed to set data for 'goldprice'");
    EXPECT_EQ(Get(), kDefaults);
}

TEST_F(StoreTest, DamagedFileFailsEveryOperationAndStaysByteForByte) {
    const std::string damaged = kHead + "\"goldprice\"=\"52\"\n\"Grade\"=dword:15 #\n";
    const std::string message =
        "The settings file " + file_.string() +
        " cannot be used: line 5: dword needs 1 to 8 hex digits. The file has not been changed; "
        "correct it, or move it away to start again with the default settings.";
    const struct {
        const char* operation;
        std::function<void(SettingsStore&)> run;
    } operations[] = {
        {"OpenKey", [](SettingsStore& s) { s.OpenKey(); }},
        {"ReadString", [](SettingsStore& s) { s.ReadString("goldprice"); }},
        {"ReadInteger", [](SettingsStore& s) { s.ReadInteger("Grade"); }},
        {"ValueExists", [](SettingsStore& s) { s.ValueExists("Grade"); }},
        {"WriteString", [](SettingsStore& s) { s.WriteString("goldprice", "1"); }},
        {"WriteInteger", [](SettingsStore& s) { s.WriteInteger("Grade", 21); }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.operation);
        Put(kDefaults);
        SettingsStore Regkey;
        Regkey.OpenKey();
        Put(damaged);
        EXPECT_EQ(Outcome([&] {
                      operation.run(Regkey);
                      return std::string("(no failure)");
                  }),
                  "fails: " + message);
        EXPECT_EQ(Get(), damaged);
        EXPECT_EQ(FolderEntries().size(), 1u + fs::exists(file_.string() + ".lock"));
    }
    std::vector<std::string> shown;
    SaveDefaultData({}, TFormatSettings{}, [&](const std::string& text) { shown.push_back(text); });
    EXPECT_EQ(shown, std::vector<std::string>{message});
    EXPECT_EQ(Get(), damaged);
}

TEST_F(StoreTest, SomethingElseAtTheFilesPlaceIsNotTakenAsEmpty) {
    fs::create_directories(file_);
    SettingsStore Regkey;
    EXPECT_EQ(Outcome([&] { return std::to_string(Regkey.OpenKey()); }),
              "fails: The settings file " + file_.string() +
                  " cannot be used: not a regular file. The file has not been changed; correct "
                  "it, or move it away to start again with the default settings.");
}

TEST_F(StoreTest, DroppedInWindowsExportKeepsOtherKeysAndAnOriginalCopy) {
    const std::string exported =
        test::FileBytes(MYRTAVO_TEST_DATA "/core/fixtures/windows_export.reg");
    Put(exported);
    SettingsStore Regkey;
    Regkey.OpenKey();
    EXPECT_EQ(Regkey.ReadString("goldprice"), "61.5");
    EXPECT_EQ(Regkey.ReadInteger("Grade"), 24);
    EXPECT_EQ(Regkey.ReadString("note"), "Prix \xC3\xA9t\xC3\xA9 \"or\"");
    EXPECT_EQ(Regkey.ReadString("unit"), "%USERPROFILE%\\prices\\today.txt");
    Regkey.WriteString("goldprice", "62");

    const RegFile before = ParseRegFile(exported);
    const RegFile after = ParseRegFile(Get());
    ASSERT_EQ(after.keys.size(), before.keys.size());
    for (std::size_t k = 0; k < before.keys.size(); ++k) {
        EXPECT_EQ(after.keys[k].path, before.keys[k].path);
        ASSERT_EQ(after.keys[k].values.size(), before.keys[k].values.size());
        for (std::size_t v = 0; v < before.keys[k].values.size(); ++v) {
            const auto& was = before.keys[k].values[v];
            const auto& is = after.keys[k].values[v];
            EXPECT_EQ(is.name, was.name);
            if (was.name != "goldprice") {
                EXPECT_EQ(is.value, was.value) << was.name;
            }
        }
    }
    EXPECT_EQ(Regkey.ReadString("goldprice"), "62");
    EXPECT_EQ(test::FileBytes(file_.string() + ".orig"), exported);

    // The file is in our layout now: later writes leave the copy alone.
    Regkey.WriteString("goldprice", "63");
    EXPECT_EQ(test::FileBytes(file_.string() + ".orig"), exported);
}

TEST_F(StoreTest, FileInOurLayoutGetsNoOriginalCopy) {
    Put(kDefaults);
    SettingsStore Regkey;
    Regkey.OpenKey();
    Regkey.WriteString("goldprice", "52");
    EXPECT_EQ(Get(), kDefaults);
    EXPECT_FALSE(fs::exists(file_.string() + ".orig"));
}

TEST_F(StoreTest, WriterGivesUpWhileAnotherHoldsTheLock) {
    Put(kDefaults);
    const int holder = ::open((file_.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    SettingsStore Regkey;
    Regkey.OpenKey();
    EXPECT_EQ(Outcome([&] {
                  Regkey.WriteString("goldprice", "1");
                  return std::string();
              }),
              "fails: Failed to set data for 'goldprice'");
    EXPECT_EQ(Get(), kDefaults);
    ::close(holder);
    Regkey.WriteString("goldprice", "1");
    EXPECT_EQ(Regkey.ReadString("goldprice"), "1");
}

TEST_F(StoreTest, FirstStartSeedsTheDefaultsInOrder) {
    SettingsStore Regkey;
    Regkey.OpenKey();
    ASSERT_FALSE(Regkey.ValueExists("Grade"));
    std::vector<std::string> shown;
    SaveDefaultData({}, TFormatSettings{}, [&](const std::string& text) { shown.push_back(text); });
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Regkey.ValueExists("Grade"));
    EXPECT_EQ(Get(), kDefaults);
}

TEST_F(StoreTest, MissingGradeSeedsAgainOverOtherTexts) {
    Put(kHead + "\"goldprice\"=\"70\"\n\"addition\"=\"1\"\n\"weightoflira\"=\"8\"\n");
    SettingsStore Regkey;
    Regkey.OpenKey();
    ASSERT_FALSE(Regkey.ValueExists("Grade"));
    SaveDefaultData({}, TFormatSettings{}, [](const std::string&) {});
    EXPECT_EQ(Get(), kHead +
                         "\"goldprice\"=\"52\"\n"
                         "\"addition\"=\"0.35\"\n"
                         "\"weightoflira\"=\"7.216\"\n"
                         "\"dolarprice\"=\"1250\"\n"
                         "\"wofmsqal\"=\"5\"\n"
                         "\"Grade\"=dword:00000015\n\n");
}

TEST_F(StoreTest, DefaultsFollowACommaDecimalSeparator) {
    const fs::path other = root_ / "elsewhere" / "store.reg";
    SaveDefaultData(other, TFormatSettings{",", "."}, [](const std::string&) {});
    SettingsStore Regkey(other);
    Regkey.OpenKey();
    EXPECT_EQ(Regkey.ReadString("weightoflira"), "7,216");
    EXPECT_EQ(Regkey.ReadString("addition"), "0,35");
    EXPECT_EQ(Regkey.ReadString("goldprice"), "52");
    EXPECT_EQ(Regkey.ReadInteger("Grade"), 21);
    EXPECT_FALSE(fs::exists(file_)) << "an explicit location leaves the user's store alone";
}

}  // namespace
}  // namespace myrtavo
