#!/usr/bin/env bash
# Installs the Debian packages of the named lists that are not installed yet:
#   run      scripts/packages-run: what building and running the program needs
#   test     scripts/packages: what the tests and the packages need besides
#   deb      scripts/packages-deb and debian/control's Build-Depends: the .deb alone
#   windows  scripts/packages-windows: the Windows build, for the zip and the MSI
#   msi      scripts/packages-msi: the MSI besides the Windows build
# Without arguments run and test. As root apt-get runs directly, otherwise through sudo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- run test
listen=()
for name in "$@"; do
    case $name in
        run) listen+=("$here/packages-run") ;;
        test) listen+=("$here/packages") ;;
        deb) listen+=("$here/packages-deb" "$here/../debian/control") ;;
        windows) listen+=("$here/packages-windows") ;;
        msi) listen+=("$here/packages-msi") ;;
        *)
            echo "install-deps.sh: unknown list \"$name\" (run, test, deb, windows or msi)" >&2
            exit 2
            ;;
    esac
done
# A list is one package a line; of debian/control only the names in Build-Depends count
# (debhelper-compat comes with debhelper).
namen() {
    case $1 in
        */control)
            sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://;/^[^ ]/d;p}' "$1" |
                tr ',' '\n' | sed 's/[(<].*//' | grep -v debhelper-compat
            ;;
        *) sed 's/#.*//' "$1" ;;
    esac
}
mapfile -t wanted < <(for liste in "${listen[@]}"; do namen "$liste"; done |
    tr -s ' \t' '\n' | grep -v '^$' | sort -u)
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
