#!/usr/bin/env bash
# Installs the Debian packages of the named lists that are not installed yet:
#   run   scripts/packages-run: what building and running the program needs
#   test  scripts/packages: what the tests and the packages need besides
# Without arguments both lists. As root apt-get runs directly, otherwise through sudo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- run test
listen=()
for name in "$@"; do
    case $name in
        run) listen+=("$here/packages-run") ;;
        test) listen+=("$here/packages") ;;
        *)
            echo "install-deps.sh: unknown list \"$name\" (run or test)" >&2
            exit 2
            ;;
    esac
done
mapfile -t wanted < <(cat "${listen[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$')
missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

als_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not installed. Either run this script as" >&2
        echo "root, or install them as root with:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
    als_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
# With their recommendations, as a desktop installation has them (Wine's X libraries, fonts).
"${als_root[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=900 "${missing[@]}"
