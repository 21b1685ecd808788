// Every command against sequence_model.py, a model of every calculation written apart from the
// C++ code: random settings files and inputs for panel, refresh, zakah, lira, grade, buy and sell
// in a "." and a "," locale, with the output lines and exit status the model expects, checked in
// as data/sequence_cases.tsv (data/generate_cases.py writes it). "settled" cases keep the settings
// mostly near the defaults, with now and then an odd one: junk, empty, missing, of another type,
// zero, negative, huge or tiny. "wild" cases make most settings random number texts, so overflow,
// underflow and division by zero meet at every step of the longer sequences.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/calc_runner.h"
#include "tests/support/case_file.h"
#include "tests/support/temp_folder.h"

namespace myrtavo {
namespace {

struct SequenceCase {
    int line;
    std::string set;
    std::string store;  // "": no store file
    int status;
    std::string out;
    std::vector<std::string> args;                             // after "--store PATH"
    const std::string& command() const { return args.at(4); }  // after the two separators
};

std::vector<SequenceCase> Cases() {
    std::vector<SequenceCase> cases;
    for (const test::CaseLine& line :
         test::ReadCaseFile(MYRTAVO_TEST_DATA "/data/sequence_cases.tsv")) {
        const auto& f = line.fields;
        if (f.size() < 9) {
            ADD_FAILURE() << "line " << line.number << " has too few fields";
            continue;
        }
        cases.push_back({line.number, f[0], f[1], std::stoi(f[2]), f[3], {f.begin() + 4, f.end()}});
    }
    return cases;
}

// Gives the case its store file, or none.
void PrepareStore(const SequenceCase& c, const std::filesystem::path& store) {
    std::filesystem::remove(store);
    if (!c.store.empty()) test::WriteFileBytes(store, c.store);
}

class SequenceModel : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(SequenceModel, EveryCaseAgrees) {
    const auto [set, command] = GetParam();
    test::TempFolder folder;
    const std::filesystem::path store = folder.path() / "settings.reg";
    int checked = 0;
    for (const SequenceCase& c : Cases()) {
        if (c.set != set || c.command() != command) continue;
        PrepareStore(c, store);
        const test::CalcResult result = test::RunCalcOn(store, c.args);
        EXPECT_EQ(result.out, c.out) << "line " << c.line;
        EXPECT_EQ(result.status, c.status) << "line " << c.line;
        EXPECT_EQ(result.err, "") << "line " << c.line;
        ++checked;
    }
    EXPECT_GE(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceModel,
                         ::testing::Combine(::testing::Values("settled", "wild"),
                                            ::testing::Values("panel", "refresh", "zakah", "lira",
                                                              "grade", "buy", "sell")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param);
                         });

// The built program over every tenth case: the same output, nothing on standard error.
TEST(SequenceModelProgram, AgreesOnEveryTenthCase) {
    test::TempFolder folder;
    const std::filesystem::path store = folder.path() / "settings.reg";
    const std::vector<SequenceCase> cases = Cases();
    for (std::size_t i = 0; i < cases.size(); i += 10) {
        const SequenceCase& c = cases[i];
        PrepareStore(c, store);
        std::vector<std::string> args{"--store", store.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::CalcResult result = test::RunProgram(MYRTAVO_CALC, args, {{"LC_ALL=C"}, {}});
        EXPECT_EQ(result.out, c.out) << "line " << c.line;
        EXPECT_EQ(result.status, c.status) << "line " << c.line;
        EXPECT_EQ(result.err, "") << "line " << c.line;
    }
}

}  // namespace
}  // namespace myrtavo
