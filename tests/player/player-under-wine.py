#!/usr/bin/python3
# Debian's own Python: python3-xlib is installed for it.
"""The real Player.exe under Wine on this X display (with-x-server.sh gives one):
  player-under-wine.py PLAYER MARKER WAIT_FOR LAUNCHER...
A disc folder with a fixture project, colour file and autorun.inf, the player
in its Autorun folder as the disc window puts it; the player started from
another folder, so that it finds the disc from its own. The test reads the
screen's pixels, moves and clicks the pointer and presses keys, and waits on
the window, the marker file and the end of the player, each to a deadline."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

LIMIT = 120
TITLE = "TESTDISC"

# $00BBGGRR values, chosen apart from every colour Wine draws itself.
SCHEME = {
    "background": 0x00204060,
    "descriptionBox": 0x00A0C0E0,
    "pathBox": 0x00503010,
    "buttonFont": 0x000000F0,
    "descriptionFont": 0x0000C000,
    "pathFont": 0x00F0F0F0,
}


def rgb(value):
    return (value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF)


def make_disc(root, player, marker):
    """The fixture disc; the player goes into its Autorun folder unless it is None."""
    captions = ["Menu item %d" % k for k in range(1, 11)]
    captions[1] = "Tools"
    descriptions = [""] * 10
    descriptions[1] = "Useful tools"
    lines = captions + descriptions
    for s in range(1, 11):
        names = ["Entry %d" % e for e in range(1, 11)]
        about = [""] * 10
        paths = [""] * 10
        if s == 2:
            names[0], about[0], paths[0] = "Marker", "Writes a marker", "\\Tools\\Marker.exe"
            names[1], about[1], paths[1] = "Missing", "Is not there", "\\Tools\\Nothing.exe"
        lines += names + about + paths
    os.makedirs(os.path.join(root, "Autorun"))
    os.makedirs(os.path.join(root, "Tools"))

    def write(name, values):
        with open(os.path.join(root, name), "wb") as f:
            f.write(b"".join(v.encode("cp1252") + b"\r\n" for v in values))

    write("Autorun/Autorun.auf", lines)
    write("Autorun/Settings.auf", ["Menu item", "&Exit", "&Browse CD", "&Back", "Entry"])
    order = ["background", "descriptionBox", "pathBox", "buttonFont", "descriptionFont", "pathFont"]
    write("Autorun/Colour.auf", ["$%08X" % SCHEME[k] for k in order])
    write("autorun.inf", ["[autorun]", "label=" + TITLE] + (["open=Autorun\\Player.exe"] if player else []))
    shutil.copy(marker, os.path.join(root, "Tools", "Marker.exe"))
    if player:
        shutil.copy(player, os.path.join(root, "Autorun", "Player.exe"))


class Screen:
    def __init__(self, window_id):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.window = self.display.create_resource_object("window", window_id)
        geometry = self.window.get_geometry()
        origin = self.window.translate_coords(self.root, 0, 0)
        # Wine draws the frame itself: equal borders left, right and below, the caption above.
        border = (geometry.width - 513) // 2
        self.left = -origin.x + border
        self.top = -origin.y + geometry.height - 285 - border

    def pixels(self, x, y, width, height):
        image = self.root.get_image(self.left + x, self.top + y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        return {(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)}

    def pixel(self, x, y):
        return next(iter(self.pixels(x, y, 1, 1)))

    def point(self, x, y):
        return str(self.left + x), str(self.top + y)


def until(what, condition):
    deadline = time.monotonic() + LIMIT
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("FAILED: " + what)
        time.sleep(0.05)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def check(what, holds):
    if not holds:
        sys.exit("FAILED: " + what)
    print("ok:", what)


def other_windows(screen, main_id):
    name = screen.display.intern_atom("_NET_WM_NAME")
    utf8 = screen.display.intern_atom("UTF8_STRING")
    found = []
    for child in screen.root.query_tree().children:
        try:
            title = child.get_full_property(name, utf8)
            if child.id != main_id and title and title.value.decode() == TITLE and \
                    child.get_attributes().map_state == X.IsViewable:
                found.append(child.id)
        except Exception:
            pass
    return found


def main():
    player_exe, marker, wait_for = sys.argv[1:4]
    launcher = sys.argv[4:]
    scratch = tempfile.mkdtemp()
    disc = os.path.join(scratch, "disc")
    elsewhere = os.path.join(scratch, "elsewhere")
    make_disc(disc, player_exe, marker)
    os.makedirs(elsewhere)
    env = dict(os.environ, WINE_RUN_DISPLAY=os.environ["DISPLAY"])
    player = subprocess.Popen([*launcher, os.path.join(disc, "Autorun", "Player.exe")], cwd=elsewhere, env=env)
    try:
        found = subprocess.run([wait_for, "window", str(player.pid), TITLE], capture_output=True, text=True)
        check("the window appears with the disc's label as its title", found.returncode == 0)
        main_id = int(found.stdout.split()[0])
        screen = Screen(main_id)
        c = {k: rgb(v) for k, v in SCHEME.items()}
        until("the main screen is painted", lambda: screen.pixel(4, 4) == c["background"])
        check("background", screen.pixel(4, 4) == c["background"])
        check("description box", screen.pixel(16 + 393 - 4, 192 + 41 - 4) == c["descriptionBox"])
        check("title strip in the path box colour", screen.pixel(16 + 393 - 4, 240 + 17 - 4) == c["pathBox"])
        check("button text", c["buttonFont"] in screen.pixels(24, 56, 225, 25))

        xdotool("mousemove", *screen.point(24 + 100, 56 + 12))
        until("hover shows the item's description",
              lambda: c["descriptionFont"] in screen.pixels(16, 192, 393, 41))
        print("ok: hover shows the description")

        xdotool("click", "1")
        until("a click on the item in use opens its section",
              lambda: screen.pixel(17 + 390 - 4, 262 + 15 - 4) == c["pathBox"]
              and screen.pixel(300, 18) in (c["pathBox"], c["pathFont"]))
        print("ok: the section opens, with its list")

        xdotool("mousemove", *screen.point(25 + 100, 46 + 12))
        until("hover on an entry shows its path", lambda: c["pathFont"] in screen.pixels(17, 262, 390, 15))
        print("ok: hover shows the path")
        xdotool("click", "1")
        marker = os.path.join(disc, "Tools", "started.txt")
        until("the entry starts its programme in its own folder", lambda: os.path.exists(marker))
        print("ok: the entry started its programme")

        xdotool("mousemove", *screen.point(25 + 100, 80 + 12), "click", "1")
        until("a missing entry shows a message box", lambda: other_windows(screen, main_id))
        box = other_windows(screen, main_id)[0]
        print("ok: the missing entry's box")
        xdotool("windowfocus", "--sync", str(box))
        xdotool("key", "Return")
        until("the box closes", lambda: not other_windows(screen, main_id))

        xdotool("mousemove", *screen.point(411 + 40, 236 + 13), "click", "1")
        until("Back shows the main screen", lambda: screen.pixel(300, 18) == c["background"])
        print("ok: Back")
        xdotool("mousemove", *screen.point(24 + 100, 56 + 12), "click", "1")
        until("the section again", lambda: screen.pixel(300, 18) != c["background"])
        xdotool("windowfocus", "--sync", str(main_id))
        xdotool("key", "Escape")
        until("Escape on a section goes back", lambda: screen.pixel(300, 18) == c["background"])
        print("ok: Escape goes back")
        xdotool("mousemove", *screen.point(416 + 40, 216 + 12), "click", "1")
        ended = subprocess.run([wait_for, "end", str(player.pid)])
        check("Exit ends the player", ended.returncode == 0)
        player.wait(LIMIT)
        check("with exit code 0", player.returncode == 0)
    finally:
        if player.poll() is None:
            player.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
