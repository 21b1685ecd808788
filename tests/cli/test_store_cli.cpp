// get, set and set-int of myrtavo-calc: output, usage errors, failures, and two programs writing
// the same store at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"

namespace myrtavo::cli {
namespace {
namespace fs = std::filesystem;

class StoreCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/myrtavo-cli-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        store_ = (folder_ / "store.reg").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    struct Result {
        int status;
        std::string out;
        std::string err;
    };
    Result Calc(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--store", store_});
        std::ostringstream out, err;
        const int status = cli::Run(args, TFormatSettings{}, out, err);
        return {status, out.str(), err.str()};
    }
    std::string File() const {
        std::ifstream in(store_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    fs::path folder_;
    std::string store_;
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
        const Result result = Calc(step.args);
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
        const Result result = Calc(args);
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
    const std::string inside = (folder_ / "plain" / "store.reg").string();
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"--store", inside, "set", "goldprice", "1"}, TFormatSettings{}, out, err),
              1);
    EXPECT_EQ(out.str(), "error\tERegistryException\tFailed to set data for 'goldprice'\n");
}

// A store named relative to the working folder is written there, and the write is reported as
// the success it is.
TEST_F(StoreCliTest, StoreNamedRelativeToTheWorkingFolder) {
    const std::string calc = std::string("'") + MYRTAVO_CALC + "'";
    const std::string script = "cd '" + folder_.string() + "' && " + calc +
                               " --store store.reg set goldprice 61 && " + calc +
                               " --store store.reg set-int Grade 18";
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(File(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
              "\"goldprice\"=\"61\"\n"
              "\"Grade\"=dword:00000012\n\n");
}

TEST_F(StoreCliTest, TwoProgramsWritingAtOnceLoseNothing) {
    const std::string calc = std::string("'") + MYRTAVO_CALC + "' --store '" + store_ + "'";
    const std::string loop =
        "i=0; while [ $i -lt 25 ]; do " + calc + " set-int $P$i $i || exit 1; i=$((i+1)); done";
    const std::string script =
        "(P=a; " + loop + ") & A=$!; (P=b; " + loop + ") & B=$!; wait $A && wait $B";
    ASSERT_EQ(std::system(script.c_str()), 0);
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
