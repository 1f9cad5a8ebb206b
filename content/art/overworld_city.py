"""The overworld map of the City: blocks of houses and shops on a grid of streets, a river through
the east side, and a painted tour line that walks the streets from the city limits in the
south-west, through downtown, over the river to the Vegans' society in the park up north-east.

The map is 1600 x 1200 map units, 3200 x 2400 pixels at full size. Stops stand on the streets
(crossings mostly) and the tour line runs straight along them from stop to stop.
"""
from hogs_art import svg
import overworld as W
import palette as P
import scenery as S

MAP_W, MAP_H = 1600, 1200
OW = W.OW
O = P.OUTLINE
STREET = 64
STREETS_X = (120, 440, 760, 1080, 1440)
STREETS_Y = (160, 480, 800, 1080)
RIVER = W.Band([(1250, -30), (1272, 300), (1246, 600), (1276, 900), (1256, 1230)], 76)
TOUR = "#ff6f91"
PARK = P.GRASS


def blocks():
    """The blocks between the streets, (x0, y0, x1, y1), east side split by the river."""
    xs = [0] + [x for s in STREETS_X for x in (s - STREET / 2, s + STREET / 2)] + [MAP_W]
    ys = [0] + [y for s in STREETS_Y for y in (s - STREET / 2, s + STREET / 2)] + [MAP_H]
    out = []
    for i in range(0, len(xs), 2):
        for j in range(0, len(ys), 2):
            x0, x1, y0, y1 = xs[i], xs[i + 1], ys[j], ys[j + 1]
            if x0 < 1260 < x1:
                out += [(x0, y0, 1200, y1), (1320, y0, x1, y1)]
            else:
                out.append((x0, y0, x1, y1))
    return out


def streets(defs):
    out = [svg.rect(0, 0, MAP_W, MAP_H, fill=S.PAVEMENT)]
    for x in STREETS_X:
        out.append(S.road(x - STREET / 2, -10, STREET, MAP_H + 20, OW))
    for y in STREETS_Y:
        out.append(S.road(-10, y - STREET / 2, MAP_W + 20, STREET, OW))
    for x in STREETS_X:  # crossings: plain asphalt with zebra stripes on the way in
        for y in STREETS_Y:
            out.append(svg.rect(x - STREET / 2, y - STREET / 2, STREET, STREET, fill=S.ASPHALT))
            for k in range(5):
                out.append(svg.rect(x - 26 + k * 11, y + STREET / 2 + 3, 6, 14, fill="#ffffff", opacity=0.85))
    kerbs = "".join(svg.rect(x0 + 2, y0 + 2, x1 - x0 - 4, y1 - y0 - 4, rx=10, fill="none", stroke=svg.darker(S.PAVEMENT, 0.25), stroke_width=OW)
                    for x0, y0, x1, y1 in blocks())
    return "".join(out) + kerbs


def river(defs):
    water = defs.linear([(0, S.WATER), (1, S.WATER_DEEP)], x1=0, y1=0, x2=1, y2=0)
    d = S.smooth(RIVER.points)
    banks = svg.path(d, fill="none", stroke=O, stroke_width=RIVER.width + 2 * OW + 12) + svg.path(d, fill="none", stroke=S.STONE, stroke_width=RIVER.width + 12)
    out = [banks, svg.path(d, fill="none", stroke=water, stroke_width=RIVER.width)]
    out.append(svg.path(d, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.4, stroke_dasharray="18 40"))
    return "".join(out)


def road_bridges(defs):
    """The streets carried over the river, with railings."""
    out = []
    for y in STREETS_Y:
        x0, x1 = 1195, 1325
        out.append(S.road(x0, y - STREET / 2, x1 - x0, STREET, OW))
        for side in (-1, 1):
            ry = y + side * (STREET / 2 + 3)
            out.append(svg.rect(x0, ry - 4, x1 - x0, 8, rx=3, fill=P.STEEL, stroke=O, stroke_width=OW * 0.8))
    return "".join(out)


def shop(defs, x, y, w, h, colour, awning):
    """A shop seen from above: its roof, and a striped awning along the street side (the top)."""
    stripes = "".join(svg.rect(x + i * 14, y - 12, 7, 12, fill="#ffffff") for i in range(int(w / 14)))
    return (S.building(defs, x, y, w, h, OW, colour) +
            svg.rect(x, y - 12, w, 12, fill=awning, stroke=O, stroke_width=OW) + stripes +
            svg.rect(x, y - 12, w, 12, fill="none", stroke=O, stroke_width=OW))


def sign(x, y, w, h, text, colour="#3f8a46"):
    return (svg.rect(x + w / 2 - 3, y + h, 6, 14, fill=P.STEEL_DARK, stroke=O, stroke_width=OW * 0.6) +
            svg.rect(x, y, w, h, rx=5, fill=colour, stroke=O, stroke_width=OW) +
            svg.rect(x + 4, y + 4, w - 8, h - 8, rx=3, fill="none", stroke="#ffffff", stroke_width=2) +
            svg.text(x + w / 2, y + h * 0.68, text, h * 0.42, fill="#ffffff"))


def sauce_bottle(defs, x, y, s):
    return (S.shadow(svg.ellipse(x, y, s * 0.6, s, fill="#000"), OW * 2) +
            svg.rect(x - s * 0.55, y - s, s * 1.1, s * 2, rx=s * 0.45, fill=defs.linear([(0, "#ff6a4a"), (1, "#b8261c")], x1=0, y1=0, x2=1, y2=0),
                     stroke=O, stroke_width=OW) +
            svg.rect(x - s * 0.22, y - s * 1.45, s * 0.44, s * 0.55, rx=s * 0.1, fill="#ffffff", stroke=O, stroke_width=OW) +
            svg.rect(x - s * 0.4, y - s * 0.3, s * 0.8, s * 0.6, rx=s * 0.1, fill=P.CREAM, stroke=O, stroke_width=OW * 0.6) +
            svg.ellipse(x - s * 0.25, y - s * 0.6, s * 0.1, s * 0.25, fill="#ffffff", opacity=0.5))


def target(x, y, r):
    return "".join(svg.circle(x, y, r * k, fill=c, stroke=O, stroke_width=OW * (1 if k == 1 else 0.5))
                   for k, c in ((1, "#ffffff"), (0.66, P.BERRY), (0.33, "#ffffff")))


def door(x, y, number):
    return (svg.rect(x - 11, y - 6, 22, 14, rx=2, fill=P.WOOD, stroke=O, stroke_width=OW * 0.8) +
            svg.circle(x, y - 18, 10, fill=P.GOLD, stroke=O, stroke_width=OW * 0.8) +
            svg.text(x, y - 13.5, str(number), 13, fill=O))


def cone(x, y):
    return svg.circle(x, y, 7, fill=P.CARROT, stroke=O, stroke_width=OW * 0.8) + svg.circle(x, y, 3, fill="#ffffff")


def sled(defs, x, y):
    """The Duzivaz's sled with its four missile launchers."""
    body = (svg.rect(-48, -26, 96, 52, rx=14, fill=defs.linear([(0, "#8fb4d8"), (1, "#4a6a8c")]), stroke=O, stroke_width=OW) +
            svg.path("M-56 -30 H52 q12 0 12 10 M-56 30 H52 q12 0 12 -10", fill="none", stroke=O, stroke_width=OW * 2.2) +
            svg.path("M-56 -30 H52 q12 0 12 10 M-56 30 H52 q12 0 12 -10", fill="none", stroke=P.STEEL, stroke_width=OW))
    for lx, ly in ((-30, -12), (-30, 12), (0, -12), (0, 12)):
        body += (svg.rect(lx - 10, ly - 7, 22, 14, rx=3, fill=P.STEEL_DARK, stroke=O, stroke_width=OW * 0.8) +
                 svg.path(f"M{lx + 12} {ly} h10", stroke=O, stroke_width=6, stroke_linecap="round") +
                 svg.path(f"M{lx + 12} {ly} h10", stroke=P.BERRY, stroke_width=3, stroke_linecap="round"))
    body += svg.circle(30, 0, 12, fill="#f2c9a0", stroke=O, stroke_width=OW)
    return svg.g(S.shadow(svg.rect(-48, -26, 96, 52, fill="#000"), OW * 2) + body, transform=f"translate({x} {y}) rotate(-20)")


def hall(defs, x, y, w, h):
    """The Vegans' society: a glass hall in a park, with a carrot banner on its roof."""
    glass = defs.linear([(0, "#d8f4ff"), (1, "#8fd0ea")])
    panes = "".join(svg.path(f"M{x + w * k / 5} {y} V{y + h}", stroke="#ffffff", stroke_width=2, opacity=0.8) for k in range(1, 5))
    return (S.shadow(svg.rect(x, y, w, h, fill="#000"), OW * 3, 0.3) +
            svg.rect(x, y, w, h, rx=10, fill=glass, stroke=O, stroke_width=OW) + panes +
            svg.path(f"M{x} {y + h / 2} H{x + w}", stroke=O, stroke_width=OW) +
            svg.g(svg.path("M0 -20 L10 22 L-10 22 Z", fill=P.CARROT, stroke=O, stroke_width=OW, stroke_linejoin="round") +
                  svg.path("M0 -20 l-8 -12 M0 -20 l0 -14 M0 -20 l8 -12", stroke=P.LEAF, stroke_width=4, stroke_linecap="round"),
                  transform=f"translate({x + w / 2} {y + h / 2 - 4}) rotate(180)"))


def landmarks():
    o = OW
    L = W.Landmark
    B = W.Box
    return [
        # 1 City Limits: the sign where the road comes in.
        L(1, [B(14, 1128, 86, 1180)], lambda d: sign(14, 1128, 72, 34, "CITY")),
        # 2 Main Street: a row of shops along the street.
        L(2, [B(160, 1124, 400, 1190)], lambda d: (
            shop(d, 166, 1128, 72, 60, "#f08a7a", P.BERRY) + shop(d, 246, 1128, 72, 60, "#f3cf5c", "#4aa3ff") +
            shop(d, 326, 1128, 70, 60, "#a8d88f", P.GRASS_DARK))),
        # 3 Stalled Cars: abandoned cars across the street.
        L(3, [B(856, 1056, 904, 1086), B(936, 1074, 984, 1104), B(736, 1148, 784, 1196)], lambda d: (
            S.car(d, 880, 1070, 22, o, "#9a8f86", 8) + S.car(d, 960, 1090, 22, o, "#7d6e72", -12) + S.car(d, 760, 1172, 22, o, "#a89f94", 85))),
        # 4 Back Alley: an alley into the block, bins and an open spawner hatch.
        L(4, [B(800, 840, 930, 900)], lambda d: (
            svg.rect(800, 852, 130, 36, fill=S.ASPHALT, stroke=O, stroke_width=o) +
            svg.rect(830, 844, 26, 18, rx=3, fill="#4f9a3c", stroke=O, stroke_width=o) + svg.rect(862, 844, 26, 18, rx=3, fill=P.STEEL_DARK, stroke=O, stroke_width=o) +
            svg.circle(908, 872, 12, fill="#2b2b30", stroke=O, stroke_width=o) + svg.circle(908, 872, 7, fill="#8a62c9"))),
        # 5 The Sauce Boss: the shooting gallery with its giant bottle.
        L(5, [B(480, 840, 720, 960)], lambda d: (
            svg.rect(480, 846, 240, 110, rx=8, fill=P.CREAM_DEEP, stroke=O, stroke_width=o) +
            svg.rect(480, 846, 240, 20, fill=P.BERRY, stroke=O, stroke_width=o) +
            "".join(target(x, 920, 14) for x in (520, 570, 620)) + sauce_bottle(d, 680, 910, 22))),
        # 6 Numbered Doors: a terrace whose doors open in turn.
        L(6, [B(160, 840, 400, 980)], lambda d: (
            S.building(d, 160, 840, 240, 140, o, "#c9a0d8") + "".join(door(190 + k * 60, 852, k + 1) for k in range(4)))),
        # 7 The Piston Lever: a yard with the piston and its lever.
        L(7, [B(160, 520, 330, 600)], lambda d: (
            svg.rect(160, 520, 170, 80, rx=6, fill="#8a8f96", stroke=O, stroke_width=o) +
            svg.rect(172, 534, 60, 40, rx=5, fill=P.STEEL, stroke=O, stroke_width=o) + svg.rect(232, 548, 50, 12, fill=P.STEEL, stroke=O, stroke_width=o) +
            svg.rect(282, 536, 12, 36, rx=3, fill=P.GOLD, stroke=O, stroke_width=o) + S.gear(202, 554, 13, o, P.GOLD) +
            svg.path("M312 590 l10 -26", stroke=O, stroke_width=6, stroke_linecap="round") +
            svg.circle(322, 564, 5, fill=P.BERRY, stroke=O, stroke_width=o * 0.6))),
        # 8 The Shopkeeper: the Vegan grocer, carrots in the window.
        L(8, [B(480, 520, 620, 610)], lambda d: (
            shop(d, 480, 532, 140, 78, "#a8d88f", P.GRASS_DARK) +
            "".join(svg.circle(500 + k * 22, 590, 6, fill=P.CARROT, stroke=O, stroke_width=o * 0.6) for k in range(6)))),
        # 9 Rooftops: roofs joined by planks, vents and a ladder.
        L(9, [B(800, 200, 1040, 440)], lambda d: (
            S.building(d, 800, 200, 110, 110, o, "#8fb4d8") + S.building(d, 930, 200, 110, 110, o, "#e5ac6c") +
            S.building(d, 800, 330, 110, 110, o, "#f08a7a") + S.building(d, 930, 330, 110, 110, o, "#c9a0d8") +
            svg.rect(900, 245, 40, 14, fill=P.WOOD_LIGHT, stroke=O, stroke_width=o) + svg.rect(848, 300, 14, 40, fill=P.WOOD_LIGHT, stroke=O, stroke_width=o) +
            svg.rect(1005, 420, 18, 40, fill="none", stroke=P.STEEL_DARK, stroke_width=4))),
        # 10 Rush Hour: cars on every side of the crossing.
        L(10, [B(1140, 460, 1190, 500), B(1340, 462, 1390, 498), B(1058, 270, 1102, 320), B(1058, 370, 1102, 420)], lambda d: (
            S.car(d, 1165, 480, 20, o, "#e8493f") + S.car(d, 1365, 480, 20, o, "#4aa3ff", 180) +
            S.car(d, 1080, 295, 20, o, P.GOLD, 90) + S.car(d, 1080, 395, 20, o, "#6fcf5a", 90))),
        # 11 Slow Traffic: a jam behind a row of cones.
        L(11, [B(1136, 774, 1190, 826), B(1330, 778, 1392, 822)] +
          [W.Disc(1212, y, 8) for y in (780, 800, 820)], lambda d: (
            S.car(d, 1163, 800, 20, o, "#f3cf5c") + S.car(d, 1360, 800, 20, o, "#c9a0d8", 180) +
            "".join(cone(1212, y) for y in (780, 800, 820)))),
        # 12 Downtown: the towers.
        L(12, [B(800, 1120, 1040, 1200), B(1120, 840, 1200, 1040)], lambda d: (
            S.building(d, 800, 1122, 110, 78, o, "#6e7a86") + S.building(d, 920, 1122, 120, 78, o, "#8fb4d8") +
            S.building(d, 1120, 840, 80, 200, o, "#a9a9b3") +
            "".join(svg.rect(1132, 860 + k * 30, 56, 14, fill="#d8f4ff", stroke=O, stroke_width=o * 0.5) for k in range(6)))),
        # 13 Duzivaz: the sled on the square.
        L(13, [B(1476, 1120, 1600, 1200), W.Disc(1530, 950, 66)], lambda d: (
            svg.rect(1476, 1120, 124, 80, fill=S.STONE, stroke=O, stroke_width=o) + sled(d, 1530, 950))),
        # 14 Two Lanes: a swarm door in the block beside the two lanes.
        L(14, [B(1480, 560, 1592, 700)], lambda d: (
            S.building(d, 1480, 560, 112, 140, o, "#f08a7a") + svg.rect(1480, 612, 14, 36, fill=P.WOOD_DARK, stroke=O, stroke_width=o) +
            "".join(svg.circle(1520 + (k % 3) * 16, 620 + (k // 3) * 16, 5, fill="#8a62c9", stroke=O, stroke_width=1.6) for k in range(6)))),
        # 15 The Society: the Vegans' glass hall in the park.
        L(15, [B(1480, 200, 1590, 330)], lambda d: hall(d, 1480, 200, 110, 130)),
    ]


PARK_TREES = ((1360, 60, 26), (1540, 60, 30), (1540, 400, 26), (1360, 250, 22), (1365, 390, 24))


def park(defs):
    """The park round the society, north-east over the river."""
    return svg.rect(1320, 0, 1408 - 1320, 128, fill=PARK) + svg.rect(1472, 0, 128, 448, fill=PARK) + svg.rect(1320, 192, 1408 - 1320, 256, fill=PARK)


def in_park(x0, y0, x1, y1):
    return x0 >= 1320 and y1 <= 448


def scenery(places):
    """Houses on every block no level uses, and the park's trees."""
    taken = [b if isinstance(b, W.Box) else W.Box(b.x - b.r, b.y - b.r, b.x + b.r, b.y + b.r) for m in places for b in m.footprint]
    # Softer than the places the levels are about, so those stand out.
    colours = [svg.mix(c, S.PAVEMENT, 0.45) for c in ("#8fb4d8", "#e5ac6c", "#c9a0d8", "#f08a7a", "#a8d88f", "#f3cf5c")]
    out = [W.Landmark(None, [W.Disc(x, y, r)], lambda d, x=x, y=y, r=r: S.tree(d, x, y, r, OW)) for x, y, r in PARK_TREES]
    for i, (x0, y0, x1, y1) in enumerate(blocks()):
        w, h = x1 - x0 - 20, y1 - y0 - 20
        if in_park(x0, y0, x1, y1) or w < 30 or h < 30:
            continue
        cols, rows = max(1, round(w / 110)), max(1, round(h / 110))
        for c in range(cols):
            for r in range(rows):
                bx, by = x0 + 10 + c * w / cols, y0 + 10 + r * h / rows
                box = W.Box(bx, by, bx + w / cols - 8, by + h / rows - 8)
                if any(_overlap(box, t) for t in taken):
                    continue
                colour = colours[(i + c + r) % len(colours)]
                out.append(W.Landmark(None, [box], lambda d, b=box, k=colour: S.building(d, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, OW, k)))
    return out


def _overlap(a, b):
    return a.x0 < b.x1 + 6 and b.x0 < a.x1 + 6 and a.y0 < b.y1 + 6 and b.y0 < a.y1 + 6


def tour(line):
    n = svg.num
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in line[::4] + line[-1:])
    return (svg.path(d, fill="none", stroke=O, stroke_width=14, stroke_linecap="round", stroke_linejoin="round") +
            svg.path(d, fill="none", stroke=TOUR, stroke_width=8, stroke_linecap="round", stroke_linejoin="round") +
            svg.path(d, fill="none", stroke="#ffffff", stroke_width=3, stroke_dasharray="10 14", opacity=0.8, stroke_linecap="round"))


def paint(defs, stops, line):
    plazas = "".join(svg.circle(x, y, 24, fill=S.STONE, stroke=O, stroke_width=OW) + svg.circle(x, y, 17, fill=svg.lighter(S.STONE, 0.3))
                     for x, y in stops)
    return (streets(defs) + river(defs) + road_bridges(defs) + park(defs) +
            "".join(m.paint(defs) for m in MAP.landmarks) + tour(line) + plazas)


PLACES = landmarks()
MAP = W.Overworld("city", MAP_W, MAP_H, land=lambda p: True, water=[RIVER], landmarks=PLACES + scenery(PLACES),
                  paint=paint, route_width=14, smooth=False, bridged=[RIVER])


def pictures():
    return [MAP.picture()]
