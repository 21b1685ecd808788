#!/usr/bin/env bash
# The fuzz targets of fuzz/ for a bounded time each, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer: fails when either finds a crash, a leak, a slow input or a broken
# round trip (the input is kept in the build folder's crashes/). The build folder is build-fuzz
# (or $MYRTAVO_FUZZ_BUILD_DIR); MYRTAVO_FUZZ_SECONDS is the time of each target (default 25).
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m "${MYRTAVO_FUZZ_BUILD_DIR:-build-fuzz}")
seconds=${MYRTAVO_FUZZ_SECONDS:-25}
if ! command -v clang++ >/dev/null; then
    echo "run-fuzzers: needs clang and libclang-rt-14-dev" >&2
    exit 1
fi
# fuzz/ is a project of its own, configured by its preset (fuzz/CMakePresets.json).
if [ ! -f "$build/build.ninja" ]; then
    cmake -S fuzz --preset fuzz -B "$build"
fi
cmake --build "$build"

# The corpora in a scratch folder: what a run adds is not kept. The settings-file seeds include
# files of 25,000 keys just under and just over the size limit (1 MiB), made here.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/reg" "$work/number" "$build/crashes"
cp fuzz/corpus/* "$work/reg/"
cp fuzz/corpus-number/* "$work/number/"
python3 - "$work/reg" <<'PYTHON'
import sys
def settings(padding):
    lines = ["Windows Registry Editor Version 5.00", ""]
    for k in range(25000):
        lines += ["[HKEY_CURRENT_USER\\k%d]" % k, '"v"="%s"' % ("x" * padding), ""]
    lines += ["[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]", '"goldprice"="52"', ""]
    return "\n".join(lines).encode()
room = (1024 * 1024 - len(settings(0))) // 25000
under, over = settings(room), settings(room + 1)
assert len(under) <= 1024 * 1024 < len(over)
open(sys.argv[1] + "/large-under-limit.reg", "wb").write(under)
open(sys.argv[1] + "/large-over-limit.reg", "wb").write(over)
PYTHON

run() {
    local target=$1 corpus=$2
    shift 2
    echo "run-fuzzers: $target for ${seconds} s"
    "$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$@" "$corpus" 2>"$work/$target.log" || {
        tail -n 60 "$work/$target.log" >&2
        echo "run-fuzzers: $target failed; the input is in $build/crashes/" >&2
        return 1
    }
    grep -E "^(Done|stat::number_of_executed_units)" "$work/$target.log" || true
}
run fuzz_reg_file "$work/reg" -max_len=1200000 -dict=fuzz/reg.dict
run fuzz_number_text "$work/number" -max_len=4096
