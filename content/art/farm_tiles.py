"""The farm's tiles: fences, the barn's wall and roof, its trapdoor, corn and the trough.

Fence rails, wall and roof run to the tile's edges so that a line or block of them joins into
one piece; the rest stay inside their tile like every other thing on the ground.
"""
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
CORN_LEAF = "#6fbf3f"
CORN_DARK = "#3f8a2e"


def _rails(defs):
    """Two rails running east-west edge to edge with a post in the middle."""
    out = [S.shadow(svg.rect(0, C - 40, SIZE, 80, fill="#000"), OW * 2, 0.18)]
    for y in (C - 34, C + 18):
        out.append(svg.rect(-OW, y, SIZE + 2 * OW, 18, fill=P.WOOD_LIGHT, stroke=O, stroke_width=OW))
        out.append(svg.path(f"M0 {n(y + 6)} H{SIZE}", stroke="#ffffff", stroke_width=3, opacity=0.35))
    out.append(_post(C, C, 26))
    return "".join(out)


def _post(x, y, r):
    return (svg.rect(x - r, y - r, 2 * r, 2 * r, rx=OW, fill=P.WOOD, stroke=O, stroke_width=OW) +
            svg.rect(x - r * 0.55, y - r * 0.55, r * 1.1, r * 1.1, rx=OW * 0.5, fill=P.WOOD_LIGHT, opacity=0.8))


def fence_across(defs):
    return _rails(defs)


def fence_down(defs):
    return svg.g(_rails(defs), transform=f"rotate(90 {C} {C})")


def fence_post(defs):
    r = 40
    return S.shadow(svg.rect(C - r, C - r, 2 * r, 2 * r, fill="#000"), OW * 2, 0.3) + _post(C, C, r)


def barn_wall(defs):
    """The wall's top edge from above: red boards edge to edge, half an outline on every side so
    that neighbouring walls share one."""
    boards = " ".join(f"M0 {y} H{SIZE}" for y in range(32, SIZE, 48))
    joints = " ".join(f"M{x} {y} v48" for x, y in ((70, 32), (180, 80), (40, 128), (150, 176)))
    return (svg.rect(0, 0, SIZE, SIZE, fill=BARN_RED) +
            svg.rect(0, 0, SIZE, 22, fill=svg.lighter(BARN_RED, 0.25)) +
            svg.path(boards + " " + joints, stroke=svg.darker(BARN_RED, 0.35), stroke_width=5, fill="none") +
            svg.rect(0, 0, SIZE, SIZE, fill="none", stroke=O, stroke_width=OW * 2))


def barn_roof(defs):
    """Rows of rounded shingles, their period dividing the tile so blocks of roof join."""
    out = [svg.rect(0, 0, SIZE, SIZE, fill=S.ROOF)]
    dark, light = svg.darker(S.ROOF, 0.3), svg.lighter(S.ROOF, 0.18)
    w, h = 32, 32
    for row, y in enumerate(range(0, SIZE, h)):
        shift = (w // 2) * (row % 2)
        for x in range(-w, SIZE + w, w):
            cx = x + shift
            d = f"M{cx - w / 2} {y} V{y + h * 0.55} Q{cx - w / 2} {y + h} {cx} {y + h} Q{cx + w / 2} {y + h} {cx + w / 2} {y + h * 0.55} V{y}"
            out.append(svg.path(d, fill=light if (row + x // w) % 3 == 0 else S.ROOF, stroke=dark, stroke_width=3.5))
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
    wall = svg.rect(x, y, s, 30, fill="#4a2e1c")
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
    """Stalks from above: stars of long leaves, each with its tassel and a cob or two."""
    out = []
    plants = ((C - 58, C - 56, 70, 0), (C + 56, C - 44, 64, 20), (C - 44, C + 58, 62, 40), (C + 50, C + 60, 70, 10), (C + 2, C + 4, 60, 30))
    for x, y, r, a in plants:
        pts = svg.star_points(x, y, r, r * 0.22, 6, -90 + a)
        out.append(S.shadow(svg.poly(pts, fill="#000"), OW * 2, 0.25))
    for x, y, r, a in plants:
        pts = svg.star_points(x, y, r, r * 0.22, 6, -90 + a)
        inner = svg.star_points(x, y, r * 0.6, r * 0.14, 6, -60 + a)
        out.append(svg.poly(pts, fill=CORN_LEAF, stroke=O, stroke_width=OW * 0.8, stroke_linejoin="round"))
        out.append(svg.poly(inner, fill=CORN_DARK))
        out.append(svg.ellipse(x + r * 0.3, y + r * 0.1, 10, 16, fill=P.GOLD, stroke=O, stroke_width=OW * 0.6,
                               transform=f"rotate({a + 30} {n(x + r * 0.3)} {n(y + r * 0.1)})"))
        out.append(svg.circle(x, y, 9, fill="#e9d27a", stroke=O, stroke_width=OW * 0.5))
    return "".join(out)


def trough(defs):
    x, y, w, h = C - 104, C - 52, 208, 104
    water = svg.rect(x + 16, y + 16, w - 32, h - 32, rx=OW, fill=S.WATER, stroke=O, stroke_width=OW * 0.6)
    glint = svg.path(f"M{x + 36} {y + 36} Q{x + 60} {y + 28} {x + 84} {y + 36}", stroke="#ffffff", stroke_width=5, fill="none",
                     stroke_linecap="round", opacity=0.8)
    legs = "".join(svg.rect(lx, y + h - 8, 18, 14, fill=P.WOOD_DARK, stroke=O, stroke_width=OW * 0.6) for lx in (x + 14, x + w - 32))
    return (S.shadow(svg.rect(x, y, w, h, fill="#000"), OW * 2, 0.3) + legs +
            svg.rect(x, y, w, h, rx=OW * 1.5, fill=P.WOOD, stroke=O, stroke_width=OW) + water + glint)

