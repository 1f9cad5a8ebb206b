"""Simple props of the levels: the soft shadow under a dropped gem and the burning fire pit that
hurts whoever touches it.

Full size is four times the size on screen, as for the tiles: the shadow shows 32 x 16, the fire
pit 256 x 192 (its stone ring is the 170 x 120 box that hurts, flames rising above it).
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P
import scenery as S

O = P.OUTLINE
n = svg.num
OW = 6

FLAME_RED = "#e2392b"
FLAME_ORANGE = "#f9862a"
FLAME_YELLOW = "#ffd53d"
FLAME_CORE = "#fff7c8"
EMBER = "#ff5a1f"
CHAR = "#3a2a2c"


def gem_shadow():
    """A soft dark oval, densest in its middle, so a gem seems to hover over the ground."""
    defs = svg.Defs()
    fill = defs.radial([(0, "#000000"), (0.6, "#000000"), (1, "#000000")], cx=0.5, cy=0.5, r=0.5)
    body = svg.ellipse(64, 32, 60, 28, fill=fill, opacity=0.35) + svg.ellipse(64, 32, 40, 17, fill="#000000", opacity=0.2)
    return sheet.single(128, 64, body, defs)


def _flame(cx, base, width, height, lean, colour, outline=True):
    """One tongue of fire: a rounded base narrowing to a leaning tip."""
    w = width / 2
    tip_x, tip_y = cx + lean, base - height
    d = (f"M{n(cx - w)} {n(base)} C{n(cx - w * 1.2)} {n(base - height * 0.45)} {n(tip_x - w * 0.5)} {n(base - height * 0.7)} {n(tip_x)} {n(tip_y)} "
         f"C{n(tip_x + w * 0.5)} {n(base - height * 0.7)} {n(cx + w * 1.2)} {n(base - height * 0.45)} {n(cx + w)} {n(base)} "
         f"Q{n(cx)} {n(base + w * 0.5)} {n(cx - w)} {n(base)} Z")
    if outline:
        return svg.path(d, fill=colour, stroke=O, stroke_width=OW, stroke_linejoin="round")
    return svg.path(d, fill=colour)


def _stone_ring(defs, cx, cy, rx, ry):
    """Rough stones laid round an oval of glowing embers."""
    pit = svg.ellipse(cx, cy, rx * 0.8, ry * 0.72, fill=defs.radial([(0, FLAME_YELLOW), (0.45, EMBER), (1, CHAR)]),
                      stroke=O, stroke_width=OW)
    stones = []
    count = 14
    for k in range(count):
        a = 2 * math.pi * k / count
        r = 30 + 8 * math.sin(k * 2.3)
        x, y = cx + math.cos(a) * rx * 0.86, cy + math.sin(a) * ry * 0.86
        colour = svg.mix(S.STONE, S.ROCK, 0.5 + 0.5 * math.sin(k * 1.7))
        stones.append(S.rock(defs, x, y, r * 2, OW, colour))
    back = [s for k, s in enumerate(stones) if math.sin(2 * math.pi * k / count) < 0]
    front = [s for k, s in enumerate(stones) if math.sin(2 * math.pi * k / count) >= 0]
    return "".join(back), pit, "".join(front)


def fire_pit():
    defs = svg.Defs()
    cx, cy = 512, 500  # the ring's centre; the picture is 1024 x 768, the hurting box 680 x 480
    back, pit, front = _stone_ring(defs, cx, cy, 340, 240)
    shadow = S.shadow(svg.ellipse(cx, cy, 340, 240, fill="#000"), OW * 4, 0.25)
    flames = []
    tongues = [(-150, 150, 300, -30, FLAME_RED), (150, 150, 320, 40, FLAME_RED), (0, 220, 470, 10, FLAME_RED),
               (-80, 160, 360, -20, FLAME_ORANGE), (90, 160, 380, 30, FLAME_ORANGE),
               (0, 150, 300, 0, FLAME_YELLOW)]
    for dx, width, height, lean, colour in tongues:
        flames.append(_flame(cx + dx, cy + 60, width, height, lean, colour))
    flames.append(_flame(cx, cy + 50, 80, 160, 0, FLAME_CORE, outline=False))
    sparks = "".join(svg.circle(cx + x, y, r, fill=FLAME_YELLOW, stroke=O, stroke_width=OW * 0.6)
                     for x, y, r in [(-220, 170, 14), (200, 120, 11), (-60, 60, 9), (120, 40, 12), (260, 260, 9)])
    body = shadow + back + pit + "".join(flames) + front + sparks
    return sheet.single(1024, 768, body, defs)


def pictures():
    return [Picture("images/sprites/objects/gem/shadow.png", gem_shadow),
            Picture("images/sprites/objects/hurtful_object_01/hurtful_object_01.png", fire_pit)]
