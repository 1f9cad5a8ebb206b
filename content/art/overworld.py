"""The overworld map of Paradise: a farm island in the sea with a dirt track that winds from level
to level, each stop set in the place its level is about.

The map is 1600 x 1200 map units; the level chooser shows it at most at half scale, so full size
is 3200 x 2400 pixels (four times the largest size on screen). The stops are read from the
world's level pack, so a level moved in the overworld editor moves its clearing on the next build.
"""
import json
import os

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P
import scenery as S

MAP_W, MAP_H = 1600, 1200
PIXELS = 2  # picture pixels per map unit
OW = 3.0   # outline width in map units
PACK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game", "r", "worlds", "paradise", "levels.json")


def stops():
    with open(PACK) as f:
        return [(lvl["overworldPosition"]["x"], lvl["overworldPosition"]["y"]) for lvl in json.load(f)]


def coast(grow):
    """The island's outline: a rounded square (a superellipse) with a gently wobbling shore."""
    import math
    pts = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        c, s = math.cos(a), math.sin(a)
        k = 1 + 0.018 * math.sin(7 * a + 0.7) + 0.012 * math.sin(3 * a)
        pts.append((800 + (740 + grow) * k * math.copysign(abs(c) ** 0.55, c),
                    600 + (545 + grow) * k * math.copysign(abs(s) ** 0.55, s)))
    return S.smooth(pts, closed=True)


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


def landmarks(defs):
    """What each stop is about, set beside it so the marker sits clear on the track."""
    o = OW
    return [
        # 1 The Pen: a fenced pen with a mud wallow.
        S.mud(defs, 150, 125, 40, 22, o), S.fence([(90, 90), (250, 90), (250, 160), (215, 160)], o),
        S.fence([(90, 90), (90, 160), (120, 160)], o), S.house(defs, 205, 105, 38, 28, o, "#c98a4a"),
        # 2 Three Gates: three fence lines, each with a gap.
        S.fence([(330, 130), (330, 200)], o), S.fence([(330, 280), (330, 340)], o),
        S.fence([(500, 130), (500, 210)], o), S.fence([(500, 275), (500, 330)], o),
        # 3 The Barn, with the laboratory behind it.
        S.barn(defs, 610, 60, 130, 80, o), S.house(defs, 760, 80, 50, 40, o, "#8aa0b8"),
        S.hay_bale(defs, 600, 165, 14, o), S.hay_bale(defs, 745, 160, 11, o),
        # 4 Cornfield Run.
        S.crop_rows(defs, 850, 60, 170, 110, o, rows=7), S.crop_rows(defs, 860, 290, 150, 80, o, rows=5),
        # 5 Orchard Patrol.
        *[S.tree(defs, x, y, 26, o, fruit=P.BERRY) for x, y in ((1100, 110), (1170, 95), (1250, 120), (1120, 290), (1260, 285))],
        # 6 Muddy Meadow.
        S.mud(defs, 1380, 150, 40, 20, o), S.mud(defs, 1500, 320, 36, 18, o), S.mud(defs, 1360, 320, 26, 14, o),
        # 7 Apple Hill: a round hill crowned with apple trees.
        svg.circle(1380, 470, 70, fill=defs.radial([(0, svg.lighter(P.GRASS, 0.3)), (1, P.GRASS)], cx=0.4, cy=0.35), stroke=P.GRASS_DARK, stroke_width=o),
        S.tree(defs, 1365, 460, 24, o, fruit=P.BERRY), S.tree(defs, 1525, 660, 22, o, fruit=P.BERRY),
        # 8 The Farmer: the farmhouse and a bonfire.
        S.house(defs, 1130, 680, 110, 70, o, "#b5533c"),
        svg.circle(1260, 560, 16, fill=S.LAVA, stroke=P.OUTLINE, stroke_width=o), svg.circle(1260, 560, 8, fill=S.LAVA_HOT),
        # 9 Duck Pond.
        S.pond(defs, 930, 690, 90, 46, o), S.duck(900, 690, 9, o, 200), S.duck(960, 700, 8, o, 160),
        # 10 Vegans: a carrot patch.
        S.carrot_patch(defs, 600, 490, 150, 70, o),
        # 11 Scarecrow Alley.
        *[S.scarecrow(x, y, 18, o) for x, y in ((360, 520), (470, 520), (360, 660), (470, 660))],
        # 12 Piston Works: the old mill.
        S.windmill(defs, 240, 690, 60, o),
        # 13 Hay Bale Maze.
        *[S.square_bale(defs, x, y, 40, 24, o) for x, y in ((80, 880), (130, 880), (230, 880), (80, 1030), (180, 1030), (230, 1040))],
        # 14 Tractor Yard.
        S.tractor(defs, 340, 1070, 28, o, angle=20), S.tractor(defs, 500, 930, 24, o, "#4f9a3c", -30),
        # 15 Hold the Line: a sandbagged ring.
        svg.circle(672, 960, 60, fill="none", stroke=P.OUTLINE, stroke_width=16, stroke_dasharray="30 14"),
        svg.circle(672, 960, 60, fill="none", stroke="#d8c08a", stroke_width=10, stroke_dasharray="30 14"),
        # 16 The Graveyard.
        S.fence([(860, 1060), (1010, 1060), (1010, 920)], o, "#7d756c"),
        *[S.tombstone(x, y, 24, o) for x, y in ((880, 940), (930, 935), (980, 955), (880, 1040), (990, 1030))],
        S.dead_tree(1040, 1000, 30, o),
    ]


def scenery_fill(defs):
    """The unplayed south-east: woods, a pond and a jetty out to sea."""
    o = OW
    trees = [S.pine(defs, x, y, r, o) for x, y, r in
             ((1150, 900, 30), (1220, 960, 34), (1300, 890, 28), (1370, 950, 32), (1250, 1040, 30), (1330, 1040, 26),
              (1440, 880, 26), (1180, 1050, 24), (560, 1080, 26), (1080, 430, 24))]
    jetty = (svg.rect(1405, 1020, 115, 22, fill=P.WOOD_LIGHT, stroke=P.OUTLINE, stroke_width=o) +
             "".join(svg.path(f"M{x} 1020 V1042", stroke=P.WOOD_DARK, stroke_width=2) for x in range(1420, 1515, 16)))
    boat = svg.ellipse(1555, 1000, 28, 12, fill=P.BERRY, stroke=P.OUTLINE, stroke_width=o) + svg.ellipse(1555, 1000, 18, 6, fill=P.WOOD_LIGHT)
    bushes = [S.bush(defs, x, y, r, o) for x, y, r in ((560, 380, 16), (780, 380, 14), (300, 420, 15), (1010, 540, 15),
                                                        (130, 470, 16), (780, 820, 15), (440, 820, 14), (1100, 1100, 14))]
    return "".join([S.grass_tufts(80, 80, 1440, 1040, 260, 9, o), S.flowers(80, 80, 1440, 1040, 180, 3), jetty, boat] + trees + bushes)


def track(points):
    """The dirt track from stop to stop, with a clearing under every marker."""
    out = [S.path(points, 26, OW)]
    out += [svg.circle(x, y, 24, fill=S.DIRT, stroke=P.OUTLINE, stroke_width=OW) + svg.circle(x, y, 17, fill=svg.lighter(S.DIRT, 0.25))
            for x, y in points]
    return "".join(out)


def draw():
    defs = svg.Defs()
    pts = stops()
    body = island(defs) + scenery_fill(defs) + track(pts) + "".join(landmarks(defs))
    return sheet.single(MAP_W * PIXELS, MAP_H * PIXELS, svg.g(body, transform=f"scale({PIXELS})"), defs)


def pictures():
    return [Picture("images/overworld/paradise.png", draw)]
