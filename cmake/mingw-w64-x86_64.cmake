# Cross build for 64-bit Windows with MinGW-w64 (posix threads), e.g. on Debian:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DMYRTAVO_BUILD_GUI=OFF
# or, with the window program (scripts/windows-tests.sh does this when they are built):
#         -DCMAKE_PREFIX_PATH="$(scripts/build-windows-qt.sh --print-qt);$(scripts/build-windows-qt.sh --print-curl)"
# The programs link libgcc, libstdc++ and winpthread statically, so they run (also under Wine)
# without any MinGW DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MYRTAVO_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${MYRTAVO_MINGW_PREFIX}-g++-posix ${MYRTAVO_MINGW_PREFIX}-g++
             REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${MYRTAVO_MINGW_PREFIX}-gcc-posix ${MYRTAVO_MINGW_PREFIX}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${MYRTAVO_MINGW_PREFIX}-windres)

# Libraries built for Windows elsewhere, given in CMAKE_PREFIX_PATH (the Qt and libcurl of
# scripts/build-windows-qt.sh), are found as roots of their own.
set(CMAKE_FIND_ROOT_PATH /usr/${MYRTAVO_MINGW_PREFIX} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and test discovery run the programs under Wine when it is installed; the top-level
# CMakeLists.txt gives it a prefix of its own inside the build folder.
find_program(MYRTAVO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
