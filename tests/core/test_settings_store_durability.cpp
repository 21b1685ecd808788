// The store's file under stress: writers killed at every step and at random moments, writers
// running side by side, and a write the kernel refuses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "core/errors.h"
#include "core/store/default_data.h"
#include "core/store/file_store_backend.h"
#include "core/store/reg_file.h"
#include "core/store/settings_store.h"
#include "tests/support/formula_store_fixture.h"

namespace myrtavo {
namespace {
namespace fs = std::filesystem;

// Written by hand, not in our layout: the first write also keeps a .orig copy.
const std::string kOriginal =
    "Windows Registry Editor Version 5.00\n"
    "; prices of the day\n"
    "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
    "\"goldprice\"=\"52\"\n"
    "\"Grade\"=dword:15\n";

// Each test gets its own folder under /tmp and hands the path to every SettingsStore, so nothing
// depends on XDG_CONFIG_HOME.
class DurabilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so the pattern must be a writable array rather than a
        // string literal.
        char pattern[] = "/tmp/myrtavo-durable-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        file_ = folder_ / "settings.reg";
    }
    void TearDown() override {
        // The step hook is static on FileStoreBackend, so it is cleared before the next test runs.
        FileStoreBackend::SetStepHook(nullptr);
        fs::remove_all(folder_);
    }

    void Put(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }
    // The value as a fresh reader sees it; the file must parse.
    std::string Read(const std::string& name) const {
        SettingsStore store(file_);
        store.OpenKey();
        return store.ReadString(name);
    }
    // Every name in the folder that is not the file or one of its permanent companions.
    std::vector<std::string> Strays() const {
        // Leftovers such as temporary files from an interrupted write show up here.
        std::vector<std::string> strays;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name != "settings.reg" && name != "settings.reg.lock" &&
                name != "settings.reg.orig")
                strays.push_back(name);
        }
        return strays;
    }

    // Runs `body` in a child process; returns its wait status.
    static int InChild(const std::function<void()>& body) {
        // The child ends with _exit, so it skips the cleanup of the test framework and of static
        // objects, which belong to the parent.
        const pid_t pid = ::fork();
        if (pid == 0) {
            body();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(DurabilityTest, WriterKilledAtEveryStepLeavesTheOldOrTheNewFile) {
    bool seenNew = false;
    int k = 1;
    // Round k kills the child at the k-th call of the step hook. The first round whose write
    // finishes in fewer than k steps exits normally and ends the loop: with, say, 12 steps the
    // loop stops at k = 13.
    for (;; ++k) {
        SCOPED_TRACE("killed at step " + std::to_string(k));
        // Each round restarts from the hand-written file with no .orig, so the copy step is
        // interrupted too.
        Put(kOriginal);
        fs::remove(file_.string() + ".orig");
        const int status = InChild([&] {
            int calls = 0;
            FileStoreBackend::SetStepHook([&](const char*) {
                if (++calls == k) ::raise(SIGKILL);
                return 0;
            });
            SettingsStore store(file_);
            store.OpenKey();
            store.WriteString("goldprice", "99");
        });
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        const std::string value = Read("goldprice");
        // Kills come later as k grows. So once a round has seen the new value, every later round
        // must see it as well.
        if (seenNew) {
            EXPECT_EQ(value, "99") << "once renamed, the new file stays";
        }
        EXPECT_TRUE(value == "52" || value == "99") << value;
        seenNew = seenNew || value == "99";

        // The kernel released the lock: the next write goes through and sweeps up leftovers.
        SettingsStore store(file_);
        store.OpenKey();
        // dword:15 is hex, so Grade reads 21 whichever file survived.
        EXPECT_EQ(store.ReadInteger("Grade"), 21);
        store.WriteString("addition", "0.35");
        // This write must remove any leftovers of the killed writer. It must also leave a .orig
        // holding the original bytes, whether or not the killed write had made the copy.
        EXPECT_EQ(Strays(), std::vector<std::string>{});
        EXPECT_EQ(test::FileBytes(file_.string() + ".orig"), kOriginal);
        if (!killed) break;
    }
    EXPECT_TRUE(seenNew);
    // k ends one past the number of steps, so this asks for at least nine steps.
    EXPECT_GE(k, 10) << "every step of a write was interrupted once";
}

TEST_F(DurabilityTest, SeedingKilledAnywhereLeavesTheStoreNotInstalledOrComplete) {
    // Steps of 4 keep the rounds few. Each round starts with no file at all.
    for (int k = 1;; k += 4) {
        SCOPED_TRACE("killed at step " + std::to_string(k));
        fs::remove(file_);
        const int status = InChild([&] {
            int calls = 0;
            FileStoreBackend::SetStepHook([&](const char*) {
                if (++calls == k) ::raise(SIGKILL);
                return 0;
            });
            // Any message shown makes the child exit with 3, which fails the exit check below.
            SaveDefaultData(file_, [](const Message&) { ::_exit(3); });
        });
        SettingsStore store(file_);
        store.OpenKey();
        // Grade marks a complete seeding: when it exists, every text default must be there too.
        if (store.ValueExists("Grade")) {
            for (const char* name :
                 {"weightoflira", "goldprice", "dolarprice", "wofmsqal", "addition"}) {
                EXPECT_NE(store.ReadString(name), "") << name;
            }
        }
        // A normal exit means seeding finished before step k, which ends the loop.
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(store.ReadInteger("Grade"), 21);
            break;
        }
    }
}

TEST_F(DurabilityTest, WriterKilledAtRandomMomentsNeverLeavesABrokenFile) {
    Put(kOriginal);
    // A fixed seed repeats the same kill times, between 500 and 8499 microseconds, on every run.
    std::mt19937 random(20240601);
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            SettingsStore store(file_);
            store.OpenKey();
            // The child writes forever and ends only by the kill.
            for (int i = 0;; ++i) store.WriteString("goldprice", std::to_string(i));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 8000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string value = Read("goldprice");
        EXPECT_FALSE(value.empty());
        // A surviving value is a whole number from one complete write, never an empty or partial
        // text.
        EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << value;
    }
    SettingsStore store(file_);
    store.OpenKey();
    // A last write sweeps away anything the killed writers left behind.
    store.WriteString("goldprice", "done");
    EXPECT_EQ(Strays(), std::vector<std::string>{});
    EXPECT_EQ(store.ReadString("goldprice"), "done");
}

TEST_F(DurabilityTest, ConcurrentWritersLoseNothingAndReadersNeverSeeATornFile) {
    constexpr int kWrites = 40;
    std::vector<pid_t> writers;
    for (const char* prefix : {"a", "b"}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < kWrites; ++i) {
                // A fresh store for each write, so each write rereads the file and must keep the
                // other writer's names.
                SettingsStore store(file_);
                store.OpenKey();
                store.WriteString(prefix + std::to_string(i), std::to_string(i));
            }
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    int reads = 0;
    for (;;) {
        int status = 0;
        bool running = false;
        for (pid_t& pid : writers) {
            if (pid == 0) continue;
            // WNOHANG lets the parent poll. A reaped writer is marked with pid 0 so it is not
            // waited for again.
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                pid = 0;
            } else {
                running = true;
            }
        }
        if (!running) break;
        // A reader racing the writers must always find a file that parses.
        EXPECT_NO_THROW(Read("a0"));
        ++reads;
    }
    SettingsStore store(file_);
    store.OpenKey();
    // All 80 names present means no write overwrote another's.
    for (const char* prefix : {"a", "b"}) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(store.ReadString(prefix + std::to_string(i)), std::to_string(i))
                << prefix << i;
        }
    }
    EXPECT_GT(reads, 0);
}

TEST_F(DurabilityTest, WriteRefusedByTheKernelLeavesTheFileAsItWas) {
    Put(kOriginal);
    fs::path orig = file_.string() + ".orig";
    std::ofstream(orig) << "kept";  // no copy needed: the refusal hits the file's own write
    const int status = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The 40-byte limit is less than the new file needs, so the store's write of the file is
        // refused.
        const rlimit limit{40, 40};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SettingsStore store(file_);
        store.OpenKey();
        try {
            store.WriteString("goldprice", std::string(100, '9'));
        } catch (const ERegistryException& failure) {
            ::_exit(failure.Message().starts_with("Failed to set data for 'goldprice': ") ? 0 : 2);
        }
        ::_exit(1);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The old file is untouched and no temporary file remains.
    EXPECT_EQ(test::FileBytes(file_), kOriginal);
    EXPECT_EQ(Strays(), std::vector<std::string>{});
}

}  // namespace
}  // namespace myrtavo
