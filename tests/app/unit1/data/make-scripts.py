#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the drawing scripts behind the unit1 reference pictures, and their README.

Each scenario is a short sequence of user actions on the main window (resize the client
area, click "Autobus" with two texts typed, let the wheel timer tick, click "Zmaž"). This
script replays the actions by the program's drawing steps, written out here on their own,
and records every canvas setting and shape as a line of the GDI reference script format.
tools/make-references then turns the scripts into PNG pictures.

    tests/app/unit1/data/make-scripts.py
    tools/make-references tests/app/unit1/data/*.txt

A developer tool; the build does not run it. When the GDI reference's worked example of a
3/2 scene with one tick is at hand (GDI_REFERENCE, default ../shared/gdi-reference), the
matching script is checked against it line by line.
"""

import os
import re
import sys

PICTURE_WIDTH, PICTURE_HEIGHT = 728, 508
STORED_CLIENT = (986, 559)  # the client area at the window's stored size

CL_BLACK = 0x000000
CL_WHITE = 0xFFFFFF
CL_RED = 0x0000FF
CL_YELLOW = 0x00FFFF
CL_AQUA = 0xFFFF00
CL_GRAY = 0x808080
CL_GREEN = 0x008000


class ConvertError(Exception):
    pass


class Canvas:
    """The picture's canvas as script lines: every setting and shape, in order."""

    def __init__(self):
        self.lines = [f"size {PICTURE_WIDTH} {PICTURE_HEIGHT}"]
        self.pen_color, self.pen_width, self.brush_color = CL_BLACK, 1, CL_WHITE

    def _pen(self):
        self.lines.append(f"pen 0x{self.pen_color:06X} {self.pen_width}")

    def set_pen_color(self, color):
        self.pen_color = color
        self._pen()

    def set_pen_width(self, width):
        self.pen_width = width
        self._pen()

    def set_brush_color(self, color):
        self.brush_color = color
        self.lines.append(f"brush 0x{color:06X}")

    def fill_rect(self, left, top, right, bottom):
        self.lines.append(f"fill {left} {top} {right} {bottom}")

    def rectangle(self, x1, y1, x2, y2):
        self.lines.append(f"rect {x1} {y1} {x2} {y2}")

    def ellipse(self, x1, y1, x2, y2):
        self.lines.append(f"ellipse {x1} {y1} {x2} {y2}")

    def line(self, x1, y1, x2, y2):
        self.lines += [f"moveto {x1} {y1}", f"lineto {x2} {y2}"]

    def polygon(self, *points):
        self.lines.append("polygon " + " ".join(f"{x} {y}" for x, y in points))


def text_to_int(text):
    """Enough of the conversion for the texts the scenarios type: plain decimals."""
    if not re.fullmatch(r"[+-]?[0-9]+", text):
        raise ConvertError(f'"{text}" is an invalid integer')
    return int(text)


class Program:
    """The window's state that drawing depends on, and its three event handlers."""

    def __init__(self):
        self.client = STORED_CLIENT
        self.canvas_object = None
        self.timer_on = False
        self.X = self.Y = self.A = self.B = self.T = 0

    def canvas(self):
        # The first request makes the black 728 x 508 picture.
        if self.canvas_object is None:
            self.canvas_object = Canvas()
        return self.canvas_object

    def okno(self, a, b):
        c = self.canvas()
        c.set_pen_color(CL_AQUA)
        c.set_brush_color(CL_AQUA)
        c.rectangle(a, b, a + 70, b + 70)

    def smajlik(self, x, y):
        c = self.canvas()
        c.set_brush_color(CL_WHITE)
        c.set_pen_color(CL_WHITE)
        c.ellipse(x, y, x + 60, y + 60)
        c.set_pen_color(CL_BLACK)
        c.set_brush_color(CL_AQUA)
        c.ellipse(x + 10, y + 15, x + 25, y + 30)
        c.ellipse(x + 35, y + 15, x + 50, y + 30)
        c.set_brush_color(CL_GRAY)
        c.ellipse(x + 28, y + 32, x + 33, y + 37)
        c.set_brush_color(CL_BLACK)
        c.ellipse(x + 13, y + 23, x + 20, y + 30)
        c.ellipse(x + 38, y + 23, x + 45, y + 30)
        c.line(x + 22, y + 45, x + 38, y + 45)
        c.line(x + 18, y + 40, x + 22, y + 45)
        c.line(x + 38, y + 45, x + 42, y + 40)
        c.set_brush_color(CL_GREEN)
        c.set_pen_color(CL_GREEN)
        c.set_pen_width(2)
        c.line(x - 10, y + 20, x + 60, y)
        c.polygon((x + 3, y + 16), (x + 20, y - 5), (x + 45, y + 3))
        c.set_pen_width(1)

    def button1_click(self, edit1, edit2):
        c = self.canvas()
        c.set_brush_color(CL_AQUA)
        c.fill_rect(0, 0, *self.client)
        c.set_brush_color(CL_RED)
        c.set_pen_color(CL_RED)
        c.rectangle(60, 200, 600, 400)
        c.rectangle(600, 300, 670, 400)
        c.set_brush_color(CL_GRAY)
        c.set_pen_color(CL_GRAY)
        c.rectangle(45, 345, 60, 395)
        c.set_brush_color(CL_YELLOW)
        c.set_pen_color(CL_YELLOW)
        c.rectangle(670, 345, 685, 395)
        self.T = 0
        self.timer_on = True
        self.X, self.Y, self.A, self.B = 85, 225, 80, 220
        gap, window_width = 15, 70
        windows = text_to_int(edit1)
        faces = text_to_int(edit2)
        windows = min(windows, 6)
        for _ in range(1, windows + 1):
            self.okno(self.A, self.B)
            if faces > 0:
                self.smajlik(self.X, self.Y)
                faces -= 1
            self.X += gap + window_width
            self.A += gap + window_width

    def button2_click(self):
        c = self.canvas()
        c.set_brush_color(CL_WHITE)
        c.fill_rect(0, 0, *self.client)

    def kolesa_timer_timer(self):
        m1, m2, n, size = 200, 510, 400, 25
        c = self.canvas()
        c.set_brush_color(CL_GRAY)
        c.set_pen_color(CL_BLACK)
        c.set_pen_width(2)
        c.ellipse(m1 - size, n - size, m1 + size, n + size)
        c.ellipse(m2 - size, n - size, m2 + size, n + size)
        if self.T % 2 == 0:
            c.line(m1, n - size, m1, n + size)
            c.line(m2 - size, n, m2 + size, n)
        else:
            c.line(m1 - size, n, m1 + size, n)
            c.line(m2, n - size, m2, n + size)
        self.T += 1


# The user's actions: ("client", w, h) resizes the client area, ("autobus", edit1, edit2)
# types both texts and clicks "Autobus" (a conversion error's box is answered with OK),
# ("tick",) is one timer tick, ("zmaz",) clicks "Zmaž".
SCENARIOS = [
    ("bus-3-2", "the usual scene", [("autobus", "3", "2")]),
    ("bus-10-10", "six windows, a face in each", [("autobus", "10", "10")]),
    ("bus-0-2", "body only, no error", [("autobus", "0", "2")]),
    ("bus-minus4-2", "body only, no error", [("autobus", "-4", "2")]),
    ("bus-2-5", "more faces than windows", [("autobus", "2", "5")]),
    ("bus-3-0", "windows without faces", [("autobus", "3", "0")]),
    ("bus-3-minus2", "windows without faces", [("autobus", "3", "-2")]),
    ("bus-empty-empty", "Edit1 fails, Edit2 is not read: body only",
     [("autobus", "", "")]),
    ("bus-3-x", "the second conversion fails: body only", [("autobus", "3", "x")]),
    ("bus-3-2-shrunk", "sky only inside the client area, the rest black",
     [("client", 500, 300), ("autobus", "3", "2")]),
    ("bus-3-2-tick", "first tick: even spokes", [("autobus", "3", "2"), ("tick",)]),
    ("bus-3-2-tick-tick", "second tick: odd spokes",
     [("autobus", "3", "2"), ("tick",), ("tick",)]),
    ("bus-3-2-tick-tick-tick", "third tick: even spokes again, the odd ones' ends left",
     [("autobus", "3", "2"), ("tick",), ("tick",), ("tick",)]),
    ("bus-3-2-tick-bus-3-2", "second scene outlined at width 2, first face too",
     [("autobus", "3", "2"), ("tick",), ("autobus", "3", "2")]),
    ("bus-3-2-tick-shrunk-bus-3-2", "outside the client area the first scene's wheels stay",
     [("autobus", "3", "2"), ("tick",), ("client", 500, 300), ("autobus", "3", "2")]),
    ("clear", "all white", [("zmaz",)]),
    ("clear-shrunk", "white inside the client area, the rest black",
     [("client", 500, 300), ("zmaz",)]),
    ("bus-3-2-tick-clear-tick", "wheels back on white with odd spokes",
     [("autobus", "3", "2"), ("tick",), ("zmaz",), ("tick",)]),
]


def replay(actions):
    program = Program()
    for action in actions:
        kind, args = action[0], action[1:]
        if kind == "client":
            program.client = args
        elif kind == "autobus":
            try:
                program.button1_click(*args)
            except ConvertError:
                pass
        elif kind == "tick":
            assert program.timer_on, "no tick before the first Autobus"
            program.kolesa_timer_timer()
        elif kind == "zmaz":
            program.button2_click()
    return program.canvas().lines


def describe(actions):
    words = []
    for action in actions:
        kind, args = action[0], action[1:]
        if kind == "client":
            words.append(f"client area {args[0]} x {args[1]}")
        elif kind == "autobus":
            words.append(f'Edit1 "{args[0]}", Edit2 "{args[1]}", click Autobus')
        elif kind == "tick":
            words.append("one tick")
        elif kind == "zmaz":
            words.append("click Zmaž")
    return "; ".join(words)


README_HEAD = """\
# Reference pictures of the main window's picture

Each `NAME.png` is the 728 x 508 picture after a sequence of user actions, drawn by the GDI
reference renderer from `NAME.txt`. `make-scripts.py` writes the scripts (and this file) by
following the drawing steps of the figures, "Autobus", "Zmaž" and the wheel tick on its own;
`tools/make-references tests/app/unit1/data/*.txt` renders them.

Every sequence starts with a fresh program: no picture yet, the window at its stored size
(client area 986 x 559) unless a client size is given first, the timer off. "Autobus" means
typing the two texts into `Edit1` and `Edit2` (replacing what was there) and clicking the
button; when a conversion fails, the error box is answered with OK. "One tick" is one run of
the wheel timer's handler.

| Picture | Actions | Shows |
|---|---|---|
"""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    scripts = {}
    for name, shows, actions in SCENARIOS:
        scripts[name] = replay(actions) + [f"out {name}.ppm"]
        with open(os.path.join(here, name + ".txt"), "w") as f:
            f.write("\n".join(scripts[name]) + "\n")
    with open(os.path.join(here, "README.md"), "w") as f:
        f.write(README_HEAD)
        for name, shows, actions in SCENARIOS:
            f.write(f"| `{name}.png` | {describe(actions)} | {shows} |\n")

    reference = os.environ.get("GDI_REFERENCE",
                               os.path.join(here, "../../../../../shared/gdi-reference"))
    example = os.path.normpath(os.path.join(reference, "examples", "bus-3-2-tick.txt"))
    if os.path.exists(example):
        with open(example) as f:
            expected = [l.strip() for l in f if l.strip() and not l.startswith("out ")]
        ours = [l for l in scripts["bus-3-2-tick"] if not l.startswith("out ")]
        if ours != expected:
            sys.exit(f"make-scripts: bus-3-2-tick differs from {example}")
        print(f"make-scripts: bus-3-2-tick matches {example}")
    print(f"make-scripts: wrote {len(SCENARIOS)} scripts")


if __name__ == "__main__":
    main()
