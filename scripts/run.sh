#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window. On a machine without a
# display the window opens on a virtual X server instead: a screenshot of it is saved to
# build/ferolant.png, and the program is then ended through its "Beenden" button.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fenster.sh

if [ -z "${FEROLANT_RUN_XVFB:-}" ]; then
    scripts/install-deps.sh run
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLANT_TESTS=OFF
    cmake --build build -j "$(nproc)" --target ferolant
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        exec build/ferolant
    fi
    echo "There is no display here, so the calculator starts on a virtual X server (Xvfb)."
    echo "Its window is saved as a picture to build/ferolant.png; then it is ended through \"Beenden\"."
    im_xvfb "$0"
fi

# From here on inside the virtual X server, which has no session of its own either.
export QT_QPA_PLATFORM=xcb
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    entferne_bei_ausgang "$XDG_RUNTIME_DIR"
fi
build/ferolant &
pid=$!
beende_bei_ausgang pid
if ! fenster=$(suche_fenster --name "$(titelmuster "$(vorlagentitel IDD_FEROLANT_DIALOG)")"); then
    echo "The window did not appear within 10 seconds."
    exit 1
fi
sleep 1  # time to paint
import -window "$fenster" build/ferolant.png
echo "The calculator's window is running; screenshot: build/ferolant.png"
# The focus starts on "Beenden", so Enter presses it.
xdotool key Return
if ! beendet "$pid"; then
    echo "ferolant did not end after \"Beenden\"."
    exit 1
fi
if [ "$ende_status" -ne 0 ]; then
    echo "ferolant ended with status $ende_status."
    exit "$ende_status"
fi
echo "Ended through \"Beenden\". With a display, scripts/run.sh opens the window to work with."
