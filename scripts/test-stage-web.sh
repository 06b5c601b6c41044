#!/usr/bin/env bash
# Test stage: the browser edition, built once with emscripten and tested in one headless
# Chromium: every bundled replay script through the page, a screenshot, an accessibility audit
# with axe-core, the labels of the fields and the keyboard; the dialog's behaviour under keys the
# program handles itself, clicks and small screens; pasting (a NUL, long texts up to beyond the
# page's memory); the dialog scenarios every backend plays alike; what Orca says of it and of its
# window "Zinsentwicklung" on a Chromium window; and the replay tool's exit statuses through
# scripts/web-replay.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build
# The licences go with the page, and the font cut from Liberation Sans carries a name of its own.
for datei in LICENSE THIRD-PARTY-NOTICES.txt; do
    cmp "$datei" "build-web/$datei" || { echo "FAILED: build-web/$datei is not the sources' $datei"; exit 1; }
done
# fontTools is the one of pyftsubset's Python.
fonttools_python=$(sed -n '1s/^#! *//p' "$(command -v pyftsubset)")
if grep -a -q -i liberation <($fonttools_python -c 'import sys; from fontTools.ttLib import TTFont
n = TTFont(sys.argv[1])["name"]
print("\n".join(str(n.getDebugName(i)) for i in (1, 3, 4, 6, 16)))' build-web/dialogschrift.woff2); then
    echo "FAILED: the page's font still goes by the name Liberation"
    exit 1
fi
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
TMPDIR=$tmp HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache node --test tests/web/Pruefung.mjs tests/web/Bedienung.mjs tests/web/Einfuegen.mjs
# The dialog scenarios every backend plays alike, on the page with Chromium's own input: the
# native suite with its driver for the page (konformitaet.web, labelled browser), which fails
# here where anything it needs is missing.
if [ ! -f build/CTestTestfile.cmake ]; then
    echo "FAILED: the native build build/ is missing (scripts/test.sh builds it before the stages)"
    exit 1
fi
cmake --build build --target ferolant_konformitaet_web
TMPDIR=$tmp HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache FEROLANT_WEB_PFLICHT=1 \
    ctest --test-dir build -L browser --no-tests=error --output-on-failure
# What Orca says of the page and of its window "Zinsentwicklung", each in a desktop session of
# its own, with an Orca of that session's own.
PYTHONPATH=tests /usr/bin/python3 tests/web/orca.py
PYTHONPATH=tests /usr/bin/python3 tests/web/orca-zinsentwicklung.py
# The replay tool's exit statuses and messages, the same rows as for the native tool; run in a
# folder of the build tree, where the rows leave their scratch files.
mkdir -p build-web/stati
(cd build-web/stati && cmake -DBEFEHL="$OLDPWD/scripts/web-replay.sh" -P "$OLDPWD/tests/replay/StatiWeb.cmake")
