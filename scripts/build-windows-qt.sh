#!/usr/bin/env bash
# Builds, once per machine, what the Windows window program links statically: Qt 6.4.2 (Core,
# Gui, Widgets, the Windows platform plugin, the GIF and JPEG readers) and libcurl (HTTP only),
# cross-compiled with MinGW-w64 from Debian's own source packages. They are installed into
#   ${XDG_CACHE_HOME:-~/.cache}/myrtavo/qt-6.4.2-mingw-static
#   ${XDG_CACHE_HOME:-~/.cache}/myrtavo/curl-<version>-mingw-static
# and the sources and build folders stay in .../myrtavo/src (the build folders are removed once
# installed). Running it again does nothing when both are installed.
#   --print-qt / --print-curl   only print where they are (installed or not)
set -euo pipefail

cache=${XDG_CACHE_HOME:-$HOME/.cache}/myrtavo
qt_version=6.4.2
qt_prefix=$cache/qt-$qt_version-mingw-static
curl_version=7.88.1  # Debian 12's; its updates change only the Debian revision
curl_prefix=$cache/curl-$curl_version-mingw-static
scratch=$cache/src
toolchain=$(realpath "$(dirname "$0")/../cmake/mingw-w64-x86_64.cmake")
jobs=${MYRTAVO_JOBS:-$(nproc)}

case "${1:-}" in
--print-qt) echo "$qt_prefix"; exit 0 ;;
--print-curl) echo "$curl_prefix"; exit 0 ;;
"") ;;
*) echo "usage: $0 [--print-qt|--print-curl]" >&2; exit 2 ;;
esac

for tool in x86_64-w64-mingw32-g++-posix cmake ninja dpkg-source apt-get; do
    command -v "$tool" >/dev/null || { echo "build-windows-qt: $tool is missing" >&2; exit 1; }
done
[ -x /usr/lib/qt6/libexec/moc ] ||
    { echo "build-windows-qt: needs Debian's Qt $qt_version host tools (qt6-base-dev)" >&2; exit 1; }

# fetch_source and unpack: Debian's source packages, with their signatures checked.
source "$(dirname "$0")/windows-sources.sh"

build_qt() {
    unpack qt6-base "$qt_version" qtbase
    # Debian's source leaves out the Wintab header (src/3rdparty/wintab, whose licence forbids
    # changes): the Windows platform plugin is built without tablet input.
    local plugin=$scratch/qtbase/src/plugins/platforms/windows
    sed -i 's/QT_CONFIG(tabletevent)/0/' "$plugin"/*.cpp "$plugin"/*.h
    sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION FALSE/' "$plugin/CMakeLists.txt" \
        "$plugin/../direct2d/CMakeLists.txt"
    # Qt 6.4.2's plugin asks for dynamic OpenGL even when OpenGL is left out.
    sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$plugin/qwindowswindow.cpp"
    # The program draws its own style on Fusion: the Windows Vista style plugin (which needs the
    # standard dialogs left out below) is not built.
    sed -i 's/^if(QT_FEATURE_style_windowsvista)$/if(FALSE)/' \
        "$scratch/qtbase/src/plugins/styles/CMakeLists.txt"
    local build=$scratch/qtbase-build
    rm -rf "$build"
    # Only what the program uses (the windows need no graphics view, no document writer but PDF's
    # and no standard dialog beyond message boxes and file dialogs), optimised for size; the
    # third-party libraries are Qt's bundled copies, so the program needs no other DLL.
    cmake -S "$scratch/qtbase" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_androiddeployqt=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_pkg_config=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_png=ON -DFEATURE_jpeg=ON -DFEATURE_gif=ON -DFEATURE_ico=OFF \
        -DFEATURE_optimize_size=ON -DFEATURE_mimetype_database=OFF -DFEATURE_sessionmanager=OFF \
        -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_systemtrayicon=OFF \
        -DFEATURE_pdf=ON -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF \
        -DFEATURE_textmarkdownwriter=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF \
        -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF -DFEATURE_graphicsview=OFF \
        -DFEATURE_mdiarea=OFF -DFEATURE_wizard=OFF -DFEATURE_fontdialog=OFF \
        -DFEATURE_colordialog=OFF -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF \
        -DFEATURE_keysequenceedit=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    nice cmake --build "$build" --parallel "$jobs"
    cmake --install "$build"
    rm -rf "$build"
}

build_curl() {
    unpack curl "$curl_version" curl
    local build=$scratch/curl-build
    rm -rf "$build"
    # Plain HTTP through the Windows sockets: no TLS, no compression, no other protocol.
    cmake -S "$scratch/curl" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$curl_prefix" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF \
        -DCURL_USE_OPENSSL=OFF -DCURL_USE_SCHANNEL=OFF -DCURL_USE_LIBSSH2=OFF \
        -DCURL_USE_LIBPSL=OFF -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF \
        -DUSE_NGHTTP2=OFF -DUSE_LIBIDN2=OFF -DUSE_WIN32_IDN=OFF -DENABLE_UNIX_SOCKETS=OFF \
        -DCURL_DISABLE_LDAP=ON -DCURL_DISABLE_LDAPS=ON -DCURL_DISABLE_FTP=ON \
        -DCURL_DISABLE_FILE=ON -DCURL_DISABLE_TELNET=ON -DCURL_DISABLE_DICT=ON \
        -DCURL_DISABLE_TFTP=ON -DCURL_DISABLE_RTSP=ON -DCURL_DISABLE_POP3=ON \
        -DCURL_DISABLE_IMAP=ON -DCURL_DISABLE_SMTP=ON -DCURL_DISABLE_GOPHER=ON \
        -DCURL_DISABLE_MQTT=ON -DCURL_DISABLE_SMB=ON -DCURL_DISABLE_NTLM=ON \
        -DCURL_DISABLE_COOKIES=ON -DCURL_DISABLE_ALTSVC=ON -DCURL_DISABLE_HSTS=ON \
        -DCURL_DISABLE_PROXY=ON -DENABLE_MANUAL=OFF -DCURL_CA_PATH=none -DCURL_CA_BUNDLE=none
    nice cmake --build "$build" --parallel "$jobs"
    cmake --install "$build"
    rm -rf "$build"
}

mkdir -p "$scratch"
started=$(date +%s)
built=()
if [ ! -f "$curl_prefix/.complete" ]; then
    echo "Building libcurl $curl_version for MinGW-w64 into $curl_prefix"
    rm -rf "$curl_prefix"
    build_curl
    date -u >"$curl_prefix/.complete"
    built+=(libcurl)
fi
if [ ! -f "$qt_prefix/.complete" ]; then
    echo "Building Qt $qt_version for MinGW-w64 into $qt_prefix (the first time takes long)"
    rm -rf "$qt_prefix"
    build_qt
    date -u >"$qt_prefix/.complete"
    built+=(Qt)
fi
elapsed=$(($(date +%s) - started))
if ((${#built[@]})); then
    printf 'Built %s in %dh %02dmin %02ds\n' "${built[*]}" $((elapsed / 3600)) \
        $((elapsed % 3600 / 60)) $((elapsed % 60))
fi
echo "Qt for Windows:      $qt_prefix"
echo "libcurl for Windows: $curl_prefix"
