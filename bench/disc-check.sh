#!/usr/bin/env bash
# varnadel-disc check against find -printf '%s %p\n' on saved projects whose
# disc folders hold 1,000, 10,000 and 100,000 small files, in alternating
# pairs (wall time: the median of the pairs' ratios, with quartiles), and its
# peak memory at 100,000 files against that at 1,000; exits 1 on a miss.
# Beside each ratio, to show where the time goes: a Qt Core program that only
# starts (bench_bare_qt_command) against find, and the check less that start
# against find less its own (find on an empty folder). Builds nothing.
# Usage: bench/disc-check.sh [BUILD_DIR [PAIRS]]   (BUILD_DIR, build/bench by
# default, configured by bench/run.sh with -DVARNADEL_BUILD_BENCHMARKS=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/bench}")
pairs=${2:-20}
command=$build/portable/varnadel-disc
bare=$build/bench/bench_bare_qt_command
for program in "$command" "$bare"; do
    [ -x "$program" ] || { echo "bench/disc-check.sh: no $program; build it with bench/run.sh" >&2; exit 2; }
done
data=$build/data
goal=1.3
memory_goal_kib=1024

# make_disc N: a saved project in $data/disc-N whose disc folder holds N files:
# the project's own five, and 100 folders four levels down holding the rest,
# of 0 to 199 bytes each; every entry of the ten sections names one of them.
make_disc() {
    local base=$data/disc-$1
    [ -f "$base/.made" ] && return
    rm -rf "$base"
    python3 - "$base" "$1" <<'PYTHON'
import os, sys
base, files = sys.argv[1], int(sys.argv[2])
disc = os.path.join(base, "Project")
autorun = os.path.join(disc, "Autorun")
os.makedirs(autorun)
def lines(path, values):
    with open(path, "wb") as f:
        f.write(b"".join(v.encode() + b"\r\n" for v in values))
def leaf(a, b):
    return os.path.join(disc, f"Data{a}", f"Part{b}", "Files")
project = [f"Menu {n}" for n in range(1, 11)] + [f"What menu {n} holds" for n in range(1, 11)]
for s in range(10):
    project += [f"Entry {e + 1}" for e in range(10)] + [f"Starts file {e}" for e in range(10)]
    # The last section's paths are stored in other letter case, as Windows users type them.
    path = "\\data{}\\part{}\\files\\FILE{:05d}.DAT" if s == 9 else "\\Data{}\\Part{}\\Files\\File{:05d}.dat"
    project += [path.format(s, e, e // 2) for e in range(10)]
lines(os.path.join(autorun, "Autorun.auf"), project)
lines(os.path.join(autorun, "Colour.auf"), ["clBtnFace", "clBtnFace", "clNavy", "clWindowText", "clWindowText", "clWhite"])
lines(os.path.join(autorun, "Settings.auf"), ["e7", "e10", "e11", "e13", "e15"])
with open(os.path.join(autorun, "Player.exe"), "wb") as f:
    f.write(b"MZ" + bytes(4094))
lines(os.path.join(disc, "autorun.inf"), ["[autorun]", "open=Autorun\\Player.exe", "icon=Autorun\\Player.exe", "label=Bench"])
for n in range(files - 5):
    a, b = divmod(n % 100, 10)
    os.makedirs(leaf(a, b), exist_ok=True)
    with open(os.path.join(leaf(a, b), f"File{n // 100:05d}.dat"), "wb") as f:
        f.write(b"x" * (n % 200))
open(os.path.join(base, ".made"), "w").close()
PYTHON
}

# pair_ratios N: "median q1 q3" of the ratios of check to find in PAIRS
# alternating pairs, then the medians of the two ratios that show the start.
pair_ratios() {
    python3 - "$pairs" "$command" "$bare" "$data/disc-$1" "$data/disc-empty" <<'PYTHON'
import os, statistics, subprocess, sys, time
pairs, command, bare, base, empty = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
check = [command, "check", base]
find = ["find", os.path.join(base, "Project"), "-printf", "%s %p\n"]
find_empty = ["find", empty, "-printf", "%s %p\n"]
def seconds(argv):
    start = time.perf_counter_ns()
    child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    _, status, _ = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} ended with {os.waitstatus_to_exitcode(status)}")
    return (time.perf_counter_ns() - start) / 1e9
for argv in (check, find, [bare], find_empty):
    seconds(argv)
ratios, starts, walks = [], [], []
for n in range(pairs):
    # Who goes first alternates, so that a change in the machine's load falls on both alike.
    if n % 2:
        base_s = seconds(find); ours_s = seconds(check)
    else:
        ours_s = seconds(check); base_s = seconds(find)
    bare_s, empty_s = seconds([bare]), seconds(find_empty)
    ratios.append(ours_s / base_s)
    starts.append(bare_s / base_s)
    walks.append((ours_s - bare_s) / (base_s - empty_s))
q1, median, q3 = statistics.quantiles(ratios, n=4, method="inclusive")
print(f"{median:.3f} {q1:.3f} {q3:.3f} {statistics.median(starts):.3f} {statistics.median(walks):.3f}")
PYTHON
}

# peak_kib CMD...: the median peak resident KiB of five runs.
peak_kib() {
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f "%M" -o "$data/disc-time" "$@" >/dev/null
        tail -n 1 "$data/disc-time"
    done | sort -n | sed -n 3p
}

mkdir -p "$data/disc-empty"
for files in 1000 10000 100000; do
    make_disc "$files"
    # A disc with findings would say more than its one line and measure another path.
    said=$("$command" check "$data/disc-$files") || { echo "bench/disc-check.sh: the bench disc has findings: $said" >&2; exit 2; }
    [ "$(printf '%s\n' "$said" | wc -l)" = 1 ] || { echo "bench/disc-check.sh: unexpected output: $said" >&2; exit 2; }
done

missed=0
printf '%-30s %-30s %-16s %s\n' "varnadel-disc check / find" "wall time: median (q1-q3)" "Qt start / find" "check less start / find less start"
for files in 1000 10000 100000; do
    read -r median q1 q3 start walk < <(pair_ratios "$files")
    verdict=$(awk -v m="$median" -v g="$goal" 'BEGIN { print m <= g ? "ok" : "MISSED" }')
    [ "$verdict" = ok ] || missed=1
    printf '  %-28s %.2f (%.2f-%.2f; <= %s %-6s)  %-16.2f %.2f\n' "$files files, $pairs pairs" "$median" "$q1" "$q3" "$goal" "$verdict" "$start" "$walk"
done

small=$(peak_kib "$command" check "$data/disc-1000")
large=$(peak_kib "$command" check "$data/disc-100000")
awk -v s="$small" -v l="$large" -v limit="$memory_goal_kib" 'BEGIN {
    d = l - s
    printf "varnadel-disc check, peak memory: 100,000 files %d KiB, 1,000 files %d KiB: %+d KiB (goal <= %d KiB) %s\n", l, s, d, limit, d <= limit ? "ok" : "MISSED"
    exit !(d <= limit)
}' || missed=1
exit "$missed"
