#!/usr/bin/env bash
# The Windows build, tested here: the core, myrtavo-calc.exe and the core tests cross-built for
# 64-bit Windows with MinGW-w64, then run by CTest under Wine in a prefix inside the build folder.
# Re-runs are incremental. The build folder is build-win (or $MYRTAVO_WIN_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m "${MYRTAVO_WIN_BUILD_DIR:-build-win}")
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || [ ! -x "$wine" ]; then
    echo "windows-tests: needs g++-mingw-w64-x86-64-posix and wine64" >&2
    exit 1
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DMYRTAVO_BUILD_GUI=OFF -DMYRTAVO_BUILD_BENCH=OFF -DMYRTAVO_WINE="$wine"
fi
cmake --build "$build"

# A prefix of our own, created once (mono and gecko are not wanted).
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    "$wine" wineboot -i >/dev/null 2>&1 || true
    "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w 2>/dev/null || true
fi

ctest --test-dir "$build" --output-on-failure -j 2
