"""The hero's thrown grenades and his mine, as they fly and lie on the map.

They look like their equipment icons (content/art/equipment.py), redrawn bolder for their small
size: a ham and a pineapple, each with a grenade's cap, lever and pin, and a bundle of sausages
strapped to a detonator. The grenades spin in flight, so they are drawn without a shadow; the
mine lies on the ground and casts one. One full-size pixel a map unit, full size only.
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
OW = 2.2
S = 50
n = svg.num

HAM = "#d9604c"
HAM_LIGHT = "#f5a08e"
HAM_DARK = "#9e3b2a"
PINEAPPLE = "#f2b430"
PINEAPPLE_LIGHT = "#ffe27a"
PINEAPPLE_DARK = "#b87a10"
SAUSAGE = "#d0674a"
SAUSAGE_DARK = "#a8452f"
SAUSAGE_SHINE = "#f4b89c"


def _grenade_top(defs, cx, top):
    """The fuse cap on top, the lever running down the right and the pull ring."""
    steel = defs.linear([(0, svg.lighter(P.STEEL, 0.45)), (1, P.STEEL_DARK)], x1=0, y1=0, x2=1, y2=0)
    ring = svg.circle(cx + 10, top - 1, 4, fill="none", stroke=O, stroke_width=3.6) + \
        svg.circle(cx + 10, top - 1, 4, fill="none", stroke=P.GOLD, stroke_width=1.6)
    lever = svg.path(f"M{n(cx + 3)} {n(top + 1)} Q{n(cx + 12)} {n(top + 2)} {n(cx + 13)} {n(top + 12)}", fill="none", stroke=O,
                     stroke_width=4.8, stroke_linecap="round") + \
        svg.path(f"M{n(cx + 3)} {n(top + 1)} Q{n(cx + 12)} {n(top + 2)} {n(cx + 13)} {n(top + 12)}", fill="none", stroke=P.STEEL,
                 stroke_width=2, stroke_linecap="round")
    cap = svg.rect(cx - 5.5, top, 11, 7.5, rx=1.8, fill=steel, stroke=O, stroke_width=OW)
    return ring + cap + lever


def ham():
    """A glazed ham, scored in diamonds with a clove in each, its bone sticking out below."""
    defs = svg.Defs()
    meat = defs.radial([(0, HAM_LIGHT), (0.6, HAM), (1, HAM_DARK)], cx=0.38, cy=0.32, r=0.75)
    bone = (svg.path("M14 38 L8.5 43.5", stroke=O, stroke_width=7.4, stroke_linecap="round") +
            svg.circle(7, 42, 3.1, fill=P.CREAM, stroke=O, stroke_width=1.6) + svg.circle(10, 45, 3.1, fill=P.CREAM, stroke=O, stroke_width=1.6) +
            svg.path("M14 38 L8.5 43.5", stroke=P.CREAM, stroke_width=3.6, stroke_linecap="round"))
    outline = "M10 29 Q9 15 25 14 Q42 14 42 29 Q42 44 26 45 Q10 45 10 29 Z"
    body = svg.path(outline, fill=meat, stroke=O, stroke_width=OW, stroke_linejoin="round")
    clip = defs.add(lambda i: f'<clipPath id="{i}"><path d="{outline}"/></clipPath>')
    score = "".join(svg.path(f"M{n(2 + 8 * k)} 12 l18 36 M{n(50 - 8 * k)} 12 l-18 36", stroke=HAM_LIGHT, stroke_width=1.2, fill="none", opacity=0.8)
                    for k in range(-1, 6))
    cloves = "".join(svg.circle(x, y, 1.1, fill=HAM_DARK) for x, y in ((26, 20.5), (18, 28.5), (34, 28.5), (26, 36.5), (22, 24.5), (30, 24.5)))
    shine = svg.ellipse(17.5, 20.5, 3, 2, fill="#ffffff", opacity=0.75, transform="rotate(-30 17.5 20.5)")
    return sheet.single(S, S, bone + body + svg.g(score + cloves, clip_path=f"url(#{clip})") + shine + _grenade_top(defs, 26, 8), defs)


def pineapple():
    """A pineapple with its crown on top and the grenade's cap on its shoulder."""
    defs = svg.Defs()
    fruit = defs.radial([(0, PINEAPPLE_LIGHT), (0.6, PINEAPPLE), (1, PINEAPPLE_DARK)], cx=0.38, cy=0.32, r=0.75)
    leaves = ""
    for dx, h, lean in ((-6, 9, -6), (6, 9, 6), (-3, 13, -2), (3, 13, 2), (0, 15, 0)):
        pts = [(22 + dx - 3, 19), (22 + dx + lean, 19 - h), (22 + dx + 3, 19)]
        leaves += svg.poly(pts, fill=P.LEAF, stroke=O, stroke_width=OW * 0.9, stroke_linejoin="round")
        leaves += svg.path(f"M{n(22 + dx)} 18 L{n(22 + dx + lean * 0.7)} {n(19 - h * 0.7)}", stroke=svg.lighter(P.LEAF, 0.35), stroke_width=1)
    clip = defs.add(lambda i: f'<clipPath id="{i}"><ellipse cx="22" cy="32" rx="12.5" ry="14"/></clipPath>')
    grid = "".join(svg.path(f"M{n(3 + 7 * k)} 15 l16 34 M{n(41 - 7 * k)} 15 l-16 34", stroke=PINEAPPLE_DARK, stroke_width=1.3, fill="none")
                   for k in range(-1, 5))
    studs = "".join(svg.circle(x, y, 0.9, fill=PINEAPPLE_DARK) for x, y in ((18.5, 26), (25.5, 26), (22, 33), (15.5, 34), (28.5, 34), (18.5, 40), (25.5, 40)))
    body = svg.ellipse(22, 32, 12.5, 14, fill=fruit, stroke=O, stroke_width=OW)
    shine = svg.ellipse(16.5, 24.5, 2.4, 3.6, fill="#ffffff", opacity=0.65, transform="rotate(25 16.5 24.5)")
    top = svg.g(_grenade_top(defs, 0, 0), transform="translate(32 21) rotate(45)")
    return sheet.single(S, S, leaves + body + svg.g(grid + studs, clip_path=f"url(#{clip})") + shine + top, defs)


def mine():
    """Three sausages strapped together with a blinking detonator on the strap."""
    defs = svg.Defs()
    fill = defs.linear([(0, SAUSAGE_SHINE), (0.35, SAUSAGE), (1, SAUSAGE_DARK)], x1=0, y1=0, x2=0, y2=1)
    shadow = svg.ellipse(27, 39.5, 20, 6, fill=O, opacity=0.25)
    links = ""
    for y in (20.5, 27.5, 34.5):
        links += (svg.ellipse(6.2, y, 2, 1.8, fill=SAUSAGE_DARK, stroke=O, stroke_width=1.2) +
                  svg.ellipse(43.8, y, 2, 1.8, fill=SAUSAGE_DARK, stroke=O, stroke_width=1.2))
    for y in (20.5, 34.5, 27.5):   # the middle one on top
        links += svg.rect(7, y - 5, 36, 10, rx=5, fill=fill, stroke=O, stroke_width=OW)
        links += svg.path(f"M12 {n(y - 2.4)} H30", stroke="#ffe3d2", stroke_width=1.3, stroke_linecap="round", opacity=0.8)
    strap = svg.rect(21, 13.5, 8, 27, rx=1.5, fill=P.STEEL_DARK, stroke=O, stroke_width=OW)
    box = svg.rect(18.5, 20, 13, 10, rx=2, fill=P.STEEL, stroke=O, stroke_width=OW)
    light = svg.circle(25, 25, 3.1, fill=P.BERRY, stroke=O, stroke_width=1.2) + svg.circle(24, 24, 1, fill="#ffffff")
    glow = svg.circle(25, 25, 7, fill=defs.radial([(0, ("#ff6a5a", 0.55)), (1, ("#ff6a5a", 0))]))
    return sheet.single(S, S, shadow + links + strap + box + glow + light, defs)


def pictures():
    return [Picture("images/ammo/launchable01.png", ham, scaled=False),
            Picture("images/ammo/launchable02.png", pineapple, scaled=False),
            Picture("images/ammo/mine01.png", mine, scaled=False)]
