#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "core/text/windows_api.h"

#include <shellapi.h>  // after windows.h, which it needs
#endif

#include "cli/cli.h"
#include "core/text/wide_text.h"
#include "platform/regional_settings.h"

namespace {

// The arguments after the program's name, as UTF-8 texts. On Windows they are taken from the
// wide command line, so that separators and texts outside the ANSI code page arrive intact.
std::vector<std::string> Arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide) {
        std::vector<std::string> args;
        for (int i = 1; i < count; ++i) args.push_back(myrtavo::NarrowToUtf8(wide[i]));
        ::LocalFree(wide);
        return args;
    }
#endif
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
    return myrtavo::cli::Run(Arguments(argc, argv), myrtavo::ReadRegionalSettings(), std::cout,
                             std::cerr);
}
