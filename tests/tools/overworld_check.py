"""Holds an overworld map to what the level chooser lays over it: every level's marker and star
marks on the map, markers apart, stops on land and out of the water, the route on land and
crossing water only where the map bridges it, each level's landmark near its stop, and no
landmark under a marker, a star mark or the route, nor in the water unless it floats.

  problems(world_map, levels) -> list of messages, empty when the map is sound
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path[:0] = [os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "content", "art")]

import overworld as W  # noqa: E402

NEAR = 160        # farthest a level's landmark may stand from its stop
STAR_CLEAR = 5    # how far a star mark's centre keeps outside the route's edge


def _squares_overlap(a, b, size_a, size_b):
    return abs(a[0] - b[0]) < (size_a + size_b) / 2 and abs(a[1] - b[1]) < (size_a + size_b) / 2


def _stars(level, name):
    stars = level.get("overworldStars")
    if stars is None:
        return W.star_marks(level), []
    if not isinstance(stars, list) or len(stars) != 4 or not all(isinstance(s, dict) and "x" in s and "y" in s for s in stars):
        return [], [f"{name}: overworldStars must be four entries of x and y"]
    return W.star_marks(level), []


def problems(world_map, levels):
    m = world_map
    out = []
    stops, names = [], []
    for i, level in enumerate(levels, 1):
        name = f"level {i} ({level.get('caption', '?')})"
        if "overworldPosition" not in level:
            out.append(f"{name}: no overworldPosition")
            continue
        stops.append(W.stop_of(level))
        names.append(name)
    if out:
        return out
    stars = []
    for level, name in zip(levels, names):
        marks, bad = _stars(level, name)
        out += bad
        stars.append(marks)

    def on_map(p, size):
        h = size / 2
        return h <= p[0] <= m.width - h and h <= p[1] <= m.height - h

    line = m.route_line(stops)
    for i, (p, name) in enumerate(zip(stops, names)):
        if not on_map(p, W.MARKER):
            out.append(f"{name}: its marker at {p} is not wholly on the {m.width} x {m.height} map")
        corners = W.square_points(p[0], p[1], W.MARKER)
        if not all(m.land(q) for q in corners):
            out.append(f"{name}: its stop at {p} is not on land")
        if any(w.covers(q) for w in m.water for q in corners):
            out.append(f"{name}: its stop at {p} is in the water")
        for j in range(i + 1, len(stops)):
            if _squares_overlap(p, stops[j], W.MARKER, W.MARKER):
                out.append(f"{name}: its marker overlaps that of {names[j]}")
        for x, y, _ in stars[i]:
            if not on_map((x, y), W.STAR):
                out.append(f"{name}: a star mark at ({x}, {y}) is not wholly on the map")
            if W.distance_to_line((x, y), line) < m.route_width / 2 + STAR_CLEAR:
                out.append(f"{name}: a star mark at ({x}, {y}) lies on the route")
            for j, q in enumerate(stops):
                if j != i and _squares_overlap((x, y), q, W.STAR, W.MARKER):
                    out.append(f"{name}: a star mark at ({x}, {y}) overlaps the marker of {names[j]}")

    for mark in m.landmarks:
        what = f"the landmark of level {mark.level}" if mark.level else "scenery"
        for shape in mark.footprint:
            for i, (p, name) in enumerate(zip(stops, names)):
                if any(shape.covers(q) for q in W.square_points(p[0], p[1], W.MARKER)):
                    out.append(f"{what} at {shape} lies under the marker of {name}")
                if any(shape.covers((x, y), W.STAR / 2 - 2) for x, y, _ in stars[i]):
                    out.append(f"{what} at {shape} lies under a star mark of {name}")
            if any(shape.covers(q, m.route_width / 2 - 4) for q in line):
                out.append(f"{what} at {shape} lies on the route")
            if not mark.afloat and hasattr(shape, "points") and any(w.covers(q) for w in m.water for q in shape.points()):
                out.append(f"{what} at {shape} stands in the water")
    for i, (p, name) in enumerate(zip(stops, names), 1):
        own = [s for mark in m.landmarks if mark.level == i for s in mark.footprint]
        if not own:
            out.append(f"{name}: has no landmark")
        elif min(s.distance(p) for s in own) > NEAR:
            out.append(f"{name}: its landmark is {min(s.distance(p) for s in own):.0f} units from its stop, more than {NEAR}")

    off = [q for q in line if not (0 <= q[0] <= m.width and 0 <= q[1] <= m.height and m.land(q))]
    if off:
        out.append(f"the route leaves the land at {tuple(round(v) for v in off[0])}")
    wet = [q for q in line for w in m.water if not any(w is b for b in m.bridged) and w.covers(q)]
    if wet:
        out.append(f"the route runs through the water at {tuple(round(v) for v in wet[0])}")
    return out

