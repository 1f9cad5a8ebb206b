"""What the overworld maps of the level chooser share: the stops read from a world's level pack,
the route through them, the marks the chooser lays over them, and the shapes a map is made of.

A map is `width` x `height` map units; its picture has PIXELS pixels a unit. The chooser puts a
marker (a 30-unit touch square around a 28-unit picture) on every level's `overworldPosition`
and, for a level with a score, four 14-unit star marks: at the level's `overworldStars` or on the
default arc under the marker. The maps read the stops from the packs, so a level moved in the
overworld editor moves its clearing and its stretch of route on the next build; the geometry
here is what the content tests hold the maps to (every stop on land, clear of the landmarks, its
stars clear of the route).
"""
import json
import math
import os
from dataclasses import dataclass, field
from typing import Callable, List, Optional

from hogs_art import sheet, svg
from hogs_art.picture import Picture

PIXELS = 2         # picture pixels per map unit: the chooser shows a map at most at half scale
OW = 3.0           # outline width in map units
MARKER = 30        # the marker's touch square
STAR = 14          # a star mark's size
STAR_ARC = ((-23, 7), (-10.5, 21), (10.5, 21), (23, 7))  # the default arc, around the marker's centre

WORLDS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game", "r", "worlds")


def pack(world):
    with open(os.path.join(WORLDS_DIR, world, "levels.json")) as f:
        return json.load(f)


def stop_of(level):
    at = level["overworldPosition"]
    return (at["x"], at["y"])


def star_marks(level):
    """(x, y, angle) of the level's four star marks as the chooser places them."""
    x, y = stop_of(level)
    if "overworldStars" in level:
        return [(s["x"], s["y"], s.get("angle", 0)) for s in level["overworldStars"]]
    return [(x + dx, y + dy, 0) for dx, dy in STAR_ARC]


# --- geometry -----------------------------------------------------------------------------------

def curve(points, steps=16):
    """Points along the Catmull-Rom curve that scenery.smooth draws through `points`."""
    if len(points) < 2:
        return list(points)
    pts = [points[0]] + list(points) + [points[-1]]
    out = [points[0]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for k in range(1, steps + 1):
            t = k / steps
            u = 1 - t
            out.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                        u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    return out


def straight(points, step=8):
    """Points every `step` or so along the polyline through `points`."""
    out = list(points[:1])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        k = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        out += [(x0 + (x1 - x0) * i / k, y0 + (y1 - y0) * i / k) for i in range(1, k + 1)]
    return out


def distance_to_line(p, line):
    """Distance from p to a polyline."""
    best = math.inf
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        dx, dy = x1 - x0, y1 - y0
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0, min(1, ((p[0] - x0) * dx + (p[1] - y0) * dy) / L))
        best = min(best, math.hypot(p[0] - x0 - t * dx, p[1] - y0 - t * dy))
    return best if len(line) > 1 else math.hypot(p[0] - line[0][0], p[1] - line[0][1])


def inside_polygon(p, poly):
    x, y = p
    hit = False
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


@dataclass
class Box:
    x0: float
    y0: float
    x1: float
    y1: float

    def covers(self, p, pad=0.0):
        return self.x0 - pad <= p[0] <= self.x1 + pad and self.y0 - pad <= p[1] <= self.y1 + pad

    def points(self):
        return [(self.x0 + (self.x1 - self.x0) * i / 2, self.y0 + (self.y1 - self.y0) * j / 2) for i in range(3) for j in range(3)]

    def distance(self, p):
        dx = max(self.x0 - p[0], 0, p[0] - self.x1)
        dy = max(self.y0 - p[1], 0, p[1] - self.y1)
        return math.hypot(dx, dy)


@dataclass
class Disc:
    x: float
    y: float
    r: float

    def covers(self, p, pad=0.0):
        return math.hypot(p[0] - self.x, p[1] - self.y) <= self.r + pad

    def points(self):
        return [(self.x, self.y)] + [(self.x + self.r * math.cos(k * math.pi / 4), self.y + self.r * math.sin(k * math.pi / 4)) for k in range(8)]

    def distance(self, p):
        return max(0.0, math.hypot(p[0] - self.x, p[1] - self.y) - self.r)


@dataclass
class Band:
    """A stroke of `width` along a smooth curve: a river, a road."""
    points: list
    width: float
    line: list = field(init=False)

    def __post_init__(self):
        self.line = curve(self.points)

    def covers(self, p, pad=0.0):
        return distance_to_line(p, self.line) <= self.width / 2 + pad

    def distance(self, p):
        return max(0.0, distance_to_line(p, self.line) - self.width / 2)


@dataclass
class Area:
    """A closed outline (a polygon of many points)."""
    outline: list

    def covers(self, p, pad=0.0):
        return inside_polygon(p, self.outline) or (pad > 0 and distance_to_line(p, self.outline + self.outline[:1]) <= pad)

    def distance(self, p):
        return 0.0 if inside_polygon(p, self.outline) else distance_to_line(p, self.outline + self.outline[:1])


def square_points(x, y, size, n=3):
    """A grid of n x n points over the square of `size` centred on (x, y), edges included."""
    h = size / 2
    return [(x - h + size * i / (n - 1), y - h + size * j / (n - 1)) for i in range(n) for j in range(n)]


@dataclass
class Landmark:
    """What a level is about, painted beside its stop; `level` is its index in the pack (from 1),
    None for scenery. `footprint` is where it stands: no marker, star mark or route may lie on it,
    and it keeps out of the water unless it is `afloat` (a crate on a river, ducks on a pond)."""
    level: Optional[int]
    footprint: List
    paint: Callable  # (defs) -> svg text
    afloat: bool = False


@dataclass
class Overworld:
    """One world's map. `land` says where a stop may stand; `water` lists what no stop may stand
    in and the route crosses only where it is `bridged`. The route runs through the stops in pack
    order: a curve, or straight runs from stop to stop (the City's streets)."""
    world: str
    width: int
    height: int
    land: Callable
    water: List
    landmarks: List[Landmark]
    paint: Callable       # (defs, stops, route line) -> svg text of the whole map
    route_width: float = 26
    bridged: List = field(default_factory=list)  # the water the route crosses on bridges
    smooth: bool = True

    def image(self):
        return f"images/overworld/{self.world}.png"

    def route_line(self, stops):
        return curve(stops) if self.smooth else straight(stops)

    def picture(self):
        def draw():
            defs = svg.Defs()
            stops = [stop_of(lvl) for lvl in pack(self.world)]
            body = self.paint(defs, stops, self.route_line(stops))
            return sheet.single(self.width * PIXELS, self.height * PIXELS, svg.g(body, transform=f"scale({PIXELS})"), defs)
        return Picture(self.image(), draw)


def crossings(line, band):
    """The runs of `line` inside `band`, each as (first point, last point) a little beyond its banks."""
    runs, start = [], None
    for i, p in enumerate(line):
        wet = band.covers(p, 4)
        if wet and start is None:
            start = i
        if not wet and start is not None:
            runs.append((line[max(0, start - 1)], line[i]))
            start = None
    if start is not None:
        runs.append((line[max(0, start - 1)], line[-1]))
    return runs


def bridge(a, b, width, ow, deck="#c8884a", rail="#8c5a2c", outline="#3b2127"):
    """A plank bridge from a to b, `width` wide, with rails along both sides."""
    n = svg.num
    length = math.hypot(b[0] - a[0], b[1] - a[1]) + width * 0.6
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    cx, cy = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    planks = "".join(svg.path(f"M{n(x)} {n(-width / 2)} V{n(width / 2)}", stroke=rail, stroke_width=ow * 0.6, opacity=0.7)
                     for x in [-length / 2 + k * width * 0.3 for k in range(1, int(length / (width * 0.3)))])
    body = (svg.rect(-length / 2, -width / 2, length, width, rx=ow, fill=deck, stroke=outline, stroke_width=ow) + planks +
            "".join(svg.rect(-length / 2 - ow, s * width / 2 - ow, length + 2 * ow, ow * 2, rx=ow, fill=rail, stroke=outline,
                             stroke_width=ow * 0.6) for s in (-1, 1)))
    return svg.g(body, transform=f"translate({n(cx)} {n(cy)}) rotate({n(angle)})")

