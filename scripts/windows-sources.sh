# Debian's own source packages for the libraries the Windows build links statically, fetched and
# unpacked into $scratch (set by the script that sources this file). Sourced by
# build-windows-qt.sh and build-windows-sqlite.sh; they share one apt configuration and one
# download folder.

# Debian's sources through an apt configuration of our own; the system's is left as it is.
# apt checks each downloaded file against the Sources index, which the archive key signs (so
# dpkg-source's own note that it cannot check the uploader's signature is expected).
fetch_source() {  # package version
    local apt=$scratch/apt
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
    if [ ! -f "$apt/sources.list" ]; then
        # The same Debian archive as the system's own lists.
        local uris lists=()
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
            /etc/apt/sources.list.d/*.sources; do
            [ -f "$list" ] && lists+=("$list")
        done
        uris=$(sed -n 's/^URIs: *//p; s/^deb \(\[[^]]*\] \)\?\(http[^ ]*\) .*/\2/p' "${lists[@]}" |
               tr ' ' '\n' | grep -E '^https?://[^ ]*debian[^ ]*$' | sort -u || true)
        [ -n "$uris" ] || uris="http://deb.debian.org/debian http://deb.debian.org/debian-security"
        for uri in $uris; do
            local suites="bookworm bookworm-updates"
            case "$uri" in *security*) suites=bookworm-security ;; esac
            for suite in $suites; do
                echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
                     "$uri $suite main"
            done
        done >"$apt/sources.list"
    fi
    if [ ! -f "$scratch/.apt-updated" ]; then
        apt-get "${options[@]}" update -qq
        touch "$scratch/.apt-updated"
    fi
    (cd "$scratch" && apt-get "${options[@]}" source -qq --download-only "$1")
}

unpack() {  # package upstream-version folder: the newest Debian revision of that version
    local dsc
    newest() { ls -1 "$scratch/${1}_$2"[+-]*.dsc 2>/dev/null | sort -V | tail -n 1 || true; }
    dsc=$(newest "$1" "$2")
    [ -n "$dsc" ] || { fetch_source "$1"; dsc=$(newest "$1" "$2"); }
    [ -n "$dsc" ] || { echo "$(basename "$0"): Debian's $1 is not version $2" >&2; exit 1; }
    if [ ! -d "$scratch/$3" ]; then
        (cd "$scratch" && dpkg-source -x "$dsc" "$3.tmp" >/dev/null && mv "$3.tmp" "$3")
    fi
}
