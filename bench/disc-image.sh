#!/usr/bin/env bash
# Measures `varnadel-disc image` against `genisoimage -J -R` followed by a
# sync of its image, and against `dd conv=fsync` of as many bytes as the
# image, on a saved project whose disc holds 1,000, 10,000 or 100,000 small
# files or one 2 GiB file; and its memory a file. Each round runs the three
# in turn, starting with a different one each time, after a first round
# that warms the caches for all; a ratio is the median of the rounds' ratios,
# with the first and third quartiles. Exits 1 when a goal is missed.
# Usage: bench/disc-image.sh [BUILD_DIR [ROUNDS]]   (BUILD_DIR: build/bench)
set -euo pipefail
build=$(realpath "${1:-build/bench}")
rounds=${2:-7}
languages=$(realpath "$(dirname "$0")/../languages")
disc=$build/portable/varnadel-disc
if [ ! -x "$disc" ]; then
    echo "disc-image.sh: $disc is not built" >&2
    exit 1
fi
data=$build/data/disc-image
out=$data/out
mkdir -p "$data" "$out"

# project FOLDER: a saved project whose entries lead to its programme, with
# the player and autorun.inf, as the command's tests plant it.
project() {
    mkdir -p "$1/Project/Autorun" "$1/Project/Tools"
    cp -r "$languages" "$1/Languages"
    printf 'MZ' >"$1/Project/Tools/Run.exe"
    printf 'MZ' >"$1/Project/Player.exe"
    {
        printf 'Programmes\r\n'
        for n in 2 3 4 5 6 7 8 9 10; do printf 'Menu item %s\r\n' "$n"; done
        for _ in $(seq 11 40); do printf '\r\n'; done
        for _ in $(seq 1 10); do printf '\\Tools\\Run.exe\r\n'; done
        for _ in $(seq 51 320); do printf '\r\n'; done
    } >"$1/Project/Autorun/Autorun.auf"
    printf '[autorun]\r\nopen=Player.exe\r\nlabel=Bench\r\n' >"$1/Project/autorun.inf"
}

# small_files FOLDER COUNT: COUNT files of 4 KiB of their own bytes, 1,000 to a folder.
small_files() {
    python3 - "$1" "$2" <<'EOF'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for n in range(count):
    folder = os.path.join(root, "Data", "d%03d" % (n // 1000))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "f%05d.dat" % n), "wb") as f:
        f.write(os.urandom(4096))
EOF
}

trees=(1000 10000 100000 2GiB)
for tree in "${trees[@]}"; do
    [ -e "$data/$tree/.made" ] && continue
    echo "preparing the disc of $tree in $data/$tree"
    rm -rf "${data:?}/$tree"
    project "$data/$tree"
    if [ "$tree" = 2GiB ]; then
        mkdir -p "$data/$tree/Project/Data"
        head -c $((2 << 30)) /dev/urandom >"$data/$tree/Project/Data/big.bin"
    else
        small_files "$data/$tree/Project" "$tree"
    fi
    touch "$data/$tree/.made"
done

# run NAME CMD...: runs CMD with the image out/NAME.iso removed before, and
# appends "seconds peak_KiB" to $data/NAME.times.
run() {
    local name=$1 start end
    shift
    rm -f "$out/$name.iso"
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$data/rss" "$@" >/dev/null 2>"$data/stderr" || {
        echo "disc-image.sh: $name failed: $(cat "$data/stderr")" >&2
        exit 1
    }
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n 1 "$data/rss")" >>"$data/$name.times"
}

ours() { run ours "$disc" image "$data/$tree" -o "$out/ours.iso" --label Bench; }
genisoimage_and_sync() { run genisoimage sh -c 'genisoimage -quiet -J -R -o "$1" "$2" && sync "$1"' - "$out/genisoimage.iso" "$data/$tree/Project"; }
dd_fsync() { run dd dd if="$data/same-bytes" of="$out/dd.iso" bs=1M conv=fsync status=none; }

# quartiles FILE: "median q1 q3" of the numbers in FILE, one a line.
quartiles() {
    sort -g "$1" | awk '{ v[NR] = $1 }
        function at(p,   i, f) { i = 1 + (NR - 1) * p; f = int(i); return v[f] + (i - f) * (v[f + 1 < NR ? f + 1 : NR] - v[f]) }
        END { printf "%.2f %.2f %.2f\n", at(0.5), at(0.25), at(0.75) }'
}

missed=0
# report NAME OURS_FILE BASE_FILE GOAL: the median ratio of the rounds' times, with its quartiles.
report() {
    paste -d ' ' "$2" "$3" | awk '{ print $1 / $3 }' >"$data/ratios"
    read -r median q1 q3 < <(quartiles "$data/ratios")
    awk -v name="$1" -v median="$median" -v q1="$q1" -v q3="$q3" -v goal="$4" \
        -v ours="$(cut -d ' ' -f 1 "$2" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1e6 }')" \
        -v base="$(cut -d ' ' -f 1 "$3" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1e6 }')" 'BEGIN {
        printf "%-40s %8.3f s %8.3f s %5.2f [%.2f-%.2f]  (goal <= %s) %s\n", name, ours, base, median, q1, q3, goal,
            median <= goal ? "ok" : "MISSED"
        exit !(median <= goal)
    }' || missed=1
}

printf '%-40s %10s %10s %s\n' "measure" "Varnadel" "baseline" "ratio [quartiles]"
declare -A peak
for tree in "${trees[@]}"; do
    rm -f "$data"/*.times
    # The warming round, not counted; it also gives the image whose size dd writes.
    ours
    cp "$out/ours.iso" "$data/same-bytes"
    genisoimage_and_sync
    dd_fsync
    rm -f "$data"/*.times
    order=(ours genisoimage_and_sync dd_fsync)
    for round in $(seq 0 $((rounds - 1))); do
        for step in 0 1 2; do
            "${order[$(((round + step) % 3))]}"
        done
    done
    rm -f "$out"/*.iso "$data/same-bytes"
    report "$tree: image vs genisoimage -J -R + sync" "$data/ours.times" "$data/genisoimage.times" 1.1
    report "$tree: image vs dd conv=fsync of its bytes" "$data/ours.times" "$data/dd.times" 2
    peak[$tree]=$(cut -d ' ' -f 2 "$data/ours.times" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
done
awk -v small="${peak[1000]}" -v large="${peak[100000]}" 'BEGIN {
    perFile = (large - small) / 99000
    printf "%-40s %8d KiB %6d KiB %5.2f KiB a file (goal <= 0.5) %s\n", "100,000 vs 1,000 files: peak memory", large, small,
        perFile, perFile <= 0.5 ? "ok" : "MISSED"
    exit !(perFile <= 0.5)
}' || missed=1
rm -f "$data"/*.times "$data/ratios" "$data/rss" "$data/stderr"
exit "$missed"
