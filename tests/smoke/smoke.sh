#!/usr/bin/env bash
# Starts the real program under an X server and checks that its main window
# appears with the right title and that closing it ends the program: once in
# a folder with the shipped languages, once in an empty folder, where it must
# create no file, once in Ukrainian under a Ukrainian locale, once in a
# folder removed before the start (on Windows: one whose name the code page
# cannot write), where only an error box appears, and once with Settings.auf
# naming the program's own environment, a file whose size reads as 0, which
# must be read once to its end and never hang; the window class is varnadel.
# --help and --version answer without any display (other arguments:
# arguments.sh).
# Usage: smoke.sh PROGRAM LANGUAGES_FOLDER [LAUNCHER...]   (run inside with-x-server.sh)
# A launcher (e.g. Wine) is the command that PROGRAM is started with.
set -euo pipefail
source "$(dirname "$0")/expect-window.sh"
program=$1
languages=$2
launcher=("${@:3}")
export WINE_RUN_DISPLAY=$DISPLAY
# Run alone, a launcher gets ready (Wine sets up its prefix), so that the
# time the program has for its window is not spent on that.
[ ${#launcher[@]} -eq 0 ] || "${launcher[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$*"; exit 1; }
# What the program writes to its standard output and error; a Windows
# program ends its lines with CR LF.
answer() {
    local text status=0
    text=$(${launcher[@]+"${launcher[@]}"} "$program" "$@" 2>&1) || status=$?
    [ ${#launcher[@]} -eq 0 ] || text=${text//$'\r'/}
    printf '%s' "$text"
    return "$status"
}
headless_answer() (
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM WINE_RUN_DISPLAY
    answer "$@"
)
answer=$(headless_answer --version) || fail "--version failed"
[[ $answer == "varnadel 1.6" ]] || fail "--version says: $answer"
answer=$(headless_answer --help) || fail "--help failed"
[[ $answer == "Usage: varnadel [--help | --version]"* ]] || fail "--help says: $answer"

mkdir "$work/portable" "$work/empty"
cp -r "$languages" "$work/portable/Languages"
expect_window "$program" "$work/portable" 'Varnadel 1\.6 \[Menu Editor\]'
expect_window "$program" "$work/empty" 'Varnadel 1\.6 \[\]'
# The window class is the one the desktop entry's StartupWMClass names, with no version in it.
if [ ${#launcher[@]} -eq 0 ]; then
    (cd "$work/portable" && exec "$program" </dev/null) &
    pid=$!
    id=$(wait_window "$pid" 'Varnadel 1\.6 \[Menu Editor\]') || fail "the Menu editor did not appear"
    class=$(/usr/bin/python3 -c 'import sys; from Xlib import display
print(*display.Display().create_resource_object("window", int(sys.argv[1])).get_wm_class())' "$id")
    "$smoke/close-window.py" "$id"
    wait_end "$pid" || fail "the program ended with exit code $?"
    [ "$class" = "varnadel varnadel" ] || fail "the window class is '$class', not 'varnadel varnadel'"
fi
# The remembered Ukrainian file under a Ukrainian locale: its windows-1251 bytes show as Cyrillic.
mkdir "$work/ukrainian"
cp -r "$languages" "$work/ukrainian/Languages"
printf '%s' "$work/ukrainian/Languages/Ukrainian.lng" >"$work/ukrainian/Settings.auf"
(export LANG=uk_UA.UTF-8 LC_ALL=; expect_window "$program" "$work/ukrainian" 'Varnadel 1\.6 \[Редактор меню\]')
# Qt takes "[*]" in a title for the modified marker; the title bar must show it as composed.
mkdir "$work/marker"
cp -r "$languages" "$work/marker/Languages"
sed -i 's/^Menu Editor\r$/Menu [*] Editor\r/' "$work/marker/Languages/English.lng"
expect_window "$program" "$work/marker" 'Varnadel 1\.6 \[Menu \[\*\] Editor\]'
# Started in a folder that is removed first: an error box says so, and closing
# it ends the program with exit code 1. (Windows removes no process's current
# folder, so a program there never starts in one.)
if [ ${#launcher[@]} -eq 0 ]; then
    mkdir "$work/gone"
    printf '#!/bin/sh\nrmdir "$PWD" && exec "%s"\n' "$program" >"$work/start-in-removed-folder"
    chmod +x "$work/start-in-removed-folder"
    expect_window "$work/start-in-removed-folder" "$work/gone" 'VL 1\.6' 1
fi
# Settings.auf naming the program's own environment: a file whose size reads
# as 0 though it has bytes, here one line without a line break, longer than
# a language line. It is read once to its end, as a language file that is not
# one: its first line is the first text, and the caption's text stays empty.
if [ ${#launcher[@]} -eq 0 ]; then
    mkdir "$work/pseudo"
    cp -r "$languages" "$work/pseudo/Languages"
    printf '%s' /proc/self/environ >"$work/pseudo/Settings.auf"
    passed=()
    for name in DISPLAY QT_QPA_PLATFORM ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -z "${!name+set}" ] || passed+=("$name=${!name}")
    done
    printf '#!/bin/sh\nexec env -i %s LONG=%0600d "%s"\n' "${passed[*]@Q}" 0 "$program" >"$work/start-with-long-environment"
    chmod +x "$work/start-with-long-environment"
    expect_window "$work/start-with-long-environment" "$work/pseudo" 'Varnadel 1\.6 \[\]'
fi

# Windows: a folder whose name the ANSI code page (1252 under Wine's C.UTF-8)
# cannot write, beside the look-alike that its narrow name would be: an error
# box, exit code 1, and no file written in either folder.
if [ ${#launcher[@]} -gt 0 ]; then
    mkdir -p "$work/Łódź/v" "$work/Lódz/v/Project/Autorun"
    (export LC_ALL=C.UTF-8; expect_window "$program" "$work/Łódź/v" 'VL 1\.6' 1)
    written=$(find "$work/Łódź" "$work/Lódz" -type f)
    [ -z "$written" ] || fail "a start in a folder the code page cannot write wrote: $written"
fi
if [ -n "$(ls -A "$work/empty")" ]; then
    echo "the program created files in an empty folder: $(ls -A "$work/empty")"
    exit 1
fi
