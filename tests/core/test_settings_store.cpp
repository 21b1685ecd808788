// The settings store over its .reg file: what only the file backend does (the read and type rules
// of every backend are in test_store_rules.cpp): the layout written, the file's location and
// modes, damaged files, other keys, and the defaults in file order.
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
#include "core/store/default_data.h"
#include "core/store/reg_file.h"
#include "core/store/settings_store.h"
#include "tests/support/environment.h"
#include "tests/support/formula_store_fixture.h"
#include "tests/support/outcome.h"

namespace myrtavo {
namespace {
namespace fs = std::filesystem;

// Every file in our layout begins with these three lines: the version line, a blank line and the
// one key. The expected texts below are built on it.
const std::string kHead =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";
// The defaults as the fixture writes them, in file order. Tests put this text in place as a good
// file, or compare the seeded file against it.
const std::string kDefaults = test::StoreValues::Defaults().FileText();

// A fresh XDG_CONFIG_HOME for each test.
class StoreTest : public ::testing::Test {
  protected:
    // Creates the store's folder first, because under a fresh XDG_CONFIG_HOME the myrtavo folder
    // does not exist yet. Binary mode keeps the bytes exactly as given.
    void Put(const std::string& bytes) const {
        fs::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << bytes;
    }
    std::string Get() const { return test::FileBytes(file_); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file_.parent_path()))
            names.push_back(entry.path().filename().string());
        // Sorted so the comparisons do not depend on the order in which the directory is listed.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are initialized in declaration order: root_ refers into folder_, and config_ points
    // XDG_CONFIG_HOME at root_ before any store in a test resolves its file. So file_ is where the
    // store writes.
    test::TempFolder folder_{"myrtavo-store"};
    const fs::path& root_ = folder_.path();
    const test::EnvironmentVariable config_{"XDG_CONFIG_HOME", root_.string()};
    const fs::path file_ = root_ / "myrtavo" / "settings.reg";
};

using test::Outcome;

// Quotes and backslashes in a text are escaped as \" and \\, and an empty text is written as "".
// Names match without regard to case: GRADE replaces Grade's value, but the name keeps its first
// spelling. 24 is 0x18, so the dword shows 00000018, and the file ends with a blank line.
TEST_F(StoreTest, WritesInTheRegistryEditorsLayout) {
    SettingsStore store;
    store.OpenKey();
    store.WriteString("goldprice", "61,5 \"x\"\\");
    store.WriteString("empty", "");
    store.WriteInteger("Grade", -7);
    store.WriteInteger("GRADE", 24);
    EXPECT_EQ(Get(), kHead +
                         "\"goldprice\"=\"61,5 \\\"x\\\"\\\\\"\n"
                         "\"empty\"=\"\"\n"
                         "\"Grade\"=dword:00000018\n\n");
}

// Only an absolute XDG_CONFIG_HOME is used. A relative one, an empty one or none at all falls back
// to HOME/.config.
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

// A new folder gets mode 0700 and a new file gets 0600, but a rewrite keeps the mode the user set
// (0640 here). Afterwards only the file and its lock file are left, with no temporary files.
TEST_F(StoreTest, NewFolderAndFileAreTheOwnersAloneAnExistingModeIsKept) {
    SettingsStore store;
    store.OpenKey();
    ASSERT_TRUE(fs::is_directory(file_.parent_path()));
    EXPECT_FALSE(fs::exists(file_)) << "opening does not write the file";
    store.WriteString("goldprice", "52");
    struct stat info {};
    ASSERT_EQ(::stat(file_.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::chmod(file_.c_str(), 0640);
    store.WriteString("goldprice", "53");
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"settings.reg", "settings.reg.lock"}));
}

// The write lands in the link's target: the link itself survives, and the target file holds the
// new value.
TEST_F(StoreTest, WritingThroughASymlinkReplacesItsTarget) {
    const fs::path real = root_ / "dotfiles" / "myrtavo.reg";
    fs::create_directories(real.parent_path());
    std::ofstream(real) << kDefaults;
    fs::create_directories(file_.parent_path());
    fs::create_symlink("../dotfiles/myrtavo.reg", file_);
    SettingsStore store;
    store.OpenKey();
    store.WriteString("goldprice", "60");
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(store.ReadString("goldprice"), "60");
    EXPECT_NE(test::FileBytes(real).find("\"goldprice\"=\"60\""), std::string::npos);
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
    // Each store opens on a good file, which is then replaced by the damaged one. So every
    // operation must read the file again and fail on its own, rather than use what it read at
    // OpenKey.
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.operation);
        Put(kDefaults);
        SettingsStore store;
        store.OpenKey();
        Put(damaged);
        EXPECT_EQ(Outcome([&] {
                      operation.run(store);
                      return std::string("(no failure)");
                  }),
                  "fails: " + message);
        EXPECT_EQ(Get(), damaged);
        // The lock file may or may not exist, depending on whether the operation took the lock
        // before failing. Nothing else may be left.
        EXPECT_EQ(FolderEntries().size(), 1u + fs::exists(file_.string() + ".lock"));
    }
    std::vector<std::string> shown;
    // Seeding at the default location reports the same message through the callback instead of
    // overwriting the damaged file.
    SaveDefaultData({}, [&](const Message& text) { shown.push_back(text.English()); });
    EXPECT_EQ(shown, std::vector<std::string>{message});
    EXPECT_EQ(Get(), damaged);
}

// A directory where the file should be makes OpenKey fail, rather than being read as an empty
// store.
TEST_F(StoreTest, SomethingElseAtTheFilesPlaceIsNotTakenAsEmpty) {
    fs::create_directories(file_);
    SettingsStore store;
    EXPECT_EQ(Outcome([&] { return std::to_string(store.OpenKey()); }),
              "fails: The settings file " + file_.string() +
                  " cannot be used: not a regular file. The file has not been changed; correct "
                  "it, or move it away to start again with the default settings.");
}

TEST_F(StoreTest, DroppedInWindowsExportKeepsOtherKeysAndAnOriginalCopy) {
    const std::string exported =
        test::FileBytes(MYRTAVO_TEST_DATA "/core/fixtures/windows_export.reg");
    Put(exported);
    SettingsStore store;
    store.OpenKey();
    // Values read as exported: the UTF-8 note and the unexpanded %USERPROFILE% path come back
    // exactly as stored.
    EXPECT_EQ(store.ReadString("goldprice"), "61.5");
    EXPECT_EQ(store.ReadInteger("Grade"), 24);
    EXPECT_EQ(store.ReadString("note"), "Prix \xC3\xA9t\xC3\xA9 \"or\"");
    EXPECT_EQ(store.ReadString("unit"), "%USERPROFILE%\\prices\\today.txt");
    store.WriteString("goldprice", "62");

    // Parsing both files and comparing them key by key shows that one write keeps every other key
    // and value, in the same order. Only goldprice may differ.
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
    EXPECT_EQ(store.ReadString("goldprice"), "62");
    // The first write to a file not in our layout leaves the exported bytes in a .orig copy.
    EXPECT_EQ(test::FileBytes(file_.string() + ".orig"), exported);

    // The file is in our layout now: later writes leave the copy alone.
    store.WriteString("goldprice", "63");
    EXPECT_EQ(test::FileBytes(file_.string() + ".orig"), exported);
}

// The file already matches our layout, and writing the value it holds (52) leaves it byte for byte
// the same, with no .orig copy.
TEST_F(StoreTest, FileInOurLayoutGetsNoOriginalCopy) {
    Put(kDefaults);
    SettingsStore store;
    store.OpenKey();
    store.WriteString("goldprice", "52");
    EXPECT_EQ(Get(), kDefaults);
    EXPECT_FALSE(fs::exists(file_.string() + ".orig"));
}

TEST_F(StoreTest, WriterGivesUpWhileAnotherHoldsTheLock) {
    Put(kDefaults);
    // The test itself takes an exclusive flock on the lock file before the store tries to write.
    const int holder = ::open((file_.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    SettingsStore store;
    store.OpenKey();
    // The write fails rather than waiting, names the lock file and leaves the file unchanged. Once
    // the lock is released, the same store writes normally.
    EXPECT_EQ(Outcome([&] {
                  store.WriteString("goldprice", "1");
                  return std::string();
              }),
              "fails: Failed to set data for 'goldprice': " + file_.string() +
                  ".lock: another program kept the settings locked");
    EXPECT_EQ(Get(), kDefaults);
    ::close(holder);
    store.WriteString("goldprice", "1");
    EXPECT_EQ(store.ReadString("goldprice"), "1");
}

TEST_F(StoreTest, FirstStartSeedsTheDefaultsInOrder) {
    std::vector<std::string> shown;
    // With an empty path, seeding targets the default file. A first start reports no messages and
    // writes the defaults in file order.
    SaveDefaultData({}, [&](const Message& text) { shown.push_back(text.English()); });
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Get(), kDefaults);
}

// Without Grade the store counts as unseeded. The defaults overwrite the texts already there
// (goldprice 70 becomes 52), those names keep their place and the missing ones follow. Grade is
// written last as dword 0x15, which is 21.
TEST_F(StoreTest, MissingGradeSeedsAgainOverOtherTexts) {
    Put(kHead + "\"goldprice\"=\"70\"\n\"addition\"=\"1\"\n\"weightoflira\"=\"8\"\n");
    SettingsStore store;
    store.OpenKey();
    ASSERT_FALSE(store.ValueExists("Grade"));
    SaveDefaultData({}, [](const Message&) {});
    EXPECT_EQ(Get(), kHead +
                         "\"goldprice\"=\"52\"\n"
                         "\"addition\"=\"0.35\"\n"
                         "\"weightoflira\"=\"7.216\"\n"
                         "\"dolarprice\"=\"1250\"\n"
                         "\"wofmsqal\"=\"5\"\n"
                         "\"Grade\"=dword:00000015\n\n");
}

TEST_F(StoreTest, ExplicitLocationLeavesTheUsersStoreAlone) {
    const fs::path other = root_ / "elsewhere" / "store.reg";
    // An explicit path receives the defaults, and the file under XDG_CONFIG_HOME is never created.
    SaveDefaultData(other, [](const Message&) {});
    EXPECT_EQ(test::FileBytes(other), test::StoreValues::Defaults().FileText());
    EXPECT_FALSE(fs::exists(file_));
}

}  // namespace
}  // namespace myrtavo
