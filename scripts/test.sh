#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test stage in turn.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run test
jobs=$(nproc)

echo "== native build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLANT_TESTS=ON -DFEROLANT_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Further stages, each a script of its own, run when present.
for stage in scripts/test-stage-*.sh; do
    [ -e "$stage" ] || continue
    echo "== $(basename "$stage" .sh | sed 's/^test-stage-//')"
    bash "$stage"
done
echo "All test stages passed."
