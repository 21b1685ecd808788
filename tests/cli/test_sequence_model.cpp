#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// sequence_model.py is a model of every calculation written apart from the C++ code: it makes
// random settings files and inputs for panel, refresh, zakah, lira, grade, buy and sell in a "."
// and a "," locale, runs myrtavo-calc on each, and prints every case where the output lines or
// the exit status differ from its own, then "checked N agreed A".
struct Agreement {
    int checked = 0;
    int agreed = 0;
    bool clean_exit = false;
    std::string mismatches;
};

Agreement RunModel(const std::string& options) {
    const std::string command = "python3 '" MYRTAVO_TEST_DATA
                                "/data/sequence_model.py' --calc '" MYRTAVO_CALC "' " +
                                options + " 2>&1";
    Agreement result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::string report;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        report.append(buffer, n);
    const int status = pclose(pipe);
    result.clean_exit = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::size_t summary = report.rfind("checked ");
    if (summary == std::string::npos) {
        result.mismatches = report;
        return result;
    }
    std::string word;
    std::istringstream(report.substr(summary)) >> word >> result.checked >> word >> result.agreed;
    result.mismatches = report.substr(0, summary);
    return result;
}

// Settings mostly near the defaults, with now and then an odd one: junk, empty, missing, of
// another type, zero, negative, huge or tiny; amounts of every kind.
TEST(SequenceModel, EveryCommandAgreesWithAnIndependentModel) {
    if (std::system("python3 -c '' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is missing";
    const Agreement result = RunModel("17 350");
    EXPECT_EQ(result.checked, 350) << result.mismatches;
    EXPECT_EQ(result.agreed, result.checked) << result.mismatches;
    EXPECT_TRUE(result.clean_exit) << result.mismatches;
}

// Most settings random number texts, so overflow, underflow and division by zero meet at every
// step of the longer sequences.
TEST(SequenceModel, AgreesWhenTheSettingsAreWild) {
    if (std::system("python3 -c '' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is missing";
    const Agreement result = RunModel("--wild 1 23 140");
    EXPECT_EQ(result.checked, 140) << result.mismatches;
    EXPECT_EQ(result.agreed, result.checked) << result.mismatches;
    EXPECT_TRUE(result.clean_exit) << result.mismatches;
}

}  // namespace
