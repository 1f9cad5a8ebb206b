"""Shapes of corner-based terrain tiles: where a terrain covers a tile whose four corners each
carry a terrain.

Terrains are stacked: each one above the lowest covers the part of the tile near the corners
that carry it or a terrain above it. Its boundary meets each tile edge that it crosses at right
angles, at a distance from the edge's covered corner that depends only on the terrains of that
edge's two corners. Two tiles that share an edge therefore meet there exactly, whatever their
other corners hold, and a boundary offset by the same amount on both sides meets as well.

Corners are numbered as the map format orders them: 0 top-left, 1 top-right, 2 bottom-left,
3 bottom-right. Tiles are `size` units square with the origin at the top-left.
"""
import math
import random
from dataclasses import dataclass

from . import svg

TL, TR, BL, BR = range(4)
# Each edge as (corner at its start, corner at its end); positions along it run from the start.
EDGES = {"top": (TL, TR), "bottom": (BL, BR), "left": (TL, BL), "right": (TR, BR)}
SAMPLES = 40
PAD = 40    # how far the extended shapes reach beyond the tile


@dataclass(frozen=True)
class Edge:
    """How a boundary runs: `style` "round" (curves) or "square" (straight with rounded
    corners of radius `corner`), a smooth bulge of `wobble` units in `lobes` waves, and a
    jagged `jag` of seeded noise; bulge and noise fade out where the boundary meets an edge."""
    style: str = "round"
    wobble: float = 0.0
    lobes: int = 2
    jag: float = 0.0
    corner: float = 0.0


def _flip(corner, size):
    """The map from the top-left corner's frame to `corner`'s."""
    fx = corner in (TR, BR)
    fy = corner in (BL, BR)
    return lambda p: (size - p[0] if fx else p[0], size - p[1] if fy else p[1])


def _noise(seed, count):
    rng = random.Random(repr(seed))
    return [rng.uniform(-1, 1) for _ in range(count)]


def _cap(a, b, edge, seed, outward=1):
    """A curve around the top-left corner from (a, 0) on the top edge to (0, b) on the left,
    meeting both at right angles; `outward` -1 bends the bulge towards the corner."""
    noise = _noise(seed, SAMPLES + 1)
    pts = []
    if edge.style == "square":
        q = max(0.0, min(edge.corner, a, b))
        legs = [(a, 0), (a, b - q)]
        arc = [(a - q + q * math.cos(t), b - q + q * math.sin(t))
               for t in (math.pi / 2 * i / 12 for i in range(13))]
        pts = legs + arc + [(0, b)]
        return pts
    for i in range(SAMPLES + 1):
        t = math.pi / 2 * i / SAMPLES
        fade = math.sin(2 * t) ** 2
        w = outward * (edge.wobble * math.sin(edge.lobes * t) ** 2 + edge.jag * noise[i] * fade)
        pts.append(((a + w) * math.cos(t), (b + w) * math.sin(t)))
    return pts


def _smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def _band(a, b, size, edge, seed):
    """A curve across the tile from (0, a) on the left edge to (size, b) on the right; a
    square boundary keeps straight and steps between the two in the middle of the tile."""
    noise = _noise(seed, SAMPLES + 1)
    pts = []
    for i in range(SAMPLES + 1):
        t = i / SAMPLES
        if edge.style == "square":
            k = (abs(b - a) / 2 + edge.corner) / size
            pts.append((size * t, a + (b - a) * _smoothstep((t - 0.5 + k) / (2 * k)) if k else a))
            continue
        fade = math.sin(math.pi * t) ** 2
        w = edge.wobble * math.sin(max(1, edge.lobes // 2) * math.pi * t) ** 2 + edge.jag * noise[i] * fade
        pts.append((size * t, a + (b - a) * _smoothstep(t) + w))
    return pts


class Layer:
    """Where one terrain of a stack covers a tile.

    `covered` are the corners carrying this terrain or one above it; `crossing(edge)` gives, for
    an edge with one covered corner, the boundary's distance from that corner."""

    def __init__(self, covered, crossing, size, edge, seed=0):
        self.covered = tuple(covered)
        self.size = size
        self.edge = edge
        self.seed = seed
        self._crossing = crossing
        self._pieces = {}

    def at(self, corner, along):
        """Distance from `corner` at which the boundary crosses its edge running `along`."""
        for name, (a, b) in EDGES.items():
            if {a, b} == {corner, along}:
                return self._crossing(name)
        raise ValueError(f"corners {corner} and {along} share no edge")

    def _neighbours(self, corner):
        """The corner's horizontal and vertical neighbours."""
        return {TL: (TR, BL), TR: (TL, BR), BL: (BR, TL), BR: (BL, TR)}[corner]

    def pieces(self, offset=0.0):
        """(curves, polygons, extended polygons): the boundary as open polylines and the
        covered part as closed polygons filled even-odd, also carried on beyond the tile;
        `offset` moves the boundary away from the covered side."""
        if offset not in self._pieces:
            self._pieces[offset] = self._make(offset)
        return self._pieces[offset]

    def extended(self, offset=0.0):
        """Polygons of the covered part carried on straight beyond the tile's edges, so that
        the part moved a little (a cast shadow, a lit rim) still meets its neighbours'."""
        return self.pieces(offset)[2]

    def _make(self, offset):
        n = sum(self.covered)
        s = self.size
        e = PAD
        big = [(-e, -e), (s + e, -e), (s + e, s + e), (-e, s + e)]
        if n == 0:
            return [], [], []
        if n == 4:
            return [], [[(0, 0), (s, 0), (s, s), (0, s)]], [big]
        inside = [c for c in range(4) if self.covered[c]]
        outside = [c for c in range(4) if not self.covered[c]]
        if n == 1 or (n == 2 and self._diagonal(inside)):
            curves, polys, ext = [], [], []
            for c in inside:
                h, v = self._neighbours(c)
                a, b = self.at(c, h) + offset, self.at(c, v) + offset
                m = _flip(c, s)
                curve = [m(p) for p in _cap(a, b, self.edge, (self.seed, c))]
                curves.append(curve)
                polys.append([m((0, 0))] + curve)
                ext.append([m((-e, -e)), m((a, -e))] + curve + [m((-e, b))])
            return curves, polys, ext
        if n == 3:
            o = outside[0]
            h, v = self._neighbours(o)
            a, b = s - self.at(h, o) - offset, s - self.at(v, o) - offset
            m = _flip(o, s)
            curve = [m(p) for p in _cap(a, b, self.edge, (self.seed, o), -1)]
            return ([curve], [[(0, 0), (s, 0), (s, s), (0, s)], [m((0, 0))] + curve],
                    [big, [m((-e, -e)), m((a, -e))] + curve + [m((-e, b))]])
        # Two corners on one side: a band along that side.
        side = {(TL, TR): "top", (BL, BR): "bottom", (TL, BL): "left", (TR, BR): "right"}[tuple(inside)]
        if side in ("top", "bottom"):
            first, last = (TL, TR) if side == "top" else (BL, BR)
            a, b = self.at(first, BL if first == TL else TL) + offset, self.at(last, BR if last == TR else TR) + offset
            m = (lambda p: p) if side == "top" else (lambda p: (p[0], s - p[1]))
        else:
            first, last = (TL, BL) if side == "left" else (TR, BR)
            a, b = self.at(first, TR if first == TL else TL) + offset, self.at(last, BR if last == BL else BL) + offset
            m = (lambda p: (p[1], p[0])) if side == "left" else (lambda p: (s - p[1], p[0]))
        curve = [m(p) for p in _band(a, b, s, self.edge, (self.seed, side))]
        poly = [m((s, 0)), m((0, 0))] + curve
        return [curve], [poly], [[m((s + e, -e)), m((-e, -e)), m((-e, a))] + curve + [m((s + e, b))]]

    @staticmethod
    def _diagonal(inside):
        return set(inside) in ({TL, BR}, {TR, BL})

    def path(self, offset=0.0):
        """SVG path data of the covered part (fill it with fill-rule evenodd)."""
        return " ".join(_poly_d(p) + " Z" for p in self.pieces(offset)[1])

    def extended_path(self, offset=0.0):
        return " ".join(_poly_d(p) + " Z" for p in self.extended(offset))

    def boundary(self, offset=0.0):
        """SVG path data of the boundary alone, for strokes."""
        return " ".join(_poly_d(c) for c in self.pieces(offset)[0])

    def covers(self, point, margin=0.0):
        """Whether the point lies on the covered side, at least `margin` from the boundary."""
        curves, polys, _ = self.pieces()
        if not polys:
            return False
        inside = sum(_in_polygon(point, p) for p in polys) % 2 == 1
        if not inside:
            return False
        return all(_distance(point, c) >= margin for c in curves)

    def clear_of(self, point, margin=0.0):
        """Whether the point lies on the uncovered side, at least `margin` from the boundary."""
        curves, polys, _ = self.pieces()
        if not polys:
            return True
        inside = sum(_in_polygon(point, p) for p in polys) % 2 == 1
        return not inside and all(_distance(point, c) >= margin for c in curves)


def _poly_d(points):
    n = svg.num
    return "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points)


def _in_polygon(p, poly):
    x, y = p
    inside = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def _distance(p, curve):
    return min(math.hypot(p[0] - x, p[1] - y) for x, y in curve)
