"""The worlds' pictures: chooser cards, level chooser cells, level intros, the hero's dialogue
portrait and the survival card.

Each world has one scene drawn in a 100 x 100 box seen from above; a card frames it in wood with
the world's name, a cell frames it plainly, an intro puts Hogsworth into it. Sizes are full size,
four times the size on screen: cards 0.9 of a card square of up to 270 units, cells 90, intros
200, the portrait 50, the survival card 0.9 of up to 216.
"""
from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import hero as H
import palette as P
import scenery as S

O = P.OUTLINE
OW = 0.9  # outline width of the scenes, in their 100-unit box

CARD, CELL, INTRO, PORTRAIT, SURVIVAL = 1000, 360, 800, 200, 800


def _one(path, size, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(size, size, fn(defs, size), defs)
    return Picture(path, draw)


def clip(defs, shape):
    ident = defs.add(lambda i: f'<clipPath id="{i}">{shape}</clipPath>')
    return f"url(#{ident})"


def hero(defs, x, y, size, facing=100, armed=True):
    """Hogsworth standing, fitted into the square of `size` whose top-left is (x, y)."""
    body = H.Body(H.Pose(bob=False))
    parts = [H.ground_shadow()] + H.pig_parts(body) + H.bare_legs(body) + (H.blaster_parts(body) if armed else [])
    text = fg.render_fitted(H.figure_of(parts), facing, {"body"}, (), size, 0, defs)
    return svg.g(text, transform=f"translate({svg.num(x)} {svg.num(y)})")


# --- scenes, 100 x 100 --------------------------------------------------------------------------

def paradise(defs):
    out = [svg.rect(0, 0, 100, 100, fill=defs.linear([(0, svg.lighter(P.GRASS, 0.12)), (1, P.GRASS)])),
           S.grass_tufts(0, 0, 100, 100, 40, 2.2, OW), S.flowers(0, 0, 100, 100, 26, 0.7),
           S.crop_rows(defs, 58, 58, 38, 30, OW, rows=5),
           S.path([(-5, 70), (20, 62), (40, 48), (55, 42), (105, 40)], 7, OW),
           S.pond(defs, 22, 84, 16, 10, OW),
           S.duck(25, 84, 2.2, OW, -20),
           S.fence([(9, 9), (9, 36), (34, 36)], OW * 0.8),
           S.mud(defs, 18, 22, 9, 6, OW),
           S.barn(defs, 56, 8, 34, 22, OW),
           S.hay_bale(defs, 48, 30, 4, OW), S.hay_bale(defs, 40, 33, 3.2, OW),
           S.tree(defs, 92, 56, 8, OW, fruit=P.BERRY), S.tree(defs, 46, 70, 6.5, OW), S.bush(defs, 8, 52, 4, OW)]
    return "".join(out)


def inferno(defs):
    glow = defs.radial([(0, "#7a2f22"), (0.7, S.ASH), (1, "#2e2427")], cx=0.5, cy=0.55, r=0.7)
    out = [svg.rect(0, 0, 100, 100, fill=glow),
           S.grass_tufts(0, 0, 100, 100, 30, 2, OW, 7, colour="#2a1f21"),
           S.lava_river(defs, [(-5, 30), (25, 40), (45, 62), (70, 66), (105, 88)], 9, OW),
           S.lava_pool(defs, 78, 22, 12, 8, OW),
           S.rock(defs, 18, 70, 8, OW), S.rock(defs, 56, 30, 6, OW), S.rock(defs, 88, 48, 5, OW), S.rock(defs, 32, 88, 4.5, OW),
           S.dead_tree(14, 16, 7, OW), S.dead_tree(60, 86, 6, OW),
           S.embers(0, 0, 100, 100, 26, 0.6)]
    return "".join(out)


def city(defs):
    out = [svg.rect(0, 0, 100, 100, fill=S.PAVEMENT),
           S.road(0, 40, 100, 16, OW), S.road(58, 0, 16, 100, OW),
           svg.rect(58, 40, 16, 16, fill=S.ASPHALT)]
    for i in range(5):  # zebra crossing
        out.append(svg.rect(59.5 + i * 3, 57, 1.6, 5, fill="#ffffff", opacity=0.9))
    out += [S.building(defs, 4, 4, 24, 30, OW, "#8fb4d8"), S.building(defs, 32, 6, 20, 26, OW, "#e5ac6c"),
            S.building(defs, 80, 4, 16, 30, OW, "#c9a0d8"), S.building(defs, 4, 62, 30, 34, OW, "#f08a7a"),
            S.building(defs, 38, 64, 16, 30, OW, "#a8d88f"), S.building(defs, 80, 62, 16, 34, OW, "#f3cf5c"),
            S.car(defs, 20, 44, 5, OW, "#e8493f"), S.car(defs, 86, 52, 5, OW, "#4aa3ff", 180),
            S.car(defs, 62, 20, 5, OW, P.GOLD, 90), S.car(defs, 70, 80, 5, OW, "#6fcf5a", -90),
            S.tree(defs, 50, 36, 3.5, OW), S.tree(defs, 34, 59, 3.2, OW)]
    return "".join(out)


def testering(defs):
    floor = defs.linear([(0, "#cfd6de"), (1, "#aab4bf")])
    grid = "".join(svg.path(f"M{i} 0 V100 M0 {i} H100", stroke="#ffffff", stroke_width=0.3, opacity=0.5) for i in range(0, 101, 10))
    bench = (S.shadow(svg.rect(8, 8, 50, 18, fill="#000"), OW * 2) +
             svg.rect(8, 8, 50, 18, rx=1, fill=defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD)]), stroke=O, stroke_width=OW) +
             svg.path("M12 12 H54 M12 17 H54 M12 22 H54", stroke=P.WOOD_GRAIN, stroke_width=0.5, opacity=0.6))
    wrench = svg.g(svg.rect(-1.2, -9, 2.4, 14, rx=1, fill=P.STEEL, stroke=O, stroke_width=OW * 0.7) +
                   svg.path("M-3.5 -9 A4 4 0 1 1 3.5 -9 L1.5 -11 V-13 H-1.5 V-11 Z", fill=P.STEEL, stroke=O, stroke_width=OW * 0.7),
                   transform="translate(22 18) rotate(-60)")
    out = [svg.rect(0, 0, 100, 100, fill=floor), grid, bench, wrench,
           S.gear(42, 16, 5, OW), S.gear(50, 21, 3, OW, P.GOLD, 6),
           S.crate(defs, 70, 10, 18, OW), S.crate(defs, 76, 30, 12, OW), S.crate(defs, 8, 70, 14, OW),
           hazard(defs, 0, 46, 100, 6), S.path([(30, 92), (50, 72), (70, 80), (92, 64)], 3.5, OW * 0.6, P.GOLD),
           svg.circle(30, 92, 3, fill=P.GRASS, stroke=O, stroke_width=OW), svg.circle(92, 64, 3, fill=P.BERRY, stroke=O, stroke_width=OW)]
    for x in (40, 56, 72):  # a row of test cones
        out.append(S.shadow(svg.circle(x, 62, 3, fill="#000"), OW) + svg.circle(x, 62, 3, fill=P.CARROT, stroke=O, stroke_width=OW) +
                   svg.circle(x, 62, 1.6, fill="#ffffff") + svg.circle(x, 62, 0.8, fill=P.CARROT))
    return "".join(out)


def hazard(defs, x, y, w, h):
    n = svg.num
    stripes = "".join(svg.path(f"M{n(x + i)} {n(y + h)} l{n(h)} {n(-h)} h{n(h * 0.7)} l{n(-h)} {n(h)} Z", fill="#2b2b30")
                      for i in [k * h * 1.4 - h for k in range(int(w / (h * 1.4)) + 2)])
    return (svg.rect(x, y, w, h, fill=P.GOLD) + svg.g(stripes, clip_path=clip(defs, svg.rect(x, y, w, h))) +
            svg.path(f"M{n(x)} {n(y)} H{n(x + w)} M{n(x)} {n(y + h)} H{n(x + w)}", stroke=O, stroke_width=OW))


SCENES = {"paradise": paradise, "inferno": inferno, "city": city, "testering": testering}
NAMES = {"paradise": "Paradise", "inferno": "Inferno", "city": "City", "testering": "Testering"}
FRAME = {"paradise": P.WOOD, "inferno": "#7d3a2a", "city": "#6e7a86", "testering": "#8c8f96"}


def framed(defs, size, scene, frame_colour, border):
    """A scene in a rounded square with a frame `border` wide (in picture pixels)."""
    k = size / 100
    r = border * 1.6
    inner = svg.rect(border, border, size - 2 * border, size - 2 * border, rx=r * 0.6)
    body = svg.g(svg.g(scene, transform=f"scale({svg.num(k)})"), clip_path=clip(defs, inner))
    ring = defs.linear([(0, svg.lighter(frame_colour, 0.3)), (0.5, frame_colour), (1, svg.darker(frame_colour, 0.25))])
    ow = border * 0.28
    return (svg.rect(ow / 2, ow / 2, size - ow, size - ow, rx=r, fill=ring, stroke=O, stroke_width=ow) + body +
            svg.rect(border, border, size - 2 * border, size - 2 * border, rx=r * 0.6, fill="none", stroke=O, stroke_width=ow) +
            svg.rect(ow * 1.5, ow * 1.5, size - ow * 3, border * 0.4, rx=border * 0.2, fill="#ffffff", opacity=0.3))


def name_plank(defs, size, name):
    w, h = size * 0.56, size * 0.13
    x, y = (size - w) / 2, size - h - size * 0.06
    ow = h * 0.08
    plank = svg.rect(x, y, w, h, rx=h * 0.3, fill=defs.linear([(0, P.WOOD_LIGHT), (0.6, P.WOOD), (1, P.WOOD_DARK)]), stroke=O, stroke_width=ow)
    nails = "".join(svg.circle(cx, y + h / 2, h * 0.07, fill=P.WOOD_DARK) for cx in (x + h * 0.3, x + w - h * 0.3))
    label = (svg.text(size / 2, y + h * 0.52, name, h * 0.62, family="Roboto", weight="900", fill="none", stroke=O, stroke_width=h * 0.12,
                      stroke_linejoin="round") +
             svg.text(size / 2, y + h * 0.52, name, h * 0.62, family="Roboto", weight="900", fill=P.CREAM))
    return S.shadow(svg.rect(x, y, w, h, rx=h * 0.3, fill="#000"), ow * 2, 0.35) + plank + nails + label


def world_card(world):
    def fn(defs, size):
        return framed(defs, size, SCENES[world](defs), FRAME[world], size * 0.05) + name_plank(defs, size, NAMES[world])
    return _one(f"images/worlds/{world}.png", CARD, fn)


def level_cell(world):
    def fn(defs, size):
        return framed(defs, size, SCENES[world](defs), FRAME[world], size * 0.035)
    return _one(f"images/level_chooser/{world}.png", CELL, fn)


def intro(world):
    """The world's scene with Hogsworth ready in the middle of it, under a soft vignette."""
    def fn(defs, size):
        vignette = defs.radial([(0, ("#000000", 0)), (0.7, ("#000000", 0)), (1, ("#000000", 0.35))], r=0.72)
        scene = SCENES[world](defs) + svg.rect(0, 0, 100, 100, fill=vignette)
        facing = {"paradise": 100, "inferno": 60, "city": 120}[world]
        return framed(defs, size, scene, FRAME[world], size * 0.03) + hero(defs, size * 0.25, size * 0.26, size * 0.5, facing)
    return _one(f"images/intros/{world}.png", INTRO, fn)


def portrait():
    """Hogsworth's head and shoulders in a cream disc ringed with wood."""
    def fn(defs, size):
        c = size / 2
        body = H.Body(H.Pose(bob=False))
        scale = size / 82
        text, _ = fg.render(H.figure_of(H.pig_parts(body) + H.bare_legs(body)), 100, {"body"}, (), scale,
                            (c + scale * 2, c + scale * 80), defs)
        disc = svg.circle(c, c, c - size * 0.06)
        back = defs.radial([(0, "#ffffff"), (0.7, P.CREAM), (1, P.CREAM_DEEP)], cy=0.4)
        return (svg.circle(c, c, c - size * 0.02, fill=defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)]), stroke=O, stroke_width=size * 0.035) +
                svg.circle(c, c, c - size * 0.06, fill=back) + svg.g(text, clip_path=clip(defs, disc)) +
                svg.circle(c, c, c - size * 0.06, fill="none", stroke=O, stroke_width=size * 0.025))
    return _one("images/dialog/hogsworth.png", PORTRAIT, fn)


def enthusiast(defs, x, y, s, angle, colour="#8a62c9"):
    """A Vido Enthusiast from above: hoodie shoulders, a round head in big headphones."""
    ow = s * 0.12
    body = (svg.ellipse(0, 0, s * 0.7, s * 1.05, fill=defs.linear([(0, svg.lighter(colour, 0.25)), (1, svg.darker(colour, 0.2))]), stroke=O, stroke_width=ow) +
            svg.circle(s * 0.1, 0, s * 0.55, fill="#f2c9a0", stroke=O, stroke_width=ow) +
            svg.path(f"M{svg.num(-s * 0.25)} {svg.num(-s * 0.5)} A{svg.num(s * 0.55)} {svg.num(s * 0.55)} 0 0 0 {svg.num(-s * 0.25)} {svg.num(s * 0.5)}",
                     fill="none", stroke="#2b2b30", stroke_width=ow * 1.4) +
            svg.circle(s * 0.1, -s * 0.58, s * 0.22, fill="#2b2b30") + svg.circle(s * 0.1, s * 0.58, s * 0.22, fill="#2b2b30") +
            svg.ellipse(s * 0.78, 0, s * 0.14, s * 0.4, fill="#44e0ff", stroke=O, stroke_width=ow * 0.6))
    return svg.g(S.shadow(svg.ellipse(0, 0, s * 0.7, s * 1.05, fill="#000"), ow * 2) + body,
                 transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


def survival():
    """The last stand: Hogsworth in a fenced ring at dusk, Enthusiasts closing in from every side."""
    import math

    def fn(defs, size):
        k = size / 100
        dusk = defs.radial([(0, svg.lighter(P.GRASS, 0.1)), (0.55, P.GRASS_DARK), (1, "#3d3a5c")], r=0.75)
        ring = [(50 + 30 * math.cos(a / 12 * 2 * math.pi), 50 + 30 * math.sin(a / 12 * 2 * math.pi)) for a in range(13)]
        scene = [svg.rect(0, 0, 100, 100, fill=dusk),
                 svg.circle(50, 50, 27, fill=S.DIRT, stroke=O, stroke_width=OW),
                 svg.circle(50, 50, 27, fill=defs.radial([(0, ("#fff3c0", 0.5)), (1, ("#fff3c0", 0))]), stroke="none"),
                 S.fence(ring, OW * 0.8)]
        for i in range(9):
            a = i / 9 * 2 * math.pi + 0.3
            r = 38 + (i % 3) * 3
            x, y = 50 + r * math.cos(a), 50 + r * math.sin(a)
            scene.append(enthusiast(defs, x, y, 5.5, math.degrees(a) + 180, ("#8a62c9", "#4aa3ff", "#e8493f")[i % 3]))
        for a in (20, 140, 260):  # bacon shots flying out
            ra = math.radians(a)
            scene.append(svg.g(svg.rect(-3, -1, 6, 2, rx=1, fill=P.BACON, stroke=O, stroke_width=OW * 0.5) +
                               svg.path("M-2.5 0 H2.5", stroke=P.BACON_FAT, stroke_width=0.6),
                               transform=f"translate({svg.num(50 + 17 * math.cos(ra))} {svg.num(50 + 17 * math.sin(ra))}) rotate({a})"))
        return (framed(defs, size, "".join(scene), P.WOOD, size * 0.035) +
                hero(defs, 50 * k - size * 0.16, 50 * k - size * 0.2, size * 0.32, 100))
    return _one("images/game_type/survival.png", SURVIVAL, fn)


def pictures():
    pics = [world_card(w) for w in SCENES] + [level_cell(w) for w in SCENES]
    pics += [intro(w) for w in ("paradise", "inferno", "city")] + [portrait(), survival()]
    return pics
