#!/usr/bin/env bash
# Starts PROGRAM on the X display, waits for its window and presses Enter, which presses
# "Beenden", where the focus rests at start; passes when the program then ends with status 0.
#   starten.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../../scripts/fenster.sh"
export QT_QPA_PLATFORM=xcb
laufzeit=$(mktemp -d)
export XDG_RUNTIME_DIR=$laufzeit
entferne_bei_ausgang "$laufzeit"

"$1" &
pid=$!
beende_bei_ausgang pid
if ! fenster=$(suche_fenster --pid "$pid"); then
    echo "$1: no window within 10 seconds"
    exit 1
fi
xdotool windowfocus --sync "$fenster" key Return
if ! beendet "$pid" 10; then
    echo "$1 did not end after Enter on \"Beenden\""
    exit 1
fi
[ "$ende_status" -eq 0 ] || echo "$1 ended with status $ende_status"
exit "$ende_status"
