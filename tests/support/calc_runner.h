// Running myrtavo-calc: in-process through cli::Run, or as the built program in a child process.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/number/number_text.h"

namespace myrtavo::test {

// What one run printed and its exit status.
struct CalcResult {
    int status = -1;
    std::string out;
    std::string err;
};

// cli::Run with these arguments and regional separators, its output captured.
CalcResult RunCalc(const std::vector<std::string>& args,
                   const TFormatSettings& regional = TFormatSettings{".", ","});

// The same with "--store STORE" in front of the arguments.
CalcResult RunCalcOn(const std::filesystem::path& store, std::vector<std::string> args,
                     const TFormatSettings& regional = TFormatSettings{".", ","});

#ifndef _WIN32
// How a program is started: environment entries ("NAME=value") that replace those of the same
// name, and the working folder (empty: this process's own).
struct ProgramSetup {
    std::vector<std::string> environment;
    std::filesystem::path folder;
};

// Runs `program` with `args` and waits for it; standard output and error are captured apart.
CalcResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramSetup& setup = {});
#endif

}  // namespace myrtavo::test
