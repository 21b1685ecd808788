#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted by the checked-in .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "format: every C++ file is formatted"
