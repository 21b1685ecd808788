# The checks the Windows test scripts share; sourced. Each failed check adds one to $failures.
failures=0

# compare NAME WANTED OUTPUT: carriage returns in OUTPUT do not count.
compare() {
    local name=$1 wanted=$2 output=${3//$'\r'/}
    if [ "$output" = "$wanted" ]; then
        echo "ok   $name"
    else
        echo "FAIL $name"
        echo "  expected: ${wanted//$'\n'/|}"
        echo "  actual:   ${output//$'\n'/|}"
        failures=$((failures + 1))
    fi
}
