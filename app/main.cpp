// myrtavo: the window program.
#include "app/startup.h"

int main(int argc, char** argv) {
    return myrtavo::RunApplication(argc, argv);
}
