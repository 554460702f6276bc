#!/usr/bin/env bash
# Renders the program's icon from its SVG into the PNG sizes of the hicolor
# theme, for the desktops and the window icon; run after changing the SVG and
# commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${ICON_PACKAGES[@]}"
icons=data/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "$icons/scalable/apps/varnadel.svg" \
        --output "$icons/${size}x${size}/apps/varnadel.png"
done
