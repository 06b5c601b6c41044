#!/usr/bin/env bash
# The warning beep as a user hears it: ferolant under openbox on Xvfb refuses Escape, the window
# manager's close (Alt+F4) and the context menu's "Schließen" with one bell of the X server each,
# counted by ferolant-glocke; "Beenden" then ends it without a bell.
#
#   signalton.sh FEROLANT GLOCKE FOLDER
set -euo pipefail

if [ -z "${FEROLANT_XVFB_LAEUFT:-}" ]; then
    exec env FEROLANT_XVFB_LAEUFT=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

programm=$1
glocke=$2
ordner=$3
mkdir -p "$ordner"
protokoll=$ordner/glocken.txt
export QT_QPA_PLATFORM=xcb
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0; fi

openbox --sm-disable >"$ordner/openbox.log" 2>&1 &
wm=$!
pid=""
ohr=""
ende() {
    for p in $pid $ohr $wm; do
        if kill -0 "$p" 2>/dev/null; then kill "$p"; fi
    done
}
trap ende EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

"$glocke" >"$protokoll" &
ohr=$!
for _ in $(seq 100); do
    grep -q bereit "$protokoll" && break
    sleep 0.05
done

glocken() { grep -c glocke "$protokoll" || true; }
# Waits until n bells have rung; fails when they do not come or more come.
erwarte() {
    local n=$1 was=$2
    for _ in $(seq 50); do
        [ "$(glocken)" -ge "$n" ] && break
        sleep 0.1
    done
    if [ "$(glocken)" -ne "$n" ]; then
        echo "after $was: $(glocken) bells, expected $n"
        exit 1
    fi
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

"$programm" &
pid=$!
haupt=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quarvel +Brellmoor$' | head -1)
xdotool windowactivate --sync "$haupt"
erwarte 0 "the start"

xdotool key Escape
erwarte 1 "Escape"
xdotool key alt+F4
erwarte 2 "Alt+F4 (the window manager's close)"
# The context menu: Minimieren, Schließen, a separator, the About entry.
oeffne_menue
xdotool key Down Return  # opened from the keyboard, it starts on its first entry
erwarte 3 "the context menu's \"Schließen\""
kill -0 "$pid" 2>/dev/null || { echo "ferolant ended on a refused close"; exit 1; }

xdotool windowactivate --sync "$haupt" key Return
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "ferolant still runs 5 seconds after Enter on \"Beenden\""
    exit 1
fi
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || { echo "ferolant ended with status $status"; exit 1; }
erwarte 3 "\"Beenden\""
echo "three refusals, three bells; \"Beenden\" ended the program without one"
