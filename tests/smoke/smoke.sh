#!/usr/bin/env bash
# Starts the real program under an X server and checks that its main window
# appears with the right title and that closing it ends the program: once in
# a folder with the shipped languages, once in an empty folder, where it must
# create no file, and once in Ukrainian under a Ukrainian locale.
# Usage: smoke.sh PROGRAM LANGUAGES_FOLDER [LAUNCHER...]   (run inside xvfb-run)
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

mkdir "$work/portable" "$work/empty"
cp -r "$languages" "$work/portable/Languages"
expect_window "$program" "$work/portable" 'Varnadel 1\.6 \[Menu Editor\]'
expect_window "$program" "$work/empty" 'Varnadel 1\.6 \[\]'
# The remembered Ukrainian file under a Ukrainian locale: its windows-1251 bytes show as Cyrillic.
mkdir "$work/ukrainian"
cp -r "$languages" "$work/ukrainian/Languages"
printf '%s' "$work/ukrainian/Languages/Ukrainian.lng" >"$work/ukrainian/Settings.auf"
(export LANG=uk_UA.UTF-8 LC_ALL=; expect_window "$program" "$work/ukrainian" 'Varnadel 1\.6 \[Редактор меню\]')
if [ -n "$(ls -A "$work/empty")" ]; then
    echo "the program created files in an empty folder: $(ls -A "$work/empty")"
    exit 1
fi
