#!/usr/bin/env bash
# The warning beep as a user hears it: ferolant under openbox on Xvfb refuses Escape, the window
# manager's close (Alt+F4) and the context menu's "Schließen" with one bell of the X server each,
# counted by ferolant-glocke; "Beenden" then ends it without a bell.
#
#   signalton.sh FEROLANT GLOCKE FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/fenster.sh"
im_xvfb "$0" "$@"

programm=$1
glocke=$2
ordner=$3
mkdir -p "$ordner"
protokoll=$ordner/glocken.txt
fuer_x11
starte_openbox "$ordner/openbox.log"
pid=""
ohr=""
beende_bei_ausgang pid ohr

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

"$programm" &
pid=$!
haupt=$(suche_fenster --name "$(titelmuster "$(vorlagentitel IDD_FEROLANT_DIALOG)")")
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
erwarte_ende "$pid" 'Enter on "Beenden"'
pid=""
erwarte 3 "\"Beenden\""
echo "three refusals, three bells; \"Beenden\" ended the program without one"
