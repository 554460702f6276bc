#!/bin/sh
# The command runs on a server without a display: it links Qt Core and no
# window library.
set -eu
program=$1
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "$needed" | grep -q '^libQt6Core\.' || { echo "$program does not link Qt Core:"; echo "$needed"; exit 1; }
if echo "$needed" | grep -E '^libQt6(Gui|Widgets)\.'; then
    echo "$program links a window library"
    exit 1
fi
