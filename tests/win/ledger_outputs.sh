#!/usr/bin/env bash
# myrtavo-calc.exe under Wine keeps the holdings and a statement as the Linux build does: the
# same lines, figure for figure, from the same settings and the same commands, in a database
# whose file name is in Arabic; without --data the database is the user's local application
# data folder's Myrtavo\myrtavo.db.
# Usage: ledger_outputs.sh LINUX-CALC CALC.EXE WINE-COMMAND...  ($MYRTAVO_LINUX_CALC overrides
# LINUX-CALC; without a Linux build the test is skipped.)
set -u
linux=${MYRTAVO_LINUX_CALC:-$1}
calc=$2
shift 2
wine=("$@")
if [ ! -x "$linux" ]; then
    echo "skipped: no Linux myrtavo-calc at $linux (build it first)"
    exit 77
fi
work=$(mktemp -d)
key="Software\\myrtavo-test\\ledger-$$"
trap '"${wine[@]}" reg delete "HKCU\\$key" /f >/dev/null 2>&1; rm -rf "$work"' EXIT
source "$(dirname "$0")/compare.sh"
gold=$'\xd8\xb0\xd9\x87\xd8\xa8'  # "gold" in Arabic
windows_path() { echo "Z:${1//\//\\}"; }

# The separators are given: Wine takes the user's from LC_ALL.
on_linux() {
    "$linux" --store "$work/settings.reg" --data "$work/linux-$gold.db" --decimal . --thousand , \
        "$@" 2>&1
}
on_windows() {
    "${wine[@]}" "$calc" --store "$key" --data "$(windows_path "$work/windows-$gold.db")" \
        --decimal . --thousand , "$@" 2>&1
}
# same NAME COMMAND...: both programs' lines and exit statuses.
same() {
    local name=$1
    shift
    local wanted output
    wanted=$(on_linux "$@"; echo "status $?")
    output=$(on_windows "$@"; echo "status $?")
    compare "$name" "$wanted" "$output"
}

# The defaults, then the same settings changed on both.
same "the defaults" panel
same "a gold price" set goldprice 61.75
same "an addition" set addition 7.5
same "items added" holdings add "$gold 21 - $gold" 100 msqal 21 --worn
same "a ring" holdings add ring 4.5 g 18
same "liras" holdings add liras 3 lira 22
same "a grade 9 chain" holdings add chain 12.25 g 9 --worn
same "the list" holdings list
same "the total, worn jewellery counted" holdings total
same "worn jewellery exempt" set WornJewellery exempt
same "the total, worn jewellery exempt" holdings total
same "an item removed" holdings remove 2
same "an item that is not there" holdings remove 2
same "a refused weight" holdings add ring -1 g 18
same "the total after" holdings total
# A statement's lines but the moment it was closed.
closed() { grep -v '^closed-at' | tr -d '\r'; }
compare "a statement closed" "$(on_linux statement close 2026-12-17 | closed)" \
    "$(on_windows statement close 2026-12-17 | closed)"
same "a payment" statement paid 1 250000 iqd 2026-12-18 "$gold"
compare "the statement shown" "$(on_linux statement show 1 | closed)" \
    "$(on_windows statement show 1 | closed)"
same "the statements listed" statement list

# Without --data: the local application data folder of the Wine prefix's user.
local_data=$("${wine[@]}" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
default_file=$(WINEDEBUG=-all "${wine[@]}" winepath -u "$local_data\\Myrtavo\\myrtavo.db" 2>/dev/null)
if [ -z "$local_data" ] || [ -z "$default_file" ]; then
    echo "FAIL the local application data folder is not known"
    failures=$((failures + 1))
else
    rm -f "$default_file"
    compare "an item in the user's database" $'id\t1\nstatus 0' \
        "$("${wine[@]}" "$calc" --store "$key" holdings add ring 4.5 g 18 2>&1; echo "status $?")"
    if [ -f "$default_file" ]; then
        echo "ok   the database is $local_data\\Myrtavo\\myrtavo.db"
    else
        echo "FAIL no database at $local_data\\Myrtavo\\myrtavo.db"
        failures=$((failures + 1))
    fi
    rm -f "$default_file" "$default_file-wal" "$default_file-shm"
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
