#!/usr/bin/env bash
# myrtavo-calc.exe under Wine over a scratch registry key: the same outputs and exit statuses as
# on the other systems. Usage: calc_outputs.sh CALC.EXE WINE-COMMAND...
set -u
calc=$1
shift
wine=("$@")
key="Software\\myrtavo-test\\calc-$$"
source "$(dirname "$0")/compare.sh"

# expect NAME STATUS OUTPUT ARG...: runs the program with the separators given explicitly (Wine
# takes its regional settings from LC_ALL) and compares its output.
expect() {
    local name=$1 status=$2 wanted=$3
    shift 3
    local output
    output=$("${wine[@]}" "$calc" --store "$key" --decimal . --thousand , "$@" 2>/dev/null
             echo "status $?")
    compare "$name" "${wanted}status ${status}" "$output"
}


# regional LOCALE OUTPUT: without --decimal and --thousand the separators are the user's (which
# Wine takes from LC_ALL).
regional() {
    compare "regional settings of $1" "$2" \
        "$(LC_ALL=$1 LANG=$1 "${wine[@]}" "$calc" format '#,##0.00' -1234 2>/dev/null)"
}

reg() { "${wine[@]}" reg "$@" >/dev/null 2>&1; }

reg delete "HKCU\\$key" /f
expect "panel on a first run" 0 $'Label4\t344.43 $\nLabel5\t260.35 $\nLabel10\t227.81 $
Label11\t195.26 $\nLabel20\t430532\nLabel8\t7.216 g\n' panel
expect "zakah" 0 $'Edit2\t2.5\nLabel2\t569.52 $\nLabel15\t711,895\nLabel16\t12.5\n' zakah 100
expect "lira" 0 $'Edit3\t21.648\nEdit2\t4.33\nEdit4\t4.51\nEdit5\t5.05\nEdit6\t3.97
Edit1\t1031.89 $\nEdit7\t1,289,860\n' lira 3
expect "buy" 0 $'Edit2\t3.85\nEdit3\t4.40\nEdit4\t5.13\n' buy 1000 0 msqal
expect "sell" 0 $'dollar_edit\t195.00\ndinar_edit\t243,750\n' sell 2 3 msqal
expect "a text that is no number" 1 \
    $'error\tEConvertError\t\'abc\' is not a valid floating point value\n' zakah abc
expect "a text stored" 0 '' set goldprice 61.5
expect "the stored text" 0 $'61.5\n' get goldprice
expect "the grade as a number" 1 $'error\tERegistryException\tInvalid data type for \'Grade\'\n' \
    get Grade
reg delete "HKCU\\$key\\Software\\myrtavo\\Setting" /v Grade /f
expect "the grade deleted outside" 1 \
    $'Edit2\t2.5\nerror\tERegistryException\tFailed to get data for \'Grade\'\n' zakah 100

# Separators outside the ANSI code page reach the program intact through the wide command line.
compare "separators outside the ANSI code page" $'1\xe2\x80\xaf234\xd9\xab50' \
    "$(LC_ALL=C.UTF-8 "${wine[@]}" "$calc" --decimal $'\xd9\xab' --thousand $'\xe2\x80\xaf' \
        format '#,##0.00' $'1234\xd9\xab5' 2>/dev/null)"

regional en_US.UTF-8 '-1,234.00'
regional de_DE.UTF-8 '-1.234,00'
regional fr_FR.UTF-8 $'-1\xc2\xa0234,00'

reg delete "HKCU\\$key" /f
if reg query "HKCU\\$key"; then
    echo "FAIL the scratch key was not removed"
    failures=$((failures + 1))
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
