"""The laboratory of level 1-3, in four full-screen panels: Dr. Vaze fits the hero with the arm
that fires bacon.

1. Down the trapdoor: the laboratory under the barn, Dr. Vaze waiting by his workbench and the
   unarmed hero on the fitting platform under the big lamp.
2. The arm: Dr. Vaze holds up the bacon blaster, its plan pinned on the wall behind him.
3. The fitting: the machine's arms close round the hero in a burst of sparks.
4. Armed: the hero fires a volley of bacon across the laboratory while Dr. Vaze cheers.

Full size is four times a 568 x 320 screen, like the boss introductions' backdrop; the figures
are the game's own, drawn large, with the title's heavy warm outline.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import dr_vaze as D
import hero as H
import palette as P

O = P.OUTLINE
BW, BH = 2272, 1280
FOLDER = "r/worlds/paradise/levels/1-3/arm_installation/"
STONE = "#8a7f86"
STONE_DARK = "#5d5259"
GLOW = "#b6ff7a"
n = svg.num


def _room(defs):
    """Stone walls lit from the lamp, a plank floor, shelves of bubbling flasks and the frame."""
    wall = defs.radial([(0, "#b7aab0"), (0.6, STONE), (1, STONE_DARK)], cx=0.6, cy=0.2, r=0.9)
    floor_top = BH * 0.68
    out = [svg.rect(0, 0, BW, BH, fill=wall)]
    for row in range(6):
        y = row * 110 + 30
        for col in range(12):
            x = col * 200 + (100 if row % 2 else 0) - 60
            out.append(svg.rect(x, y, 188, 100, rx=18, fill="none", stroke=STONE_DARK, stroke_width=6, opacity=0.55))
    plank = defs.linear([(0, P.WOOD_LIGHT), (0.5, P.WOOD), (1, P.WOOD_DARK)])
    out.append(svg.rect(-20, floor_top, BW + 40, BH - floor_top + 20, fill=plank, stroke=O, stroke_width=14))
    for k in range(1, 5):
        y = floor_top + (BH - floor_top) * k / 5
        out.append(svg.path(f"M0 {n(y)} H{BW}", stroke=P.WOOD_GRAIN, stroke_width=6, opacity=0.6))
    # The ladder down from the trapdoor, top left.
    for side in (150, 290):
        out.append(svg.rect(side, -20, 22, floor_top + 20, fill=P.WOOD_DARK, stroke=O, stroke_width=8))
    for k in range(7):
        out.append(svg.rect(150, 40 + k * 110, 162, 20, rx=6, fill=P.WOOD, stroke=O, stroke_width=6))
    # Shelves of flasks along the back wall.
    for shelf_y, x0 in ((300, 1580), (520, 1650)):
        out.append(svg.rect(x0, shelf_y, 560, 26, rx=8, fill=P.WOOD, stroke=O, stroke_width=8))
        for k in range(5):
            out.append(_flask(defs, x0 + 60 + k * 105, shelf_y, (GLOW, P.BERRY, P.ICE, P.GOLD, P.CARROT)[(k + shelf_y) % 5]))
    return "".join(out)


def _flask(defs, x, base, colour):
    liquid = defs.linear([(0, svg.lighter(colour, 0.3)), (1, svg.darker(colour, 0.2))])
    return (svg.path(f"M{n(x - 14)} {n(base - 110)} h28 v36 l30 60 q6 14 -10 14 h-68 q-16 0 -10 -14 l30 -60 z",
                     fill="#e8f4fa", stroke=O, stroke_width=7, opacity=0.95) +
            svg.path(f"M{n(x - 38)} {n(base - 30)} h76 l10 20 q4 10 -8 10 h-80 q-12 0 -8 -10 z", fill=liquid) +
            svg.circle(x + 6, base - 70, 8, fill=svg.lighter(colour, 0.5), opacity=0.8) +
            svg.circle(x - 4, base - 92, 5, fill=svg.lighter(colour, 0.5), opacity=0.7))


def _frame():
    return (svg.rect(14, 14, BW - 28, BH - 28, rx=36, fill="none", stroke=P.WOOD_DARK, stroke_width=28) +
            svg.rect(14, 14, BW - 28, BH - 28, rx=36, fill="none", stroke=O, stroke_width=8))


def _lamp(x, glow_opacity=0.35):
    """The big lamp over the fitting platform, and its cone of light."""
    return (svg.path(f"M{n(x - 260)} {BH * 0.9} L{n(x - 70)} 210 H{n(x + 70)} L{n(x + 260)} {BH * 0.9} Z", fill=P.CREAM,
                     opacity=glow_opacity) +
            svg.rect(x - 8, 0, 16, 150, fill=STONE_DARK, stroke=O, stroke_width=6) +
            svg.path(f"M{n(x - 110)} 230 Q{n(x)} 100 {n(x + 110)} 230 Z", fill=P.STEEL_DARK, stroke=O, stroke_width=10) +
            svg.ellipse(x, 232, 70, 16, fill=P.CREAM, stroke=O, stroke_width=6))


def _platform(x):
    top = BH * 0.8
    return (svg.ellipse(x, top + 30, 300, 70, fill=P.STEEL_DARK, stroke=O, stroke_width=12) +
            svg.ellipse(x, top, 300, 70, fill=P.STEEL, stroke=O, stroke_width=12) +
            svg.ellipse(x, top, 200, 40, fill="none", stroke=GLOW, stroke_width=10, opacity=0.8))


def _hero(defs, x, feet_y, armed, facing=90, scale=7.0):
    body = H.Body(H.Pose(bob=False, armed=armed))
    parts = [H.ground_shadow()] + H.pig_parts(body) + (H.blaster_parts(body) if armed else H.bare_legs(body))
    text, _ = fg.render(H.figure_of(parts), facing, {"body"}, (), scale=scale, origin=(x, feet_y), defs=defs)
    return text


def _vaze(defs, x, feet_y, facing, scale=6.5):
    return C.render(D.vaze_parts(), facing, (x, feet_y), defs, scale=scale)


def _blaster(cx, cy, size, angle=0):
    """The bacon blaster arm: a steel barrel on a red cuff with a gold muzzle and a bacon badge."""
    s = size
    return svg.g(
        svg.rect(-s * 0.55, -s * 0.16, s * 0.3, s * 0.32, rx=s * 0.06, fill=P.BERRY, stroke=O, stroke_width=s * 0.03) +
        svg.rect(-s * 0.28, -s * 0.12, s * 0.7, s * 0.24, rx=s * 0.08, fill=P.STEEL, stroke=O, stroke_width=s * 0.03) +
        svg.rect(-s * 0.2, -s * 0.12, s * 0.5, s * 0.06, rx=s * 0.03, fill="#e9eef3", opacity=0.8) +
        svg.rect(s * 0.4, -s * 0.15, s * 0.12, s * 0.3, rx=s * 0.04, fill=P.GOLD, stroke=O, stroke_width=s * 0.03) +
        _bacon(0, s * 0.02, s * 0.3, 0),
        transform=f"translate({n(cx)} {n(cy)}) rotate({n(angle)})")


def _bacon(cx, cy, length, angle):
    """A wavy strip of bacon: red meat with a stripe of fat."""
    half = length / 2
    w = length * 0.22
    wave = " ".join(f"Q{n(-half + length * (k + 0.5) / 4)} {n((-1) ** k * w * 0.45)} {n(-half + length * (k + 1) / 4)} 0"
                    for k in range(4))
    return svg.g(svg.path(f"M{n(-half)} 0 {wave}", fill="none", stroke=O, stroke_width=w + length * 0.06, stroke_linecap="round") +
                 svg.path(f"M{n(-half)} 0 {wave}", fill="none", stroke=P.BACON, stroke_width=w, stroke_linecap="round") +
                 svg.path(f"M{n(-half)} 0 {wave}", fill="none", stroke=P.BACON_FAT, stroke_width=w * 0.3, stroke_linecap="round"),
                 transform=f"translate({n(cx)} {n(cy)}) rotate({n(angle)})")


def _sparks(cx, cy, reach, count, seed):
    out = []
    for k in range(count):
        a = math.radians(360 * k / count + seed * 17)
        r0 = reach * (0.35 + 0.15 * ((k * 7 + seed) % 3))
        r1 = reach * (0.75 + 0.25 * ((k * 5 + seed) % 2))
        out.append(svg.path(f"M{n(cx + r0 * math.cos(a))} {n(cy + r0 * math.sin(a))} L{n(cx + r1 * math.cos(a))} {n(cy + r1 * math.sin(a))}",
                            stroke=(P.GOLD, "#ffffff", GLOW)[k % 3], stroke_width=18 - (k % 3) * 4, stroke_linecap="round"))
    return "".join(out)


def _plan(x, y):
    """The arm's plan pinned to the wall: a blue sheet with the pig and the blaster in white."""
    line = dict(fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round", stroke_linejoin="round")
    return (svg.rect(x, y, 420, 300, rx=10, fill="#2f6fb8", stroke=O, stroke_width=10) +
            svg.circle(x + 20, y + 20, 12, fill=P.BERRY, stroke=O, stroke_width=5) +
            svg.circle(x + 400, y + 20, 12, fill=P.BERRY, stroke=O, stroke_width=5) +
            svg.circle(x + 140, y + 150, 80, **line) + svg.ellipse(x + 140, y + 170, 32, 22, **line) +
            svg.path(f"M{x + 80} {y + 90} l-20 -40 l50 20 M{x + 200} {y + 90} l20 -40 l-50 20", **line) +
            svg.rect(x + 230, y + 170, 150, 44, rx=12, **line) +
            svg.path(f"M{x + 210} {y + 192} h20 M{x + 380} {y + 180} l20 -10 M{x + 380} {y + 205} l20 10", **line))


def _panel(draw_scene):
    def draw():
        defs = svg.Defs()
        return sheet.single(BW, BH, _room(defs) + draw_scene(defs) + _frame(), defs)
    return draw


def _arrival(defs):
    return (_lamp(1500) + _platform(1500) + _hero(defs, 1500, BH * 0.8, armed=False, facing=150) +
            svg.rect(620, BH * 0.56, 420, 40, rx=10, fill=P.WOOD, stroke=O, stroke_width=10) +
            svg.rect(650, BH * 0.56 + 40, 30, 200, fill=P.WOOD_DARK, stroke=O, stroke_width=8) +
            svg.rect(980, BH * 0.56 + 40, 30, 200, fill=P.WOOD_DARK, stroke=O, stroke_width=8) +
            _flask(defs, 760, BH * 0.56, GLOW) + _flask(defs, 900, BH * 0.56, P.BERRY) +
            _vaze(defs, 560, BH * 0.9, 30))


def _the_arm(defs):
    return (_plan(1050, 160) + _lamp(1750, 0.2) + _platform(1750) + _hero(defs, 1750, BH * 0.8, armed=False, facing=160) +
            _vaze(defs, 760, BH * 0.92, 45) + _sparks(1110, 640, 260, 10, 2) + _blaster(1110, 640, 420, -20))


def _fitting(defs):
    cx, cy = BW / 2, BH * 0.55
    burst = defs.radial([(0, "#ffffff"), (0.35, (P.CREAM, 0.95)), (1, (GLOW, 0))])
    arms = "".join(svg.path(f"M{n(cx + side * 900)} -20 L{n(cx + side * 520)} {n(cy - 260)} L{n(cx + side * 230)} {n(cy - 60)}",
                            fill="none", stroke=O, stroke_width=70, stroke_linejoin="round") +
                   svg.path(f"M{n(cx + side * 900)} -20 L{n(cx + side * 520)} {n(cy - 260)} L{n(cx + side * 230)} {n(cy - 60)}",
                            fill="none", stroke=P.STEEL_DARK, stroke_width=50, stroke_linejoin="round") +
                   svg.circle(cx + side * 520, cy - 260, 50, fill=P.STEEL, stroke=O, stroke_width=10) +
                   svg.circle(cx + side * 230, cy - 60, 40, fill=P.GOLD, stroke=O, stroke_width=10)
                   for side in (-1, 1))
    return (_platform(cx) + _hero(defs, cx, BH * 0.8, armed=True, facing=90) + arms +
            svg.circle(cx + 120, cy - 20, 520, fill=burst) + _sparks(cx + 120, cy - 20, 560, 18, 5))


def _target(x, y, r):
    """A straw target on a stand, the first thing the armed hero ever hits."""
    rings = "".join(svg.circle(x, y, r * k / 4, fill=(P.BERRY, P.CREAM)[k % 2], stroke=O, stroke_width=8) for k in range(4, 0, -1))
    return svg.rect(x - 14, y, 28, BH * 0.86 - y, fill=P.WOOD_DARK, stroke=O, stroke_width=8) + rings


def _armed(defs):
    shots = [(1000 + k * 170, 950 - k * 65) for k in range(3)]
    trails = "".join(svg.path(f"M{x - 90} {y + 8} h-130", stroke="#ffffff", stroke_width=12, stroke_linecap="round", opacity=0.7)
                     for x, y in shots)
    volley = "".join(_bacon(x, y, 150, -20 + (k % 2) * 12) for k, (x, y) in enumerate(shots))
    stuck = _bacon(1560, 700, 130, 30)
    cheers = "".join(svg.path(f"M{2010 + side * 150} 560 l{side * 50} -60", stroke=P.GOLD, stroke_width=16, stroke_linecap="round")
                     for side in (-1, 1))
    return (_target(1600, 720, 170) + stuck + _hero(defs, 640, BH * 0.86, armed=True, facing=10, scale=8.0) + trails + volley +
            _vaze(defs, 2010, BH * 0.9, 150, scale=5.5) + cheers)


def pictures():
    return [Picture(FOLDER + f"{k + 1}.png", _panel(scene)) for k, scene in enumerate((_arrival, _the_arm, _fitting, _armed))]
