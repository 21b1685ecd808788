#!/bin/sh
# Builds the Debian package from a build tree and checks it the way Debian checks packages:
# lintian finds no error and no warning beyond those explained in packaging/lintian-warnings.md;
# the package holds exactly what the install rules install; unpacked, its desktop entry and
# metainfo validate and its myrtavo-calc prints the price panel with a settings folder of its own.
# Usage: check_package.sh BUILD_DIR APP_ID VERSION
set -eu
build=$(cd "$1" && pwd)
app_id=$2
version=$3
source=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# The package, made apart from the build tree's own (scripts/bootstrap.sh package).
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1
then
    cat "$scratch/cpack.log"
    exit 1
fi
deb=$scratch/out/myrtavo_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb")"; ls "$scratch/out"; exit 1; }

# The control fields: the dependencies come from the binaries, fonts-wine and fonts-noto-ui-core are recommended.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libcurl4 libsqlite3-0; do
    echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$library" ||
        fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "fonts-wine, fonts-noto-ui-core" ] ||
    fail "Recommends is not fonts-wine, fonts-noto-ui-core"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
# Nothing to run at install or removal (Debian's triggers update the menus and icon caches), so
# unpacking the files is all dpkg does.
dpkg-deb -e "$deb" "$scratch/control"
for script in preinst postinst prerm postrm; do
    [ ! -e "$scratch/control/$script" ] || fail "unexpected maintainer script $script"
done

# lintian: no error; every warning explained.
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
cat "$scratch/lintian.log"
if grep -q '^E: ' "$scratch/lintian.log"; then
    fail "lintian reports errors"
fi
for tag in $(sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' "$scratch/lintian.log" | sort -u); do
    grep -q "\`$tag\`" "$source/packaging/lintian-warnings.md" ||
        fail "lintian warning $tag is not explained in packaging/lintian-warnings.md"
done

# The package's files and folders are exactly those the install rules put in place.
DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr >/dev/null
(cd "$scratch/install" && find . -mindepth 1 | sed 's|^\./||' | sort) >"$scratch/installed"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||; s|/$||; /^$/d' | sort >"$scratch/packaged"
diff -u "$scratch/installed" "$scratch/packaged" || fail "package and install rules differ"

# Unpacked: the desktop entry and the metainfo validate where a desktop looks for them.
root=$scratch/root
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
    fail "desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >"$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log"; fail "metainfo does not validate"; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no release $version"

# No program carries a library search path: the libraries are the system's. (An empty entry
# would have the loader look in the current folder; $ORIGIN ones, in /usr/bin and /usr/lib.)
for program in "$root"/usr/bin/* "$build/app/myrtavo" "$build/cli/myrtavo-calc"; do
    [ -f "$program" ] || continue
    if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
        fail "$program has a library search path: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
    fi
done

# The unpacked myrtavo-calc writes the defaults into a settings folder of its own and prints the
# price panel, exactly as the one in the build tree does.
panel() {
    mkdir -p "$scratch/$2"
    env HOME="$scratch/$2" XDG_CONFIG_HOME="$scratch/$2/config" LC_ALL=C.UTF-8 "$1" panel
}
panel "$root/usr/bin/myrtavo-calc" packaged-home >"$scratch/panel" || fail "panel exit status $?"
panel "$build/cli/myrtavo-calc" built-home >"$scratch/built-panel" || fail "built panel failed"
[ -f "$scratch/packaged-home/config/myrtavo/settings.reg" ] ||
    fail "no settings.reg in the scratch settings folder"
tab=$(printf '\t')
cat >"$scratch/expected" <<EOF
Label4${tab}344.43 \$
Label5${tab}260.35 \$
Label10${tab}227.81 \$
Label11${tab}195.26 \$
Label20${tab}430532
Label8${tab}7.216 g
EOF
diff -u "$scratch/expected" "$scratch/panel" || fail "unexpected panel"
cmp -s "$scratch/built-panel" "$scratch/panel" || fail "packaged and built panels differ"

exit $status
