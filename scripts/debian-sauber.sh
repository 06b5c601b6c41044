#!/usr/bin/env bash
# Builds the .deb as a Debian build daemon would: in a clean Debian 12 root made with
# debootstrap from the Debian mirror of apt's sources, with nothing installed but the essential
# packages, build-essential and the Build-Depends, as an ordinary user and without network. Then
# compares its files with those of the .deb in dist/ (scripts/package.sh deb), and its bytes.
# Needs root (debootstrap, chroot); takes some minutes.
#   scripts/debian-sauber.sh [FOLDER]     (default: build-debootstrap)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    echo "debian-sauber.sh: debootstrap and chroot need root" >&2
    exit 1
fi
command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=900 debootstrap
ort=$(mkdir -p "${1:-build-debootstrap}" && cd "${1:-build-debootstrap}" && pwd)
wurzel=$ort/wurzel
jobs=${FEROLANT_JOBS:-4}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

spiegel=$(apt-get indextargets --format '$(REPO_URI)' 'Codename: bookworm' 'Component: main' \
    'Created-By: Packages' | grep -v -- '-security' | head -n 1)
if [ -z "$spiegel" ]; then
    echo "debian-sauber.sh: apt's sources name no Debian 12 (bookworm) mirror" >&2
    exit 1
fi

eingehaengt=()
aushaengen() {
    local i
    for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do umount "${eingehaengt[i]}" || true; done
}
trap aushaengen EXIT
einhaengen() {  # einhaengen MOUNT-ARGS... TARGET
    mount "$@"
    eingehaengt+=("${*: -1}")
}

echo "== debootstrap bookworm from $spiegel into $wurzel"
rm -rf "$wurzel"
debootstrap --variant=buildd bookworm "$wurzel" "$spiegel" >"$ort/debootstrap.log" 2>&1 || {
    tail -n 20 "$ort/debootstrap.log" >&2
    exit 1
}
einhaengen -t proc proc "$wurzel/proc"
einhaengen -t tmpfs tmpfs "$wurzel/dev/shm"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"

echo "== the sources and their Build-Depends"
mkdir -p "$wurzel/bau/ferolant"
scripts/quellen-kopieren.sh "$wurzel/bau/ferolant"
chroot "$wurzel" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    sh -c 'apt-get update -qq && apt-get build-dep -y -qq /bau/ferolant &&
           useradd --create-home bauer && chown -R bauer: /bau' >"$ort/build-dep.log" 2>&1 || {
    tail -n 20 "$ort/build-dep.log" >&2
    exit 1
}
echo "   $(chroot "$wurzel" dpkg-query -W | wc -l) packages in the root"

echo "== dpkg-buildpackage -us -uc -b, as a user, without network"
if unshare -n chroot --userspec=bauer:bauer "$wurzel" env -i PATH=/usr/bin:/bin \
    HOME=/home/bauer LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
    DEB_BUILD_OPTIONS="parallel=$jobs" \
    sh -c 'cd /bau/ferolant && dpkg-buildpackage -us -uc -b' >"$ort/bau.log" 2>&1; then
    echo "   built; $(grep -E '^[0-9]+% tests passed' "$ort/bau.log" || echo 'no tests')"
else
    tail -n 40 "$ort/bau.log" >&2
    echo "debian-sauber.sh: dpkg-buildpackage failed in the clean root (log: $ort/bau.log)" >&2
    exit 1
fi
aushaengen
eingehaengt=()

version=$(dpkg-parsechangelog -S Version)
deb=ferolant_${version}_$(dpkg --print-architecture).deb
cp "$wurzel/bau/$deb" "$ort/$deb"
echo "== $ort/$deb"
grep -i -E '^(dpkg-[a-z]+|dh_[a-z]+|CMake): warning|^CMake Warning' "$ort/bau.log" || echo "   no warnings"
liste() { dpkg-deb -c "$1" | awk '{print $1, $2, $6}'; }
if [ -f "dist/$deb" ]; then
    if diff <(liste "dist/$deb") <(liste "$ort/$deb"); then
        echo "   the same files, modes and owners as dist/$deb"
    else
        echo "debian-sauber.sh: the files differ from dist/$deb" >&2
        exit 1
    fi
    if cmp -s "dist/$deb" "$ort/$deb"; then
        echo "   and the same bytes"
    else
        echo "   but other bytes (cmp: $(cmp "dist/$deb" "$ort/$deb" 2>&1 | head -n 1))"
    fi
else
    liste "$ort/$deb"
fi
