#!/usr/bin/env bash
# Draws the README's picture of the Windows build: varnadel.exe from a fresh
# portable folder under Wine on Xvfb, in a Wine desktop of 1024 x 768 that
# draws Windows' own window frames, into docs/windows-menu-editor.png. Also
# checks that the Menu editor's frame is centred on that desktop.
# Needs the Windows build (scripts/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${WINDOWS_PACKAGES[@]}" imagemagick
root=$PWD
build=$root/build/windows
qt=$(scripts/build-qt-windows.sh)
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/portable" "$work/portable"

xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    set -euo pipefail
    export WINE_RUN_DISPLAY=$DISPLAY
    run=("$1/scripts/wine-run.sh" "$2/wine-display" "$3")
    "${run[@]}"
    (cd "$4/portable" && exec "${run[@]}" explorer /desktop=varnadel,1024x768 varnadel.exe) &
    for _ in $(seq 250); do
        [ -n "$(xdotool search --name "^Varnadel 1\.6 \[Menu Editor\]$" 2>/dev/null)" ] && break
        sleep 0.2
    done
    # Until the window has painted.
    sleep 2
    import -window root -crop 1024x768+0+0 +repage "$4/desktop.png"
    WINEPREFIX=$2/wine-display /usr/lib/wine/wineserver -k' \
    draw "$root" "$build" "$qt/bin:$gcc_dlls:/usr/x86_64-w64-mingw32/lib" "$work"

# The window is all that differs from the desktop's plain colour.
read -r width height left top <<<"$(convert "$work/desktop.png" -format '%@' info: | tr 'x+' '  ')"
convert "$work/desktop.png" -crop "${width}x${height}+${left}+${top}" +repage docs/windows-menu-editor.png
echo "Menu editor frame ${width}x${height} at $left,$top on a 1024x768 desktop"
for offset in $((left - (1024 - width) / 2)) $((top - (768 - height) / 2)); do
    if [ "${offset#-}" -gt 2 ]; then
        echo "the frame is not centred (off by $offset)"
        exit 1
    fi
done
