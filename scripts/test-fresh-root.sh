#!/usr/bin/env bash
# Installs the package built in BUILD_FOLDER/package/ into a fresh Debian 12
# root, as a new user's system would get it (with its recommended packages),
# and plays out the first start there: the desktop entry's command seeds the
# working folder and the first Save of the Menu editor succeeds. Needs root
# and a Debian mirror; not part of ./test, which checks the unpacked package.
# Usage: test-fresh-root.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${FRESH_ROOT_PACKAGES[@]}"
deb=$(echo "$(realpath "${1:-build}")"/package/varnadel_*.deb)
[ -f "$deb" ] || { echo "no package in ${1:-build}/package/: run scripts/test-package.sh first"; exit 1; }
root=$(mktemp -d)
cleanup() {
    mountpoint -q "$root/proc" && umount "$root/proc"
    rm -rf "$root"
}
trap cleanup EXIT

# What the checks themselves need, then the package as apt installs it.
mmdebstrap --variant=apt --include=xvfb,xdotool,python3-xlib,file \
    --customize-hook="copy-in $deb /tmp" \
    --customize-hook="chroot \"\$1\" apt-get install -y -q -o APT::Install-Recommends=true /tmp/$(basename "$deb")" \
    --customize-hook="mkdir -p \"\$1/opt/varnadel\"" --customize-hook="copy-in tests /opt/varnadel" \
    bookworm "$root"
mount -t proc proc "$root/proc"
chroot "$root" env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    /opt/varnadel/tests/smoke/with-x-server.sh /opt/varnadel/tests/install/launcher.sh /usr
echo "fresh root checks passed: $deb"
