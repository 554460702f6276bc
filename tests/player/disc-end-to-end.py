#!/usr/bin/python3
# Debian's own Python: python3-xlib is installed for it.
"""A disc made by Varnadel alone, played from a CD drive under Wine, on this X
display (with-x-server.sh gives one):
  disc-end-to-end.py VARNADEL_DISC MARKER_SOURCE WAIT_FOR WINE_RUN PREFIX
The fixture project's working folder gets the player with varnadel-disc
put-player, the image is made with varnadel-disc image and taken apart with
osirrox, the Wine prefix sees it as CD-ROM drive D:, and autorun.inf's open=
is started from there: the menu appears and an entry starts its programme."""
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
module_spec = importlib.util.spec_from_file_location("player_under_wine", os.path.join(here, "player-under-wine.py"))
fixture = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(fixture)

varnadel_disc, marker_source, wait_for, wine_run, prefix = sys.argv[1:6]
if not os.path.exists("/usr/lib/wine/wine64") or not shutil.which("x86_64-w64-mingw32-g++-posix"):
    print("SKIPPED: no Wine or no MinGW-w64 here")
    sys.exit(77)


def run(*command, **options):
    subprocess.run(command, check=True, **options)


scratch = tempfile.mkdtemp()
player = None
try:
    marker = os.path.join(scratch, "Marker.exe")
    run("x86_64-w64-mingw32-g++-posix", "-O2", "-mwindows", "-static", "-o", marker, marker_source)
    working = os.path.join(scratch, "working")
    fixture.make_disc(os.path.join(working, "Project"), None, marker)
    run(varnadel_disc, "put-player", working, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    image = os.path.join(scratch, "disc.iso")
    run(varnadel_disc, "image", working, "-o", image, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cd = os.path.join(scratch, "cd")
    run("osirrox", "-indev", image, "-extract", "/", cd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(os.path.join(cd, "autorun.inf"), "rb") as f:
        open_line = [l for l in f.read().decode("cp1252").splitlines() if l.lower().startswith("open=")]
    fixture.check("autorun.inf on the disc names the player", open_line == ["open=Autorun\\Player.exe"])

    # The prefix gets drive D:, a CD-ROM drive, on the extracted image.
    run(wine_run, prefix, "")
    drive = os.path.join(prefix, "dosdevices", "d:")
    if os.path.lexists(drive):
        os.remove(drive)
    os.symlink(cd, drive)
    run(wine_run, prefix, "", "reg", "add", "HKLM\\Software\\Wine\\Drives", "/v", "d:", "/t", "REG_SZ",
        "/d", "cdrom", "/f", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    started = os.path.join(scratch, "started.txt")
    env = dict(os.environ, WINE_RUN_DISPLAY=os.environ["DISPLAY"], MARKER_FILE="Z:" + started.replace("/", "\\"))
    player = subprocess.Popen([wine_run, prefix, "", "D:\\" + open_line[0][len("open="):]], cwd=scratch, env=env)
    found = subprocess.run([wait_for, "window", str(player.pid), fixture.TITLE], capture_output=True, text=True)
    fixture.check("the menu appears from drive D:", found.returncode == 0)
    screen = fixture.Screen(int(found.stdout.split()[0]))
    background = fixture.rgb(fixture.SCHEME["background"])
    fixture.until("the main screen is painted", lambda: screen.pixel(4, 4) == background)
    fixture.xdotool("mousemove", *screen.point(24 + 100, 56 + 12), "click", "1")
    fixture.until("the section opens", lambda: screen.pixel(300, 18) != background)
    fixture.xdotool("mousemove", *screen.point(25 + 100, 46 + 12), "click", "1")
    fixture.until("the entry starts its programme from the disc", lambda: os.path.exists(started))
    print("ok: the entry started its programme from the CD drive")
    fixture.xdotool("key", "Escape", "Escape")
    ended = subprocess.run([wait_for, "end", str(player.pid)])
    fixture.check("Escape, Escape ends the player", ended.returncode == 0)
finally:
    if player and player.poll() is None:
        player.kill()
    shutil.rmtree(scratch, ignore_errors=True)
