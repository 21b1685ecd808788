/*
 * Builds HoldingsCases from the generic case file. Each line needs at least twelve fields: nine
 * texts copied as they are, two split into words, and the expected output. Every later field is
 * one item of four words. A short line or a malformed item is reported as a test failure and
 * skipped, and the rest of that line's case is still kept.
 */
#include "tests/support/holdings_cases.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/case_file.h"

namespace myrtavo::test {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    // Splits at any run of whitespace, so leading, trailing or doubled spaces give no empty words,
    // and "" gives none.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::vector<HoldingsCase> ReadHoldingsCases(const std::filesystem::path& file) {
    std::vector<HoldingsCase> cases;
    for (const CaseLine& line : ReadCaseFile(file)) {
        const std::vector<std::string>& f = line.fields;
        if (f.size() < 12) {
            ADD_FAILURE() << "line " << line.number << " has too few fields";
            continue;
        }
        HoldingsCase c;
        c.line = line.number;
        c.name = f[0];
        c.goldPrice = f[1];
        c.addition = f[2];
        c.gramsPerMsqal = f[3];
        c.gramsPerLira = f[4];
        c.dinarsPerDollar = f[5];
        c.grade = f[6];
        c.nisab = f[7];
        c.wornJewellery = f[8];
        c.prices = Words(f[9]);
        c.total = Words(f[10]);
        c.out = f[11];
        for (std::size_t i = 12; i < f.size(); ++i) {
            const std::vector<std::string> item = Words(f[i]);
            // An item reads "WEIGHT UNIT GRADE worn|kept": "12.5 g 21 kept" gives weight "12.5",
            // unit "g", grade "21" and worn false. Any other last word, or a count other than
            // four, rejects just that item.
            if (item.size() != 4 || (item[3] != "worn" && item[3] != "kept")) {
                ADD_FAILURE() << "line " << line.number << ": '" << f[i] << "' is not an item";
                continue;
            }
            c.items.push_back({item[0], item[1], item[2], item[3] == "worn"});
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace myrtavo::test
