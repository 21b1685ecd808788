#!/usr/bin/env bash
# Fails when a layer includes what it must not. The layers, lowest first:
#   core      no Qt, nothing of the other layers
#   ledger    no Qt; the core only
#   net       no Qt; the core only
#   platform  the core only
#   ui        core, ledger, net, platform
#   app       everything above; nothing includes app/ but app/ and its own tests
#   cli       core, ledger and platform only
# Inside ui/, the modules (text, layout, messages, style, plot, the windows) are libraries
# of their own: the build lets each include only those below it (ui/CMakeLists.txt).
# And no include cycle anywhere: no file reaches itself through the files it includes.
# The build enforces the same through the include paths each library exports; this check also
# covers headers that no build of this machine compiles (Windows-only files).
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
# forbid FOLDER PATTERN WHY: no line of a C++ file under FOLDER may match PATTERN.
forbid() {
    local folder=$1 pattern=$2 why=$3 hits
    hits=$(git ls-files -- "$folder/*.cpp" "$folder/*.h" | xargs -r grep -nE "$pattern" || true)
    if [ -n "$hits" ]; then
        echo "$why:"
        echo "$hits" | sed 's/^/  /'
        status=1
    fi
}

qt='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]*|qt[A-Za-z]*/[^>"]*)[>"]'
layer() { echo "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($1)/"; }

forbid core "$qt" "core/ includes Qt"
forbid core "$(layer 'ledger|net|platform|ui|app|cli')" "core/ includes a higher layer"
forbid ledger "$qt" "ledger/ includes Qt"
forbid ledger "$(layer 'net|platform|ui|app|cli')" "ledger/ includes what it must not"
forbid net "$qt" "net/ includes Qt"
forbid net "$(layer 'ledger|platform|ui|app|cli')" "net/ includes what it must not"
forbid platform "$(layer 'ledger|net|ui|app|cli')" "platform/ includes what it must not"
forbid ui "$(layer 'app|cli')" "ui/ includes what it must not"
forbid cli "$(layer 'net|ui|app')" "cli/ includes what it must not"
forbid tools "$(layer 'app')" "tools/ includes app/"
for folder in bench fuzz tests/core tests/cli tests/net tests/ui tests/support tests/win; do
    forbid "$folder" "$(layer 'app')" "$folder/ includes app/"
done

# Include cycles: a file and its header count as one unit (foo.cpp with foo.h); every include of
# one of the program's own files is an edge, and tsort finds any loop among them.
edges=$(git ls-files -- '*.cpp' '*.h' | while read -r file; do
    sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z]+\/[^"]+)\.h".*/\1/p' "$file" |
        while read -r included; do
            [ "$included" != "${file%.*}" ] && echo "${file%.*} $included"
        done
done)
if ! loops=$(echo "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
    echo "include cycles:"
    echo "$loops" | sed 's/^/  /'
    status=1
fi

[ "$status" -eq 0 ] && echo "layers: every include is allowed"
exit "$status"
