"""The overworld map of the Inferno: an ash plain under a volcano, split by a river of lava, with a
cinder trail from the farm's side in the south-west, over the river to the Ancient Razorback's
green meadow, back over the river and up to Grandma's cottage under the volcano.

The map is 1600 x 1200 map units, 3200 x 2400 pixels at full size. Bridges are laid wherever
the trail crosses the lava, so a stop moved in the overworld editor keeps its trail dry.
"""
import math

from hogs_art import svg
import overworld as W
import palette as P
import scenery as S

MAP_W, MAP_H = 1600, 1200
OW = W.OW
O = P.OUTLINE
CINDER = "#9a8478"
STONE_WALL = "#8d8088"
MEADOW = "#6fb94f"

RIVER = W.Band([(1400, 250), (1330, 330), (1200, 430), (1070, 520), (1005, 690), (1015, 880), (975, 1050), (1000, 1230)], 46)
POOLS = [(560, 870, 52, 30), (250, 770, 40, 24), (820, 430, 44, 26), (110, 610, 40, 24)]
WATER = [RIVER] + [W.Area([(x + rx * math.cos(a / 16 * 2 * math.pi), y + ry * math.sin(a / 16 * 2 * math.pi)) for a in range(16)])
                   for x, y, rx, ry in POOLS]
VOLCANO = (1440, 170)
MEADOW_AT = (1300, 1040, 210, 120)


def ground(defs):
    glow = defs.radial([(0, "#86604e"), (0.6, "#62494a"), (1, "#3a2c2f")], cx=0.5, cy=0.55, r=0.75)
    mx, my, mrx, mry = MEADOW_AT
    return (svg.rect(0, 0, MAP_W, MAP_H, fill=glow) +
            S.grass_tufts(30, 30, 1540, 1140, 220, 9, OW, 7, colour="#2a1f21") +
            svg.path(S.blob_path(mx, my, mrx, mry, 0.1, 5, 0.4), fill=defs.radial([(0, svg.lighter(MEADOW, 0.2)), (1, svg.darker(MEADOW, 0.1))]),
                     stroke=O, stroke_width=OW) +
            S.grass_tufts(mx - mrx * 0.7, my - mry * 0.6, mrx * 1.4, mry * 1.2, 40, 9, OW, 3) +
            S.flowers(mx - mrx * 0.6, my - mry * 0.5, mrx * 1.2, mry, 30, 3) +
            svg.circle(880, 640, 80, fill=defs.radial([(0, "#b0684c"), (1, "#7a4a3e")]), stroke=O, stroke_width=OW))  # Grimtrotter's arena


def volcano(defs):
    x, y = VOLCANO
    cone = defs.radial([(0, "#a0674c"), (0.6, "#6e4a44"), (1, "#3f2d30")], cx=0.45, cy=0.4, r=0.6)
    ridges = "".join(svg.path(f"M{x + 40 * math.cos(a)} {y + 30 * math.sin(a)} L{x + 150 * math.cos(a)} {y + 120 * math.sin(a)}",
                              stroke="#3f2d30", stroke_width=OW * 1.2, opacity=0.6, stroke_linecap="round")
                     for a in [k * 0.7 + 0.2 for k in range(9)])
    return (S.shadow(svg.ellipse(x, y, 160, 130, fill="#000"), OW * 3, 0.3) +
            svg.ellipse(x, y, 160, 130, fill=cone, stroke=O, stroke_width=OW) + ridges +
            svg.ellipse(x - 5, y - 5, 52, 40, fill="#3f2d30", stroke=O, stroke_width=OW) +
            S.lava_pool(defs, x - 5, y - 3, 40, 30, OW))


def piglet(x, y, s, angle=0):
    body = (svg.ellipse(0, 0, s, s * 0.7, fill=P.PIG, stroke=O, stroke_width=OW * 0.8) +
            svg.circle(s * 0.85, 0, s * 0.45, fill=P.PIG, stroke=O, stroke_width=OW * 0.8) +
            svg.ellipse(s * 1.25, 0, s * 0.18, s * 0.25, fill=P.PIG_DEEP, stroke=O, stroke_width=OW * 0.5) +
            svg.path(f"M{-s} 0 q{-s * 0.3} {-s * 0.3} {-s * 0.5} 0", fill="none", stroke=O, stroke_width=OW * 0.6))
    return svg.g(body, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


def razorback(x, y, s, angle=0):
    """The Ancient Razorback from above: a big grey-brown boar with a bristled ridge and white tusks."""
    body = (S.shadow(svg.ellipse(0, 0, s, s * 0.62, fill="#000"), OW * 1.5) +
            svg.ellipse(0, 0, s, s * 0.62, fill="#8a6f62", stroke=O, stroke_width=OW) +
            svg.path(f"M{-s * 0.8} 0 L{s * 0.6} 0", stroke="#4a3630", stroke_width=OW * 2.4, stroke_dasharray="6 4") +
            svg.ellipse(s * 1.0, 0, s * 0.42, s * 0.38, fill="#7a6056", stroke=O, stroke_width=OW) +
            svg.path(f"M{s * 1.2} {-s * 0.3} q{s * 0.25} {-s * 0.05} {s * 0.35} {-s * 0.3} M{s * 1.2} {s * 0.3} q{s * 0.25} {s * 0.05} {s * 0.35} {s * 0.3}",
                     fill="none", stroke=O, stroke_width=OW * 2.2, stroke_linecap="round") +
            svg.path(f"M{s * 1.2} {-s * 0.3} q{s * 0.25} {-s * 0.05} {s * 0.35} {-s * 0.3} M{s * 1.2} {s * 0.3} q{s * 0.25} {s * 0.05} {s * 0.35} {s * 0.3}",
                     fill="none", stroke=P.CREAM, stroke_width=OW * 1.1, stroke_linecap="round") +
            svg.ellipse(s * 1.38, 0, s * 0.12, s * 0.2, fill="#5a433c", stroke=O, stroke_width=OW * 0.6))
    return svg.g(body, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


def wall(x0, y0, x1, y1, gaps=()):
    """A stone wall from (x0, y0) to (x1, y1) with gates (fractions along it) of wooden doors."""
    n = svg.num
    out = [svg.path(f"M{n(x0)} {n(y0)} L{n(x1)} {n(y1)}", stroke=O, stroke_width=16, stroke_linecap="round"),
           svg.path(f"M{n(x0)} {n(y0)} L{n(x1)} {n(y1)}", stroke=STONE_WALL, stroke_width=10, stroke_linecap="round"),
           svg.path(f"M{n(x0)} {n(y0)} L{n(x1)} {n(y1)}", stroke=svg.darker(STONE_WALL, 0.3), stroke_width=10, stroke_dasharray="3 11")]
    for t in gaps:
        gx, gy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        out.append(svg.circle(gx, gy, 13, fill=P.WOOD, stroke=O, stroke_width=OW))
        out.append(svg.path(f"M{n(gx - 8)} {n(gy)} H{n(gx + 8)} M{n(gx)} {n(gy - 8)} V{n(gy + 8)}", stroke=P.WOOD_DARK, stroke_width=2.5))
    return "".join(out)


def plate(x, y, r, colour=P.STEEL):
    return (svg.circle(x, y, r, fill=svg.darker(colour, 0.3), stroke=O, stroke_width=OW) +
            svg.circle(x, y - r * 0.1, r * 0.65, fill=colour, stroke=O, stroke_width=OW * 0.6))


def target(x, y, r):
    return "".join(svg.circle(x, y, r * k, fill=c, stroke=O, stroke_width=OW * (1 if k == 1 else 0.5))
                   for k, c in ((1, "#ffffff"), (0.7, P.BERRY), (0.42, "#ffffff"), (0.18, P.BERRY)))


def log(defs, x, y, length, r, angle):
    body = (svg.rect(-length / 2, -r, length, 2 * r, rx=r * 0.4, fill=defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)]),
                     stroke=O, stroke_width=OW) +
            svg.ellipse(length / 2, 0, r * 0.45, r, fill=P.WOOD_LIGHT, stroke=O, stroke_width=OW) +
            svg.ellipse(length / 2, 0, r * 0.2, r * 0.5, fill="none", stroke=P.WOOD_GRAIN, stroke_width=1.5) +
            svg.path(f"M{-length * 0.3} {-r * 0.3} H{length * 0.2} M{-length * 0.1} {r * 0.35} H{length * 0.35}", stroke=P.WOOD_GRAIN, stroke_width=2))
    return svg.g(S.shadow(svg.rect(-length / 2, -r, length, 2 * r, fill="#000"), OW * 1.5) + body,
                 transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


def brazier(x, y):
    return (svg.circle(x, y, 11, fill=STONE_WALL, stroke=O, stroke_width=OW) + svg.circle(x, y, 7, fill=S.LAVA) +
            svg.circle(x - 1, y - 1, 3.5, fill=S.LAVA_HOT) +
            svg.circle(x, y, 26, fill="#ffb347", opacity=0.18))


def lever(x, y, angle):
    n = svg.num
    a = math.radians(angle)
    return (svg.rect(x - 9, y - 6, 18, 12, rx=3, fill=P.STEEL_DARK, stroke=O, stroke_width=OW * 0.8) +
            svg.path(f"M{x} {y} L{n(x + 20 * math.cos(a))} {n(y + 20 * math.sin(a))}", stroke=O, stroke_width=6, stroke_linecap="round") +
            svg.path(f"M{x} {y} L{n(x + 20 * math.cos(a))} {n(y + 20 * math.sin(a))}", stroke=P.STEEL, stroke_width=3, stroke_linecap="round") +
            svg.circle(x + 20 * math.cos(a), y + 20 * math.sin(a), 5, fill=P.BERRY, stroke=O, stroke_width=OW * 0.6))


def piston(defs, x, y):
    return (S.shadow(svg.rect(x, y, 70, 44, fill="#000"), OW * 2) +
            svg.rect(x, y, 70, 44, rx=5, fill=defs.linear([(0, P.STEEL), (1, P.STEEL_DARK)]), stroke=O, stroke_width=OW) +
            svg.rect(x + 70, y + 16, 46, 12, fill=P.STEEL, stroke=O, stroke_width=OW) +
            svg.rect(x + 112, y + 4, 14, 36, rx=3, fill=P.GOLD, stroke=O, stroke_width=OW) +
            S.gear(x + 22, y + 22, 14, OW, P.GOLD) + svg.circle(x + 54, y + 14, 5, fill=P.BERRY, stroke=O, stroke_width=OW * 0.6))


def fortress(defs, x, y, w, h):
    towers = "".join(S.ball(defs, tx, ty, 18, STONE_WALL, OW) + svg.circle(tx, ty, 9, fill=svg.darker(STONE_WALL, 0.35))
                     for tx, ty in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)))
    yard = svg.rect(x, y, w, h, fill="#5a4a48", stroke=O, stroke_width=OW)
    return (yard + wall(x, y, x + w, y) + wall(x + w, y, x + w, y + h) + wall(x, y + h, x + w, y + h, (0.5,)) + wall(x, y, x, y + h) +
            towers + lever(x + w * 0.3, y + h * 0.45, -60) + lever(x + w * 0.55, y + h * 0.4, -120) + lever(x + w * 0.78, y + h * 0.5, -70))


def cottage(defs, x, y):
    """Grandma's cottage: a purple roof, a chimney and a garden of dead flowers."""
    return (S.house(defs, x, y, 96, 64, OW, "#7d4f8f") +
            svg.rect(x + 66, y + 8, 14, 14, fill="#8a5a3a", stroke=O, stroke_width=OW) +
            svg.circle(x + 73, y - 6, 8, fill="#cfc6c8", opacity=0.7) + svg.circle(x + 82, y - 20, 10, fill="#cfc6c8", opacity=0.5) +
            S.fence([(x - 14, y + 84), (x + 110, y + 84), (x + 110, y - 10)], OW, "#7d756c"))


# The ring of stones round Grimtrotter's arena, open east and west where the trail runs through.
ARENA_STONES = [k / 10 * 2 * math.pi for k in range(10) if k not in (0, 5)]


def arena(defs, x, y, r):
    stones = "".join(S.rock(defs, x + r * math.cos(a), y + r * math.sin(a), 16, OW, "#9a8a8e") for a in ARENA_STONES)
    return stones


def standing_stone(defs, x, y):
    """The Razorback's stone: a tall rock with a tusk carved in it, glowing."""
    return (svg.circle(x, y, 44, fill="#ffd34a", opacity=0.15) +
            S.shadow(svg.ellipse(x, y, 24, 34, fill="#000"), OW * 2) +
            svg.ellipse(x, y, 24, 34, fill=defs.linear([(0, "#b3a6aa"), (1, "#6e5e62")]), stroke=O, stroke_width=OW) +
            svg.path(f"M{x - 8} {y + 14} q14 -6 10 -30", fill="none", stroke=S.LAVA_HOT, stroke_width=5, stroke_linecap="round"))


def swarm(x, y, r, count=14):
    out = []
    for i in range(count):
        a = i * 2.4
        d = r * math.sqrt((i + 0.5) / count)
        out.append(svg.circle(x + d * math.cos(a), y + d * math.sin(a), 4.5, fill="#8a62c9", stroke=O, stroke_width=1.6))
    return "".join(out)


def cave(defs, x, y):
    """A door in a rock face: a dark arch in a ridge of boulders."""
    return (S.rock(defs, x - 40, y, 30, OW) + S.rock(defs, x + 40, y + 4, 28, OW) + S.rock(defs, x, y - 18, 30, OW) +
            svg.path(f"M{x - 18} {y + 22} V{y + 4} a18 18 0 0 1 36 0 V{y + 22} Z", fill="#1e1618", stroke=O, stroke_width=OW) +
            svg.rect(x - 14, y + 6, 28, 16, fill=P.WOOD_DARK, stroke=O, stroke_width=OW * 0.6))


def landmarks():
    o = OW
    L = W.Landmark
    return [
        # 1 Nightfall: rocks to break, the sun's last glow behind them.
        L(1, [W.Disc(95, 960, 28), W.Disc(240, 1120, 24), W.Disc(70, 1140, 20)], lambda d: (
            S.rock(d, 95, 960, 28, o) + S.rock(d, 240, 1120, 24, o) + S.rock(d, 70, 1140, 20, o) +
            svg.path("M82 950 l12 8 l-4 12 M232 1112 l10 10", fill="none", stroke="#2a1f21", stroke_width=2.5))),
        # 2 Ember Trail: braziers light the way.
        L(2, [W.Disc(x, y, 12) for x, y in ((330, 920), (470, 925), (350, 1050), (480, 1040))], lambda d: "".join(
            brazier(x, y) for x, y in ((330, 920), (470, 925), (350, 1050), (480, 1040)))),
        # 3 Three Switches: three plates before a gate.
        L(3, [W.Disc(x, 1130, 14) for x in (590, 640, 690)] + [W.Box(560, 980, 720, 1000)], lambda d: (
            "".join(plate(x, 1130, 13) for x in (590, 640, 690)) + wall(560, 990, 720, 990, (0.5,)))),
        # 4 Lava River: crates riding the current.
        L(4, [W.Box(x - 12, y - 12, x + 12, y + 12) for x, y in ((1010, 900), (985, 1120))], lambda d: (
            S.crate(d, 998, 888, 24, o) + S.crate(d, 973, 1108, 24, o)), afloat=True),
        # 5 Lost Piglets: the Razorback's meadow, piglets wandering.
        L(5, [W.Disc(1390, 1100, 50)] + [W.Disc(x, y, 16) for x, y, _ in PIGLETS], lambda d: (
            razorback(1380, 1100, 40, 200) + "".join(piglet(x, y, 14, a) for x, y, a in PIGLETS))),
        # 6 Escort: piglets in a line past bushes where ambushers hide.
        L(6, [W.Disc(x, y, 18) for x, y in ((1520, 820), (1360, 820), (1530, 960))], lambda d: (
            "".join(S.bush(d, x, y, 18, o, "#8a6a4e") for x, y in ((1520, 820), (1360, 820), (1530, 960))) +
            svg.circle(1362, 812, 4, fill="#ffffff") + svg.circle(1372, 812, 4, fill="#ffffff") +
            svg.circle(1362, 812, 2, fill=O) + svg.circle(1372, 812, 2, fill=O))),
        # 7 Door Puzzle: a yard of floor switches and doors.
        L(7, [W.Box(1470, 560, 1580, 720)], lambda d: (
            svg.rect(1470, 560, 110, 160, fill="#5a4a48", stroke=O, stroke_width=o) + wall(1470, 560, 1580, 560, (0.5,)) +
            wall(1470, 720, 1580, 720, (0.5,)) + wall(1470, 560, 1470, 720, (0.3, 0.75)) + wall(1580, 560, 1580, 720) +
            "".join(plate(x, y, 10, c) for x, y, c in ((1505, 610, P.GOLD), (1545, 640, P.ICE), (1510, 680, P.BERRY))))),
        # 8 Target Practice: the fallen tree and targets across the arena.
        L(8, [W.Box(1140, 610, 1260, 650)] + [W.Disc(x, y, 16) for x, y in ((1290, 760), (1240, 800), (1140, 800))], lambda d: (
            log(d, 1200, 630, 110, 16, -8) + "".join(target(x, y, 16) for x, y in ((1290, 760), (1240, 800), (1140, 800))))),
        # 9 Grimtrotter: a ring of stones, the double waiting in it.
        L(9, [W.Disc(880 + 86 * math.cos(a), 640 + 86 * math.sin(a), 17) for a in ARENA_STONES], lambda d: arena(d, 880, 640, 86)),
        # 10 The Ancient Charge: the Razorback's glowing stone.
        L(10, [W.Box(596, 596, 644, 664)], lambda d: standing_stone(d, 620, 630)),
        # 11 Twin Gates: a wall with two gates.
        L(11, [W.Box(300, 730, 480, 750)], lambda d: wall(300, 740, 480, 740, (0.25, 0.75))),
        # 12 Swarm Door: a door in the rocks with a swarm behind it.
        L(12, [W.Box(20, 300, 160, 400), W.Disc(90, 470, 36)], lambda d: cave(d, 90, 350) + swarm(90, 470, 34)),
        # 13 Power Piston: the piston machine on its plate.
        L(13, [W.Box(300, 150, 430, 200), W.Disc(470, 320, 14)], lambda d: piston(d, 300, 156) + plate(470, 320, 13, P.GOLD)),
        # 14 Lever Fortress: a walled yard with three levers.
        L(14, [W.Box(640, 80, 800, 190)], lambda d: fortress(d, 650, 90, 140, 90)),
        # 15 Grandma: her cottage under the volcano, dead trees around it.
        L(15, [W.Box(1060, 110, 1170, 196), W.Disc(1210, 250, 28)], lambda d: cottage(d, 1060, 100) + S.dead_tree(1210, 250, 28, o)),
    ] + scenery()


PIGLETS = ((1200, 990, 40), (1290, 1140, -30), (1460, 1120, 160), (1180, 1110, 120))
DEAD_TREES = ((140, 240, 30), (520, 560, 26), (760, 820, 28), (1250, 320, 24), (1480, 420, 30), (330, 480, 22), (1090, 900, 24),
              (40, 640, 24), (700, 1150, 22))
ROCKS = ((560, 420, 20), (1120, 350, 18), (40, 380, 18), (930, 240, 22), (1560, 300, 18), (760, 560, 16), (430, 1160, 16), (1320, 520, 18),
         (1560, 1040, 16))


def scenery():
    o = OW
    return ([W.Landmark(None, [W.Disc(VOLCANO[0], VOLCANO[1], 150)], volcano)] +
            [W.Landmark(None, [W.Disc(x, y, r)], lambda d, x=x, y=y, r=r: S.dead_tree(x, y, r, o)) for x, y, r in DEAD_TREES] +
            [W.Landmark(None, [W.Disc(x, y, r)], lambda d, x=x, y=y, r=r: S.rock(d, x, y, r, o)) for x, y, r in ROCKS])


def lava(defs):
    return S.lava_river(defs, RIVER.points, RIVER.width, OW) + "".join(S.lava_pool(defs, x, y, rx, ry, OW) for x, y, rx, ry in POOLS)


def paint(defs, stops, line):
    trail = S.path(stops, 24, OW, CINDER)
    bridges = "".join(W.bridge(a, b, 30, OW) for a, b in W.crossings(line, RIVER))
    clearings = "".join(svg.circle(x, y, 24, fill=CINDER, stroke=O, stroke_width=OW) + svg.circle(x, y, 17, fill=svg.lighter(CINDER, 0.2))
                        for x, y in stops)
    scenery_ = "".join(m.paint(defs) for m in MAP.landmarks if m.level is None)
    places = "".join(m.paint(defs) for m in MAP.landmarks if m.level is not None)
    return (ground(defs) + lava(defs) + scenery_ + trail + bridges + clearings + places +
            S.embers(20, 20, 1560, 1160, 90, 2.6))


MAP = W.Overworld("inferno", MAP_W, MAP_H, land=lambda p: True, water=WATER, landmarks=landmarks(),
                  paint=paint, route_width=24, bridged=[RIVER])


def pictures():
    return [MAP.picture()]
