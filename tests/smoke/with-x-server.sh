#!/usr/bin/env bash
# Runs a command under an X server of its own, on a display number that the
# server picks itself as free, so that parallel runs never take the same one.
# Usage: with-x-server.sh COMMAND [ARGUMENT...]
set -euo pipefail
scratch=$(mktemp -d)
server=""
stop() {
    [ -n "$server" ] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap stop EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>"$scratch/log" &
server=$!
# The server writes its display number once it takes connections; a server
# that fails closes the pipe unwritten.
if ! read -r display <"$scratch/display" || [ -z "$display" ]; then
    echo "the X server did not start:"
    cat "$scratch/log"
    exit 1
fi
export DISPLAY=:$display
status=0
"$@" || status=$?
exit "$status"
