#!/usr/bin/env bash
# Sets up a Debian 12 machine for Myrtavo (installs what is missing), builds, then:
#   run    starts the program (the window program on a desktop; the price panel otherwise)
#   test   runs every test and ends with CTest's summary (then the Windows tests and the fuzzers)
#   bench  runs the benchmarks
#   package  builds the Debian package build/myrtavo_<version>_<architecture>.deb
#   windows  builds the Windows program and its installer build-win/myrtavo-setup-<version>.exe
#            (the first time also Qt and libcurl for Windows, from Debian's sources: long)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libcurl4-openssl-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
          libgtest-dev libgmock-dev libbenchmark-dev fonts-wine fonts-noto-ui-core python3
          appstream desktop-file-utils clang-format libxcb1-dev g++-mingw-w64-x86-64-posix wine64
          dpkg-dev file lintian clang libclang-rt-14-dev nsis xvfb xdotool imagemagick)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

build=${MYRTAVO_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -Werror=dev
fi
cmake --build "$build"

case "${1:-run}" in
run)
    shift || true
    if [ -x "$build/app/myrtavo" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
        exec "$build/app/myrtavo" "$@"
    fi
    if [ -x "$build/app/myrtavo" ]; then
        echo "No display found: showing the price panel of your settings instead."
        echo "(On a desktop this command starts the window program; without one, try"
        echo " 'xvfb-run $build/app/myrtavo' or 'QT_QPA_PLATFORM=offscreen $build/app/myrtavo'.)"
    fi
    exec "$build/cli/myrtavo-calc" panel
    ;;
test)
    # Then the Windows build under Wine: the core and the command line, and the window program
    # with its installer when this machine has Qt for Windows (else it says it skipped them); then
    # the fuzz targets for a bounded time.
    status=0
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
    MYRTAVO_LINUX_CALC="$PWD/$build/cli/myrtavo-calc" scripts/windows-tests.sh || status=1
    scripts/run-fuzzers.sh || status=1
    exit "$status"
    ;;
bench)
    for program in "$build"/bench/bench_*; do
        [ -x "$program" ] && "$program"
    done
    ;;
package)
    (cd "$build" && cpack -G DEB)
    ;;
windows)
    scripts/build-windows-qt.sh
    scripts/windows-tests.sh --build-only
    echo "The Windows installer: $(ls "${MYRTAVO_WIN_BUILD_DIR:-build-win}"/myrtavo-setup-*.exe)"
    ;;
*)
    echo "usage: $0 run|test|bench|package|windows" >&2
    exit 2
    ;;
esac
