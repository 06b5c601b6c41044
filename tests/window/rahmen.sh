#!/usr/bin/env bash
# The window's frame under a real window manager (openbox on Xvfb): the Motif hints of the main
# window, the About box and a message box allow neither resizing nor maximising, only the main
# window may be iconified, openbox offers no resize or maximise action, and iconifying the About
# box or the message box (which openbox does with their owner) leaves both on screen. Ends the
# program through "Beenden".
#
#   rahmen.sh FEROLANT FOLDER
set -euo pipefail

if [ -z "${FEROLANT_XVFB_LAEUFT:-}" ]; then
    exec env FEROLANT_XVFB_LAEUFT=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

programm=$1
ordner=$2
mkdir -p "$ordner"
export QT_QPA_PLATFORM=xcb
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0; fi

openbox --sm-disable >"$ordner/openbox.log" 2>&1 &
wm=$!
pid=""
spion=""
ende() {
    for p in $spion $pid $wm; do
        if kill -0 "$p" 2>/dev/null; then kill "$p"; fi
    done
}
trap ende EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

fehler=0
falsch() {
    echo "$*"
    fehler=1
}

# Motif hint bits: functions RESIZE 2, MINIMIZE 8, MAXIMIZE 16; decorations RESIZEH 4,
# MINIMIZE 32, MAXIMIZE 64.
pruefe_hinweise() {
    local fenster=$1 name=$2 minimieren=$3
    local wert flags funktionen rahmen
    wert=$(xprop -id "$fenster" _MOTIF_WM_HINTS)
    echo "$name: $wert"
    read -r flags funktionen rahmen < <(echo "${wert#*= }" | tr -d ',' | awk '{print $1, $2, $3}')
    ((flags & 3)) || falsch "$name: the hints name no functions and decorations ($wert)"
    ((funktionen & 2)) && falsch "$name: the hints allow resizing ($wert)"
    ((funktionen & 16)) && falsch "$name: the hints allow maximising ($wert)"
    ((rahmen & 4)) && falsch "$name: the hints ask for a resize handle ($wert)"
    ((rahmen & 64)) && falsch "$name: the hints ask for a maximise button ($wert)"
    if [ "$minimieren" = ja ]; then
        ((funktionen & 8)) || falsch "$name: the hints do not allow iconifying ($wert)"
    else
        ((funktionen & 8)) && falsch "$name: the hints allow iconifying ($wert)"
        ((rahmen & 32)) && falsch "$name: the hints ask for a minimise button ($wert)"
    fi
    # What the window manager made of them.
    local aktionen
    aktionen=$(xprop -id "$fenster" _NET_WM_ALLOWED_ACTIONS)
    echo "$name: $aktionen"
    case $aktionen in
        *_NET_WM_ACTION_RESIZE* | *_NET_WM_ACTION_MAXIMIZE*)
            falsch "$name: openbox allows resizing or maximising" ;;
    esac
    return 0
}

# Opens the context menu with Shift+F10 and waits until it shows.
oeffne_menue() {
    local vorher
    vorher=$(xdotool search --onlyvisible --classname '^ferolant$' | wc -l)
    xdotool key shift+F10
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --classname '^ferolant$' | wc -l)" -gt "$vorher" ] && return 0
        sleep 0.1
    done
    echo "the context menu does not open on Shift+F10"
    exit 1
}

sichtbar() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

"$programm" &
pid=$!
haupt=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quarvel +Brellmoor$' | head -1)
pruefe_hinweise "$haupt" "main window" ja

# The About box from the context menu: Shift+F10, the last entry, Enter.
xdotool windowactivate --sync "$haupt"
oeffne_menue
xdotool key Up Return
info=$(timeout 10 xdotool search --sync --onlyvisible --name '^Info über Ferolant$' | head -1)
if [ -z "$info" ]; then
    echo "the About box does not open from the context menu"
    exit 1
fi
pruefe_hinweise "$info" "About box" nein

# Iconified by the window manager, the About box goes with its owner; both come back. The
# About box's unmapping is seen as the server's event, which no quick return can hide; the
# listener is ready once it reports a property set for the purpose.
stdbuf -oL xev -id "$info" -event structure -event property >"$ordner/ereignisse.log" &
spion=$!
for _ in $(seq 50); do
    xprop -id "$info" -f FEROLANT_BEREIT 8s -set FEROLANT_BEREIT 1
    grep -q FEROLANT_BEREIT "$ordner/ereignisse.log" && break
    sleep 0.1
done
xdotool windowminimize "$info"
zurueck=0
for _ in $(seq 50); do
    if grep -q UnmapNotify "$ordner/ereignisse.log" && sichtbar "$info" && sichtbar "$haupt"; then
        zurueck=1
        break
    fi
    sleep 0.1
done
kill "$spion" 2>/dev/null || true
grep -q UnmapNotify "$ordner/ereignisse.log" || falsch "openbox did not iconify the About box"
[ "$zurueck" = 1 ] || falsch "after iconifying the About box not both windows are on screen"
import -window root "$ordner/rahmen.png"

# OK ends the About box, then Enter presses "Beenden" in the main window.
xdotool key Return
for _ in $(seq 50); do
    sichtbar "$info" 2>/dev/null || break
    sleep 0.1
done
# A message box, owned by the main window, the same way: a term of 101 years and "=" ask for
# "Laufzeit". Tab runs Beenden, Grundkapital, Zinssatz, Laufzeit; back from Laufzeit Zinssatz,
# Grundkapital, Beenden, "C ALL", the check box, "=".
xdotool windowactivate --sync "$haupt"
xdotool key Tab Tab Tab 1 0 1 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
meldung=$(timeout 10 xdotool search --sync --onlyvisible --name '^Laufzeit$' | head -1) || true
if [ -z "$meldung" ]; then
    echo "no message box \"Laufzeit\" after \"=\" with a term of 101 years"
    exit 1
fi
pruefe_hinweise "$meldung" "message box" nein
: >"$ordner/ereignisse.log"
stdbuf -oL xev -id "$meldung" -event structure -event property >"$ordner/ereignisse.log" &
spion=$!
for _ in $(seq 50); do
    xprop -id "$meldung" -f FEROLANT_BEREIT 8s -set FEROLANT_BEREIT 1
    grep -q FEROLANT_BEREIT "$ordner/ereignisse.log" && break
    sleep 0.1
done
xdotool windowminimize "$meldung"
zurueck=0
for _ in $(seq 50); do
    if grep -q UnmapNotify "$ordner/ereignisse.log" && sichtbar "$meldung" && sichtbar "$haupt"; then
        zurueck=1
        break
    fi
    sleep 0.1
done
kill "$spion" 2>/dev/null || true
grep -q UnmapNotify "$ordner/ereignisse.log" || falsch "openbox did not iconify the message box"
[ "$zurueck" = 1 ] || falsch "after iconifying the message box not both windows are on screen"
xdotool windowactivate --sync "$meldung" key Return
for _ in $(seq 50); do
    sichtbar "$meldung" 2>/dev/null || break
    sleep 0.1
done

# The keyboard is back on "="; after the check box and "C ALL" comes "Beenden".
xdotool windowactivate --sync "$haupt" key Tab Tab Tab Return
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    import -window root "$ordner/ende.png"
    falsch "ferolant still runs 5 seconds after Enter on \"Beenden\" (screen: $ordner/ende.png)"
else
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || falsch "ferolant ended with status $status"
fi
exit "$fehler"
