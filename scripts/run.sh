#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it. For now the program is the replay
# tool, played on the bundled example script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target ferolant-replay
exec build/ferolant-replay tools/replay/beispiel.txt
