"""Icons of the ammunition, the consumable items and the charge, their locked looks, the lock,
and the gem bits (a tintable body and the untinted facets drawn over it)."""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import hero_pictures
import palette as P

O = P.OUTLINE
S = 160


def _icon(name, fn):
    def draw(locked):
        def make():
            defs = svg.Defs()
            body = fn(defs)
            return sheet.single(S, S, hero_pictures.locked_look(body) if locked else body, defs)
        return make
    return [Picture(f"images/equipment/{name}.png", draw(False)), Picture(f"images/equipment/{name}_preview.png", draw(True))]


def snout(defs, cx, cy, k=1.0):
    return (svg.ellipse(cx, cy, 42 * k, 32 * k, fill=defs.radial([(0, "#ffc6d2"), (0.7, P.PIG_DEEP), (1, "#d86c85")], cx=0.4, cy=0.35, r=0.7),
                        stroke=O, stroke_width=6) +
            svg.ellipse(cx - 15 * k, cy, 8 * k, 13 * k, fill=O) + svg.ellipse(cx + 15 * k, cy, 8 * k, 13 * k, fill=O))


def bacon_strip(defs, x, y, length=120, angle=0):
    d = f"M0 0 q{length/6} -16 {length/3} 0 t{length/3} 0 t{length/3} 0 v30 q{-length/6} 16 {-length/3} 0 t{-length/3} 0 t{-length/3} 0 Z"
    stripe = f"M0 12 q{length/6} -16 {length/3} 0 t{length/3} 0 t{length/3} 0"
    return svg.g(svg.path(d, fill=P.BACON, stroke=O, stroke_width=6, stroke_linejoin="round") +
                 svg.path(stripe, fill="none", stroke=P.BACON_FAT, stroke_width=7) +
                 svg.path(stripe.replace("M0 12", "M0 22"), fill="none", stroke="#b8402f", stroke_width=4),
                 transform=f"translate({x} {y}) rotate({angle})")


def carrot(defs, x, y, angle=0, k=1.0):
    body = svg.path("M0 -60 Q22 -56 18 -20 L2 60 Q0 66 -2 60 L-18 -20 Q-22 -56 0 -60 Z",
                    fill=defs.linear([(0, "#ffb060"), (1, P.CARROT)], x1=0, y1=0, x2=1, y2=0), stroke=O, stroke_width=6, stroke_linejoin="round")
    lines = "".join(svg.path(f"M{-14 + i * 3} {-30 + i * 22} l{10 - i * 2} 2", stroke="#c0601a", stroke_width=3, fill="none") for i in range(3))
    leaves = "".join(svg.path(f"M0 -58 q{dx} -30 {dx * 1.6} -46", fill="none", stroke=P.LEAF, stroke_width=9, stroke_linecap="round") for dx in (-10, 0, 10))
    return svg.g(leaves + body + lines, transform=f"translate({x} {y}) rotate({angle}) scale({k})")


def ice_block(defs, x, y, k=1.0, angle=0):
    return svg.g(svg.poly([(0, -44), (40, -22), (40, 24), (0, 46), (-40, 24), (-40, -22)], fill=P.ICE, stroke="#2d6f92", stroke_width=6, stroke_linejoin="round") +
                 svg.poly([(0, -44), (40, -22), (0, 0), (-40, -22)], fill="#e6f8ff") +
                 svg.poly([(0, 0), (40, -22), (40, 24), (0, 46)], fill="#7fcdf0") +
                 svg.path("M-24 -8 l12 -6", stroke="#ffffff", stroke_width=5, stroke_linecap="round"),
                 transform=f"translate({x} {y}) rotate({angle}) scale({k})")


def sausage(defs, x, y, angle=0, k=1.0):
    return svg.g(svg.rect(-34, -16, 68, 32, rx=16, fill=defs.linear([(0, "#e07a5a"), (1, "#a8452f")]), stroke=O, stroke_width=6) +
                 svg.path("M-20 -6 q16 -6 34 0", stroke="#f4b89c", stroke_width=5, fill="none", stroke_linecap="round"),
                 transform=f"translate({x} {y}) rotate({angle}) scale({k})")


def apple(defs, x, y, k=1.0):
    return svg.g(svg.path("M0 -30 C30 -46 52 -16 40 14 C30 42 10 44 0 36 C-10 44 -30 42 -40 14 C-52 -16 -30 -46 0 -30 Z",
                          fill=defs.radial([(0, "#ff8a7a"), (0.6, P.BERRY), (1, "#a8261e")], cx=0.35, cy=0.3, r=0.8), stroke=O, stroke_width=6) +
                 svg.path("M0 -30 q2 -14 10 -20", stroke="#6b3b1b", stroke_width=6, fill="none", stroke_linecap="round") +
                 svg.path("M4 -40 q20 -18 30 -4 q-16 10 -30 4 Z", fill=P.LEAF, stroke=O, stroke_width=4) +
                 svg.ellipse(-18, -12, 9, 6, fill="#ffffff", opacity=0.6),
                 transform=f"translate({x} {y}) scale({k})")


def mushroom(defs):
    return (svg.path("M60 96 Q56 140 80 142 Q104 140 100 96 Z", fill=P.CREAM, stroke=O, stroke_width=6) +
            svg.path("M20 100 Q16 30 80 26 Q144 30 140 100 Z", fill=defs.radial([(0, "#ff8f7f"), (0.6, P.MUSHROOM), (1, "#a8261e")], cx=0.4, cy=0.3, r=0.8),
                     stroke=O, stroke_width=6) +
            "".join(svg.circle(cx, cy, r, fill="#ffffff", stroke=O, stroke_width=3) for cx, cy, r in ((56, 58, 11), (96, 50, 9), (118, 80, 8), (40, 86, 7), (80, 80, 8))) +
            svg.path("M30 130 Q80 150 130 130", fill="none", stroke="#5fb8ff", stroke_width=8, opacity=0.7))


def grenade_pin(x, y):
    return svg.circle(x, y, 12, fill="none", stroke=P.STEEL_DARK, stroke_width=6) + svg.rect(x - 6, y + 8, 12, 14, fill=P.STEEL, stroke=O, stroke_width=3)


def ham(defs):
    return (svg.path("M30 100 Q20 40 80 40 Q140 44 128 100 Q118 138 76 136 Q40 134 30 100 Z",
                     fill=defs.radial([(0, "#f5a08e"), (0.6, "#d9604c"), (1, "#9e3b2a")], cx=0.4, cy=0.35, r=0.8), stroke=O, stroke_width=6) +
            svg.path("M50 80 Q80 64 110 82", fill="none", stroke=P.BACON_FAT, stroke_width=8) +
            svg.rect(68, 24, 24, 22, rx=4, fill=P.STEEL, stroke=O, stroke_width=5) + grenade_pin(100, 20))


def pineapple(defs):
    body = svg.ellipse(80, 96, 40, 50, fill=defs.radial([(0, "#ffe27a"), (0.6, "#f2b430"), (1, "#b87a10")], cx=0.4, cy=0.35, r=0.8), stroke=O, stroke_width=6)
    grid = "".join(svg.path(f"M{44 + i * 18} 56 l36 80", stroke="#a56a0c", stroke_width=3, fill="none", opacity=0.7) for i in range(-1, 4)) + \
        "".join(svg.path(f"M{116 - i * 18} 56 l-36 80", stroke="#a56a0c", stroke_width=3, fill="none", opacity=0.7) for i in range(-1, 4))
    crown = "".join(svg.path(f"M80 52 q{dx} -26 {dx * 1.8} -40", fill="none", stroke=P.LEAF, stroke_width=10, stroke_linecap="round") for dx in (-14, 0, 14))
    return crown + body + svg.g(grid, clip_path=None) + grenade_pin(112, 40)


def fan(defs, item_fn, n=5):
    out = [svg.circle(80, 80, 70, fill=P.GOLD, opacity=0.25)]
    for i in range(n):
        a = -60 + i * 30
        out.append(svg.g(item_fn(defs, a), transform=f"rotate({a} 80 124) translate(0 8) scale(0.9)"))
    return "".join(out)


def charge(defs):
    out = [svg.path(f"M{20 + i * 6} {50 + i * 30} h{50 - i * 10}", stroke="#ffffff", stroke_width=10, stroke_linecap="round") for i in range(3)]
    out += [svg.path(f"M{20 + i * 6} {50 + i * 30} h{50 - i * 10}", stroke=P.CARROT, stroke_width=5, stroke_linecap="round") for i in range(3)]
    return "".join(out) + svg.circle(104, 80, 40, fill=P.PIG, stroke=O, stroke_width=6) + snout(defs, 132, 88, 0.5) + \
        svg.path("M90 46 l10 -20 l10 18 Z", fill=P.PIG, stroke=O, stroke_width=5)


def oink(defs):
    waves = "".join(svg.path(f"M{118 + i * 12} {50 - i * 8} q{14 + i * 6} {30 + i * 8} 0 {60 + i * 16}", fill="none", stroke=P.CREAM, stroke_width=9, stroke_linecap="round") +
                    svg.path(f"M{118 + i * 12} {50 - i * 8} q{14 + i * 6} {30 + i * 8} 0 {60 + i * 16}", fill="none", stroke=O, stroke_width=3, stroke_linecap="round", opacity=0.6)
                    for i in range(2))
    return snout(defs, 66, 80, 1.1) + waves


def lock(defs):
    return (svg.path("M48 74 V54 Q48 22 80 22 Q112 22 112 54 V74", fill="none", stroke=O, stroke_width=22) +
            svg.path("M48 74 V54 Q48 22 80 22 Q112 22 112 54 V74", fill="none", stroke=P.STEEL, stroke_width=12) +
            svg.rect(30, 70, 100, 76, rx=14, fill=defs.linear([(0, P.GOLD), (1, P.GOLD_DEEP)]), stroke=O, stroke_width=7) +
            svg.circle(80, 100, 10, fill=O) + svg.rect(75, 100, 10, 26, rx=4, fill=O))


ICONS = {
    "oink": oink,
    "bacon": lambda d: bacon_strip(d, 20, 64, 120, 0),
    "carrot": lambda d: carrot(d, 80, 82, 35),
    "ice": lambda d: ice_block(d, 80, 82, 1.5),
    "sausage_link": lambda d: "".join(sausage(d, 40 + i * 40, 60 + i * 20, 30) for i in range(3)),
    "healing_apples": lambda d: apple(d, 56, 92, 1.0) + apple(d, 106, 84, 0.9) + svg.path("M118 24 h24 M130 12 v24", stroke="#3fcf5a", stroke_width=10, stroke_linecap="round"),
    "shield_mushroom": mushroom,
    "ham_grenade": ham,
    "bacon_barrage": lambda d: fan(d, lambda dd, a: bacon_strip(dd, 95, 26, 60, 90), 5),
    "sausage_mine": lambda d: sausage(d, 80, 96, 0, 1.6) + svg.path("M80 70 q10 -30 30 -40", stroke=O, stroke_width=6, fill="none") + svg.circle(112, 28, 9, fill=P.GOLD, stroke=P.BERRY, stroke_width=4),
    "pineapple_grenade": pineapple,
    "carrot_barrage": lambda d: fan(d, lambda dd, a: carrot(dd, 80, 60, 0, 0.55), 5),
    "ice_barrage": lambda d: fan(d, lambda dd, a: ice_block(dd, 80, 52, 0.5), 5),
    "charge": charge,
}


def gem_bits():
    """The gem is drawn from two pictures: a light body the game tints by the gem's value, and
    its dark outline and white facets, untinted, on top."""
    pts = [(64, 10), (112, 44), (64, 120), (16, 44)]
    facets = [[(64, 10), (88, 44), (40, 44)], [(40, 44), (88, 44), (64, 120)]]

    def coloured(defs, s):
        return svg.poly(pts, fill="#ffffff") + svg.poly(facets[1], fill="#d8d8d8") + svg.poly([(16, 44), (40, 44), (64, 120)], fill="#bdbdbd")

    def uncoloured(defs, s):
        return (svg.poly(facets[0], fill="#ffffff", opacity=0.55) + svg.poly([(64, 10), (112, 44), (88, 44)], fill="#ffffff", opacity=0.3) +
                "".join(svg.poly(f, fill="none", stroke=O, stroke_width=3, opacity=0.6) for f in facets) +
                svg.poly(pts, fill="none", stroke=O, stroke_width=7, stroke_linejoin="round") +
                svg.path("M46 30 l8 -8", stroke="#ffffff", stroke_width=5, stroke_linecap="round"))

    def pic(name, fn):
        def draw():
            defs = svg.Defs()
            return sheet.single(128, 128, fn(defs, 128), defs)
        return Picture("images/sprites/objects/gem/" + name, draw)
    return [pic("colored_bits.png", coloured), pic("uncolored_bits.png", uncoloured)]


def pictures():
    pics = []
    for name, fn in ICONS.items():
        pics += _icon(name, fn)

    def draw_lock():
        defs = svg.Defs()
        return sheet.single(S, S, lock(defs), defs)
    pics.append(Picture("images/equipment/locked.png", draw_lock))
    return pics + gem_bits()
