#!/usr/bin/env bash
# Builds the browser edition into build-web/ (installing what is missing) and serves it on
# http://127.0.0.1:8093/. With --build it only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ "$1" != "--build" ]; }; then
    echo "usage: scripts/web.sh [--build]" >&2
    exit 2
fi
scripts/install-deps.sh >&2
# emscripten's tools run on node and look for their modules where Debian puts them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DFEROLANT_BACKEND=web \
    -DFEROLANT_TESTS=OFF >&2
cmake --build build-web -j "${FEROLANT_JOBS:-$(nproc)}" >&2
[ "${1:-}" = "--build" ] && exit 0

echo "Ferolant im Browser: http://127.0.0.1:8093/"
exec python3 -m http.server 8093 --bind 127.0.0.1 --directory build-web
