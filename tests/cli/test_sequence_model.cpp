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
TEST(SequenceModel, EveryCommandAgreesWithAnIndependentModel) {
    if (std::system("python3 -c '' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is missing";
    const std::string command = "python3 '" MYRTAVO_TEST_DATA
                                "/core/sequence_model.py' --calc '" MYRTAVO_CALC "' 17 420 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string report;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        report.append(buffer, n);
    const int status = pclose(pipe);

    const std::size_t summary = report.rfind("checked ");
    ASSERT_NE(summary, std::string::npos) << report;
    int checked = 0, agreed = 0;
    std::istringstream(report.substr(summary + 8)) >> checked;
    const std::size_t agreedAt = report.find("agreed ", summary);
    ASSERT_NE(agreedAt, std::string::npos) << report;
    std::istringstream(report.substr(agreedAt + 7)) >> agreed;

    EXPECT_EQ(checked, 420);
    EXPECT_EQ(agreed, checked) << report.substr(0, summary);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report.substr(0, summary);
}

}  // namespace
