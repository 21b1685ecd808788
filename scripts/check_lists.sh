#!/usr/bin/env bash
# Fails when a source or test file of the tree is named in no build file. The libraries and the
# tests list their files by name, so a new file must be added to its folder's CMakeLists.txt (or,
# for a test, to tests/CMakeLists.txt) or it is silently never built.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
# Each file must appear, by its path relative to that folder, in the CMakeLists.txt of the nearest
# folder above it that has one.
while IFS= read -r file; do
    folder=$(dirname "$file")
    while [ ! -f "$folder/CMakeLists.txt" ] && [ "$folder" != . ]; do folder=$(dirname "$folder"); done
    relative=${file#"$folder"/}
    if ! grep -qE "(^|[[:space:](])${relative//./\\.}([[:space:])]|$)" "$folder/CMakeLists.txt"; then
        echo "$file is not listed in $folder/CMakeLists.txt"
        status=1
    fi
done < <(git ls-files -- 'core/*.cpp' 'net/*.cpp' 'platform/*.cpp' 'cli/*.cpp' 'ui/*.cpp' \
    'tests/core/test_*.cpp' 'tests/cli/test_*.cpp' 'tests/net/test_*.cpp' 'tests/ui/tst_*.cpp' \
    'tests/app/tst_*.cpp')

[ "$status" -eq 0 ] && echo "lists: every source and test file is in its build file"
exit "$status"
