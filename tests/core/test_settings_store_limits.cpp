// The store's file at its limits: changes made in every way are seen by the next read, a
// sequence reads one state, a folder the user cannot write in, the size limit on writes, the
// names of temporaries, and what a failed write says.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/cli.h"
#include "core/formulas/trade_formulas.h"
#include "core/store/file_store_backend.h"
#include "core/store/reg_file.h"
#include "core/store/settings_store.h"
#include "tests/support/formula_store_fixture.h"
#include "tests/support/outcome.h"

namespace myrtavo {
namespace {
namespace fs = std::filesystem;

// Each test gets its own test::StoreFolder; the helpers below go through a fresh SettingsStore or
// the command-line front end, so they see only what is on disk.
class StoreLimitsTest : public ::testing::Test {
  protected:
    // Clearing the step hook here keeps an injected failure from reaching later tests, even when a
    // test stops before its own reset.
    void TearDown() override { FileStoreBackend::SetStepHook(nullptr); }

    // A new store is made for each call, so the value comes from the file as it is now, unlike a
    // store that stays open across changes.
    std::string Read(const std::string& name) const {
        SettingsStore store(folder_.file());
        store.OpenKey();
        return store.ReadString(name);
    }
    struct Result {
        int status;
        std::string out;
        std::string err;
    };
    // Runs the command line on the test's file under default-constructed format settings and
    // returns its exit status with the captured standard output and error.
    Result Calc(std::vector<std::string> args) const {
        // The store option goes first so that every command in a row works on the test's file.
        args.insert(args.begin(), {"--store", folder_.file().string()});
        std::ostringstream out, err;
        const int status = cli::Run(args, TFormatSettings{}, out, err);
        return {status, out.str(), err.str()};
    }

    test::StoreFolder folder_;
};

TEST_F(StoreLimitsTest, EveryChangeOfTheFileIsSeenByTheNextRead) {
    // Writes a sibling file and renames it over the store, so the store's path names a new file
    // instead of the old one changed in place; staying in the same folder keeps the rename on one
    // file system.
    const auto rename = [&](const std::string& bytes) {
        const fs::path other = folder_.folder() / "other.reg";
        std::ofstream(other, std::ios::binary) << bytes;
        fs::rename(other, folder_.file());
    };
    // The old file's times given to the new content, as a copy that keeps times would.
    const auto sameTimes = [&](const std::function<void()>& change) {
        // Taken before the change so that its access and modification times can be put back
        // afterwards.
        struct stat before {};
        ::stat(folder_.file().c_str(), &before);
        change();
        // utimensat takes the access time first and the modification time second; with the old
        // times restored, a reader that compared modification times alone would see no change.
        const timespec times[] = {before.st_atim, before.st_mtim};
        ::utimensat(AT_FDCWD, folder_.file().c_str(), times, 0);
    };
    const struct {
        const char* behaviour;
        std::function<void(const std::string& bytes)> change;
    } ways[] = {
        {"rewritten in place", [&](const std::string& bytes) { folder_.WriteRaw(bytes); }},
        {"replaced by a rename", rename},
        {"rewritten in place, times kept",
         [&](const std::string& bytes) { sameTimes([&] { folder_.WriteRaw(bytes); }); }},
        {"replaced by a rename, times kept",
         [&](const std::string& bytes) { sameTimes([&] { rename(bytes); }); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.behaviour);
        // Each way starts again from 11, so the last price written by the previous way does not
        // carry over into this one.
        folder_.Write(test::StoreValues::Defaults().Text("goldprice", "11"));
        SettingsStore store(folder_.file());
        store.OpenKey();
        EXPECT_EQ(store.ReadString("goldprice"), "11");
        // Three changes in a row check that later changes are seen too, not only the first one
        // after the store was opened.
        for (const char* price : {"22", "33", "44"}) {
            way.change(test::StoreValues::Defaults().Text("goldprice", price).FileText());
            // The store kept open since it read 11 must see each new price, and Read checks the
            // same through a store opened afresh.
            EXPECT_EQ(store.ReadString("goldprice"), price);
            EXPECT_EQ(Read("goldprice"), price);
        }
    }
}

TEST_F(StoreLimitsTest, ASequenceReadsOneStateWhileAnotherProgramSaves) {
    // Each sequence reads goldprice again for every row; another program saves a new price
    // right after the first row is written. Every row still uses the price the sequence began
    // with, and the next read sees the new one.
    const struct {
        const char* behaviour;
        std::function<void(const Output&)> run;
    } sequences[] = {
        {"buy in msqal, dinars",
         [&](const Output& out) {
             BuyGold(folder_.file(), "1000000", Currency::Dinar, Unit::Msqal, test::kPoint, out);
         }},
        {"buy in grams, dollars",
         [&](const Output& out) {
             BuyGold(folder_.file(), "1000", Currency::Dollar, Unit::Gram, test::kPoint, out);
         }},
        {"sell in msqal",
         [&](const Output& out) {
             SellGold(folder_.file(), "3", Grade::Grade21, Unit::Msqal, test::kPoint, out);
         }},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.behaviour);
        // Restores the defaults because the previous sequence ended with goldprice saved as 60.
        folder_.Write(test::StoreValues::Defaults());
        // The first run, with nothing changing the file, records the rows the sequence writes.
        test::Written unchanged;
        sequence.run(unchanged.output());
        // At least two rows are needed so that some row is written after the save and could pick
        // up the new price.
        ASSERT_GE(unchanged.texts.size(), 2u);

        test::Written meanwhile;
        // The flag makes the save happen once, right after the first row; later rows are only
        // recorded.
        bool saved = false;
        sequence.run([&](const std::string& name, const std::string& text) {
            meanwhile.texts.emplace_back(name, text);
            if (saved) return;
            saved = true;
            // A separate store saves into the same file while the sequence is still running, as
            // another program would.
            SettingsStore other(folder_.file());
            other.OpenKey();
            other.WriteString("goldprice", "60");
        });
        EXPECT_EQ(meanwhile.texts, unchanged.texts);
        EXPECT_EQ(Read("goldprice"), "60");
    }
}

// Runs `body` in a child process as a user without the right to write the folder (as root:
// the user nobody; otherwise the folder is made read-only); returns what the body returned.
std::string AsUserWhoCannotWrite(const fs::path& folder, const std::function<std::string()>& body) {
    // The folder becomes writable by its owner only, while group and others may still list and
    // enter it, so a different user can read but not write there.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // Others also need search permission on the parent to reach the folder at all.
    fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    int pipe[2];
    // This text matches no expected output, so a failed pipe makes the row's check fail.
    if (::pipe(pipe) != 0) return "(no pipe)";
    const pid_t pid = ::fork();
    // Only the child gives up its rights, so the test process keeps its own user and file access.
    if (pid == 0) {
        ::close(pipe[0]);
        if (::geteuid() == 0) {
            // The group is changed before the user because after setuid the process could no
            // longer change its group; exit code 3 leaves the pipe empty, which no expected row
            // matches.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        } else {
            ::chmod(folder.c_str(), 0555);
        }
        // The body runs in the child, so whatever it changes in memory stays there; only its
        // returned text crosses the pipe.
        const std::string result = body();
        if (::write(pipe[1], result.data(), result.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(folder.c_str(), 0700);
    return result;
}

TEST_F(StoreLimitsTest, AFolderTheUserCannotWriteInIsReadAsUsualOnlyWritesFail) {
    folder_.Write(test::StoreValues::Defaults().Text("goldprice", "61.5"));
    ::chmod(folder_.file().c_str(), 0644);
    // Kept to show at the end that no row, the refused set included, changed the file.
    const std::string before = folder_.Read();
    // The refused set names the lock file beside the store, not the store itself.
    const std::string lockFile = folder_.file().string() + ".lock";
    const struct {
        const char* behaviour;
        std::vector<std::string> args;
        std::string out;
    } rows[] = {
        {"get reads the value", {"get", "goldprice"}, "61.5\n"},
        // (61.5 + 0.35 / 5) x 5 = 307.85 for grade 24; x 7.216 x 22 / 24 for the lira.
        {"a panel reads every value",
         {"refresh"},
         "Label4\t407.27 $\nLabel5\t307.85 $\nLabel10\t269.37 $\nLabel11\t230.89 $\n"
         "Label20\t509081\nLabel8\t7.216 g\n"},
        {"set fails with its message, where and why",
         {"set", "goldprice", "1"},
         "error\tERegistryException\tFailed to set data for 'goldprice': " + lockFile +
             ": Permission denied\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // Each row runs in its own child, so the folder's permissions are set and restored around
        // every command.
        const std::string out = AsUserWhoCannotWrite(folder_.folder(), [&] {
            const Result result = Calc(row.args);
            // Only the status and standard output come back; standard error plays no part here.
            return std::to_string(result.status) + " " + result.out;
        });
        // Rows whose output begins with "error" must exit with status 1, and the others with 0.
        EXPECT_EQ(out, (row.out.starts_with("error") ? "1 " : "0 ") + row.out);
    }
    EXPECT_EQ(folder_.Read(), before);
}

TEST_F(StoreLimitsTest, AWriteTheReaderWouldRefuseFailsAndLeavesTheFile) {
    folder_.Write(test::StoreValues::Defaults());
    const std::string before = folder_.Read();
    // The file with "big"="" added, then each character of its text adds one byte.
    const std::size_t base = before.size() + std::string("\"big\"=\"\"\n").size();
    // The value length that brings the file to exactly kMaxRegFileSize: with a 300-byte file, base
    // is 300 + 9 = 309 and fits is kMaxRegFileSize - 309, since each '7' adds one byte.
    const std::size_t fits = kMaxRegFileSize - base;
    const std::string tooLarge =
        "fails: Failed to set data for 'big': " + folder_.file().string() +
        ": the value would make the file larger than a settings file may be (" +
        std::to_string(kMaxRegFileSize / 1024) + " KiB); nothing was written";
    const struct {
        const char* behaviour;
        std::size_t length;
        std::string outcome;
    } rows[] = {
        {"a file of exactly the largest size is written", fits, "written"},
        {"one byte more is refused", fits + 1, tooLarge},
        {"far more is refused", 9 * 131000, tooLarge},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // Each row first restores the original text, since the written row leaves the file at the
        // size limit.
        folder_.WriteRaw(before);
        SettingsStore store(folder_.file());
        store.OpenKey();
        // Refused rows expect Outcome's text for a thrown failure, which starts with "fails: ".
        EXPECT_EQ(test::Outcome([&] {
                      store.WriteString("big", std::string(row.length, '7'));
                      return std::string("written");
                  }),
                  row.outcome);
        // Even after the write of exactly the largest size, the same store still reads the file,
        // so a file at the limit is accepted on reading.
        EXPECT_EQ(store.ReadString("goldprice"), "52") << "the file still reads";
        // Only refused writes must leave the file byte for byte as it was.
        if (row.outcome != "written") {
            EXPECT_EQ(folder_.Read(), before);
        }
    }
}

TEST_F(StoreLimitsTest, OnlyTemporariesThisProgramMadeAreRemoved) {
    folder_.Write(test::StoreValues::Defaults());
    const std::string mark = FileStoreBackend::kTemporaryMark;
    // The only names expected to be removed are the store's own name, optionally followed by
    // .orig, then a dot, the mark and six characters; a backup, a name without the mark, a suffix
    // after the six characters and another store's name all stay.
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {".settings.reg.backup", false},
        {".settings.reg.abcdef", false},
        {".settings.reg.orig.abcdef", false},
        {".settings.reg." + mark + "Ab12Cd", true},
        {".settings.reg.orig." + mark + "Ab12Cd", true},
        {".settings.reg." + mark + "Ab12Cd.mine", false},
        {".other.reg." + mark + "Ab12Cd", false},
    };
    for (const auto& file : files) std::ofstream(folder_.folder() / file.name) << "mine";
    SettingsStore store(folder_.file());
    store.OpenKey();
    // The files exist before this single write, so whether each one survives shows what the write
    // cleans up.
    store.WriteString("goldprice", "53");
    for (const auto& file : files) {
        EXPECT_EQ(fs::exists(folder_.folder() / file.name), !file.removed) << file.name;
    }
}

TEST_F(StoreLimitsTest, AFailedWriteSaysWhereAndWhyInItsMessage) {
    const std::string file = folder_.file().string();
    const std::string folder = folder_.folder().string();
    const struct {
        const char* behaviour;
        const char* step;
        int error;
        std::string err;
        const char* stored;  // goldprice afterwards
    } rows[] = {
        {"disk full", "write", ENOSPC, file + ": No space left on device", "52"},
        {"input/output error on flushing", "sync", EIO, file + ": Input/output error", "52"},
        {"folder not writable", "temp", EACCES,
         file + ": cannot create a temporary file in " + folder + ": Permission denied", "52"},
        {"lock file cannot be made", "lock", EROFS, file + ".lock: Read-only file system", "52"},
        {"folder not flushed after the rename", "sync-folder", EIO,
         file + ": written, but the folder could not be flushed: Input/output error", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        folder_.Write(test::StoreValues::Defaults());
        // The hook returns the row's error number for the named step and 0 for every other step,
        // so only that step of the write is made to fail.
        FileStoreBackend::SetStepHook(
            [&](const char* step) { return std::string(step) == row.step ? row.error : 0; });
        const Result result = Calc({"set", "goldprice", "1"});
        // Cleared straight after the command so that the check below reads without injected
        // failures.
        FileStoreBackend::SetStepHook(nullptr);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "error\tERegistryException\tFailed to set data for 'goldprice': " +
                                  row.err + "\n");
        // The failure is reported on standard output as a tab-separated error line, and nothing
        // goes to standard error.
        EXPECT_EQ(result.err, "");
        // Rows that fail before the rename leave the default 52; in the folder-flush row the file
        // was already replaced, so 1 is read back even though the command reports a failure.
        EXPECT_EQ(Read("goldprice"), row.stored);
        // Whatever step failed, no file carrying the temporary mark may remain in the folder.
        for (const auto& entry : fs::directory_iterator(folder_.folder())) {
            EXPECT_EQ(entry.path().filename().string().find(FileStoreBackend::kTemporaryMark),
                      std::string::npos)
                << "no temporary left";
        }
    }
}

}  // namespace
}  // namespace myrtavo
