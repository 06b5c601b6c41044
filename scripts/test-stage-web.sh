#!/usr/bin/env bash
# Test stage: the browser edition, built once with emscripten and tested in one headless
# Chromium: every bundled replay script through the page, a screenshot, an accessibility audit
# with axe-core, the labels of the fields and the keyboard; and pasting (a NUL, long texts up to
# beyond the page's memory) in a second one; then the replay tool's exit statuses through
# scripts/web-replay.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build
if ! command -v npm >/dev/null; then
    sudo_=""
    [ "$(id -u)" -eq 0 ] || sudo_="sudo"
    $sudo_ apt-get install -y -qq -o DPkg::Lock::Timeout=900 npm
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
# The browser's scratch folders, settings and crash reports stay in the build tree and go with
# the run.
tmp=$(mktemp -d "$PWD/build-web/tmp.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache node --test tests/web/Pruefung.mjs tests/web/Einfuegen.mjs
# The replay tool's exit statuses and messages, the same rows as for the native tool; run in a
# folder of the build tree, where the rows leave their scratch files.
mkdir -p build-web/stati
(cd build-web/stati && cmake -DBEFEHL="$OLDPWD/scripts/web-replay.sh" -P "$OLDPWD/tests/replay/StatiWeb.cmake")
