// myrtavo: the window program.
#include <cstdio>
#include <cstring>

#include "app/startup.h"

int main(int argc, char** argv) {
    // Answered before the toolkit starts: no display is needed and no setting is read.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("myrtavo " MYRTAVO_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return myrtavo::RunApplication(argc, argv);
}
