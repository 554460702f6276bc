#!/usr/bin/env bash
# Runs a Windows program under Wine, headless and quiet, in its own prefix:
#   wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# The prefix is set up on first use; a set-up cut short is started over.
set -euo pipefail
prefix=$1
shift
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No Mono or Gecko installer prompts, no menu entries written to the desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
# Wine stores Windows file names in the Unix locale's charset; without UTF-8
# (CI may start with no locale at all) a name beyond ASCII cannot be made.
export LC_ALL=C.UTF-8

mkdir -p "$(dirname "$prefix")"
(
    # Test programs may start side by side; only one sets up the prefix.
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
    # open; started here, away from the test's output, they do not hold up
    # whoever waits for that output to end. The server then stays for 30 s
    # after the last program, so the next one starts at once. (None of them
    # may keep the lock.)
    if "$wineserver" -p30 </dev/null >/dev/null 2>&1 9>&-; then
        timeout 600 "$wine" wineboot </dev/null >>"$log" 2>&1 9>&- || true
    fi
) 9>"$prefix.lock"

exec "$wine" "$@" </dev/null
