#!/usr/bin/env bash
# The Windows program as a user gets it, under Wine on a virtual display (Xvfb), in a Wine prefix
# of its own made afresh for each run: the installer installs silently; the installed myrtavo.exe
# starts, shows the first-start notice, writes the six defaults into the registry, shows the main
# window with its price panel, and ends with status 0 when the window is closed; a silent uninstall
# removes the program and keeps the settings. My gold, Zakah years and Price history open from
# the menu; an item added in My gold is in the database made in the local application data
# folder, as the installed myrtavo-calc.exe lists it.
# Usage: windows_program.sh INSTALLER VERSION WINE WORK-FOLDER
# Screenshots of the notice and of the windows are left in WORK-FOLDER.
set -u
installer=$1
version=$2
wine=$3
work=$4
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
failures=0
# The main window's size as Wine shows it without a window manager: the designed client area
# with Wine's own menu bar.
main_window_size=594x396

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
check() {  # NAME WANTED ACTUAL
    if [ "$2" = "$3" ]; then echo "ok   $1"; else fail "$1: expected '$2', got '$3'"; fi
}

for tool in Xvfb xdotool import identify; do
    command -v $tool >/dev/null || { echo "windows_program: needs $tool" >&2; exit 1; }
done

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
mkdir -p "$work"
template=$work/wineprefix-template
if [ ! -f "$template/system.reg" ]; then
    echo "Creating the Wine prefix $template"
    WINEPREFIX=$template "$wine" wineboot -i >/dev/null 2>&1
    WINEPREFIX=$template "$wineserver" -w
fi
export WINEPREFIX=$work/wineprefix
rm -rf "$WINEPREFIX" "$work"/*.png
cp -a "$template" "$WINEPREFIX"

# A display of our own; Xvfb picks a free number and writes it.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
cleanup() {
    "$wineserver" -k 2>/dev/null
    kill $xvfb 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")

reg_values() {  # KEY: "name type data" lines, sorted
    "$wine" reg query "$1" 2>/dev/null | tr -d '\r' |
        awk 'NF >= 3 && $2 ~ /^REG_/ { print $1, $2, $3 }' | sort
}
wait_window() {  # NAME: the id of the first visible window titled NAME, within a minute
    local id
    for _ in $(seq 120); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.5
    done
    return 1
}

# The silent install: files, Start menu entry, uninstaller entry.
"$wine" "$installer" /S
"$wineserver" -w
local_app_data=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -path '*/AppData/Local' | head -n 1)
folder=$local_app_data/Programs/Myrtavo
for file in myrtavo.exe myrtavo-calc.exe uninstall.exe; do
    [ -f "$folder/$file" ] && echo "ok   installed $file" || fail "installed $file"
done
shortcut=$(find "$WINEPREFIX/drive_c/users" -name Myrtavo.lnk -path '*Start Menu/Programs*')
[ -n "$shortcut" ] && echo "ok   Start menu entry" || fail "Start menu entry"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Myrtavo'
case "$(reg_values "$uninstall_key" | grep '^UninstallString ')" in
*'\AppData\Local\Programs\Myrtavo\uninstall.exe"') echo "ok   uninstaller entry" ;;
*) fail "uninstaller entry" ;;
esac

# The first start: the notice, and no settings written before it is answered.
settings_key='HKCU\Software\myrtavo\Setting'
(cd "$folder" && exec "$wine" myrtavo.exe) &
program=$!
if notice=$(wait_window "Default Data Not Installed"); then
    echo "ok   first-start notice shown"
    import -window "$notice" "$work/notice.png"
    check "no settings before the notice is answered" "" "$(reg_values "$settings_key")"
    xdotool windowfocus "$notice" key Return
else
    fail "first-start notice shown"
fi

# The main window, its size and its title, and the six defaults in the registry.
if main=$(wait_window "Myrtavo ${version//./\\.}"); then
    echo "ok   main window shown"
    sleep 1  # let it finish drawing before the picture is taken
    import -window "$main" "$work/main.png"
    check "main window size" "$main_window_size" "$(identify -format '%wx%h' "$work/main.png")"
else
    fail "main window shown"
fi
check "the defaults in the registry" "Grade REG_DWORD 0x15
addition REG_SZ 0.35
dolarprice REG_SZ 1250
goldprice REG_SZ 52
weightoflira REG_SZ 7.216
wofmsqal REG_SZ 5" "$(reg_values "$settings_key")"

# The windows over the holdings database, each opened from the Actions menu by its access key
# and closed with Escape; the first one creates the database in the local application data.
if [ -n "${main:-}" ]; then
    for window in "m My gold my-gold" "z Zakah years zakah-years" "p Price history price-history"; do
        key=${window%% *}
        rest=${window#* }
        picture=${rest##* }
        title=${rest% *}
        xdotool windowfocus "$main" key alt+a
        sleep 0.5
        xdotool key "$key"
        if opened=$(wait_window "$title"); then
            echo "ok   $title window shown"
            sleep 1
            if [ "$picture" = my-gold ]; then
                # An item typed into the form and added with its button's access key.
                xdotool windowfocus "$opened" type "Ring"
                xdotool key Tab
                xdotool type "10"
                xdotool key alt+a
                sleep 1
            fi
            import -window "$opened" "$work/$picture.png"
            xdotool windowfocus "$opened" key Escape
            for _ in $(seq 20); do
                xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
                sleep 0.5
            done
        else
            fail "$title window shown"
        fi
    done
    database=$(find "$local_app_data/Myrtavo" -maxdepth 1 -name myrtavo.db 2>/dev/null)
    [ -n "$database" ] && echo "ok   database in the local application data" ||
        fail "database in the local application data"
    check "the item added in My gold" "item	1	Ring	10	g	24	kept" \
        "$(cd "$folder" && "$wine" myrtavo-calc.exe holdings list 2>/dev/null | tr -d '\r')"
fi

# Closed (WM_CLOSE to its windows), it ends with status 0.
"$wine" taskkill /im myrtavo.exe >/dev/null 2>&1
status=timeout
for _ in $(seq 60); do
    if ! kill -0 $program 2>/dev/null; then
        wait $program
        status=$?
        break
    fi
    sleep 0.5
done
check "exit status when closed" 0 "$status"

# The silent uninstall takes the program away and leaves the settings.
"$wine" "$folder/uninstall.exe" /S
"$wineserver" -w
[ ! -e "$folder/myrtavo.exe" ] && echo "ok   uninstalled" || fail "uninstalled"
check "uninstaller entry removed" "" "$(reg_values "$uninstall_key")"
check "settings kept by a silent uninstall" 6 "$(reg_values "$settings_key" | wc -l)"

[ $failures -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
