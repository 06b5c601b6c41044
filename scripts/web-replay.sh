#!/usr/bin/env bash
# scripts/web-replay.sh SCRIPT: plays a replay script inside the browser edition in headless
# Chromium and prints exactly what ferolant-replay prints for it, as it goes, with the same exit
# status, and ends with its caller. Builds build-web/ and fetches the browser driver first where
# they are missing.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ]; then
    echo "usage: ferolant-replay [--window] SCRIPT" >&2
    exit 2
fi
if [ ! -e "$wurzel/build-web/ferolant-replay.js" ] || [ ! -e "$wurzel/build-web/index.html" ]; then
    "$wurzel/scripts/web.sh" --build >&2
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
# A signal that ends this script ends node too, even while it waits for the next line of a
# pipe; the browser ends with node (its connection to it closes). Standard input stays the
# script's: it may be the script itself (/dev/stdin).
TMPDIR=$tmp HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache \
    node "$wurzel/tests/web/web-replay.mjs" "$1" <&0 &
kind=$!
trap 'kill -TERM "$kind" 2>/dev/null || true' TERM INT HUP
status=0
while :; do
    if wait "$kind"; then status=0; else status=$?; fi
    kill -0 "$kind" 2>/dev/null || break
done
exit "$status"
