#!/usr/bin/env bash
# The settings moved between the systems through the registry editor, under Wine. A key exported
# by the Linux myrtavo-calc export-reg is imported by `regedit /S` and reads back exactly: through
# `reg query`, myrtavo-calc.exe get, and regedit's own export (byte for byte: the names are in
# alphabetical order, as Wine exports them). That export is read again by the Linux program, and
# myrtavo-calc.exe export-reg of the registry gives the same file.
# Usage: reg_round_trip.sh LINUX-CALC CALC.EXE WINE-COMMAND...  ($MYRTAVO_LINUX_CALC overrides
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
trap 'rm -rf "$work"' EXIT
key='HKCU\Software\myrtavo\Setting'
source "$(dirname "$0")/compare.sh"
arabic=$'\xd8\xb0\xd9\x87\xd8\xa8 \xd8\xb9\xd9\x8a\xd8\xa7\xd8\xb1 \xd9\xa2\xd9\xa1'

same_file() {
    if cmp -s "$2" "$3"; then
        echo "ok   $1"
    else
        echo "FAIL $1"
        failures=$((failures + 1))
    fi
}
windows_path() { echo "Z:${1//\//\\}"; }
wine_quiet() { "${wine[@]}" "$@" >/dev/null 2>&1; }

# On Linux: a text in Arabic, a dword, REG_EXPAND_SZ, REG_MULTI_SZ (long enough to be wrapped)
# and REG_QWORD.
store=$work/settings.reg
"$linux" --store "$store" set a-text "$arabic"
"$linux" --store "$store" set-int b-grade 21
cat >>"$store" <<'VALUES'
"c-path"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,5c,00,78,00,00,00
"d-metals"=hex(7):67,00,6f,00,6c,00,64,00,00,00,73,00,69,00,6c,00,76,00,65,00,72,00,00,00,70,00,6c,00,61,00,74,00,69,00,6e,00,75,00,6d,00,00,00,00,00
"e-big"=hex(b):ef,cd,ab,89,67,45,23,01
VALUES
"$linux" --store "$store" export-reg "$work/linux.reg"
compare "export-reg on Linux" "0" "$?"

# Into the registry with regedit /S, and read back (every value's type and bytes, the qword's too,
# by regedit's own export below; Wine's reg query does not show a qword).
wine_quiet reg delete "$key" /f
wine_quiet regedit /S "$(windows_path "$work/linux.reg")"
query() { "${wine[@]}" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | grep "^ *$1 "; }
compare "reg query of the dword" "    b-grade    REG_DWORD    0x15" "$(query b-grade)"
compare "reg query of the expandable text" '    c-path    REG_EXPAND_SZ    %TEMP%\x' "$(query c-path)"
compare "reg query of the multiple texts" '    d-metals    REG_MULTI_SZ    gold\0silver\0platinum' \
    "$(query d-metals)"
compare "myrtavo-calc.exe get of the Arabic text" "$arabic" "$("${wine[@]}" "$calc" get a-text 2>/dev/null)"
compare "myrtavo-calc.exe get of the expandable text" '%TEMP%\x' \
    "$("${wine[@]}" "$calc" get c-path 2>/dev/null)"

# regedit's own export is ours byte for byte; the Linux program reads it as it stands.
wine_quiet regedit /E "$(windows_path "$work/regedit.reg")" 'HKEY_CURRENT_USER\Software\myrtavo\Setting'
same_file "regedit /E gives the same file" "$work/linux.reg" "$work/regedit.reg"
compare "the Linux program reads regedit's export" "$arabic" \
    "$("$linux" --store "$work/regedit.reg" get a-text)"
wine_quiet "$calc" export-reg "$(windows_path "$work/windows.reg")"
same_file "myrtavo-calc.exe export-reg gives the same file" "$work/linux.reg" "$work/windows.reg"

wine_quiet reg delete "$key" /f
echo "$failures failed"
[ "$failures" -eq 0 ]
