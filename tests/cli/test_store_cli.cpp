// get, set and set-int of myrtavo-calc: output, usage errors, failures, and two programs writing
// the same store at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/store/settings_store.h"
#include "tests/support/calc_runner.h"
#include "tests/support/temp_folder.h"

namespace myrtavo::cli {
namespace {
namespace fs = std::filesystem;
using test::CalcResult;

class StoreCliTest : public ::testing::Test {
  protected:
    CalcResult Calc(const std::vector<std::string>& args) const {
        return test::RunCalcOn(store_, args, TFormatSettings{});
    }
    std::string File() const { return test::FileBytes(store_); }

    test::TempFolder temp_;
    const fs::path& folder_ = temp_.path();
    const std::string store_ = (folder_ / "store.reg").string();
};

TEST_F(StoreCliTest, SetAndSetIntPrintNothingAndGetPrintsTheTextAlone) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
    } steps[] = {
        {{"get", "goldprice"}, 0, "\n"},
        {{"set", "goldprice", "-61.5"}, 0, ""},
        {{"set-int", "Grade", "-2147483648"}, 0, ""},
        {{"set-int", "Low", "2147483647"}, 0, ""},
        {{"get", "GOLDPRICE"}, 0, "-61.5\n"},
        {{"get", "Grade"}, 1, "error\tERegistryException\tInvalid data type for 'Grade'\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.args[0] + " " + step.args[1]);
        const CalcResult result = Calc(step.args);
        EXPECT_EQ(result.status, step.status);
        EXPECT_EQ(result.out, step.out);
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(File(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
              "\"goldprice\"=\"-61.5\"\n"
              "\"Grade\"=dword:80000000\n"
              "\"Low\"=dword:7fffffff\n\n");
}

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
    EXPECT_FALSE(fs::exists(store_));
}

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
    std::ofstream(folder_ / "plain") << "x";
    const CalcResult result =
        test::RunCalcOn(folder_ / "plain" / "store.reg", {"set", "goldprice", "1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "error\tERegistryException\tFailed to set data for 'goldprice'\n");
}

// A store named relative to the working folder is written there, and the write is reported as
// the success it is.
TEST_F(StoreCliTest, StoreNamedRelativeToTheWorkingFolder) {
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
    EXPECT_EQ(File(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
              "\"goldprice\"=\"61\"\n"
              "\"Grade\"=dword:00000012\n\n");
}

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
    std::thread a(writer, "a", std::ref(failuresA)), b(writer, "b", std::ref(failuresB));
    a.join();
    b.join();
    ASSERT_EQ(failuresA + failuresB, 0);
    for (const char* prefix : {"a", "b"}) {
        for (int i = 0; i < 25; ++i) {
            SettingsStore Regkey(store_);
            Regkey.OpenKey();
            EXPECT_EQ(Regkey.ReadInteger(prefix + std::to_string(i)), i) << prefix << i;
        }
    }
}

}  // namespace
}  // namespace myrtavo::cli
