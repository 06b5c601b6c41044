#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test stage in turn.
set -euo pipefail
cd "$(dirname "$0")/.."

# The stages after the native build, each a script of its own, in this order. A stage script
# that is not listed here is an error, so that none is left out without a word.
stages=(format fuzz sanitize windows packages web)
for script in scripts/test-stage-*.sh; do
    name=$(basename "$script" .sh)
    name=${name#test-stage-}
    if [[ " ${stages[*]} " != *" $name "* ]]; then
        echo "$script is not in the list of stages in scripts/test.sh" >&2
        exit 1
    fi
done

scripts/install-deps.sh run test
jobs=$(nproc)

echo "== native build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLANT_TESTS=ON -DFEROLANT_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

for stage in "${stages[@]}"; do
    echo "== $stage"
    bash "scripts/test-stage-$stage.sh"
done
echo "All test stages passed."
