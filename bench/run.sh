#!/usr/bin/env bash
# Measures Varnadel against plain baselines and prints each ratio with its goal:
# wall time, peak memory, and instruction counts from callgrind, which repeat
# where wall times on a shared machine do not. Then the disc check against
# find and the player's start under Wine; the start-up comes last.
# Usage: bench/run.sh   (from anywhere; builds into build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVARNADEL_BUILD_TESTS=OFF -DVARNADEL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench --parallel "$(nproc)" >/dev/null
bin=$PWD/build/bench/bench
data=$PWD/build/bench/data
mkdir -p "$data"

# best_of_three CMD...: prints "seconds peak_KiB" of the fastest of three runs.
best_of_three() {
    local best="" line
    for _ in 1 2 3; do
        /usr/bin/time -f "%e %M" -o "$data/time" "$@" >/dev/null
        line=$(tail -n 1 "$data/time")
        if [ -z "$best" ] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
            best=$line
        fi
    done
    echo "$best"
}

# instructions CMD...: the instruction count callgrind collects for one run.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

missed=0
# report NAME OURS BASE GOAL: one line with the ratio and whether it meets the goal.
report() {
    awk -v name="$1" -v ours="$2" -v base="$3" -v goal="$4" 'BEGIN {
        ratio = base > 0 ? ours / base : 0
        printf "%-46s %14s %14s %7.2f  (goal <= %s) %s\n", name, ours, base, ratio, goal, ratio <= goal ? "ok" : "MISSED"
        exit !(base > 0 && ratio <= goal)
    }' || missed=1
}

# report_difference NAME OURS_KiB BASE_KiB LIMIT_KiB: for the memory goal given as a difference.
report_difference() {
    awk -v name="$1" -v ours="$2" -v base="$3" -v limit="$4" 'BEGIN {
        d = ours - base
        printf "%-46s %14s %14s %+7d KiB (goal <= %d KiB) %s\n", name, ours, base, d, limit, d <= limit ? "ok" : "MISSED"
        exit !(d <= limit)
    }' || missed=1
}

echo "preparing data in $data"
[ -f "$data/huge.lng" ] || head -c 1073741824 /dev/zero | tr '\0' 'a' >"$data/huge.lng"
[ -f "$data/big.lng" ] || head -c 67108864 "$data/huge.lng" >"$data/big.lng"
cp languages/English.lng "$data/normal.lng"
mkdir -p "$data/project/Project/Autorun"
value() { head -c "$1" /dev/zero | tr '\0' "$2"; }
{
    for _ in $(seq 20); do value 255 m; printf '\r\n'; done
    for _ in $(seq 10); do
        for _ in $(seq 20); do value 255 t; printf '\r\n'; done
        for _ in $(seq 10); do value 511 p; printf '\r\n'; done
    done
} >"$data/project/Project/Autorun/Autorun.auf"
cp "$data/project/Project/Autorun/Autorun.auf" "$data/plain.auf"

printf '%-46s %14s %14s %7s\n' "measure" "Varnadel" "baseline" "ratio"

read -r huge_s huge_kib < <(best_of_three "$bin/bench_read_language" "$data/huge.lng")
read -r wc_s _ < <(best_of_three wc -l "$data/huge.lng")
read -r _ normal_kib < <(best_of_three "$bin/bench_read_language" "$data/normal.lng")
report "1 GiB line: reader vs wc -l, seconds" "$huge_s" "$wc_s" 2
report_difference "1 GiB line vs 30 lines: peak memory, KiB" "$huge_kib" "$normal_kib" 5120
report "64 MiB line: reader vs wc -l, instructions" \
    "$(instructions "$bin/bench_read_language" "$data/big.lng")" "$(instructions wc -l "$data/big.lng")" 2

rounds=200
read -r project_s _ < <(best_of_three "$bin/bench_project_round_trip" "$data/project" "$rounds")
read -r plain_s _ < <(best_of_three "$bin/bench_plain_round_trip" "$data/plain.auf" "$rounds")
report "maximal project, $rounds Loads+Saves vs durable, s" "$project_s" "$plain_s" 2
report "maximal project, 10 Loads+Saves vs durable, in." \
    "$(instructions "$bin/bench_project_round_trip" "$data/project" 10)" \
    "$(instructions "$bin/bench_plain_round_trip" "$data/plain.auf" 10)" 2

bench/disc-check.sh build/bench || missed=1
bench/player-start.sh || missed=1
python3 bench/disc-window.py build/bench || missed=1
bench/disc-image.sh build/bench || missed=1

# Start-up of the real binary against a bare Qt program, under Xvfb and
# offscreen; its ratios come last.
python3 bench/startup.py build/bench || missed=1
if [ "$missed" -ne 0 ]; then
    echo "bench/run.sh: a goal was missed" >&2
    exit 1
fi
echo "every goal met"
