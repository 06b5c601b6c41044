#!/usr/bin/env bash
# scripts/web-replay.sh SCRIPT: plays a replay script inside the browser edition in headless
# Chromium and prints exactly what ferolant-replay prints for it, with the same exit status.
# Builds build-web/ and fetches the browser driver first where they are missing.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ]; then
    echo "usage: scripts/web-replay.sh SCRIPT" >&2
    exit 2
fi
if [ ! -e "$wurzel/build-web/ferolant-replay.js" ] || [ ! -e "$wurzel/build-web/index.html" ]; then
    "$wurzel/scripts/web.sh" --build
fi
if [ ! -d "$wurzel/tests/web/node_modules/playwright-core" ]; then
    if ! command -v npm >/dev/null; then
        sudo_=""
        [ "$(id -u)" -eq 0 ] || sudo_="sudo"
        $sudo_ apt-get install -y -qq -o DPkg::Lock::Timeout=900 npm >&2
    fi
    (cd "$wurzel/tests/web" && npm ci --no-audit --no-fund --loglevel=error) >&2
fi
# The browser's scratch folders, settings and crash reports stay in the build tree and go with
# the run.
tmp=$(mktemp -d "$wurzel/build-web/tmp.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache node "$wurzel/tests/web/web-replay.mjs" "$1"
