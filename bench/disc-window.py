#!/usr/bin/env python3
"""The disc window on a disc folder of 100,000 files, under Xvfb: how long the
Tab key takes to reach the screen while the window checks, against the
window idle, and how long the window takes to open.

libdisc_window_latency.so, preloaded into the real varnadel binary, opens the
window and measures PAIRS rounds, each a Tab with the window idle and one
just after Check again began, then the time from the click that opens the
window to its first frame. A ratio is the median of the rounds' ratios, with
their first and third quartiles.

Usage: bench/disc-window.py BUILD_DIR [PAIRS [VARNADEL]]   (BUILD_DIR built
with VARNADEL_BUILD_BENCHMARKS=ON; VARNADEL: another binary to measure)
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from startup import quartiles, start_xvfb

GOAL = 1.2
FILES = 100_000
FILES_A_FOLDER = 1_000
TIMEOUT_SECONDS = 600


def disc_folder(data):
    """A working folder whose disc holds FILES small files, made once."""
    work = data / f"disc-window-{FILES}"
    done = work / "made"
    if not done.exists():
        shutil.rmtree(work, ignore_errors=True)
        project = work / "Project"
        (project / "Autorun").mkdir(parents=True)
        (project / "Autorun" / "Autorun.auf").write_bytes(b"")
        for n in range(FILES):
            folder = project / f"folder{n // FILES_A_FOLDER:03}"
            if n % FILES_A_FOLDER == 0:
                folder.mkdir()
            (folder / f"file{n:06}.txt").write_bytes(b"x" * (n % 4096))
        done.write_bytes(b"")
    return work


def main():
    if len(sys.argv) not in (2, 3, 4):
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    pairs = int(sys.argv[2]) if len(sys.argv) >= 3 else 20
    varnadel = Path(sys.argv[3]).resolve() if len(sys.argv) == 4 else build / "portable" / "varnadel"
    preload = build / "bench" / "libdisc_window_latency.so"
    for needed in (preload, varnadel):
        if not needed.exists():
            sys.exit(f"missing {needed}: build with -DVARNADEL_BUILD_BENCHMARKS=ON")
    source = Path(__file__).resolve().parent.parent
    work = disc_folder(build / "data")
    shutil.rmtree(work / "Languages", ignore_errors=True)
    shutil.copytree(source / "languages", work / "Languages")

    with tempfile.TemporaryDirectory(prefix="varnadel-disc-window-") as scratch:
        runtime = Path(scratch) / "runtime"
        runtime.mkdir(mode=0o700)
        report = Path(scratch) / "report"
        env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="xcb", LD_PRELOAD=str(preload),
                   VARNADEL_BENCH_REPORT=str(report), VARNADEL_BENCH_ROUNDS=str(pairs))
        for key in ("QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE"):
            env.pop(key, None)
        server, env["DISPLAY"] = start_xvfb()
        try:
            run = subprocess.run([str(varnadel)], cwd=work, env=env, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=TIMEOUT_SECONDS)
        finally:
            server.send_signal(signal.SIGTERM)
            server.wait()
        rounds = [tuple(float(v) for v in line.split()) for line in report.read_text().splitlines()] \
            if report.exists() else []
    if run.returncode != 0 or len(rounds) != pairs:
        sys.exit(f"{varnadel} ended with {run.returncode} after {len(rounds)} of {pairs} rounds"
                 f" (a check that ended before its Tab: 3)\n{run.stderr}")

    idle, busy, opened = zip(*rounds)
    print(f"disc window, {FILES} files, xcb ({pairs} rounds):   median (q1-q3)")
    for name, values in (("Tab to its frame, idle, ms", idle), ("Tab to its frame, checking, ms", busy),
                         ("click to the window's first frame, ms", opened)):
        q1, median, q3 = quartiles(values)
        print(f"  {name:<40} {median:8.2f} ({q1:.2f}-{q3:.2f})")
    q1, ratio, q3 = quartiles([b / i for b, i in zip(busy, idle)])
    ok = ratio <= GOAL
    print(f"  Tab while checking / idle: {ratio:.2f} ({q1:.2f}-{q3:.2f}; <= {GOAL} {'ok' if ok else 'MISSED'})")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
