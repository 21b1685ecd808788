#!/usr/bin/env bash
# Renders every window of the program to PNG under the offscreen platform:
#   scripts/screenshots.sh [OUTPUT_DIR]     (default docs/screenshots)
# Writes main.png, gold-price.png, settings.png, about.png, lira-converter.png,
# grade-converter.png, buy-gold.png, sell-gold.png and (with the database) price-history.png,
# and the same in Arabic under OUTPUT_DIR/ar. The chart window shows a sample chart; the price
# history shows a year and a half of sample prices.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MYRTAVO_BUILD_DIR:-build}
output=${1:-docs/screenshots}
cmake --build "$build" --target myrtavo-screenshots
program="$build/tools/myrtavo-screenshots"

QT_QPA_PLATFORM=offscreen "$program" "$output"
QT_QPA_PLATFORM=offscreen "$program" --arabic "$output/ar"
