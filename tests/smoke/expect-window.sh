# Sourced by the scripts that start the real program under an X server.

# Starts program $1 in folder $2 and waits for a window titled exactly $3 (a
# regular expression), then closes that window as a window manager would: the
# program must end with exit code 0.
expect_window() {
    local program=$1 folder=$2 title=$3 pid id=""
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
    [ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; return 1; }
}
