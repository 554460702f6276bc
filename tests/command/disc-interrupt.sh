#!/usr/bin/env bash
# Ctrl+C, SIGTERM and SIGHUP while varnadel-disc image reads a folder of
# 30,000 files (half a minute's reading): each ends it within a second with
# 128 + the signal, leaving no image and the old one as it was.
# Usage: disc-interrupt.sh VARNADEL_DISC
set -euo pipefail
command=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Project/Autorun" "$work/Project/many" "$work/out"
: >"$work/Project/Autorun/Autorun.auf"
(cd "$work/Project/many" && seq 1 30000 | xargs touch)
printf 'old image' >"$work/out/disc.iso"

fail() { echo "FAIL: $*"; exit 1; }
# Background jobs of their own process group, with the signals' defaults (not ignored).
set -m
for expected in INT:130 TERM:143 HUP:129; do
    signal=${expected%:*}
    "$command" image "$work" -o "$work/out/disc.iso" 2>"$work/stderr" &
    pid=$!
    # It reads the big folder once the folder is open.
    for _ in $(seq 3000); do
        ls -l "/proc/$pid/fd" 2>/dev/null | grep -q "$work/Project/many\$" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    ls -l "/proc/$pid/fd" 2>/dev/null | grep -q "$work/Project/many\$" || fail "the folder was never read"
    start=$(date +%s%N)
    kill "-$signal" "$pid"
    timeout 10 tail --pid="$pid" -f -s 0.01 /dev/null || fail "SIG$signal did not end it in 10 seconds"
    took=$((($(date +%s%N) - start) / 1000000))
    set +e
    wait "$pid"
    status=$?
    set -e
    [ "$status" = "${expected#*:}" ] || fail "SIG$signal: exit status $status: $(cat "$work/stderr")"
    [ "$took" -lt 1000 ] || fail "SIG$signal took $took ms"
    grep -qxF 'varnadel-disc: interrupted; no image was written' "$work/stderr" || fail "SIG$signal said: $(cat "$work/stderr")"
    [ "$(ls -A "$work/out")" = disc.iso ] && [ "$(cat "$work/out/disc.iso")" = 'old image' ] ||
        fail "SIG$signal left: $(ls -A "$work/out")"
done
echo "varnadel-disc stops at once"
