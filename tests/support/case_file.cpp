/*
 * Reads a case file line by line into numbered CaseLines. Empty lines and lines starting with '#'
 * are skipped; every other line is split at each tab, and each field is unescaped through
 * Unescaped.
 */
#include "tests/support/case_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace myrtavo::test {
namespace {

std::string Unescaped(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash that ends the field is kept as it is. Any other escaped character not listed
        // below stands for itself, so "\\" gives one backslash and "\q" gives "q".
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        switch (field[++i]) {
            case 't':
                text += '\t';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            default:
                text += field[i];
                break;
        }
    }
    return text;
}

}  // namespace

std::vector<CaseLine> ReadCaseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << file;
        return {};
    }
    std::vector<CaseLine> cases;
    std::string line;
    // number counts every line read, skipped ones included, so it matches the file's own line
    // numbers.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        CaseLine parsed{number, {}};
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            // When no tab is left, tab is npos, so substr takes the rest of the line; "a\t" gives
            // two fields, the second empty.
            parsed.fields.push_back(Unescaped(line.substr(start, tab - start)));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        cases.push_back(std::move(parsed));
    }
    return cases;
}

}  // namespace myrtavo::test
