"""Things standing on the ground, one tile each on a clear background: trees, rocks, crates,
street furniture, and the markers of the invisible collision tiles.

Each drawing stays well inside its tile, shadow included (it falls down-right), so no tile edge
ever cuts a piece.
"""
import math

from hogs_art import svg
import palette as P
import scenery as S
from tile_ground import OW, SIZE

O = P.OUTLINE
C = SIZE / 2


def tree(defs):
    return S.tree(defs, C - 6, C - 8, 86, OW)


def fruit_tree(defs):
    return S.tree(defs, C - 6, C - 8, 86, OW, fruit=P.BERRY)


def pine(defs):
    return S.pine(defs, C - 4, C - 6, 96, OW)


def bush(defs):
    return S.bush(defs, C - 10, C - 4, 44, OW) + S.bush(defs, C + 30, C + 18, 34, OW) + S.bush(defs, C + 22, C - 34, 28, OW)


def boulder(defs, colour=S.ROCK):
    return S.rock(defs, C - 6, C - 6, 84, OW, colour)


def stones(defs, colour=S.ROCK):
    return S.rock(defs, C - 40, C - 30, 46, OW, colour) + S.rock(defs, C + 40, C + 10, 52, OW, colour) + S.rock(defs, C - 20, C + 56, 34, OW, colour)


def hay_bale(defs):
    return S.hay_bale(defs, C - 6, C - 6, 84, OW)


def crate(defs):
    return S.crate(defs, C - 90, C - 94, 176, OW)


def barrel(defs, colour="#4aa3ff"):
    r = 78
    x, y = C - 8, C - 8
    body = svg.circle(x, y, r, fill=defs.radial([(0, svg.lighter(colour, 0.35)), (0.7, colour), (1, svg.darker(colour, 0.25))], cx=0.35, cy=0.32, r=0.75),
                      stroke=O, stroke_width=OW)
    rings = svg.circle(x, y, r * 0.72, fill="none", stroke=svg.darker(colour, 0.3), stroke_width=OW * 1.2)
    lid = svg.circle(x, y, r * 0.3, fill=svg.darker(colour, 0.15), stroke=O, stroke_width=OW * 0.7)
    return S.shadow(svg.circle(x, y, r, fill="#000"), OW * 2.5, 0.3) + body + rings + lid


def cracked_rock(defs):
    n = svg.num
    x, y = C - 6, C - 6
    cracks = svg.path(f"M{n(x - 50)} {n(y - 30)} L{n(x - 12)} {n(y - 4)} L{n(x - 26)} {n(y + 34)} M{n(x - 12)} {n(y - 4)} "
                      f"L{n(x + 30)} {n(y - 14)} L{n(x + 52)} {n(y + 20)} M{n(x + 30)} {n(y - 14)} L{n(x + 22)} {n(y - 52)}",
                      fill="none", stroke=O, stroke_width=OW * 0.9, stroke_linecap="round", stroke_linejoin="round")
    glow = svg.path(f"M{n(x - 12)} {n(y - 4)} L{n(x + 30)} {n(y - 14)}", stroke=S.LAVA_HOT, stroke_width=OW * 0.5, stroke_linecap="round")
    return S.rock(defs, x, y, 88, OW, "#8a767a") + cracks + glow


def dead_tree(defs):
    return S.dead_tree(C - 4, C - 4, 92, OW * 2.2)


def bones(defs):
    n = svg.num

    def bone(x, y, a, l):
        dx, dy = l * math.cos(math.radians(a)), l * math.sin(math.radians(a))
        d = f"M{n(x - dx)} {n(y - dy)} L{n(x + dx)} {n(y + dy)}"
        ends = "".join(svg.circle(x + s * dx + k * dy * 0.18, y + s * dy - k * dx * 0.18, 9, fill=P.CREAM, stroke=O, stroke_width=OW * 0.7)
                       for s in (-1, 1) for k in (-1, 1))
        return (svg.path(d, stroke=O, stroke_width=OW * 3.4, stroke_linecap="round") + ends +
                svg.path(d, stroke=P.CREAM, stroke_width=OW * 2.2, stroke_linecap="round"))
    return bone(C - 20, C - 10, 25, 50) + bone(C + 20, C + 30, -40, 38)


def crystal(defs, colour="#b06cff"):
    out = []
    for x, y, s, a in ((C - 30, C + 10, 70, -15), (C + 24, C - 4, 90, 10), (C + 2, C + 40, 50, 30)):
        pts = [(0, -s), (s * 0.3, -s * 0.6), (s * 0.22, s * 0.3), (-s * 0.22, s * 0.3), (-s * 0.3, -s * 0.6)]
        shape = svg.poly(pts, fill=defs.linear([(0, svg.lighter(colour, 0.5)), (1, svg.darker(colour, 0.2))]), stroke=O, stroke_width=OW,
                         stroke_linejoin="round")
        facet = svg.poly([(0, -s), (s * 0.3, -s * 0.6), (0, s * 0.3)], fill="#ffffff", opacity=0.3)
        out.append(svg.g(S.shadow(svg.poly(pts, fill="#000"), OW) + shape + facet, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({a})"))
    return "".join(out)


def planter(defs):
    box = svg.rect(C - 80, C - 80, 160, 160, rx=OW * 2, fill=S.STONE, stroke=O, stroke_width=OW)
    soil = svg.rect(C - 62, C - 62, 124, 124, rx=OW, fill=S.DIRT_DARK, stroke=O, stroke_width=OW * 0.7)
    return S.shadow(svg.rect(C - 80, C - 80, 160, 160, fill="#000"), OW * 2, 0.3) + box + soil + S.tree(defs, C - 4, C - 6, 62, OW)


def bench(defs):
    x, y, w, h = C - 100, C - 44, 200, 80
    slats = "".join(svg.rect(x + 8, y + 8 + i * 22, w - 16, 16, rx=4, fill=P.WOOD_LIGHT, stroke=O, stroke_width=OW * 0.6) for i in range(3))
    return (S.shadow(svg.rect(x, y, w, h, fill="#000"), OW * 2, 0.3) +
            svg.rect(x, y, w, h, rx=OW * 1.5, fill=P.STEEL_DARK, stroke=O, stroke_width=OW) + slats)


def hydrant(defs):
    x, y = C - 6, C - 6
    return (S.shadow(svg.circle(x, y, 56, fill="#000"), OW * 1.5, 0.3) +
            svg.rect(x - 76, y - 20, 152, 40, rx=18, fill="#c8302a", stroke=O, stroke_width=OW) +
            S.ball(defs, x, y, 56, P.BERRY, OW) + svg.circle(x, y, 20, fill=svg.lighter(P.BERRY, 0.3), stroke=O, stroke_width=OW * 0.7))


def lamp_post(defs):
    x, y = C - 6, C - 6
    glow = svg.circle(x, y, 80, fill=defs.radial([(0, ("#fff3a0", 0.6)), (1, ("#fff3a0", 0))]))
    return (glow + S.shadow(svg.circle(x, y, 50, fill="#000"), OW * 1.5, 0.3) + S.ball(defs, x, y, 50, P.STEEL_DARK, OW) +
            svg.circle(x, y, 28, fill="#fff6b0", stroke=O, stroke_width=OW * 0.7))


def manhole(defs):
    x, y = C, C
    grid = "".join(svg.path(f"M{x - 40} {y + k} H{x + 40}", stroke="#3a3d43", stroke_width=5) for k in (-24, -8, 8, 24))
    return svg.circle(x, y, 56, fill="#6e737c", stroke=O, stroke_width=OW) + svg.g(grid, clip_path=_clip(defs, svg.circle(x, y, 48))) + \
        svg.circle(x, y, 48, fill="none", stroke="#4a4e56", stroke_width=3)


def lily_pads(defs):
    n = svg.num
    out = []
    for x, y, r, a in ((C - 40, C - 30, 38, 20), (C + 44, C + 30, 30, 140), (C - 10, C + 60, 22, 260)):
        ra = math.radians(a)
        d = (f"M{n(x)} {n(y)} L{n(x + r * math.cos(ra - 0.25))} {n(y + r * math.sin(ra - 0.25))} "
             f"A{n(r)} {n(r)} 0 1 1 {n(x + r * math.cos(ra + 0.25))} {n(y + r * math.sin(ra + 0.25))} Z")
        out.append(svg.path(d, fill=P.LEAF, stroke=O, stroke_width=OW * 0.8, stroke_linejoin="round"))
    out.append(svg.circle(C - 30, C - 36, 12, fill="#ff8fb0", stroke=O, stroke_width=OW * 0.6) + svg.circle(C - 30, C - 36, 5, fill=P.GOLD))
    return "".join(out)


def _clip(defs, shape):
    ident = defs.add(lambda i: f'<clipPath id="{i}">{shape}</clipPath>')
    return f"url(#{ident})"


def marker(colour, label):
    """An invisible collision tile as the editor shows it: a hatched square with its name."""
    def draw(defs):
        hatch = " ".join(f"M{k} 0 L{k - SIZE} {SIZE}" for k in range(0, 2 * SIZE + 1, 32))
        return (svg.rect(8, 8, SIZE - 16, SIZE - 16, rx=12, fill=colour, opacity=0.35) +
                svg.g(svg.path(hatch, stroke=colour, stroke_width=6, opacity=0.6), clip_path=_clip(defs, svg.rect(8, 8, SIZE - 16, SIZE - 16, rx=12))) +
                svg.rect(8, 8, SIZE - 16, SIZE - 16, rx=12, fill="none", stroke=colour, stroke_width=8, stroke_dasharray="24 12") +
                svg.text(C, C, label, 40, fill="#ffffff", stroke=O, stroke_width=2))
    return draw
