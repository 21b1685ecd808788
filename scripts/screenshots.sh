#!/usr/bin/env bash
# Renders every window of the program to PNG under the offscreen platform:
#   scripts/screenshots.sh [OUTPUT_DIR]     (default docs/screenshots)
# Writes main.png, gold-price.png, settings.png, about.png, lira-converter.png,
# grade-converter.png, buy-gold.png and sell-gold.png, and the same in Arabic under OUTPUT_DIR/ar. The chart window gets a sample chart from
# a web server on 127.0.0.1 that lives as long as the script.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MYRTAVO_BUILD_DIR:-build}
output=${1:-docs/screenshots}
cmake --build "$build" --target myrtavo-screenshots
program="$build/tools/myrtavo-screenshots"

served=$(mktemp -d)
server=
cleanup() {
    if [[ -n "$server" ]]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
    rm -rf "$served"
}
trap cleanup EXIT

QT_QPA_PLATFORM=offscreen "$program" --chart "$served/chart.png"

# A quiet file server on a free port; it writes the port once it listens.
python3 - "$served" <<'EOF' &
import functools, http.server, os, sys
folder = sys.argv[1]
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
with open(os.path.join(folder, "port.tmp"), "w") as port:
    port.write(str(server.server_port))
os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
server.serve_forever()
EOF
server=$!
for _ in $(seq 100); do
    [[ -s "$served/port" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "the chart server did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$served/port" ]] || { echo "the chart server did not start" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen NO_PROXY=127.0.0.1 no_proxy=127.0.0.1 \
    MYRTAVO_CHART_URL="http://127.0.0.1:$(cat "$served/port")/chart.png" \
    "$program" "$output"
QT_QPA_PLATFORM=offscreen NO_PROXY=127.0.0.1 no_proxy=127.0.0.1 \
    MYRTAVO_CHART_URL="http://127.0.0.1:$(cat "$served/port")/chart.png" \
    "$program" --arabic "$output/ar"
