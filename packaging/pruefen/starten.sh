#!/usr/bin/env bash
# Starts PROGRAM on the X display, waits for its window and presses Enter, which presses
# "Beenden", where the focus rests at start; passes when the program then ends with status 0.
#   starten.sh PROGRAM
set -uo pipefail
export QT_QPA_PLATFORM=xcb
laufzeit=$(mktemp -d)
export XDG_RUNTIME_DIR=$laufzeit
trap 'rm -rf "$laufzeit"' EXIT

"$1" &
pid=$!
if ! fenster=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) ||
    [ -z "$fenster" ]; then
    echo "$1: no window within 10 seconds"
    kill "$pid" 2>/dev/null
    exit 1
fi
xdotool windowfocus --sync "$fenster" key Return
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "$1 did not end after Enter on \"Beenden\""
    kill "$pid"
    exit 1
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || echo "$1 ended with status $status"
exit "$status"
