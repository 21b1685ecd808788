#!/usr/bin/env bash
# Renders every window of the program to PNG under the offscreen platform:
#   scripts/screenshots.sh [OUTPUT_DIR]     (default docs/screenshots)
# Writes main.png, gold-price.png, settings.png, about.png, lira-converter.png,
# grade-converter.png, buy-gold.png, sell-gold.png and (where the holdings database is built in)
# my-gold.png with a few sample items, zakah-years.png with a year closed on them and
# price-history.png with a year and a half of sample prices, and the same in Arabic under
# OUTPUT_DIR/ar. The chart window shows a sample chart.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MYRTAVO_BUILD_DIR:-build}
output=${1:-docs/screenshots}
cmake --build "$build" --target myrtavo-screenshots
program="$build/tools/myrtavo-screenshots"

QT_QPA_PLATFORM=offscreen "$program" "$output"
QT_QPA_PLATFORM=offscreen "$program" --arabic "$output/ar"
