#!/usr/bin/env bash
# Sets up a Debian 12 machine for Myrtavo (installs what is missing), builds, then:
#   run    starts the program (the window program on a desktop; the price panel otherwise);
#          it installs only what building and running need, the other commands add their tools
#   test   runs every test and ends with CTest's summary (then the core in Release with GCC and
#          clang, the Windows tests and the fuzzers)
#   bench  runs the benchmarks
#   package  builds the Debian package build-package/myrtavo_<version>_<architecture>.deb
#   windows  builds the Windows program and its installer build-win/myrtavo-setup-<version>.exe
#            (the first time also Qt, libcurl and SQLite for Windows, from Debian's sources:
#            long)
set -euo pipefail
cd "$(dirname "$0")/.."

command=${1:-run}
case "$command" in
run | test | bench | package | windows) ;;
*)
    echo "usage: $0 run|test|bench|package|windows" >&2
    exit 2
    ;;
esac
# What building and running the program needs; each other command adds its own tools.
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n libcurl4-openssl-dev libsqlite3-dev libxcb1-dev locales fonts-wine
          fonts-noto-ui-core)
case "$command" in
test)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev python3 appstream desktop-file-utils
               clang-format dpkg-dev file lintian clang libclang-rt-14-dev
               g++-mingw-w64-x86-64-posix tcl wine64 nsis xvfb xdotool imagemagick) ;;
bench) packages+=(libbenchmark-dev) ;;
package) packages+=(dpkg-dev file) ;;
windows) packages+=(g++-mingw-w64-x86-64-posix tcl wine64 nsis python3 dpkg-dev libgtest-dev
                    libgmock-dev) ;;
esac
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

# One build folder for running, testing and benchmarking. `run` configures it without the tests
# and benchmarks (so it needs none of their libraries) and builds only the two programs; `test`
# and `bench` switch on what they need, and later runs keep it. The settings of each folder are
# the presets of CMakePresets.json, which name build/. MYRTAVO_BUILD_DIR may name another folder:
# it is configured with the same presets, but a build or test preset cannot be pointed elsewhere,
# so that folder is built and tested by its name, with the same targets and options.
build=${MYRTAVO_BUILD_DIR:-build}
elsewhere=false
[ "$(realpath -m "$build")" = "$(realpath -m build)" ] || elsewhere=true
# Where ccache is installed, every build goes through it (a preset cannot ask whether it is, so
# the launcher is given here), and paths below this folder are hashed relative to it, so another
# clone or build folder of the same sources reuses the cache.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi

case "$command" in
run)
    shift || true
    if [ ! -f "$build/build.ninja" ]; then
        cmake --preset run -B "$build" "${launcher[@]}"
    fi
    if $elsewhere; then
        cmake --build "$build" --target myrtavo myrtavo-calc
    else
        cmake --build --preset run
    fi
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
    # Every test, with warnings as errors. Then the core and the command line in Release, with
    # GCC and with clang, each in a folder of its own, warnings as errors, and their tests. Then
    # the Windows build under Wine: the core and the command line, and the window program with
    # its installer when this machine has Qt for Windows (else it says it skipped them); then the
    # fuzz targets for a bounded time.
    cmake --preset test -B "$build" "${launcher[@]}"
    status=0
    if $elsewhere; then
        cmake --build "$build"
        ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
    else
        cmake --build --preset test
        ctest --preset test -j "$(nproc)" || status=$?
    fi
    for release in release-gcc release-clang; do
        if [ ! -f "build-$release/build.ninja" ]; then
            cmake --preset "$release" "${launcher[@]}"
        fi
        if cmake --build --preset "$release"; then
            ctest --preset "$release" -j "$(nproc)" || status=1
        else
            status=1
        fi
    done
    MYRTAVO_LINUX_CALC="$PWD/$build/cli/myrtavo-calc" scripts/windows-tests.sh || status=1
    scripts/run-fuzzers.sh || status=1
    exit "$status"
    ;;
bench)
    cmake --preset bench -B "$build" "${launcher[@]}"
    if $elsewhere; then
        cmake --build "$build"
    else
        cmake --build --preset bench
    fi
    for program in "$build"/bench/bench_*; do
        [ -x "$program" ] && "$program"
    done
    ;;
package)
    # A build folder of its own with only what the package holds, compiled with Debian's
    # hardening flags as dpkg-buildflags gives them (fortify, stack protector, relro and now).
    # No preset: the flags are asked of dpkg-buildflags at each build, which a preset cannot do,
    # and a preset without them would make a package without the hardening.
    package_build=${MYRTAVO_PACKAGE_BUILD_DIR:-build-package}
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    # CMake reads no CPPFLAGS: they go in front of CXXFLAGS, as Debian's own tools put them.
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
        cmake -S . -B "$package_build" -G Ninja -Werror=dev -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" -DBUILD_TESTING=OFF -DMYRTAVO_BUILD_BENCH=OFF \
            "${launcher[@]}"
    cmake --build "$package_build"
    (cd "$package_build" && cpack -G DEB)
    echo "The Debian package: $(ls "$package_build"/myrtavo_*.deb)"
    ;;
windows)
    # No preset: the Windows build's settings (where this machine keeps Qt, libcurl and SQLite for
    # Windows, and whether the window program can be built) are found out by the scripts.
    scripts/build-windows-qt.sh
    scripts/windows-tests.sh --build-only
    echo "The Windows installer: $(ls "${MYRTAVO_WIN_BUILD_DIR:-build-win}"/myrtavo-setup-*.exe)"
    ;;
esac
