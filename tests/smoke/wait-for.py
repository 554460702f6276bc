#!/usr/bin/python3
# Debian's own Python: python3-xlib is installed for it, not for any other python3 on the PATH.
"""Waits, woken by events and never by polling, for what the scripts that
start the real program need:
  wait-for.py window PID TITLE  a shown window of process PID, or of a
                                process it started, whose title matches the
                                regular expression TITLE whole; prints its id
  wait-for.py end PID           the end of process PID
Exit code 0 when it came, 1 when it did not come within the time limit, 3
when process PID ended before its window was shown."""
import os
import re
import select
import sys
import time

LIMIT = 120  # seconds: only a program that hangs takes this long, even on a loaded machine


def wait(files, deadline):
    remaining = deadline - time.monotonic()
    if remaining <= 0:
        return None
    ready, _, _ = select.select(files, [], [], remaining)
    return ready


def wait_for_end(pid):
    try:
        ended = os.pidfd_open(pid)
    except ProcessLookupError:
        return 0
    return 0 if wait([ended], time.monotonic() + LIMIT) else 1


def started_by(pid, other):
    """Whether process other is pid or was started by it, directly or not."""
    while other > 1:
        if other == pid:
            return True
        try:
            with open(f"/proc/{other}/stat") as stat:
                other = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            return False
    return False


def wait_for_window(pid, title):
    from Xlib import X, display, error

    screen = display.Display()
    root = screen.screen().root
    net_wm_pid = screen.intern_atom("_NET_WM_PID")
    net_wm_name = screen.intern_atom("_NET_WM_NAME")
    utf8 = screen.intern_atom("UTF8_STRING")
    wanted = re.compile(title)

    def watch(window):
        try:
            window.change_attributes(event_mask=X.PropertyChangeMask)
        except error.XError:
            pass  # gone already

    def is_wanted(window):
        try:
            owner = window.get_full_property(net_wm_pid, X.AnyPropertyType)
            if not owner or not started_by(pid, owner.value[0]):
                return False
            if window.get_attributes().map_state != X.IsViewable:
                return False
            name = window.get_full_property(net_wm_name, utf8)
            return name is not None and wanted.fullmatch(name.value.decode("utf-8", "replace")) is not None
        except error.XError:
            return False

    try:
        ended = os.pidfd_open(pid)
    except ProcessLookupError:
        return 3
    # Told of every new window first, so that none is missed between the look and the wait.
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    for window in root.query_tree().children:
        watch(window)
        if is_wanted(window):
            print(window.id)
            return 0
    deadline = time.monotonic() + LIMIT
    while True:
        while screen.pending_events():
            event = screen.next_event()
            if event.type == X.CreateNotify:
                watch(event.window)
            if event.type in (X.CreateNotify, X.MapNotify, X.PropertyNotify) and is_wanted(event.window):
                print(event.window.id)
                return 0
        screen.flush()
        ready = wait([screen.fileno(), ended], deadline)
        if ready is None:
            return 1
        if ended in ready:
            return 3


if __name__ == "__main__":
    if sys.argv[1:2] == ["window"] and len(sys.argv) == 4:
        sys.exit(wait_for_window(int(sys.argv[2]), sys.argv[3]))
    if sys.argv[1:2] == ["end"] and len(sys.argv) == 3:
        sys.exit(wait_for_end(int(sys.argv[2])))
    sys.exit(__doc__)
