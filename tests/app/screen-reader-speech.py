#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The steps of screen-reader-speech.sh, one per run; each fails with the first thing that is
# not as a person using Orca would find it.
#   screen-reader-speech.py wait-for-orca   # until Orca hears the keyboard
#   screen-reader-speech.py press           # the numbers typed, "Autobus" and "Zmaž" pressed
#   screen-reader-speech.py heard LOG       # what Orca said meanwhile, from its debug log
import re
import subprocess
import sys

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib
import pyatspi

sys.dont_write_bytecode = True  # nothing written beside the sources
from accessibility_bus import fail, pump, wait_for  # noqa: E402

BUS_TEXT = "Autobus na azúrovej oblohe: 3 okná, 2 tváričky."
WHITE_TEXT = "Biely obrázok, točia sa na ňom dve kolesá."
NOTHING_DRAWN = "Zatiaľ nie je nič nakreslené."


def keystroke_listeners():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    try:
        return bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry/deviceeventcontroller",
                             "org.a11y.atspi.DeviceEventController", "GetKeystrokeListeners", None, None,
                             Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    except GLib.Error:  # the registry is still starting
        return []
    finally:
        bus.close_sync(None)


def wait_for_orca():
    # Orca listens to the keys last, once it listens to the accessibility events.
    wait_for("keystroke listener of Orca's", keystroke_listeners, 30)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def press():
    desktop = pyatspi.Registry.getDesktop(0)
    find_window = lambda: next((w for app in desktop if app and app.name == "autobus" for w in app
                                if w.getRole() == pyatspi.ROLE_FRAME and w.name == "Form1"), None)
    window = wait_for("frame Form1", find_window)
    controls = {child.name: child for child in window}
    image = next(c for c in window if c.getRole() == pyatspi.ROLE_IMAGE)
    edits = sorted((c for c in window if c.getRole() == pyatspi.ROLE_TEXT),
                   key=lambda c: c.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[1])
    told = []
    pyatspi.Registry.registerEventListener(
        lambda event: told.append(event.source.description) if event.source == image else None,
        "object:property-change:accessible-description")
    if image.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the picture takes the focus")

    def focus_on(control, name):
        wait_for("focus on " + name, lambda: control.getState().contains(pyatspi.STATE_FOCUSED))

    def press_focused(button, description):
        key("space")
        wait_for("description " + description, lambda: image.description == description)
        pump(1.0)  # five wheel ticks, which change nothing a screen reader is told
        if told != [description]:
            fail("told %r, wanted once %r" % (told, description))
        told.clear()
        focus_on(button, button.name + " after pressing it")

    # The tab order: Autobus, Zmaž, the two edits, and round again.
    focus_on(controls["Autobus"], "Autobus at start")
    key("Tab", "Tab")
    focus_on(edits[0], "the first edit")
    key("3", "Tab", "2", "Tab")
    for edit, text in zip(edits, "32"):
        if edit.queryText().getText(0, -1) != text:
            fail("the edit holds %r, not %r" % (edit.queryText().getText(0, -1), text))
    focus_on(controls["Autobus"], "Autobus after the edits")
    press_focused(controls["Autobus"], BUS_TEXT)
    key("Tab")
    focus_on(controls["Zmaž"], "Zmaž")
    press_focused(controls["Zmaž"], WHITE_TEXT)


def heard(log):
    with open(log, encoding="utf-8") as text:
        lines = text.read().splitlines()
    if "ORCA: Shutdown complete" not in lines[-1]:
        fail("Orca did not end cleanly; its log is cut short at %r" % lines[-1:])
    # Each line "SPEECH OUTPUT: 'words'", then perhaps the voice's name, then its settings.
    utterance = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\{.*\}$")
    spoken = [m.group(1) for m in map(utterance.search, lines) if m]

    def said(text, after=0):
        found = [i for i, words in enumerate(spoken) if i >= after and text in words]
        if not found:
            fail("Orca never said %r after its %d first words: %r" % (text, after, spoken))
        return found

    def said_once(text):
        found = said(text)
        if len(found) != 1:
            fail("Orca said %r %d times: %r" % (text, len(found), spoken))
        return found[0]

    # Each command's description once, after the button's own name is said as before; the
    # description the picture starts with is no command's.
    bus = said_once(BUS_TEXT)
    white = said_once(WHITE_TEXT)
    if not said("Autobus push button")[0] < bus < said("Zmaž push button", bus)[0] < white:
        fail("Orca said it out of order: %r" % spoken)
    if any(NOTHING_DRAWN in words for words in spoken):
        fail("Orca read the picture's first description as news: %r" % spoken)


steps = {"wait-for-orca": wait_for_orca, "press": press, "heard": heard}
steps[sys.argv[1]](*sys.argv[2:])
print("ok")
