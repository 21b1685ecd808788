#!/bin/sh
# Installs a build into a scratch folder and validates what a desktop needs from it: the two
# programs, the icon in every size, the desktop entry and the AppStream metainfo.
# Usage: check_install.sh BUILD_DIR APP_ID
set -eu
build=$1
app_id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"
status=0
for file in bin/myrtavo bin/myrtavo-calc; do
    [ -x "$root/$file" ] || { echo "missing: $file"; status=1; }
done
for size in 16 24 32 48 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/myrtavo.png"
    [ -f "$icon" ] || { echo "missing: $icon"; status=1; }
done
desktop-file-validate "$root/share/applications/$app_id.desktop" || status=1
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" || status=1
exit $status
