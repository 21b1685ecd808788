#include <iostream>
#include <string>
#include <vector>

#include "app/regional_settings.h"
#include "cli/cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return myrtavo::cli::Run(args, myrtavo::ReadRegionalSettings(), std::cout, std::cerr);
}
