"""Duzivaz's war sled and what hangs on it: the sled's armoured tub with its curled front
runners and gold trim, the two jets burning under it, the four missile hatches across its
front (a side hatch, angled with its outer edge raised, and a middle hatch; the right-hand ones
are these mirrored by the sprite), and the shockwave of a stomp.

All are shown at twice their size, so one picture pixel is two map pixels; the sled's frame is
156 x 71 for its 312 x 142 map pixels. Hatch frames: 1 shut, 2 to 6 the doors sliding open on a
rocket's nose, 7 to 11 blown apart (a flash, fire, then a smoking, blackened wreck).
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import effects as E
import palette as P

DIR = "images/sprites/mobs/boss05/"
O = P.OUTLINE
n = svg.num

HULL = "#5a2a6a"          # the sled's plum armour
HULL_LIGHT = "#8a4aa0"
HULL_DARK = "#3a1846"
TRIM = "#f8c73e"
TRIM_DARK = "#c08a1e"
RUNNER = "#c8d0d8"
METAL = "#9aa6b2"
METAL_DARK = "#5e6a76"
SOOT = "#2e2a2c"
ROCKET = "#e2392b"
HATCH_FRAMES = 11
OPEN_FRAMES = 6


# --- the sled ----------------------------------------------------------------------------------

def _sled(defs, battered):
    hull = defs.linear([(0, HULL_LIGHT), (0.5, HULL), (1, HULL_DARK)], x1=0, y1=0, x2=0, y2=1)
    out = []
    # Runners curling up at the front corners.
    for side in (-1, 1):
        x = 78 + side * 66
        out.append(svg.path(f"M{n(78 + side * 50)} 64 H{n(x)} Q{n(x + side * 10)} 64 {n(x + side * 10)} 54 "
                            f"Q{n(x + side * 10)} 46 {n(x + side * 3)} 46", fill="none", stroke=O, stroke_width=6.5,
                            stroke_linecap="round"))
        out.append(svg.path(f"M{n(78 + side * 50)} 64 H{n(x)} Q{n(x + side * 10)} 64 {n(x + side * 10)} 54 "
                            f"Q{n(x + side * 10)} 46 {n(x + side * 3)} 46", fill="none", stroke=RUNNER, stroke_width=3.5,
                            stroke_linecap="round"))
    # The tub: a rounded box, its rim lit, its front plate carrying the hatches.
    out.append(svg.path("M10 22 Q8 8 24 6 H132 Q148 8 146 22 L142 56 Q140 62 132 62 H24 Q16 62 14 56 Z",
                        fill=hull, stroke=O, stroke_width=2.6, stroke_linejoin="round"))
    out.append(svg.path("M14 14 Q16 9 26 9 H130 Q140 9 142 14", fill="none", stroke=TRIM, stroke_width=3.2, stroke_linecap="round"))
    out.append(svg.path("M18 24 H138", stroke=TRIM_DARK, stroke_width=2))
    out.append(svg.path("M22 52 H134", stroke=TRIM, stroke_width=2.4, stroke_linecap="round"))
    for x in (30, 54, 78, 102, 126):   # rivets along the trim
        out.append(svg.circle(x, 24, 1.6, fill=TRIM, stroke=O, stroke_width=0.8))
    # A gold crest in the middle of the front: a ham on crossed forks, his emblem.
    out.append(svg.ellipse(78, 55, 7, 4.5, fill=P.BACON, stroke=O, stroke_width=1.4))
    out.append(svg.ellipse(76, 54, 2.6, 1.6, fill=P.BACON_FAT))
    if battered:
        for x, y, r in ((40, 30, 7), (104, 40, 9), (130, 20, 5)):
            out.append(svg.circle(x, y, r, fill=SOOT, opacity=0.55))
        out.append(svg.path("M60 10 l6 8 l-4 6 l7 9", fill="none", stroke=O, stroke_width=1.6))
    return "".join(out)


def sled():
    def draw():
        defs = svg.Defs()
        return sheet.Sheet(156, 71, [_sled(defs, False), _sled(defs, True)], defs=defs)
    return Picture(DIR + "sled.png", draw, scaled=False, sheet=True)


# --- the jets ----------------------------------------------------------------------------------

def _jet(f, phase):
    """A nozzle at the top centre, the flame hanging down from it (the sprite turns the group
    about its top as the sled slides)."""
    k = (f + phase) % 4
    length = (30, 38, 33, 41)[k]
    sway = (-1.5, 1, 2, -0.5)[k]
    out = [svg.path("M17 0 H33 L30 9 H20 Z", fill=METAL, stroke=O, stroke_width=2, stroke_linejoin="round")]
    for colour, w, m in ((E.FIRE_RED, 8, 1.0), (E.FIRE_ORANGE, 6, 0.8), (E.FIRE_YELLOW, 3.8, 0.58), (E.FIRE_CORE, 2, 0.34)):
        tip = 9 + length * m
        out.append(svg.path(f"M{n(25 - w)} 9 Q{n(25 - w * 0.8)} {n(9 + length * m * 0.55)} {n(25 + sway * m)} {n(tip)} "
                            f"Q{n(25 + w * 0.8)} {n(9 + length * m * 0.55)} {n(25 + w)} 9 Z", fill=colour,
                            stroke=O if colour == E.FIRE_RED else "none", stroke_width=1.4, stroke_linejoin="round"))
    return "".join(out)


def jet(name, phase):
    return Picture(DIR + name, lambda: sheet.Sheet(50, 50, [_jet(f, phase) for f in range(4)]), scaled=False, sheet=True)


# --- the hatches -------------------------------------------------------------------------------

def _hatch_box(side, defs):
    """The launcher's housing: a side one's outer (left) edge stands higher."""
    lift = 4 if side else 0
    face = defs.linear([(0, METAL), (1, METAL_DARK)], x1=0, y1=0, x2=0, y2=1)
    return svg.path(f"M3 {n(4 - lift * 0.5)} L22 {n(4 + lift * 0.5)} L22 {n(21 + lift * 0.5)} L3 {n(21 - lift * 0.5)} Z",
                    fill=face, stroke=O, stroke_width=1.6, stroke_linejoin="round")


def _hatch_frame(i, side, defs):
    out = [_hatch_box(side, defs)]
    lift = 4 if side else 0
    if i < OPEN_FRAMES:
        opened = i / (OPEN_FRAMES - 1)
        # The tube inside and the rocket's red nose, showing as the doors part.
        out.append(svg.rect(6, 7, 13, 12, rx=2, fill=SOOT))
        if opened > 0:
            out.append(svg.path("M12.5 8.5 Q17 12 16 17 H9 Q8 12 12.5 8.5 Z", fill=ROCKET, stroke=O, stroke_width=1))
        gap = 6.5 * opened
        for d in (-1, 1):   # two doors sliding apart
            x0 = 12.5 + d * gap
            x1 = x0 + d * 6.5
            tilt = lift * 0.5 * (-1 if d < 0 else 1) * 0.6
            out.append(svg.path(f"M{n(x0)} {n(6 + tilt)} L{n(x1)} {n(6 + tilt)} L{n(x1)} {n(19 + tilt)} L{n(x0)} {n(19 + tilt)} Z",
                                fill=HULL, stroke=O, stroke_width=1.2, stroke_linejoin="round"))
        out.append(svg.circle(12.5, 3.5, 1.3, fill="#7dff5a" if i == 0 else ROCKET, stroke=O, stroke_width=0.7))
    else:
        t = (i - OPEN_FRAMES) / (HATCH_FRAMES - OPEN_FRAMES - 1)
        out.append(svg.path("M6 8 L10 12 L8 18 L14 15 L19 19 L17 10 L12 7 Z", fill=SOOT, stroke=O, stroke_width=1.2))
        if t < 0.5:   # fire licking out of the broken hatch
            r = 8 * (1 - t)
            out.append(svg.circle(12.5, 12, r, fill=E.FIRE_ORANGE, stroke=E.FIRE_RED, stroke_width=1.4, opacity=0.9))
            out.append(svg.circle(12.5, 12, r * 0.5, fill=E.FIRE_YELLOW))
        if t > 0.2:   # then smoke
            for k in range(2):
                out.append(svg.circle(10 + 5 * k, 8 - 4 * t - 2 * k, 2.5 + 1.5 * t, fill=E.SMOKE_LIGHT, stroke=E.SMOKE_DARK,
                                      stroke_width=0.8, opacity=n(0.9 - 0.3 * k)))
    return "".join(out)


def hatch(name, side):
    def draw():
        defs = svg.Defs()
        return sheet.Sheet(25, 25, [_hatch_frame(i, side, defs) for i in range(HATCH_FRAMES)], defs=defs)
    return Picture(DIR + name, draw, scaled=False, sheet=True)


# --- the shockwave -----------------------------------------------------------------------------

SHOCK_FRAMES = 8


def _shock_frame(i):
    """A flattened ring of air and dust racing out across the ground, with grit thrown up."""
    t = (i + 1) / SHOCK_FRAMES
    r = 24 + 100 * E.ease_out(t)
    c = 128
    out = [svg.ellipse(c, c, r, r * 0.5, fill="none", stroke=E.DUST_SHADE, stroke_width=n(18 * (1 - t) + 4)),
           svg.ellipse(c, c, r, r * 0.5, fill="none", stroke=E.DUST_LIGHT, stroke_width=n(8 * (1 - t) + 2)),
           svg.ellipse(c, c, r * 0.8, r * 0.4, fill="none", stroke="#ffffff", stroke_width=n(3 * (1 - t) + 1), opacity=0.7)]
    for k in range(12):
        a = 2 * math.pi * k / 12 + 0.3
        x, y = c + math.cos(a) * r, c + math.sin(a) * r * 0.5
        out.append(E.blob([(x, y - 4 * t, 9 * (1 - t) + 3)], E.DUST, 2, shade=E.DUST_SHADE))
    return svg.g("".join(out), opacity=n(1 - 0.6 * t * t))


def shockwave():
    return Picture(DIR + "shockwave.png", lambda: sheet.Sheet(256, 256, [_shock_frame(i) for i in range(SHOCK_FRAMES)], columns=4),
                   scaled=False, sheet=True)


def pictures():
    return [sled(), jet("jet_left.png", 0), jet("jet_right.png", 2), hatch("side_launcher.png", True),
            hatch("middle_launcher.png", False), shockwave()]
