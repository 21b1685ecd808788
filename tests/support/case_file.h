// The checked-in case files of tests/data: one case a line, its fields separated by tabs, and in
// each field "\t", "\n", "\r" and "\\" standing for a tab, a line end, a carriage return and a
// backslash. Lines that start with '#' are comments.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace myrtavo::test {

struct CaseLine {
    int number = 0;  // the line's number in the file, from 1
    std::vector<std::string> fields;
};

// Every case of the file, in order; a test failure (and no cases) when it cannot be read.
std::vector<CaseLine> ReadCaseFile(const std::filesystem::path& file);

}  // namespace myrtavo::test
