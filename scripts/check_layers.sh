#!/usr/bin/env bash
# Fails when a layer includes what it must not. The layers, lowest first:
#   core      no Qt, nothing of the other layers
#   net       no Qt; the core only
#   platform  the core only
#   ui        core, net, platform
#   app       everything above; nothing includes app/ but app/ and its own tests
#   cli       core and platform only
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
forbid core "$(layer 'net|platform|ui|app|cli')" "core/ includes a higher layer"
forbid net "$qt" "net/ includes Qt"
forbid net "$(layer 'platform|ui|app|cli')" "net/ includes what it must not"
forbid platform "$(layer 'net|ui|app|cli')" "platform/ includes what it must not"
forbid ui "$(layer 'app|cli')" "ui/ includes what it must not"
forbid cli "$(layer 'net|ui|app')" "cli/ includes what it must not"
forbid tools "$(layer 'app')" "tools/ includes app/"
for folder in bench fuzz tests/core tests/cli tests/net tests/ui tests/support tests/win; do
    forbid "$folder" "$(layer 'app')" "$folder/ includes app/"
done

[ "$status" -eq 0 ] && echo "layers: every include is allowed"
exit "$status"
