#!/usr/bin/env bash
# Test stage: the packages of scripts/package.sh, checked the way their users meet them by the
# tests of packaging/pruefen, run by CTest (the .deb installed on this machine and purged again,
# the MSI under Wine, the zip, a second build from a clone). CTest's own status is the result;
# its report is also build-release/paketpruefung/pakete-tests.xml.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh
pruefung=build-release/paketpruefung
rm -rf "$pruefung"
cmake -S packaging/pruefen -B "$pruefung" >/dev/null
ctest --test-dir "$pruefung" --output-on-failure -j "${FEROLANT_JOBS:-$(nproc)}" \
    --output-junit pakete-tests.xml
