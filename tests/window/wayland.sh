#!/usr/bin/env bash
# The real program on a Wayland compositor: starts weston headless (its own software renderer,
# a socket in a scratch runtime folder), runs ferolant on it natively, checks the compositor's
# own screenshot of its output (client area of template 102's size, the surface, white input
# and green result fields), then presses "Beenden" through the accessibility bus (the headless
# compositor has no input devices) and expects the program to end on its own with status 0.
#
#   wayland.sh FEROLANT BILDPRUEFUNG FOLDER     (the screenshot stays in FOLDER/ferolant.png)
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/../../scripts/fenster.sh"
if [ -z "${FEROLANT_SITZUNG:-}" ]; then
    exec env FEROLANT_SITZUNG=1 dbus-run-session -- bash "$0" "$@"
fi

programm=$1
pruefung=$2
ordner=$3
mkdir -p "$ordner"
rm -f "$ordner"/wayland-screenshot-*.png
bild=$ordner/ferolant.png
befund=$ordner/befund.txt

laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
entferne_bei_ausgang "$laufzeit"
wm=""
pid=""
beende_bei_ausgang wm pid

export XDG_RUNTIME_DIR=$laufzeit
export WAYLAND_DISPLAY=ferolant-test
unset DISPLAY
# The screenshooter is part of weston's debugging interface.
weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 >"$ordner/weston.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
    [ -S "$laufzeit/$WAYLAND_DISPLAY" ] && break
    sleep 0.05
done
if [ ! -S "$laufzeit/$WAYLAND_DISPLAY" ]; then
    echo "weston did not open its socket:"
    cat "$ordner/weston.log"
    exit 1
fi

# The accessibility bus and its registry up before the program starts, so that it registers at
# once, and a client that comes later does not meet the registry while it is still starting.
# The bus's services start with the scratch runtime folder, so that the accessibility bus's
# socket is this session's own, not one in $HOME that other sessions share.
dbus-update-activation-environment XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | sed 's/^ *//')
gdbus call --address "$a11y_bus" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/registry --method org.freedesktop.DBus.Peer.Ping >/dev/null
export QT_QPA_PLATFORM=wayland
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Under AddressSanitizer: as in the X server's test, the keyboard library's strndup(); and no leak
# report, since the Wayland plugin's libraries are unloaded at exit and a report cannot name
# them for a suppression (memory errors still end the run).
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0:detect_leaks=0
fi
"$programm" &
pid=$!

# The compositor's picture of its output; the first may come before the window has painted.
gut=0
for _ in $(seq 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "ferolant ended before its window was seen"
        exit 1
    fi
    (cd "$ordner" && weston-screenshooter >/dev/null 2>&1) || true
    neu=$(ls -t "$ordner"/wayland-screenshot-*.png 2>/dev/null | head -1)
    if [ -n "$neu" ]; then
        mv "$neu" "$bild"
        if "$pruefung" --any-position "$bild" >/dev/null 2>"$befund"; then
            gut=1
            break
        fi
    fi
    sleep 0.2
done
if [ "$gut" != 1 ]; then
    echo "screenshot $bild:"
    cat "$befund"
    exit 1
fi

/usr/bin/python3 "$hier/beenden.py" 20
erwarte_ende "$pid" '"Beenden" was pressed'
pid=""
echo "window drawn by weston checked ($bild), ended through \"Beenden\""
