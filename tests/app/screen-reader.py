#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads and drives the running program through the accessibility bus, as a screen reader does
# (screen-reader.sh starts it). Fails with the first thing a screen reader would miss.
import sys

import gi
gi.require_version("Atspi", "2.0")
import pyatspi

sys.dont_write_bytecode = True  # nothing written beside the sources
from accessibility_bus import fail, pump, wait_for  # noqa: E402

BUS_TEXT = "Autobus na azúrovej oblohe: {} okná, {} tváričky."
ERROR_TEXT = ('"x" is an invalid integer.\n\nPress OK to ignore and risk data corruption.\n'
              "Press Cancel to kill the program.")


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app and app.name == "autobus"), None)


def top_level(role, name):
    app = program()
    return app and next((w for w in app if w.getRole() == role and w.name == name), None)


told = []


def on_description(event):
    if event.source.getRole() == pyatspi.ROLE_IMAGE:
        told.append(event.source.description)


def press(control):
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def expect_told_once(description):
    wait_for("description " + description, lambda: image.description == description)
    pump(0.5)  # a second change would come from the same pass of the event loop
    if told != [description]:
        fail("told %r, wanted once %r" % (told, description))
    told.clear()


def showing_labels(accessible):
    if not accessible.getState().contains(pyatspi.STATE_SHOWING):
        return []
    labels = [accessible.name] if accessible.getRole() == pyatspi.ROLE_LABEL else []
    for child in accessible:
        labels += showing_labels(child)
    return labels


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
window = wait_for("frame Form1", lambda: top_level(pyatspi.ROLE_FRAME, "Form1"))
controls = {child.name: child for child in window}
seen = sorted((child.getRole().value_nick, child.name) for child in window)
wanted = sorted([("push-button", "Autobus"), ("push-button", "Zmaž"), ("image", "obrázok"),
                 ("text", "počet okien"), ("text", "počet tváričiek"),
                 ("label", "počet okien"), ("label", "počet tváričiek")])
if seen != wanted:
    fail("the window holds %s, wanted %s" % (seen, wanted))
image = next(c for c in window if c.getRole() == pyatspi.ROLE_IMAGE)
if image.description != "Zatiaľ nie je nič nakreslené.":
    fail("the picture is described as %r at start" % image.description)
edits = [c for c in window if c.getRole() == pyatspi.ROLE_TEXT]
edits.sort(key=lambda c: c.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[1])


def autobus(windows, faces):
    for edit, text in zip(edits, (windows, faces)):
        edit.queryEditableText().setTextContents(text)
        if edit.queryText().getText(0, -1) != text:
            fail("the edit holds %r, not %r" % (edit.queryText().getText(0, -1), text))
    press(controls["Autobus"])


autobus("3", "2")
expect_told_once(BUS_TEXT.format(3, 2))
press(controls["Zmaž"])
expect_told_once("Biely obrázok, točia sa na ňom dve kolesá.")

autobus("2", "x")
box = wait_for("error box", lambda: top_level(pyatspi.ROLE_ALERT, "autobus"))
labels = wait_for("label in the error box", lambda: showing_labels(box))
if labels != [ERROR_TEXT]:
    fail("the error box reads %r" % labels)
expect_told_once("Autobus na azúrovej oblohe: 0 okien, 0 tváričiek.")
press(next(c for c in pyatspi.findAllDescendants(box, lambda c: c.getRole() == pyatspi.ROLE_PUSH_BUTTON)
           if c.name == "OK"))
# The box is kept for the next error, hidden.
wait_for("the error box closed", lambda: not box.getState().contains(pyatspi.STATE_SHOWING))
press(controls["Zmaž"])  # OK went on
expect_told_once("Biely obrázok, točia sa na ňom dve kolesá.")
print("ok")
