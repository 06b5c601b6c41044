#!/usr/bin/env bash
# Copies the sources into FOLDER: the files git knows and the new ones it does not ignore, as
# they are now in the working tree (not only as committed), without build folders. With
# SOURCE_DATE_EPOCH set, every copied file gets that time, so that what is built from the copy
# does not depend on when the files were last touched.
#   scripts/quellen-kopieren.sh FOLDER
set -euo pipefail
ziel=$(mkdir -p "$1" && cd "$1" && pwd)
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' datei; do [ -e "$datei" ] && printf '%s\0' "$datei"; done |
    tar --null -T - -cf - | tar -xf - -C "$ziel"
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    find "$ziel" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
fi
