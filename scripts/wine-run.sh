#!/usr/bin/env bash
# Runs a Windows program under Wine, quiet, in its own prefix, finding its
# DLLs in the given folders (colon-separated, may be empty):
#   wine-run.sh PREFIX DLL_FOLDERS [PROGRAM [ARGUMENTS...]]
# The prefix is set up on first use (without a program, only that is done);
# a set-up cut short is started over.
# Headless unless WINE_RUN_DISPLAY names an X display; give a prefix that
# runs with a display its own, as Wine's desktop process keeps its first one.
set -euo pipefail
prefix=$1
dll_folders=$2
shift 2
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No Mono or Gecko installer prompts, no menu entries written to the desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset WAYLAND_DISPLAY
export DISPLAY=${WINE_RUN_DISPLAY:-}
[ -n "$DISPLAY" ] || unset DISPLAY
# Wine stores Windows file names in the Unix locale's charset; without UTF-8
# (CI may start with no locale at all) a name beyond ASCII cannot be made.
# A UTF-8 locale the caller chose stays: its language sets Windows' ANSI code page.
locale=${LC_ALL:-${LC_CTYPE:-${LANG:-}}}
case $locale in
    *.UTF-8 | *.utf8) export LC_ALL=$locale ;;
    *) export LC_ALL=C.UTF-8 ;;
esac
# Qt's offscreen platform on Windows takes its fonts from one folder: Wine's
# own, whose Tahoma and MS Sans Serif measure as Windows' do. (Wine keeps QT_
# variables, meant for Unix Qt, from Windows programs; named WINEQT_ they
# reach them as QT_.)
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-'Z:\usr\share\wine\fonts'}
# Wine's own drive Z: is the Unix root.
winepath=
IFS=: read -ra folders <<<"$dll_folders"
for folder in "${folders[@]}"; do
    winepath+="Z:${folder//\//\\};"
done
export WINEPATH=$winepath

mkdir -p "$(dirname "$prefix")"
(
    # Programs may start side by side; only one sets up the prefix.
    flock 9
    log=$prefix.log
    if [ ! -e "$prefix/.ready" ]; then
        rm -rf "$prefix"
        if ! timeout 600 "$wine" wineboot --init </dev/null >"$log" 2>&1 9>&- ||
           ! timeout 600 "$wineserver" -w >>"$log" 2>&1 9>&-; then
            echo "Wine could not set up $prefix; its output is in $log" >&2
            exit 1
        fi
        touch "$prefix/.ready"
    fi
    # Wine's own services start with the first program and keep its output
    # open; started here, away from the program's output, they do not hold up
    # whoever waits for that output to end. The server then stays for 30 s
    # after the last program, so the next one starts at once. (None of them
    # may keep the lock.)
    if "$wineserver" -p30 </dev/null >/dev/null 2>&1 9>&-; then
        timeout 600 "$wine" wineboot </dev/null >>"$log" 2>&1 9>&- || true
    fi
) 9>"$prefix.lock"

[ $# -eq 0 ] || exec "$wine" "$@" </dev/null
