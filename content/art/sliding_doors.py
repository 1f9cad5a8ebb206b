"""The sliding doors: an automatic glass door and a shop counter whose sections slide away.

Only the west half of each is drawn; the game mirrors it for the pieces of the east half, so
whatever crosses the middle (the glass door's sensor) is drawn as its west half.

Glass door: two tiles wide and two high, the glass standing along the top half of the lower
tiles. Its sheet has seven steps from closed to open, the upper piece's across the first row
and the lower piece's across the second; the pane slides out over the tile's west edge, into
the wall beside it.

Counter: two rows of pieces, ends and inner sections, standing across the line between the rows
from the middle of one end tile to the middle of the other. Its sheet has eight steps from
closed to open, each an end piece's frame then an inner piece's, the upper pieces' across the
first row and the lower pieces' across the second; the sections slide toward their end and
the ends fold away to the tile's outer half, leaving only their rails in the floor.
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import door_look as D
import palette as P

O = P.OUTLINE
n = svg.num

# --- glass door ---------------------------------------------------------------------------------

GLASS_STEPS = 7
GLASS_BASE = 88
HEADER_TOP, HEADER_H = 10, 10
SLIDE = 58


def _pane(x):
    """The west pane with its inner edge at x + 63: a steel frame round blue-tinted glass, a
    push bar and a kick plate."""
    top, bottom = HEADER_TOP + HEADER_H, GLASS_BASE - 1
    return (svg.rect(x, top, 63, bottom - top, fill=P.STEEL, stroke=O, stroke_width=D.OW) +
            svg.rect(x + 3.5, top + 3.5, 56, bottom - top - 13, fill=D.GLASS, opacity=0.55, stroke=P.STEEL_DARK, stroke_width=1) +
            svg.path(f"M{n(x + 12)} {top + 30} l14 -22 M{n(x + 19)} {top + 33} l9 -14", stroke="#ffffff", stroke_width=2.2,
                     stroke_linecap="round", opacity=0.85) +
            svg.rect(x + 55, top + 24, 3.5, 22, rx=1.5, fill=P.STEEL_DARK, stroke=O, stroke_width=0.9) +
            svg.rect(x + 1, bottom - 9, 61, 8, fill=P.STEEL_DARK, stroke=O, stroke_width=0.9))


def _glass_whole(step):
    slide = SLIDE * D.ease(step / (GLASS_STEPS - 1))
    track = svg.rect(-1, GLASS_BASE - 3, 66, 6, fill=D.GROOVE, stroke=O, stroke_width=D.OW)
    jamb = svg.rect(-1, HEADER_TOP, 6, GLASS_BASE + 2 - HEADER_TOP, fill=P.STEEL_DARK, stroke=O, stroke_width=D.OW)
    header = (svg.rect(-1, HEADER_TOP, 66, HEADER_H, fill=P.STEEL_DARK, stroke=O, stroke_width=D.OW) +
              svg.path(f"M1 {HEADER_TOP + 2.5} H64", stroke=svg.lighter(P.STEEL_DARK, 0.4), stroke_width=1.4))
    # The sensor over the middle of the doorway, lit green while the door is open.
    lamp = P.LEAF if step else P.BERRY
    sensor = (svg.path(f"M64 {HEADER_TOP + HEADER_H} h-4.5 a4.5 4.5 0 0 0 4.5 4.5 Z", fill=P.STEEL, stroke=O, stroke_width=1.2) +
              svg.path(f"M64 {HEADER_TOP + HEADER_H + 1} h-2.2 a2.2 2.2 0 0 0 2.2 2.2 Z", fill=lamp))
    return (D.cast_shadow(0, 64, GLASS_BASE + 3, 70 * (1 - slide / SLIDE), 0.1) + track + _pane(1 - slide) + jamb + header + sensor)


def glass_steps():
    """The glass door's west half, a tile wide and two high, at each step from closed to open."""
    return [_glass_whole(s) for s in range(GLASS_STEPS)]


def sliding_glass():
    defs = svg.Defs()
    steps = D.piece_frames(defs, glass_steps(), 1, 2)
    frames = [s[0][0] for s in steps] + [s[1][0] for s in steps]
    return sheet.Sheet(D.TILE, D.TILE, frames, columns=GLASS_STEPS, defs=defs)


# --- counter ------------------------------------------------------------------------------------

COUNTER_STEPS = 8
BACK, FRONT = 32, 96               # the counter's footprint, across the line between the rows
LIFT = 22                          # its height: the top is drawn this far above the footprint
END_FOLD = 30                      # how far an end slides out toward its tile's outer edge
TOP = "#eee8dc"                    # a pale stone top, clear of the wooden floors it stands on
VEIN = "#b9b2a6"
FRONT_FACE = "#9a5a34"
KICK = P.WOOD_DARK


def _rails(x0):
    return "".join(svg.rect(x0, y - 1.5, 64 - x0, 3, fill=D.GROOVE, opacity=0.8) for y in (BACK + 8, FRONT - 6))


def _steps(start, end, step):
    x = start
    while x <= end:
        yield x
        x += step


def _section(x0, x1, rounded):
    """The counter from x0 to x1: a stone top veined along its length, a wooden lip, a
    panelled front and a kick strip; `rounded` ends it on the west with a
    rounded corner, as the counter's end piece."""
    r = 7 if rounded else 0
    top_y, face_y = BACK - LIFT, FRONT - LIFT
    out = [svg.rect(x0, top_y, x1 - x0, FRONT - top_y, rx=r, fill=FRONT_FACE, stroke=O, stroke_width=D.OW)]
    out.append(svg.rect(x0, top_y, x1 - x0, face_y - top_y, rx=r, fill=TOP, stroke=O, stroke_width=D.OW))
    for k, gy in enumerate(range(top_y + 9, face_y - 4, 9)):
        start, end = x0 + r + 3 + 5 * (k % 2), x1 - 4 - 6 * (k % 3)
        vein = [(x, gy + math.sin((x - start) * math.pi / 8 + k)) for x in _steps(start, end, 2)]
        if len(vein) > 1:
            out.append(svg.poly(vein, closed=False, fill="none", stroke=VEIN, stroke_width=0.9, opacity=0.7))
    out.append(svg.path(f"M{n(x0 + r + 2)} {top_y + 3.5} H{n(x1)}", stroke="#ffffff", stroke_width=1.4, opacity=0.6))
    out.append(svg.rect(x0, face_y - 1, x1 - x0, 5, rx=min(r, 2.5), fill=P.WOOD, stroke=O, stroke_width=D.OW * 0.8))
    for gx in range(int(x0) + 8, int(x1) - 2, 16):
        out.append(svg.rect(gx - 4, face_y + 7, 8, FRONT - face_y - 14, rx=1.5, fill="none", stroke=svg.darker(FRONT_FACE, 0.25),
                            stroke_width=1.1))
    out.append(svg.rect(x0 + r * 0.4, FRONT - 4, x1 - x0 - r * 0.4, 4, fill=KICK))
    out.append(svg.rect(x0, top_y, x1 - x0, FRONT - top_y, rx=r, fill="none", stroke=O, stroke_width=D.OW))
    return "".join(out)


def _counter_whole(step, end):
    """One column of the counter at a step: an end piece (its section starting at the tile's
    middle) or an inner one (a full-width section)."""
    t = D.ease(step / (COUNTER_STEPS - 1))
    if end:
        shift = -END_FOLD * t
        body = D.cast_shadow(32 + shift, 64 + shift, FRONT + 1, LIFT * 2, 0.14) + _section(32 + shift, 64 + shift, True)
        return _rails(32) + body
    shift = -72 * t                    # wholly out of its tile, shadow and all, once open
    return _rails(0) + D.cast_shadow(shift, 64 + shift, FRONT + 1, LIFT * 2, 0.14) + _section(shift, 64 + shift, False)


def counter_steps():
    """The counter's columns, a tile wide and two high, at each step from closed to open: an
    end column, then an inner one."""
    return [_counter_whole(step, end) for step in range(COUNTER_STEPS) for end in (True, False)]


def sliding_counter():
    defs = svg.Defs()
    pieces = D.piece_frames(defs, counter_steps(), 1, 2)
    frames = [p[0][0] for p in pieces] + [p[1][0] for p in pieces]
    return sheet.Sheet(D.TILE, D.TILE, frames, columns=2 * COUNTER_STEPS, defs=defs)


def pictures():
    return [Picture("images/sprites/objects/door/sliding_glass.png", sliding_glass, scaled=False, sheet=True),
            Picture("images/sprites/objects/door/sliding_counter.png", sliding_counter, scaled=False, sheet=True)]
