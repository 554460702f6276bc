#!/usr/bin/env python3
"""Start-up of the real varnadel binary to its first painted frame, against
the bare Qt program bench_bare_startup, under Xvfb (xcb) and offscreen.

Both programs are ended by libquit_at_first_paint.so, preloaded. Instructions
come from one callgrind run each; wall time and peak memory from PAIRS rounds
that run the programs alternately, so that a change in the machine's load
falls on both alike. Each round also runs the bare program without the
library (it quits at the same paint by itself), which shows what the library
costs. The ratios come last.

Usage: bench/startup.py BUILD_DIR [PAIRS]   (BUILD_DIR built with
VARNADEL_BUILD_BENCHMARKS=ON)
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

GOALS = {"instructions": 1.1, "wall time": 1.2, "peak memory": 1.1}
TIMEOUT_SECONDS = 120


class Program:
    def __init__(self, name, command, preload):
        self.name = name
        self.command = command
        self.preload = preload


def environment(base, program):
    env = dict(base)
    if program.preload:
        env["LD_PRELOAD"] = program.preload
    return env


def run_once(program, env, folder):
    """Wall seconds and peak resident KiB of one run to its first frame."""
    start = time.perf_counter_ns()
    child = subprocess.Popen(program.command, cwd=folder, env=environment(env, program),
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    killer = threading.Timer(TIMEOUT_SECONDS, child.kill)
    killer.start()
    _, status, usage = os.wait4(child.pid, 0)
    seconds = (time.perf_counter_ns() - start) / 1e9
    killer.cancel()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{program.name} ended with {child.returncode} instead of at its first paint")
    return seconds, usage.ru_maxrss


def instructions(program, env, folder):
    with tempfile.TemporaryDirectory() as scratch:
        out = Path(scratch) / "callgrind.out"
        child = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *program.command],
                                 cwd=folder, env=environment(env, program), stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        _, report = child.communicate(timeout=TIMEOUT_SECONDS * 5)
        # A forked child (D-Bus trying to start a session bus) reports its own count.
        for line in report.splitlines():
            if line.startswith(f"=={child.pid}==") and "Collected :" in line:
                return int(line.split(":")[-1])
        sys.exit(f"callgrind counted nothing for {program.name}:\n{report}")


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, median, q3


def start_xvfb():
    """A fresh X server on a free display; returns (process, display)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def measure(platform, programs, base_env, folder, pairs):
    """Figures of each program on one platform: instructions, wall times, peak memories."""
    env = dict(base_env, QT_QPA_PLATFORM=platform)
    server = None
    if platform == "xcb":
        server, env["DISPLAY"] = start_xvfb()
    try:
        for program in programs:  # font and page caches warm, as on a second start
            for _ in range(3):
                run_once(program, env, folder)
        figures = {p.name: {"instructions": instructions(p, env, folder), "wall": [], "memory": []} for p in programs}
        for _ in range(pairs):
            for program in programs:
                seconds, kib = run_once(program, env, folder)
                figures[program.name]["wall"].append(seconds)
                figures[program.name]["memory"].append(kib)
        return figures
    finally:
        if server:
            server.send_signal(signal.SIGTERM)
            server.wait()


def print_figures(platform, figures):
    print(f"\n{platform}: {'':<28} {'instructions':>14} {'wall ms: median (q1-q3)':>26} {'peak KiB: median (min-max)':>28}")
    for name, f in figures.items():
        q1, median, q3 = (1000 * v for v in quartiles(f["wall"]))
        memory = f["memory"]
        print(f"  {name:<36} {f['instructions']:>14} {median:>10.1f} ({q1:.1f}-{q3:.1f}){'':<4}"
              f" {statistics.median(memory):>10.0f} ({min(memory)}-{max(memory)})")


def pair_ratios(ours, base, key):
    return [a / b for a, b in zip(ours[key], base[key])]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    pairs = int(sys.argv[2]) if len(sys.argv) == 3 else 40
    source = Path(__file__).resolve().parent.parent
    preload = str(build / "bench" / "libquit_at_first_paint.so")
    varnadel = build / "portable" / "varnadel"
    bare = build / "bench" / "bench_bare_startup"
    for needed in (preload, varnadel, bare):
        if not Path(needed).exists():
            sys.exit(f"missing {needed}: build with -DVARNADEL_BUILD_BENCHMARKS=ON")
    programs = [Program("varnadel", [str(varnadel)], preload),
                Program("bare", [str(bare)], preload),
                Program("bare without the library", [str(bare)], None)]

    with tempfile.TemporaryDirectory(prefix="varnadel-startup-") as scratch:
        # A first start: English.lng in Languages/, no Settings.auf yet.
        folder = Path(scratch) / "work"
        shutil.copytree(source / "languages", folder / "Languages")
        runtime = Path(scratch) / "runtime"
        runtime.mkdir(mode=0o700)
        base_env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime))
        for key in ("QT_QPA_PLATFORM", "DISPLAY", "LD_PRELOAD", "QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE"):
            base_env.pop(key, None)

        results = {}
        for platform in ("xcb", "offscreen"):
            figures = measure(platform, programs, base_env, folder, pairs)
            print_figures(platform, figures)
            results[platform] = figures

    print(f"\nthe preloaded library on the bare program ({pairs} rounds; instructions, wall time: median of the"
          " rounds' ratios, q1-q3, median peak memory):")
    for platform, figures in results.items():
        alone, preloaded = figures["bare without the library"], figures["bare"]
        q1, wall, q3 = quartiles(pair_ratios(preloaded, alone, "wall"))
        print(f"  {platform:<10} {preloaded['instructions'] - alone['instructions']:+d} instructions"
              f" ({preloaded['instructions'] / alone['instructions'] - 1:+.3%}),"
              f" wall x{wall:.3f} ({q1:.3f}-{q3:.3f}), peak memory"
              f" {statistics.median(preloaded['memory']) - statistics.median(alone['memory']):+.0f} KiB")

    print(f"\nvarnadel / bare, start-up to the first painted Menu editor ({pairs} pairs; wall time and"
          " peak memory: median of the pairs' ratios, q1-q3):")
    missed = False
    for platform, figures in results.items():
        ours, base = figures["varnadel"], figures["bare"]
        line = [f"  {platform:<10}"]
        ratio = ours["instructions"] / base["instructions"]
        ok = ratio <= GOALS["instructions"]
        missed |= not ok
        line.append(f"instructions {ratio:.2f} (<= {GOALS['instructions']} {'ok' if ok else 'MISSED'})")
        for key, label in (("wall", "wall time"), ("memory", "peak memory")):
            q1, median, q3 = quartiles(pair_ratios(ours, base, key))
            ok = median <= GOALS[label]
            missed |= not ok
            line.append(f"{label} {median:.2f} ({q1:.2f}-{q3:.2f}; <= {GOALS[label]} {'ok' if ok else 'MISSED'})")
        print("  ".join(line))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
