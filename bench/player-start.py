#!/usr/bin/python3
# Debian's own Python: python3-xlib is installed for it.
"""Player.exe's start to its first painted frame under Wine, against a bare
Win32 window of the same size (BareWin32Window.cpp), run alternately, on this
X display (tests/smoke/with-x-server.sh gives one):
  player-start.py PLAYER BARE WAIT_FOR LAUNCHER... [--pairs N]
Prints the player's size and the median of the rounds' ratios with its
quartiles, each with its goal; exits 1 when one is missed. Wall time from the start of the process to the first frame whose
client area shows the background colour, seen by polling the screen."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

args = sys.argv[1:]
pairs = 10
if "--pairs" in args:
    i = args.index("--pairs")
    pairs = int(args[i + 1])
    del args[i:i + 2]
PLAYER, BARE, WAIT_FOR = args[:3]
LAUNCHER = args[3:]
BACKGROUND = (0x60, 0x40, 0x20)
GOAL_RATIO = 1.2
GOAL_BYTES = 2**20


def painted(window_id):
    d = display.Display()
    window = d.create_resource_object("window", window_id)
    root = d.screen().root
    geometry = window.get_geometry()
    origin = window.translate_coords(root, 0, 0)
    border = (geometry.width - 513) // 2
    x = -origin.x + border + 4
    y = -origin.y + geometry.height - 285 - border + 4
    data = root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    return (data[2], data[1], data[0]) == BACKGROUND


def start(programme, cwd):
    env = dict(os.environ, WINE_RUN_DISPLAY=os.environ["DISPLAY"])
    began = time.monotonic()
    process = subprocess.Popen([*LAUNCHER, programme], cwd=cwd, env=env)
    found = subprocess.run([WAIT_FOR, "window", str(process.pid), "TESTDISC"], capture_output=True, text=True)
    window_id = int(found.stdout.split()[0])
    while not painted(window_id):
        time.sleep(0.002)
    took = time.monotonic() - began
    process.kill()
    process.wait()
    return took


def main():
    scratch = tempfile.mkdtemp()
    try:
        os.makedirs(os.path.join(scratch, "Autorun"))
        with open(os.path.join(scratch, "Autorun", "Colour.auf"), "wb") as f:
            f.write(b"$00204060\r\n")
        with open(os.path.join(scratch, "Autorun", "Autorun.auf"), "wb") as f:
            f.write(b"")
        with open(os.path.join(scratch, "autorun.inf"), "wb") as f:
            f.write(b"[autorun]\r\nlabel=TESTDISC\r\n")
        player = os.path.join(scratch, "Autorun", "Player.exe")
        shutil.copy(PLAYER, player)
        start(player, scratch)  # the prefix's first start is not measured
        ratios, own, bare = [], [], []
        for _ in range(pairs):
            own.append(start(player, scratch))
            bare.append(start(BARE, scratch))
            ratios.append(own[-1] / bare[-1])
        q = statistics.quantiles(ratios, n=4)
        size, ratio = os.path.getsize(PLAYER), statistics.median(ratios)
        verdict = lambda met: "ok" if met else "MISSED"
        print("Player.exe: %d bytes (%.2f MiB; goal <= 1 MiB %s)" % (size, size / 2**20, verdict(size <= GOAL_BYTES)))
        print("first paint: player median %.3f s, bare median %.3f s, ratio median %.2f (quartiles %.2f to %.2f; goal <= %s %s), %d pairs"
              % (statistics.median(own), statistics.median(bare), ratio, q[0], q[2], GOAL_RATIO, verdict(ratio <= GOAL_RATIO), pairs))
        return 0 if size <= GOAL_BYTES and ratio <= GOAL_RATIO else 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


sys.exit(main())
