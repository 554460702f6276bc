# Sourced by the scripts that start the real program under an X server.
smoke=$(dirname "${BASH_SOURCE[0]}")

# Waits for process $1 to end (killing it when it hangs) and gives its exit code.
wait_end() {
    "$smoke/wait-for.py" end "$1" || { echo "process $1 did not end"; kill "$1"; }
    local status=0
    wait "$1" || status=$?
    return "$status"
}

# Prints the id of the shown window of process $1 whose title matches $2
# whole, once it appears; fails, naming the process's windows, when it does not.
wait_window() {
    local status=0
    "$smoke/wait-for.py" window "$1" "$2" || status=$?
    [ "$status" -eq 0 ] && return
    if [ "$status" -eq 3 ]; then
        echo "the program ended before a window titled '$2' appeared" >&2
    else
        echo "no window titled '$2'; the program's windows are:" >&2
        for id in $(xdotool search --pid "$1" 2>/dev/null); do xdotool getwindowname "$id" >&2; done
        kill "$1"
    fi
    return 1
}

# Starts program $1 in folder $2 and waits for a window titled exactly $3 (a
# regular expression), then closes that window as a window manager would: the
# program must end with exit code $4 (0 when not given).
expect_window() {
    local program=$1 folder=$2 title=$3 expected=${4:-0} pid id
    (cd "$folder" && exec "$program" </dev/null) &
    pid=$!
    id=$(wait_window "$pid" "$title") || { wait "$pid" || true; return 1; }
    echo "found window '$(xdotool getwindowname "$id")'"
    "$smoke/close-window.py" "$id"
    local status=0
    wait_end "$pid" || status=$?
    [ "$status" -eq "$expected" ] || { echo "the program ended with exit code $status, not $expected"; return 1; }
}
