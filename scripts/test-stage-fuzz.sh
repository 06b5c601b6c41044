#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time, side by side: their
# CTests (label fuzz, listed in fuzz/CMakeLists.txt). Any finding fails the stage; the input that
# caused it is kept in build-fuzz/funde/.
#
# FUZZ_SECONDS sets the time per target (default 18); see the README for longer runs.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: install the Debian package clang (apt-get install clang)" >&2
    exit 1
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DFEROLANT_FUZZ=ON -DFEROLANT_SHELL=OFF -DFEROLANT_TESTS=OFF -DFEROLANT_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)"
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$(nproc)"
