#!/usr/bin/env bash
# Starts the real program under an X server and checks that its main window
# appears with the right title and that closing it ends the program: once in a folder with the shipped languages,
# once in an empty folder, where it must create no file.
# Usage: smoke.sh PROGRAM LANGUAGES_FOLDER   (run inside xvfb-run)
set -euo pipefail
program=$1
languages=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Starts the program in folder $1 and waits for a window titled exactly $2.
expect_window() {
    local folder=$1 title=$2 pid id=""
    (cd "$folder" && exec "$program" </dev/null) &
    pid=$!
    for _ in $(seq 100); do
        id=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "program ended before its window appeared"; return 1; }
        sleep 0.2
    done
    if [ -z "$id" ]; then
        echo "no window titled '$title'"
        kill "$pid"
        return 1
    fi
    echo "found window '$(xdotool getwindowname "$id")'"
    # Closing the main window must end the program with exit code 0.
    "$(dirname "$0")/close-window.py" "$id"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program did not end when its main window was closed"
        kill "$pid"
        return 1
    fi
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; return 1; }
}

mkdir "$work/portable" "$work/empty"
cp -r "$languages" "$work/portable/Languages"
expect_window "$work/portable" 'Varnadel 1\.6 \[Menu Editor\]'
expect_window "$work/empty" 'Varnadel 1\.6 \[\]'
if [ -n "$(ls -A "$work/empty")" ]; then
    echo "the program created files in an empty folder: $(ls -A "$work/empty")"
    exit 1
fi
