"""The Vegans' story of level 1-10, in three full-screen panels on the farm's meadow:

1. Vegan Prime: a Vegan in her pumpkin hat waves hello over the fence, a basket of carrots at
   her feet.
2. Carrots convert: carrots fly at a Vido Enthusiast, who comes out of the burst a Vegan.
3. The third slot: the hero raises his arm, a carrot loaded into the third of three slots.

Full size is four times a 568 x 320 screen, like the laboratory's panels; the figures are the
game's own, drawn large, with the title's heavy warm outline.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import hero as H
import palette as P
import people
import vegans as V
import vido_enthusiasts as E

O = P.OUTLINE
BW, BH = 2272, 1280
FOLDER = "r/worlds/paradise/levels/1-10/vegan_intro/"
HORIZON = BH * 0.58
SHIRT = "#ac2896"
SCARF = "#3fb8a8"
n = svg.num


def _meadow(defs, sun_x):
    """Sky, the sun, two soft hills, the meadow and a fence along the back."""
    sky = defs.linear([(0, "#bfe9fb"), (1, P.SKY)], x1=0, y1=0, x2=0, y2=1)
    grass = defs.linear([(0, P.GRASS), (1, P.GRASS_DARK)], x1=0, y1=0, x2=0, y2=1)
    out = [svg.rect(0, 0, BW, BH, fill=sky),
           svg.circle(sun_x, 230, 110, fill=P.GOLD, stroke=O, stroke_width=10),
           svg.ellipse(500, HORIZON + 60, 900, 260, fill="#9ad77a", stroke=O, stroke_width=12),
           svg.ellipse(1800, HORIZON + 80, 1000, 300, fill="#8ccf6c", stroke=O, stroke_width=12),
           svg.rect(-20, HORIZON, BW + 40, BH - HORIZON + 20, fill=grass, stroke=O, stroke_width=14)]
    rail_y = HORIZON + 40
    for y in (rail_y, rail_y + 70):
        out.append(svg.rect(-20, y, BW + 40, 26, rx=10, fill=P.WOOD, stroke=O, stroke_width=8))
    for k in range(9):
        x = 60 + k * 280
        out.append(svg.rect(x, rail_y - 50, 40, 190, rx=8, fill=P.WOOD_LIGHT, stroke=O, stroke_width=8))
    return "".join(out)


def _frame():
    return (svg.rect(14, 14, BW - 28, BH - 28, rx=36, fill="none", stroke=P.WOOD_DARK, stroke_width=28) +
            svg.rect(14, 14, BW - 28, BH - 28, rx=36, fill="none", stroke=O, stroke_width=8))


def _figure(defs, parts, x, feet_y, facing, scale):
    text, _ = fg.render(people.figure_of(parts), facing, {p.layer for p in parts}, (), scale=scale, origin=(x, feet_y), defs=defs)
    return text


def _vegan(defs, x, feet_y, facing, scale=7.0, wave=None):
    person = people.Person(V.SHAPE, people.Pose(wave=wave))
    parts = ([people.ground_shadow(person, "body")] + V.body_parts(person) + V.shirt_parts(person, SHIRT, svg.darker(SHIRT, 0.2)) +
             V.scarf_parts(person, SCARF, svg.darker(SCARF, 0.2)) + V.hat_parts(person))
    return _figure(defs, parts, x, feet_y, facing, scale)


def _enthusiast(defs, x, feet_y, facing, scale=7.0):
    return _figure(defs, E.standing(E.NORMAL, people.Pose(spread=0.6)), x, feet_y, facing, scale)


def _hero(defs, x, feet_y, facing, scale=8.0):
    body = H.Body(H.Pose(bob=False, armed=True))
    parts = [H.ground_shadow()] + H.pig_parts(body) + H.blaster_parts(body)
    text, _ = fg.render(H.figure_of(parts), facing, {"body"}, (), scale=scale, origin=(x, feet_y), defs=defs)
    return text


def _carrot(cx, cy, length, angle):
    """An orange carrot with its green top, pointing along `angle`."""
    w = length * 0.32
    body = f"M{n(-length / 2)} {n(-w / 2)} Q{n(length * 0.1)} {n(-w * 0.45)} {n(length / 2)} 0 Q{n(length * 0.1)} {n(w * 0.45)} {n(-length / 2)} {n(w / 2)} Z"
    leaves = "".join(svg.path(f"M{n(-length / 2)} 0 l{n(-length * 0.28)} {n(k * w * 0.5)}", stroke=O, stroke_width=w * 0.4,
                              stroke_linecap="round") +
                     svg.path(f"M{n(-length / 2)} 0 l{n(-length * 0.28)} {n(k * w * 0.5)}", stroke=P.LEAF, stroke_width=w * 0.22,
                              stroke_linecap="round")
                     for k in (-1, 0, 1))
    rings = "".join(svg.path(f"M{n(-length * 0.2 + k * length * 0.22)} {n(-w * 0.3)} l{n(length * 0.04)} {n(w * 0.22)}",
                             stroke=svg.darker(P.CARROT, 0.25), stroke_width=w * 0.1, stroke_linecap="round") for k in range(3))
    return svg.g(leaves + svg.path(body, fill=P.CARROT, stroke=O, stroke_width=w * 0.16, stroke_linejoin="round") + rings,
                 transform=f"translate({n(cx)} {n(cy)}) rotate({n(angle)})")


def _basket(x, y):
    top = "".join(_carrot(x - 90 + k * 60, y - 40 - (k % 2) * 16, 150, -70 + k * 12) for k in range(4))
    return (top + svg.path(f"M{n(x - 170)} {n(y - 30)} h340 l-40 170 h-260 z", fill=P.WOOD_LIGHT, stroke=O, stroke_width=12,
                           stroke_linejoin="round") +
            "".join(svg.path(f"M{n(x - 160 + k * 8)} {n(y + 10 + k * 40)} h{n(320 - k * 16)}", stroke=P.WOOD_DARK, stroke_width=8)
                    for k in range(3)))


def _burst(defs, cx, cy, r):
    glow = defs.radial([(0, "#ffffff"), (0.4, (P.CREAM, 0.9)), (1, (P.LEAF, 0))])
    rays = "".join(svg.path(f"M{n(cx + r * 0.4 * math.cos(a))} {n(cy + r * 0.4 * math.sin(a))} "
                            f"L{n(cx + r * math.cos(a))} {n(cy + r * math.sin(a))}",
                            stroke=(P.GOLD, "#ffffff", P.LEAF)[k % 3], stroke_width=16, stroke_linecap="round")
                   for k, a in enumerate(math.radians(30 * k + 10) for k in range(12)))
    return svg.circle(cx, cy, r, fill=glow) + rays


def _slot(x, y, size, label, filled):
    box = svg.rect(x, y, size, size, rx=size * 0.18, fill=P.CREAM if filled else "#e9e2cf", stroke=O, stroke_width=12)
    number = svg.text(x + size * 0.16, y + size * 0.3, label, size=size * 0.22, fill=O)
    return box + number


def _prime(defs):
    return (_basket(1420, BH * 0.84) + _vegan(defs, 1060, BH * 0.92, 100, scale=8.5, wave=1) +
            "".join(svg.path(f"M{n(1300 + k * 60)} {n(380 - k * 40)} l40 -50", stroke=P.GOLD, stroke_width=16, stroke_linecap="round")
                    for k in range(3)))


def _conversion(defs):
    shots = [(620 + k * 190, 760 - k * 30) for k in range(3)]
    trails = "".join(svg.path(f"M{x - 110} {y} h-140", stroke="#ffffff", stroke_width=12, stroke_linecap="round", opacity=0.7)
                     for x, y in shots)
    arrow = svg.path(f"M1290 640 h150 l-40 -40 M1440 640 l-40 40", stroke=O, stroke_width=22, stroke_linecap="round",
                     stroke_linejoin="round", fill="none")
    return (_hero(defs, 300, BH * 0.9, 10, scale=6.0) + trails + "".join(_carrot(x, y, 150, 0) for x, y in shots) +
            _burst(defs, 1120, 640, 330) + _enthusiast(defs, 1120, BH * 0.9, 150, scale=6.5) + arrow +
            _vegan(defs, 1800, BH * 0.9, 150, scale=6.5, wave=-1))


def _third_slot(defs):
    size = 260
    slots = "".join(_slot(1220 + k * (size + 60), 220, size, str(k + 1), k == 2) for k in range(3))
    loaded = _carrot(1220 + 2 * (size + 60) + size / 2 + 16, 220 + size / 2 + 20, 190, -35)
    ring = svg.rect(1220 + 2 * (size + 60) - 20, 200, size + 40, size + 40, rx=60, fill="none", stroke=P.GOLD, stroke_width=16)
    return (_hero(defs, 760, BH * 0.9, 60, scale=9.0) + slots + ring + loaded + _vegan(defs, 1700, BH * 0.93, 140, scale=5.5, wave=1) +
            _vegan(defs, 2020, BH * 0.9, 150, scale=5.0))


def _panel(draw_scene, sun_x):
    def draw():
        defs = svg.Defs()
        return sheet.single(BW, BH, _meadow(defs, sun_x) + draw_scene(defs) + _frame(), defs)
    return draw


def pictures():
    scenes = ((_prime, 1900), (_conversion, 1900), (_third_slot, 300))
    return [Picture(FOLDER + f"{k + 1}.png", _panel(scene, sun_x)) for k, (scene, sun_x) in enumerate(scenes)]
