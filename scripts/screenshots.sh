#!/usr/bin/env bash
# Renders every window of the program to PNG under the offscreen platform:
#   scripts/screenshots.sh [OUTPUT_DIR]     (default docs/screenshots)
# The main window becomes main.png, the dialogs TForm1.png, TForm4.png ... TForm9.png.
# The chart window is pointed at a closed local port, so it shows no chart.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MYRTAVO_BUILD_DIR:-build}
output=${1:-docs/screenshots}
cmake --build "$build" --target myrtavo-screenshots
QT_QPA_PLATFORM=offscreen MYRTAVO_CHART_URL=http://127.0.0.1:9/chart.png \
    "$build/app/myrtavo-screenshots" "$output"
