"""Duzivaz's seeking rocket and its burst.

The rocket flies nose up in its picture (its sprite turns the picture's up along the flight),
four frames of a flickering exhaust. The burst is one sheet of 8 x 8 frames centred on the
point of impact; the launchers on the boss's sled show the same sheet, smaller, over a hatch
that is hit. Both are one full-size pixel a map unit and made at full size only.
"""
import math
import random

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import effects as E
import palette as P

O = P.OUTLINE
OW = 2.2
n = svg.num

HULL = "#dfe4ea"
HULL_SHADE = "#9aa6b2"
WARHEAD = "#e2392b"


def _flame(length, sway):
    """The exhaust below the nozzle: a red tongue round an orange one round a yellow core."""
    x, y = 15, 41
    out = []
    for colour, w, k in ((E.FIRE_RED, 6.5, 1.0), (E.FIRE_ORANGE, 4.8, 0.78), (E.FIRE_YELLOW, 3.0, 0.55), (E.FIRE_CORE, 1.5, 0.32)):
        tip = y + length * k
        out.append(svg.path(f"M{n(x - w)} {y} Q{n(x - w * 0.8)} {n(y + length * k * 0.6)} {n(x + sway * k)} {n(tip)} "
                            f"Q{n(x + w * 0.8)} {n(y + length * k * 0.6)} {n(x + w)} {y} Z",
                            fill=colour, stroke=O if colour == E.FIRE_RED else "none", stroke_width=1.4, stroke_linejoin="round"))
    return "".join(out)


def _rocket_frame(f, defs):
    hull = defs.linear([(0, "#ffffff"), (0.35, HULL), (1, HULL_SHADE)], x1=0, y1=0, x2=1, y2=0)
    red = defs.linear([(0, svg.lighter(WARHEAD, 0.35)), (0.5, WARHEAD), (1, svg.darker(WARHEAD, 0.3))], x1=0, y1=0, x2=1, y2=0)
    length, sway = ((11, -1.2), (14, 0.8), (12, 1.4), (15, -0.6))[f]
    fins = (svg.path("M9 27 L2.5 37 Q2 40.5 5 40 L9.5 37 Z", fill=red, stroke=O, stroke_width=OW, stroke_linejoin="round") +
            svg.path("M21 27 L27.5 37 Q28 40.5 25 40 L20.5 37 Z", fill=red, stroke=O, stroke_width=OW, stroke_linejoin="round"))
    nozzle = svg.path("M10.5 37.5 H19.5 L21 42 H9 Z", fill=P.STEEL_DARK, stroke=O, stroke_width=OW, stroke_linejoin="round")
    body = svg.path("M9 15 H21 V38.5 Q15 40.5 9 38.5 Z", fill=hull, stroke=O, stroke_width=OW, stroke_linejoin="round")
    nose = svg.path("M15 2.5 Q22 8 21.5 16 H8.5 Q8 8 15 2.5 Z", fill=red, stroke=O, stroke_width=OW, stroke_linejoin="round")
    # Hazard band and a painted angry eye: it is a villain's rocket.
    band = svg.rect(9, 30, 12, 4, fill=P.GOLD, stroke=O, stroke_width=1) + \
        "".join(svg.path(f"M{n(x)} 34 l2.5 -4", stroke=O, stroke_width=1.2) for x in (10, 13.5, 17))
    eye = (svg.circle(15, 22.5, 3.6, fill="#ffffff", stroke=O, stroke_width=1.3) + svg.circle(15.6, 23.2, 1.6, fill=O) +
           svg.path("M10.8 18.4 L19 20.2", stroke=O, stroke_width=1.8, stroke_linecap="round"))
    shine = svg.path("M11 17.5 V36", stroke="#ffffff", stroke_width=1.3, stroke_linecap="round", opacity=0.9) + \
        svg.path("M12.5 7.5 Q11 10.5 11 14", fill="none", stroke="#ffd0c8", stroke_width=1.3, stroke_linecap="round")
    return _flame(length, sway) + fins + nozzle + body + band + eye + nose + shine


def rocket():
    defs = svg.Defs()
    return sheet.Sheet(30, 56, [_rocket_frame(f, defs) for f in range(4)], defs=defs)


# --- the burst ----------------------------------------------------------------------------------

BURST_FRAMES = 64
C = 48                     # the burst's centre in its 96-unit frame


def _burst_parts():
    rnd = random.Random(5)
    lobes = [(2 * math.pi * k / 9 + rnd.uniform(-0.25, 0.25), rnd.uniform(0.55, 0.8), rnd.uniform(0.4, 0.52)) for k in range(9)]
    shards = [(2 * math.pi * k / 8 + rnd.uniform(-0.3, 0.3), rnd.uniform(0.75, 1.0), rnd.uniform(-400, 400)) for k in range(8)]
    puffs = [(2 * math.pi * k / 6 + rnd.uniform(-0.3, 0.3), rnd.uniform(0.8, 1.0), rnd.uniform(0.85, 1.15)) for k in range(6)]
    return lobes, shards, puffs


def _burst_frame(i, parts, defs):
    """An air burst: a white flash, a fireball that swells fast and cools to smoke, metal
    shards spinning away, and the smoke loosening into puffs that drift out and fade; the last
    frames are empty, since the sheet is left on its last frame until it is taken away."""
    lobes, shards, puffs = parts
    t = i / (BURST_FRAMES - 1)
    out = []
    if t < 0.12:
        s = t / 0.12
        glow = defs.radial([(0, ("#ffffff", 1)), (0.45, (E.FIRE_CORE, 0.85)), (1, (E.FIRE_YELLOW, 0))])
        out.append(svg.circle(C, C, 20 + 24 * E.ease_out(s), fill=glow, opacity=n(1 - 0.7 * s)))
    grow = E.ease_out(min(1.0, t / 0.16))
    heat = 1 - E.span(t, 0.16, 0.45)
    loosen = E.ease_out(E.span(t, 0.3, 0.9))
    fade = 1 - E.smooth(E.span(t, 0.55, 0.88))
    size = (9 + 21 * grow) * (1 - 0.2 * loosen)
    if fade > 0 and t > 0.015:
        outer, mid, inner = E.fire_colours(heat, E.smooth(E.span(t, 0.45, 0.85)))
        ring = []
        for a, d, r in lobes:
            spread = 1 + 0.9 * loosen
            ring.append((C + math.cos(a) * size * d * spread, C + math.sin(a) * size * d * spread - 6 * loosen,
                         size * r * (1 + 0.1 * math.sin(i * 0.8 + a * 3)) * (1 - 0.35 * loosen)))
        ring.append((C, C - 4 * loosen, size * 0.75 * (1 - 0.4 * loosen)))
        ball = E.blob(ring, outer, 2.6)
        ball += "".join(svg.circle(x + (C - x) * 0.2, y + (C - y) * 0.2, r * 0.74, fill=mid) for x, y, r in ring)
        glow = 1 - E.smooth(E.span(t, 0.2, 0.42))
        if glow > 0:
            ball += svg.circle(C, C, size * 0.62, fill=inner, opacity=n(glow))
            ball += svg.circle(C - size * 0.15, C - size * 0.2, size * 0.36, fill=E.FIRE_CORE, opacity=n(glow))
        if heat < 1:
            ball += "".join(svg.circle(x - r * 0.25, y - r * 0.3, r * 0.42, fill=E.SMOKE_LIGHT, opacity=n(0.8 * (1 - heat))) for x, y, r in ring[:-1])
        out.append(svg.g(ball, opacity=n(fade)))
    # Smoke puffs thrown out once the fire is spent.
    if 0.35 < t < 0.97:
        p = E.span(t, 0.35, 0.97)
        for a, d, k in puffs:
            r = (4 + 5 * E.ease_out(p)) * k * (1 - 0.5 * p)
            x, y = C + math.cos(a) * (18 + 20 * E.ease_out(p)) * d, C + math.sin(a) * (18 + 20 * E.ease_out(p)) * d - 8 * p
            out.append(svg.g(E.blob([(x, y, r)], E.SMOKE_LIGHT, 1.6, shade=E.SMOKE), opacity=n(0.9 * (1 - E.smooth(p)))))
    # Shards of the casing, spinning away.
    if 0.02 < t < 0.5:
        p = E.span(t, 0.02, 0.5)
        for a, d, spin in shards:
            reach = (10 + 34 * E.ease_out(p)) * d
            x, y = C + math.cos(a) * reach, C + math.sin(a) * reach + 10 * p * p
            shard = svg.poly([(-3.2, -1.6), (2.8, -2.4), (1.6, 2.2), (-2.4, 1.8)], fill=WARHEAD if d > 0.87 else HULL,
                             stroke=O, stroke_width=1.3, stroke_linejoin="round")
            out.append(svg.g(shard, transform=f"translate({n(x)} {n(y)}) rotate({n(spin * p)})", opacity=n(1 - E.smooth(E.span(p, 0.6, 1)))))
    # Sparks streaking out with the flash.
    if t < 0.18:
        s = E.ease_out(t / 0.18)
        for k in range(8):
            a = 2 * math.pi * k / 8 + 0.4
            d0, d1 = 12 + 22 * s, 20 + 26 * s
            out.append(svg.path(f"M{n(C + math.cos(a) * d0)} {n(C + math.sin(a) * d0)} L{n(C + math.cos(a) * d1)} {n(C + math.sin(a) * d1)}",
                                stroke=E.FIRE_YELLOW, stroke_width=n(3.5 * (1 - s) + 0.8), stroke_linecap="round", opacity=n(1 - s)))
    if t < 0.08:
        s = t / 0.08
        star = svg.star_points(C, C, 22 + 8 * s, 11, n=8, start=-90 + 15 * i)
        out.append(svg.g(svg.poly(star, fill=E.FIRE_YELLOW, stroke=O, stroke_width=2.6, stroke_linejoin="round") +
                         svg.circle(C, C, 9, fill="#ffffff"), opacity=n(1 - E.smooth(E.span(s, 0.4, 1)))))
    return "".join(out)


def burst():
    defs = svg.Defs()
    parts = _burst_parts()
    return sheet.Sheet(96, 96, [_burst_frame(i, parts, defs) for i in range(BURST_FRAMES)], columns=8, defs=defs)


def pictures():
    return [Picture("images/sprites/mobs/boss05/rocket.png", rocket, scaled=False, sheet=True),
            Picture("images/sprites/mobs/boss05/explosion.png", burst, scaled=False, sheet=True)]
