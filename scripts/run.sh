#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window. On a machine without a
# display the window opens on a virtual X server instead: a screenshot of it is saved to
# build/ferolant.png, and the program is then ended through its "Beenden" button.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLANT_TESTS=OFF
cmake --build build -j "$(nproc)" --target ferolant ferolant_fakten
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/ferolant
fi
echo "There is no display here, so the calculator starts on a virtual X server (Xvfb)."
echo "Its window is saved as a picture to build/ferolant.png; then it is ended through \"Beenden\"."
PYTHONPATH=tests exec /usr/bin/python3 -m sitzung.vorschau build/ferolant build/ferolant.png \
    build/ferolant-fakten.json
