#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs
#endif

#include "app/regional_settings.h"
#include "cli/cli.h"

namespace {

// The arguments after the program's name, as UTF-8 texts. On Windows they are taken from the
// wide command line, so that separators and texts outside the ANSI code page arrive intact.
std::vector<std::string> Arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide) {
        std::vector<std::string> args;
        for (int i = 1; i < count; ++i) {
            const int size =
                ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string text(size > 0 ? static_cast<std::size_t>(size - 1) : 0, '\0');
            if (size > 1)
                ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
            args.push_back(std::move(text));
        }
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
