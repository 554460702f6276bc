#!/usr/bin/env bash
# The real program's arguments, as a table: Qt's own options are taken and
# the program starts as without them; any other argument is named on the
# error output and, when that is no terminal, in a box first, and then the
# program starts as usual; -h answers as --help does, without a display.
# Under an X session manager the program asks never to be restarted, also
# when it was started with -session.
# Usage: arguments.sh PROGRAM LANGUAGES_FOLDER SESSION_MANAGER|- [LAUNCHER...]
# (run inside with-x-server.sh). A launcher (e.g. Wine) is the command that
# PROGRAM is started with; a Windows program has no X session manager (-).
set -euo pipefail
source "$(dirname "$0")/expect-window.sh"
program=$1
session_manager=$3
launcher=("${@:4}")
export WINE_RUN_DISPLAY=$DISPLAY
# Run alone, a launcher gets ready, so that its set-up is not the program's time.
[ ${#launcher[@]} -eq 0 ] || "${launcher[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/portable"
cp -r "$2" "$work/portable/Languages"
fail() { echo "$*"; exit 1; }
menu='Varnadel 1\.6 \[Menu Editor\]'
told='takes no file arguments and leaves'

# Each row: quiet (no message) or told (a box, then the Menu editor) | the
# variables set for the start | the arguments | what the message names.
rows=(
    'quiet||-style Fusion|'
    'quiet||-style=Fusion|'
    'quiet||-reverse|'
    'quiet||-session x|'
    'quiet||-stylesheet /dev/null -qwindowgeometry +10+10|'
    'told||project.auf|"project.auf"'
    'told||--open|"--open"'
    'told||-style Fusion My\ project.auf -reverse|"My project.auf"'
)
# The X11 platform's own options; on Windows -name is no option of Qt's.
if [ ${#launcher[@]} -eq 0 ]; then
    rows+=('quiet|QT_QPA_PLATFORM=offscreen|-platform xcb|' 'quiet||-name n|')
else
    rows+=('told||-name n|"-name" "n"')
fi
for row in "${rows[@]}"; do
    IFS='|' read -r expect variables arguments named <<<"$row"
    read -ra variables <<<"$variables"
    eval "arguments=($arguments)"
    (cd "$work/portable" && exec env ${variables[@]+"${variables[@]}"} ${launcher[@]+"${launcher[@]}"} "$program" \
        "${arguments[@]}" </dev/null 2>"$work/error") &
    pid=$!
    if [ "$expect" = told ]; then
        box=$(wait_window "$pid" 'VL 1\.6') || fail "$row: no box"
        "$smoke/close-window.py" "$box"
    fi
    id=$(wait_window "$pid" "$menu") || fail "$row: the program did not start"
    "$smoke/close-window.py" "$id"
    status=0
    wait_end "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$row: exit code $status"
    message=$(tr -d '\r' <"$work/error")
    if [ "$expect" = told ]; then
        [[ $message == *"$told $named unused. It works below its folder"* ]] || fail "$row: the message is: $message"
    else
        [[ $message != *"$told"* ]] || fail "$row: Qt's own option was named as unused: $message"
    fi
    echo "$row: passed"
done

# Answered without a display.
status=0
answer=$(env -u DISPLAY -u QT_QPA_PLATFORM -u WINE_RUN_DISPLAY ${launcher[@]+"${launcher[@]}"} "$program" -h) \
    || status=$?
[ "$status" -eq 0 ] && [[ ${answer//$'\r'/} == "Usage: varnadel [--help | --version]"* ]] || fail "-h: exit code $status: $answer"
# The rest is the X11 program's: a Unix terminal, the X session manager.
[ ${#launcher[@]} -eq 0 ] || exit 0

# From a terminal the message shows there, and no box waits for a click.
script --quiet --return --command "cd '$work/portable' && exec '$program' project.auf" /dev/null \
    </dev/null >"$work/terminal" &
pid=$!
id=$(wait_window "$pid" "$menu") || fail "from a terminal the program did not start: $(cat "$work/terminal")"
"$smoke/close-window.py" "$id"
wait_end "$pid" || fail "from a terminal the program ended with exit code $?"
[[ $(cat "$work/terminal") == *"$told \"project.auf\""* ]] || fail "nothing said on the terminal: $(cat "$work/terminal")"

# A session manager asks the program to save its state: nothing is to bring it
# back, since it would be started outside its folder.
for session in "" "-session x"; do
    mkfifo "$work/said"
    (cd "$work/portable" && exec "$session_manager" "$program" $session </dev/null >"$work/said") &
    pid=$!
    read -r -t 120 said <"$work/said" || fail "$session: the program saved no state for the session manager"
    rm "$work/said"
    [ "$said" = "RestartStyleHint 3" ] || fail "${session:-no arguments}: the program leaves $said, not SmRestartNever"
    id=$(wait_window "$pid" "$menu") || fail "$session: the program did not start under a session manager"
    "$smoke/close-window.py" "$id"
    wait_end "$pid" || fail "$session: under a session manager the program ended with exit code $?"
    echo "${session:-no arguments}, under a session manager: passed"
done
