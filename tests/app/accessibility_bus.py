# SPDX-License-Identifier: MIT
# What the two screen-reader tests' scripts share: waiting on the accessibility bus's events.
import sys
import time

from gi.repository import GLib


def fail(what):
    print("FAIL:", what)
    sys.exit(1)


def pump(seconds):
    """Lets events arrive for that long."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, find, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.05)
    fail("no " + what)
