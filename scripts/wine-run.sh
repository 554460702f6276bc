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

[ $# -gt 0 ] || exit 0
# Under load, Wine at times fails around a program rather than in it: its
# loader trips an assertion of the system's dynamic linker as the process ends
# ("Inconsistency detected by ld.so: dl-fini.c"), or the process ends before
# the program runs at all. A test program's run of its own cases (nothing
# signals it, nothing reads its terminal) that failed so, having run no case
# or passed them all, is run once more; anything else is the program's own.
case " $* " in
    *" --gtest_filter="*) [ ! -t 1 ] && [ ! -t 2 ] || exec "$wine" "$@" </dev/null ;;
    *) exec "$wine" "$@" </dev/null ;;
esac
errors=$(mktemp)
output=$(mktemp)
trap 'rm -f "$errors" "$output"' EXIT
for attempt in 1 2; do
    status=0
    "$wine" "$@" </dev/null 2>"$errors" >"$output" || status=$?
    cat "$output"
    cat "$errors" >&2
    if [ "$status" -eq 0 ] || [ "$attempt" -eq 2 ]; then
        exit "$status"
    fi
    if grep -q '^\[ RUN      \]' "$output" && ! { grep -q '^Inconsistency detected by ld.so: dl-fini\.c' "$errors" &&
                                                   grep -q '^\[  PASSED  \]' "$output" && ! grep -q '^\[  FAILED  \]' "$output"; }; then
        exit "$status"
    fi
    echo "wine-run.sh: Wine failed around the program (exit code $status); running it once more" >&2
done
