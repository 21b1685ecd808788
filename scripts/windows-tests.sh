#!/usr/bin/env bash
# The Windows build, tested here: the core, the holdings database, myrtavo-calc.exe and the core
# tests cross-built for 64-bit Windows with MinGW-w64 (with the SQLite that
# scripts/build-windows-sqlite.sh builds the first time), then run by CTest under Wine in a prefix
# inside the build folder.
# When this machine has the Qt and libcurl for Windows (scripts/build-windows-qt.sh), the window
# program myrtavo.exe and its installer are built too, and the test windows_program installs and
# starts it under Wine on a virtual display; otherwise that part is skipped, and said so.
# Re-runs are incremental. The build folder is build-win (or $MYRTAVO_WIN_BUILD_DIR).
#   --build-only   build, run no test
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m "${MYRTAVO_WIN_BUILD_DIR:-build-win}")
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || [ ! -x "$wine" ]; then
    echo "windows-tests: needs g++-mingw-w64-x86-64-posix and wine64" >&2
    exit 1
fi

# SQLite for the holdings database, built here the first time (a few minutes).
scripts/build-windows-sqlite.sh
sqlite=$(scripts/build-windows-sqlite.sh --print)
qt=$(scripts/build-windows-qt.sh --print-qt)
curl=$(scripts/build-windows-qt.sh --print-curl)
gui=OFF
if [ -f "$qt/.complete" ] && [ -f "$curl/.complete" ]; then
    gui=ON
else
    echo "windows-tests: SKIPPING the Windows window program and its installer test: no Qt for"
    echo "  Windows in $qt (scripts/build-windows-qt.sh or 'scripts/bootstrap.sh windows' builds it)"
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ] ||
    ! grep -q "^MYRTAVO_BUILD_GUI:BOOL=$gui\$" "$build/CMakeCache.txt" ||
    ! grep -qF "CMAKE_PREFIX_PATH:UNINITIALIZED=$sqlite;$qt;$curl" "$build/CMakeCache.txt"; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DMYRTAVO_BUILD_GUI=$gui -DCMAKE_PREFIX_PATH="$sqlite;$qt;$curl" -DMYRTAVO_BUILD_LEDGER=ON \
        -DMYRTAVO_BUILD_BENCH=OFF \
        -DMYRTAVO_WINE="$wine" "${launcher[@]}"
fi
nice cmake --build "$build"
[ "${1:-}" = --build-only ] && exit 0

# A prefix of our own, created once (mono and gecko are not wanted).
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    "$wine" wineboot -i >/dev/null 2>&1 || true
    "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w 2>/dev/null || true
fi

status=0
ctest --test-dir "$build" --output-on-failure -j 2 || status=$?
if [ $gui = OFF ]; then
    echo "windows-tests: the Windows window program was not built and its test was skipped" \
         "(no Qt for Windows in $qt)"
fi
exit $status
