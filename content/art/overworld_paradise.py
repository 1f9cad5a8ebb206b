"""The overworld map of Paradise: a farm island in the sea with a dirt track that winds from level
to level, each stop set in the place its level is about.

The map is 1600 x 1200 map units, 3200 x 2400 pixels at full size.
"""
import math

from hogs_art import svg
import overworld as W
import palette as P
import scenery as S

MAP_W, MAP_H = 1600, 1200
OW = W.OW


def coast_points(grow, n=40):
    """The island's outline: a rounded square (a superellipse) with a gently wobbling shore."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        c, s = math.cos(a), math.sin(a)
        k = 1 + 0.018 * math.sin(7 * a + 0.7) + 0.012 * math.sin(3 * a)
        pts.append((800 + (740 + grow) * k * math.copysign(abs(c) ** 0.55, c),
                    600 + (545 + grow) * k * math.copysign(abs(s) ** 0.55, s)))
    return pts


def coast(grow):
    return S.smooth(coast_points(grow), closed=True)


COAST = coast_points(0, 400)  # the shore as the curve drawn through coast_points(0) runs


def island(defs):
    sea = defs.radial([(0, svg.lighter(S.SEA, 0.2)), (1, svg.darker(S.SEA, 0.12))], r=0.8)
    shore, beach, land = coast(32), coast(18), coast(0)
    waves = "".join(svg.path(f"M{x} {y} q12 -8 24 0 t24 0", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.55, stroke_linecap="round")
                    for x, y in ((30, 40), (1500, 30), (60, 1150), (1520, 1160), (20, 600), (1560, 640), (800, 12), (760, 1185)))
    return (svg.rect(0, 0, MAP_W, MAP_H, fill=sea) + waves +
            svg.path(shore, fill="#ffffff", opacity=0.5) +
            svg.path(beach, fill=S.SAND, stroke=P.OUTLINE, stroke_width=OW) +
            svg.path(land, fill=defs.radial([(0, svg.lighter(P.GRASS, 0.12)), (0.8, P.GRASS), (1, svg.darker(P.GRASS, 0.1))], r=0.7),
                     stroke=P.OUTLINE, stroke_width=OW))


def landmarks():
    """What each stop is about, set beside it so the marker sits clear on the track."""
    o = OW
    L = W.Landmark
    return [
        L(1, [W.Box(88, 88, 252, 162)], lambda d: (  # The Pen: a fenced pen with a mud wallow.
            S.mud(d, 150, 125, 40, 22, o) + S.fence([(90, 90), (250, 90), (250, 160), (215, 160)], o) +
            S.fence([(90, 90), (90, 160), (120, 160)], o) + S.house(d, 205, 105, 38, 28, o, "#c98a4a"))),
        L(2, [W.Box(325, 125, 335, 205), W.Box(325, 275, 335, 345), W.Box(495, 125, 505, 215), W.Box(495, 270, 505, 335)],
          lambda d: (  # Three Gates: fence lines, each with a gap.
              S.fence([(330, 130), (330, 200)], o) + S.fence([(330, 280), (330, 340)], o) +
              S.fence([(500, 130), (500, 210)], o) + S.fence([(500, 275), (500, 330)], o))),
        L(3, [W.Box(610, 60, 740, 140), W.Box(760, 80, 810, 120), W.Disc(600, 165, 14), W.Disc(745, 160, 11)],
          lambda d: (  # The Barn, with the laboratory behind it.
              S.barn(d, 610, 60, 130, 80, o) + S.house(d, 760, 80, 50, 40, o, "#8aa0b8") +
              S.hay_bale(d, 600, 165, 14, o) + S.hay_bale(d, 745, 160, 11, o))),
        L(4, [W.Box(850, 60, 1020, 170), W.Box(860, 290, 1010, 370)], lambda d: (  # Cornfield Run.
            S.crop_rows(d, 850, 60, 170, 110, o, rows=7) + S.crop_rows(d, 860, 290, 150, 80, o, rows=5))),
        L(5, [W.Disc(x, y, 26) for x, y in ORCHARD], lambda d: "".join(  # Orchard Patrol.
            S.tree(d, x, y, 26, o, fruit=P.BERRY) for x, y in ORCHARD)),
        L(6, [W.Box(1340, 128, 1420, 172), W.Box(1334, 304, 1386, 336)], lambda d: (  # Muddy Meadow.
            S.mud(d, 1380, 150, 40, 20, o) + S.mud(d, 1360, 320, 26, 14, o))),
        L(7, [W.Disc(1380, 470, 70), W.Disc(1525, 660, 22)], lambda d: (  # Apple Hill: a round hill crowned with apple trees.
            svg.circle(1380, 470, 70, fill=d.radial([(0, svg.lighter(P.GRASS, 0.3)), (1, P.GRASS)], cx=0.4, cy=0.35),
                       stroke=P.GRASS_DARK, stroke_width=o) +
            S.tree(d, 1365, 460, 24, o, fruit=P.BERRY) + S.tree(d, 1525, 660, 22, o, fruit=P.BERRY))),
        L(8, [W.Box(1130, 680, 1240, 750), W.Disc(1260, 560, 16)], lambda d: (  # The Farmer: the farmhouse and a bonfire.
            S.house(d, 1130, 680, 110, 70, o, "#b5533c") +
            svg.circle(1260, 560, 16, fill=S.LAVA, stroke=P.OUTLINE, stroke_width=o) + svg.circle(1260, 560, 8, fill=S.LAVA_HOT))),
        L(9, [POND], lambda d: (  # Duck Pond.
            S.pond(d, 930, 690, 90, 46, o) + S.duck(900, 690, 9, o, 200) + S.duck(960, 700, 8, o, 160))),
        L(10, [W.Box(600, 490, 750, 560)], lambda d: S.carrot_patch(d, 600, 490, 150, 70, o)),  # Vegans: a carrot patch.
        L(11, [W.Box(x - 18, y - 8, x + 18, y + 8) for x, y in SCARECROWS], lambda d: "".join(  # Scarecrow Alley.
            S.scarecrow(x, y, 18, o) for x, y in SCARECROWS)),
        L(12, [W.Disc(240, 690, 60)], lambda d: S.windmill(d, 240, 690, 60, o)),  # Piston Works: the old mill.
        L(13, [W.Box(x, y, x + 40, y + 24) for x, y in BALES], lambda d: "".join(  # Hay Bale Maze.
            S.square_bale(d, x, y, 40, 24, o) for x, y in BALES)),
        L(14, [W.Disc(340, 1070, 28), W.Disc(500, 930, 24)], lambda d: (  # Tractor Yard.
            S.tractor(d, 340, 1070, 28, o, angle=20) + S.tractor(d, 500, 930, 24, o, "#4f9a3c", -30))),
        L(15, [W.Disc(760, 900, 14)], lambda d: (  # Hold the Line: a sandbagged ring the track runs through, its flag.
            svg.path("M760 900 V868", stroke=P.OUTLINE, stroke_width=4) + svg.path("M760 868 l20 6 l-20 6 Z", fill=P.BERRY, stroke=P.OUTLINE, stroke_width=2) +
            svg.circle(760, 900, 8, fill="#d8c08a", stroke=P.OUTLINE, stroke_width=o) +
            svg.circle(672, 960, 60, fill="none", stroke=P.OUTLINE, stroke_width=16, stroke_dasharray="30 14") +
            svg.circle(672, 960, 60, fill="none", stroke="#d8c08a", stroke_width=10, stroke_dasharray="30 14"))),
        L(16, [W.Box(855, 1055, 1015, 1065), W.Box(1005, 915, 1015, 1065), W.Disc(1040, 1000, 30)] +
          [W.Box(x - 12, y - 7, x + 12, y + 17) for x, y in TOMBS], lambda d: (  # The Graveyard.
              S.fence([(860, 1060), (1010, 1060), (1010, 920)], o, "#7d756c") +
              "".join(S.tombstone(x, y, 24, o) for x, y in TOMBS) + S.dead_tree(1040, 1000, 30, o))),
    ] + scenery()


ORCHARD = ((1100, 110), (1170, 95), (1250, 120), (1120, 290), (1260, 285))
SCARECROWS = ((360, 520), (470, 520), (360, 660), (470, 660))
BALES = ((80, 880), (230, 880), (230, 930), (80, 1030), (180, 1030), (230, 1040))
TOMBS = ((880, 940), (930, 935), (980, 955), (880, 1040), (990, 1030))
POND = W.Area([(930 + 90 * math.cos(a / 20 * 2 * math.pi), 690 + 46 * math.sin(a / 20 * 2 * math.pi)) for a in range(20)])
PINES = ((1150, 900, 30), (1220, 960, 34), (1300, 890, 28), (1370, 950, 32), (1250, 1040, 30), (1330, 1040, 26),
         (1440, 880, 26), (1180, 1050, 24), (560, 1080, 26), (1080, 430, 24))
BUSHES = ((560, 380, 16), (780, 380, 14), (300, 420, 15), (1010, 540, 15), (130, 470, 16), (780, 820, 15), (440, 820, 14), (1100, 1100, 14))


COWS = ((180, 330, 20), (250, 300, -30), (620, 330, 160), (1000, 420, 60), (800, 880, -70), (1040, 860, 200))


def cow(x, y, angle, s=16):
    """A cow grazing, seen from above: white with dark patches."""
    o = OW
    body = (svg.ellipse(0, 0, s, s * 0.6, fill="#ffffff", stroke=P.OUTLINE, stroke_width=o) +
            svg.ellipse(-s * 0.3, -s * 0.15, s * 0.35, s * 0.25, fill="#3b3336") + svg.ellipse(s * 0.35, s * 0.2, s * 0.25, s * 0.2, fill="#3b3336") +
            svg.ellipse(s * 1.05, 0, s * 0.38, s * 0.32, fill="#ffffff", stroke=P.OUTLINE, stroke_width=o) +
            svg.ellipse(s * 1.3, 0, s * 0.16, s * 0.24, fill=P.PIG, stroke=P.OUTLINE, stroke_width=o * 0.6) +
            svg.path(f"M{s * 0.95} {-s * 0.3} l{-s * 0.1} {-s * 0.25} M{s * 0.95} {s * 0.3} l{-s * 0.1} {s * 0.25}",
                     stroke=P.OUTLINE, stroke_width=o * 1.2, stroke_linecap="round"))
    return svg.g(S.shadow(svg.ellipse(0, 0, s, s * 0.6, fill="#000"), o) + body,
                 transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


def scenery():
    """Cows at grass, the unplayed south-east's woods, a jetty out to sea, bushes here and there."""
    o = OW
    jetty = lambda d: (svg.rect(1405, 1020, 115, 22, fill=P.WOOD_LIGHT, stroke=P.OUTLINE, stroke_width=o) +  # noqa: E731
                       "".join(svg.path(f"M{x} 1020 V1042", stroke=P.WOOD_DARK, stroke_width=2) for x in range(1420, 1515, 16)) +
                       svg.ellipse(1555, 1000, 28, 12, fill=P.BERRY, stroke=P.OUTLINE, stroke_width=o) +
                       svg.ellipse(1555, 1000, 18, 6, fill=P.WOOD_LIGHT))
    return ([W.Landmark(None, [W.Disc(x, y, r)], lambda d, x=x, y=y, r=r: S.pine(d, x, y, r, o)) for x, y, r in PINES] +
            [W.Landmark(None, [W.Disc(x, y, r)], lambda d, x=x, y=y, r=r: S.bush(d, x, y, r, o)) for x, y, r in BUSHES] +
            [W.Landmark(None, [W.Box(1405, 990, 1585, 1042)], jetty)] +
            [W.Landmark(None, [W.Disc(x, y, 24)], lambda d, x=x, y=y, a=a: cow(x, y, a)) for x, y, a in COWS])


def paint(defs, stops, line):
    ground = S.grass_tufts(80, 80, 1440, 1040, 260, 9, OW) + S.flowers(80, 80, 1440, 1040, 180, 3)
    track = [S.path(stops, 26, OW)]
    track += [svg.circle(x, y, 24, fill=S.DIRT, stroke=P.OUTLINE, stroke_width=OW) + svg.circle(x, y, 17, fill=svg.lighter(S.DIRT, 0.25))
              for x, y in stops]
    scenery_ = "".join(m.paint(defs) for m in MAP.landmarks if m.level is None)
    places = "".join(m.paint(defs) for m in MAP.landmarks if m.level is not None)
    return island(defs) + ground + scenery_ + "".join(track) + places


MAP = W.Overworld("paradise", MAP_W, MAP_H, land=lambda p: W.inside_polygon(p, COAST), water=[POND],
                  landmarks=landmarks(), paint=paint)


def pictures():
    return [MAP.picture()]
