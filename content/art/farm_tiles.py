"""The farm's tiles: fences, the barn's wall and roof, its trapdoor, corn and the trough.

Fence rails, wall and roof run to the tile's edges so that a line or block of them joins into
one piece; the rest stay inside their tile like every other thing on the ground.
"""
import math

from hogs_art import svg
import palette as P
import scenery as S
import tile_ground as G
from tile_ground import OW, SIZE

O = P.OUTLINE
C = SIZE / 2
n = svg.num

BARN_RED = "#b8362e"
SHAFT = "#1e1214"
SHAFT_WALL = "#4a2e1c"
MUD_WET = "#6b4226"
CORN_LEAF = "#6fbf3f"
CORN_DARK = "#3f8a2e"
CORN_SHADE = "#2f6e2a"


def puddles(defs):
    """Wet puddles with a sky glint, set clear of the edges so that muddy tiles join plain dirt."""
    out = []
    for x, y, rx, ry, phase in ((118, 112, 88, 60, 0.4), (200, 204, 30, 20, 2.1)):
        out.append(svg.path(S.blob_path(x, y, rx + 10, ry + 9, 0.1, 5, phase), fill=svg.darker(S.MUD, 0.05), opacity=0.6) +
                   svg.path(S.blob_path(x, y, rx, ry, 0.1, 5, phase), fill=MUD_WET, stroke=svg.darker(MUD_WET, 0.35), stroke_width=5) +
                   svg.path(S.blob_path(x + rx * 0.12, y + ry * 0.18, rx * 0.6, ry * 0.45, 0.08, 4, phase),
                            fill=svg.mix(MUD_WET, S.WATER_DEEP, 0.35), opacity=0.8) +
                   svg.path(f"M{n(x - rx * 0.55)} {n(y - ry * 0.15)} Q{n(x - rx * 0.3)} {n(y - ry * 0.6)} {n(x + rx * 0.15)} {n(y - ry * 0.6)}",
                            fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round", opacity=0.85))
    return "".join(out)


def fence_across(defs):
    """Two rails running east-west edge to edge, their shadow too, with a post in the middle."""
    out = [S.shadow(svg.rect(-SIZE, C - 40, 3 * SIZE, 80, fill="#000"), OW * 2, 0.18)]
    for y in (C - 34, C + 18):
        out.append(svg.rect(-OW, y, SIZE + 2 * OW, 18, fill=P.WOOD_LIGHT, stroke=O, stroke_width=OW))
        out.append(svg.path(f"M0 {n(y + 6)} H{SIZE}", stroke="#ffffff", stroke_width=3, opacity=0.35))
    out.append(_post(C, C, 26))
    return "".join(out)


def fence_down(defs):
    return svg.g(fence_across(defs), transform=f"rotate(90 {C} {C})")


def _post(x, y, r):
    return (svg.rect(x - r, y - r, 2 * r, 2 * r, rx=OW, fill=P.WOOD, stroke=O, stroke_width=OW) +
            svg.rect(x - r * 0.55, y - r * 0.55, r * 1.1, r * 1.1, rx=OW * 0.5, fill=P.WOOD_LIGHT, opacity=0.8))


def fence_post(defs):
    r = 46
    return S.shadow(svg.rect(C - r, C - r, 2 * r, 2 * r, fill="#000"), OW * 2, 0.3) + _post(C, C, r)


def barn_wall(defs):
    """The wall's top edge from above: red boards edge to edge, a batten between each pair, and
    half an outline on every side so that neighbouring walls share one."""
    seams = " ".join(f"M{x} 0 V{SIZE}" for x in range(32, SIZE, 64))
    battens = "".join(svg.rect(x - 7, 0, 14, SIZE, fill=svg.darker(BARN_RED, 0.18)) for x in range(64, SIZE, 64))
    return (svg.rect(0, 0, SIZE, SIZE, fill=BARN_RED) + battens +
            svg.path(seams, stroke=svg.darker(BARN_RED, 0.4), stroke_width=4, fill="none") +
            svg.rect(0, 0, SIZE, 34, fill=svg.lighter(BARN_RED, 0.3)) +
            svg.path(f"M0 34 H{SIZE}", stroke=svg.darker(BARN_RED, 0.35), stroke_width=4) +
            svg.rect(0, 0, SIZE, SIZE, fill="none", stroke=O, stroke_width=OW * 2))


def barn_roof(defs):
    """Rows of rounded shingles, their period dividing the tile so blocks of roof join."""
    out = [svg.rect(0, 0, SIZE, SIZE, fill=svg.darker(S.ROOF, 0.15))]
    dark, light = svg.darker(S.ROOF, 0.35), svg.lighter(S.ROOF, 0.15)
    w = h = SIZE / 6
    for row in range(6):
        y = row * h
        shift = w / 2 * (row % 2)
        for col in range(-1, 7):
            cx = col * w + shift
            d = (f"M{n(cx - w / 2)} {n(y)} V{n(y + h * 0.5)} Q{n(cx - w / 2)} {n(y + h)} {n(cx)} {n(y + h)} "
                 f"Q{n(cx + w / 2)} {n(y + h)} {n(cx + w / 2)} {n(y + h * 0.5)} V{n(y)}")
            out.append(svg.path(d, fill=light if (row * 5 + col * 3) % 7 == 0 else S.ROOF, stroke=dark, stroke_width=4))
    return svg.g("".join(out), clip_path=G.clip(defs, f"M0 0 H{SIZE} V{SIZE} H0 Z"))


def _door_frame(x, y, s):
    return svg.rect(x - 10, y - 10, s + 20, s + 20, rx=OW, fill=P.WOOD_DARK, stroke=O, stroke_width=OW)


def trapdoor_closed(defs):
    s = 168
    x, y = C - s / 2, C - s / 2
    boards = " ".join(f"M{n(x + s * k / 4)} {y} V{y + s}" for k in (1, 2, 3))
    bands = "".join(svg.rect(x - 4, by, s + 8, 16, fill=P.STEEL_DARK, stroke=O, stroke_width=OW * 0.6) for by in (y + 26, y + s - 42))
    ring = svg.circle(C, C, 18, fill="none", stroke=O, stroke_width=OW * 2) + svg.circle(C, C, 18, fill="none", stroke=P.STEEL, stroke_width=OW * 0.8)
    return (_door_frame(x, y, s) +
            svg.rect(x, y, s, s, fill=defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD)]), stroke=O, stroke_width=OW * 0.8) +
            svg.path(boards, stroke=P.WOOD_DARK, stroke_width=5) + bands + ring)


def trapdoor_open(defs):
    """The lid swung up against the floor's north, the shaft below it with a ladder going down."""
    s = 168
    x, y = C - s / 2, C - s / 2 + 20
    shaft = svg.rect(x, y, s, s - 30, fill=SHAFT)
    wall = svg.rect(x, y, s, 30, fill=SHAFT_WALL)
    rails = f"M{x + 50} {y + 10} V{y + s - 30} M{x + s - 50} {y + 10} V{y + s - 30}"
    rungs = " ".join(f"M{x + 50} {ry} H{x + s - 50}" for ry in range(int(y) + 30, int(y + s - 30), 26))
    ladder = (svg.path(rails + " " + rungs, stroke=O, stroke_width=14, stroke_linecap="round") +
              svg.path(rails + " " + rungs, stroke=P.WOOD_LIGHT, stroke_width=6, stroke_linecap="round"))
    lid = svg.rect(x, 4, s, y - 18, rx=OW, fill=P.WOOD, stroke=O, stroke_width=OW * 0.8)
    lid_boards = " ".join(f"M{n(x + s * k / 4)} 6 V{n(y - 16)}" for k in (1, 2, 3))
    return (_door_frame(x, y, s - 30) + shaft + wall + ladder +
            svg.rect(x, y, s, s - 30, fill="none", stroke=O, stroke_width=OW) +
            lid + svg.path(lid_boards, stroke=P.WOOD_DARK, stroke_width=4))


def corn(defs):
    """Stalks from above: broad leaves arching out of each stalk over the shade they cast, a
    tassel on top and a cob."""
    plants = ((C - 52, C - 50, 62, 10), (C + 50, C - 50, 60, 55), (C - 50, C + 50, 60, 80), (C + 50, C + 48, 62, 30), (C, C, 60, 45))
    shade = "".join(svg.circle(x + 4, y + 6, r * 0.62, fill=CORN_SHADE) for x, y, r, _ in plants)
    bodies = []
    for x, y, r, a in plants:
        leaves = [_leaf(x, y, r, a + k * 72) for k in range(5)]
        body = "".join(svg.path(d, fill=CORN_LEAF, stroke=O, stroke_width=OW * 0.8, stroke_linejoin="round") +
                       svg.path(rib, fill="none", stroke=CORN_DARK, stroke_width=4, stroke_linecap="round") for d, rib in leaves)
        cob = svg.ellipse(x + 14, y + 16, 11, 19, fill=P.GOLD, stroke=O, stroke_width=OW * 0.7, transform=f"rotate({a - 30} {x + 14} {y + 16})")
        tassel = svg.poly(svg.star_points(x, y, 16, 6, 6, a), fill="#e9c66a", stroke=O, stroke_width=OW * 0.5, stroke_linejoin="round")
        bodies.append(body + cob + tassel)
    return svg.g(shade, opacity=0.85) + "".join(bodies)


def _leaf(x, y, r, angle):
    """A leaf arching out from (x, y) to length r in direction angle: (outline path, midrib path)."""
    t = math.radians(angle)
    ux, uy = math.cos(t), math.sin(t)
    px, py = -uy, ux
    tip = (x + ux * r + px * r * 0.2, y + uy * r + py * r * 0.2)
    mid = (x + ux * r * 0.5, y + uy * r * 0.5)
    w = r * 0.28
    d = (f"M{n(x)} {n(y)} Q{n(mid[0] + px * w * 1.6)} {n(mid[1] + py * w * 1.6)} {n(tip[0])} {n(tip[1])} "
         f"Q{n(mid[0] - px * w * 0.6)} {n(mid[1] - py * w * 0.6)} {n(x)} {n(y)} Z")
    rib = f"M{n(x)} {n(y)} Q{n(mid[0] + px * w * 0.5)} {n(mid[1] + py * w * 0.5)} {n(tip[0])} {n(tip[1])}"
    return d, rib


def trough(defs):
    x, y, w, h = C - 110, C - 62, 220, 124
    water = svg.rect(x + 18, y + 18, w - 36, h - 36, rx=OW, fill=S.WATER, stroke=O, stroke_width=OW * 0.7)
    glint = svg.path(f"M{x + 38} {y + 40} Q{x + 64} {y + 30} {x + 92} {y + 40}", stroke="#ffffff", stroke_width=6, fill="none",
                     stroke_linecap="round", opacity=0.85)
    return (S.shadow(svg.rect(x, y, w, h, fill="#000"), OW * 2, 0.3) +
            svg.rect(x, y, w, h, rx=OW * 1.5, fill=P.WOOD, stroke=O, stroke_width=OW) +
            svg.rect(x + 8, y + 8, w - 16, h - 16, rx=OW, fill="none", stroke=P.WOOD_LIGHT, stroke_width=4) + water + glint)
