#!/usr/bin/env bash
# The Windows build: Ferolant.exe, the replay tool and their tests cross-built with MinGW-w64,
# then run by CTest under Wine in a virtual X server, with a Wine prefix of their own in the
# build tree (tests/sitzung/windows.py).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-win

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLANT_BENCH=OFF -DFEROLANT_FUZZ=OFF
cmake --build "$build" -j "$(nproc)"
PYTHONPATH=tests /usr/bin/python3 -m sitzung.windows "$build" "$(nproc)"
