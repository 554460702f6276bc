# Sourced by the scripts that start the real program under an X server.

# The window of process $1 whose title matches $2 whole. Titles are compared
# as getwindowname prints them in UTF-8: xdotool's own search matches the raw
# title property, which holds no UTF-8 for a title beyond Latin-1.
window_titled() {
    local id name
    for id in $(xdotool search --pid "$1" 2>/dev/null); do
        name=$(LC_ALL=C.UTF-8 xdotool getwindowname "$id" 2>/dev/null) || continue
        if [[ $name =~ ^$2$ ]]; then
            echo "$id"
            return
        fi
    done
}

# Starts program $1 in folder $2 and waits for a window titled exactly $3 (a
# regular expression), then closes that window as a window manager would: the
# program must end with exit code $4 (0 when not given).
expect_window() {
    local program=$1 folder=$2 title=$3 expected=${4:-0} pid id=""
    (cd "$folder" && exec "$program" </dev/null) &
    pid=$!
    for _ in $(seq 100); do
        id=$(window_titled "$pid" "$title")
        [ -n "$id" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "program ended before its window appeared"; return 1; }
        sleep 0.2
    done
    if [ -z "$id" ]; then
        echo "no window titled '$title'; the program's windows are:"
        for id in $(xdotool search --pid "$pid" 2>/dev/null); do xdotool getwindowname "$id"; done
        kill "$pid"
        return 1
    fi
    echo "found window '$(xdotool getwindowname "$id")'"
    "$(dirname "${BASH_SOURCE[0]}")/close-window.py" "$id"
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
    [ "$status" -eq "$expected" ] || { echo "the program ended with exit code $status, not $expected"; return 1; }
}
