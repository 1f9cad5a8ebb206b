"""Ground tiles of the world tilesets: a stack of terrains painted from a tile's four corners.

The lowest terrain of a world's stack covers the whole tile; every terrain above it covers the
part near the corners that carry it or a terrain above it (hogs_art.corners), edged like every
piece of the game: a dark outline, a light rim on its own side and a shadow, foam or glow on
the side below. Speckles, tufts and ripples are scattered inside each terrain, clear of every
boundary and of the tile's edges, so tiles join without a seam whichever neighbours they get.
"""
import math
import random
from dataclasses import dataclass, field
from typing import Callable

from hogs_art import corners, svg
import palette as P

O = P.OUTLINE
SIZE = 256          # full-size pixels of one tile (64 map units, four times the size on screen)
OW = 6              # outline width at full size
EDGE_MARGIN = 6     # decorations keep this far from the tile's edges (beyond their own size)
DIRT_SPECK = "#8f6238"


@dataclass
class Stroke:
    """A stroke along the boundary moved `offset` away from the terrain (negative: into it)."""
    offset: float
    width: float
    colour: str
    opacity: float = 1.0


@dataclass
class GroundArt:
    """How one terrain looks: its fill, an optional pattern clipped to it, scattered bits
    (`scatter(rng, x, y, frame)` gives SVG text and the radius it needs, or None), how densely
    they are scattered, and, for a terrain above the lowest, its boundary."""
    fill: str
    scatter: Callable = None
    density: int = 5                 # scatter candidates per row and column
    pattern: Callable = None         # (defs) -> SVG text in tile units
    crossing: float = 0.5            # boundary distance from a covered corner, in tiles
    edge: corners.Edge = field(default_factory=corners.Edge)
    below: list = field(default_factory=list)    # strokes on the side below
    rim: list = field(default_factory=list)      # strokes on its own side
    outline: float = OW
    cast: tuple = None        # (dx, dy, opacity): the shadow it casts down-right on the terrain below
    light: tuple = None       # (dx, dy, colour): its rim lit from the top left


class Stack:
    """A world's ground terrains, lowest first, with where each boundary meets a tile edge.

    On an edge between corners of terrains i (higher) and j, each terrain between them shows
    as a strip of its own unless `merged` names the pair (i, j): then it shares the boundary of
    the next terrain above it that shows."""

    def __init__(self, names, art, merged=()):
        self.names = list(names)
        self.art = art
        self.merged = {frozenset(p) for p in merged}

    def rank(self, name):
        return self.names.index(name)

    def crossing(self, layer, high, low):
        shown = [k for k in range(low + 1, high + 1)
                 if k == high or frozenset((self.names[high], self.names[low])) not in self.merged]
        use = min(k for k in shown if k >= layer)
        return self.art[self.names[use]].crossing * SIZE

    def layers(self, tile_corners, seed):
        """(terrain name, corners.Layer or None for full cover) for every terrain of the stack
        that the tile shows, lowest first."""
        ranks = [self.rank(c) for c in tile_corners]
        out = [(self.names[0], None)]
        for k in range(1, len(self.names)):
            covered = [r >= k for r in ranks]
            if not any(covered):
                break
            if all(covered):
                out = [(self.names[k], None)]
                continue

            def crossing(edge, k=k):
                a, b = corners.EDGES[edge]
                return self.crossing(k, max(ranks[a], ranks[b]), min(ranks[a], ranks[b]))
            shape = self._shape(k, ranks)
            out.append((self.names[k], corners.Layer(covered, crossing, SIZE, self.art[self.names[shape]].edge, (seed, shape))))
        return out

    def _shape(self, k, ranks):
        """The terrain whose boundary layer k follows: its own, unless the tile has no corner of
        it and every boundary it has is merged into the next terrain above, whose shape it then
        takes so that it lies wholly under that terrain."""
        if k in ranks:
            return k
        up = min(r for r in ranks if r > k)
        for a, b in corners.EDGES.values():
            high, low = max(ranks[a], ranks[b]), min(ranks[a], ranks[b])
            if high > k > low and self.crossing(k, high, low) != self.crossing(up, high, low):
                return k
        return up

    def hidden(self, tile_corners):
        """Terrains the tile paints wholly under another, which need not be drawn."""
        ranks = [self.rank(c) for c in tile_corners]
        return {self.names[k] for k in range(1, len(self.names))
                if any(r >= k for r in ranks) and not all(r >= k for r in ranks) and self._shape(k, ranks) != k}


def clip(defs, path_d):
    ident = defs.add(lambda i: f'<clipPath id="{i}"><path d="{path_d}" clip-rule="evenodd"/></clipPath>')
    return f"url(#{ident})"


def _strokes(layer, strokes, sign):
    out = []
    for s in strokes:
        d = layer.boundary(s.offset * sign if sign else s.offset)
        if d:
            out.append(svg.path(d, fill="none", stroke=s.colour, stroke_width=s.width, opacity=s.opacity,
                                stroke_linejoin="round"))
    return "".join(out)


def _scatter(stack, layers, index, name, rng, frame):
    """The bits of terrain `name` (layers[index]) that fit wholly on its visible part."""
    art = stack.art[name]
    if not art.scatter:
        return ""
    own = layers[index][1]
    above = layers[index + 1][1] if index + 1 < len(layers) else None
    n = art.density
    out = []
    for gy in range(n):
        for gx in range(n):
            x = (gx + 0.5 + rng.uniform(-0.35, 0.35)) * SIZE / n
            y = (gy + 0.5 + rng.uniform(-0.35, 0.35)) * SIZE / n
            made = art.scatter(rng, x, y, frame)
            if not made:
                continue
            text, radius = made
            m = radius + EDGE_MARGIN
            if not (m <= x <= SIZE - m and m <= y <= SIZE - m):
                continue
            reach = radius + OW * 1.5
            if own is not None and not own.covers((x, y), reach + 10):
                continue
            if above is not None and not above.clear_of((x, y), reach + 16):
                continue
            out.append(text)
    return "".join(out)


def paint(defs, stack, tile_corners, seed, frame=0):
    """SVG text of the ground tile with these corners, in tile units (SIZE square)."""
    layers = stack.layers(tile_corners, seed)
    hidden = stack.hidden(tile_corners)
    out = []
    for index, (name, layer) in enumerate(layers):
        if name in hidden:
            continue
        art = stack.art[name]
        if layer is None:
            region = f"M0 0 H{SIZE} V{SIZE} H0 Z"
        else:
            out.append(_strokes(layer, art.below, 1))
            region = layer.path()
            if art.cast:
                dx, dy, opacity = art.cast
                out.append(svg.path(layer.extended_path(), fill="#000000", opacity=opacity, fill_rule="evenodd",
                                    transform=f"translate({dx} {dy})"))
        if layer is not None and art.light:
            dx, dy, colour = art.light
            out.append(svg.path(region, fill=colour, fill_rule="evenodd"))
            out.append(svg.g(svg.path(layer.extended_path(), fill=art.fill, fill_rule="evenodd", transform=f"translate({dx} {dy})"),
                             clip_path=clip(defs, region)))
        else:
            out.append(svg.path(region, fill=art.fill, fill_rule="evenodd"))
        if art.pattern:
            out.append(svg.g(art.pattern(defs), clip_path=clip(defs, region)))
        out.append(_scatter(stack, layers, index, name, random.Random(f"{seed}:{name}"), frame))
        if layer is not None:
            out.append(_strokes(layer, art.rim, -1))
            out.append(svg.path(layer.boundary(), fill="none", stroke=O, stroke_width=art.outline, stroke_linejoin="round"))
    return "".join(out)


# --- scattered bits ---------------------------------------------------------------------------

def _pick(rng, table):
    """One entry of (weight, value) pairs, or None for the rest of 1."""
    r = rng.random()
    for w, v in table:
        if r < w:
            return v
        r -= w
    return None


def grass_bits(flowers=0.0):
    def bit(rng, x, y, frame):
        kind = _pick(rng, [(0.42, "tuft"), (0.2, "patch"), (flowers, "flower")])
        n = svg.num
        if kind == "tuft":
            s = rng.uniform(10, 15)
            d = (f"M{n(x - s * 0.6)} {n(y)} l{n(s * 0.25)} {n(-s)} l{n(s * 0.25)} {n(s)} "
                 f"l{n(s * 0.3)} {n(-s * 0.75)} l{n(s * 0.3)} {n(s * 0.75)}")
            return svg.path(d, fill="none", stroke=P.GRASS_DARK, stroke_width=4, stroke_linecap="round",
                            stroke_linejoin="round", opacity=0.75), s
        if kind == "patch":
            rx = rng.uniform(12, 20)
            return svg.ellipse(x, y, rx, rx * 0.55, fill=svg.lighter(P.GRASS, 0.22), opacity=0.55), rx
        if kind == "flower":
            colour = rng.choice(("#ffffff", "#ffe14a", "#ff8fb0"))
            petals = "".join(svg.circle(x + 6 * math.cos(a), y + 6 * math.sin(a), 5, fill=colour, stroke=O, stroke_width=1.6)
                             for a in (i * 2 * math.pi / 5 - 1.2 for i in range(5)))
            return petals + svg.circle(x, y, 3.5, fill=P.GOLD_DEEP), 12
        return None
    return bit


def sand_bits(rng, x, y, frame):
    kind = _pick(rng, [(0.45, "speck"), (0.15, "pebble"), (0.06, "shell")])
    if kind == "speck":
        return "".join(svg.circle(x + dx, y + dy, 2.6, fill="#d8b77a") for dx, dy in ((0, 0), (7, 4), (-5, 6))), 10
    if kind == "pebble":
        r = rng.uniform(5, 7)
        return (svg.ellipse(x, y, r, r * 0.75, fill=svg.lighter(P.STEEL, 0.3), stroke=O, stroke_width=2) +
                svg.ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.2, fill="#ffffff", opacity=0.7)), r
    if kind == "shell":
        n = svg.num
        d = f"M{n(x - 8)} {n(y + 4)} Q{n(x)} {n(y - 12)} {n(x + 8)} {n(y + 4)} Z"
        return svg.path(d, fill="#ffd9c9", stroke=O, stroke_width=2) + svg.path(
            f"M{n(x)} {n(y + 3)} L{n(x)} {n(y - 3)} M{n(x - 4)} {n(y + 3)} L{n(x - 2)} {n(y - 2)} M{n(x + 4)} {n(y + 3)} L{n(x + 2)} {n(y - 2)}",
            stroke="#d9927c", stroke_width=1.4), 10
    return None


def water_bits(rng, x, y, frame):
    """Ripples that swell and fade over the four frames, each at its own phase."""
    kind = _pick(rng, [(0.4, "ripple"), (0.14, "glint"), (0.2, "shade")])
    phase = rng.randrange(4)
    t = ((frame + phase) % 4) / 4
    n = svg.num
    if kind == "ripple":
        w = 10 + 8 * t
        op = 0.75 * math.sin(math.pi * (0.15 + 0.7 * t))
        d = f"M{n(x - w)} {n(y)} Q{n(x)} {n(y - 7)} {n(x + w)} {n(y)}"
        return svg.path(d, fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=n(op)), 20
    if kind == "glint":
        s = 3 + 4 * math.sin(math.pi * t)
        return svg.poly([(x, y - s), (x + s * 0.5, y), (x, y + s), (x - s * 0.5, y)], fill="#ffffff", opacity=0.85), 8
    if kind == "shade":
        rx = 20 + 4 * math.sin(2 * math.pi * t)
        return svg.ellipse(x, y, rx, rx * 0.5, fill="#3a9fd0", opacity=0.22), 26
    return None


def lava_bits(rng, x, y, frame):
    """Hot swirls drift and bubbles grow and pop over the four frames."""
    kind = _pick(rng, [(0.34, "swirl"), (0.18, "bubble"), (0.1, "crust"), (0.2, "glow")])
    phase = rng.randrange(4)
    t = ((frame + phase) % 4) / 4
    n = svg.num
    if kind == "swirl":
        rx = 16 + 3 * math.sin(2 * math.pi * t)
        dx = 4 * math.cos(2 * math.pi * t)
        return svg.ellipse(x + dx, y, rx, rx * 0.45, fill=P.GOLD, opacity=0.8, transform=f"rotate({n(rng.uniform(-30, 30))} {n(x)} {n(y)})"), 24
    if kind == "bubble":
        r = 3 + 7 * t
        if t >= 0.75:
            return svg.circle(x, y, 11, fill="none", stroke="#fff2a8", stroke_width=2.5, opacity=0.7), 14
        return svg.circle(x, y, r, fill="#ffd34a", stroke="#c8401a", stroke_width=2.4) + svg.circle(x - r * 0.3, y - r * 0.35, r * 0.3, fill="#ffffff", opacity=0.8), 14
    if kind == "crust":
        r = rng.uniform(7, 10)
        pts = [(x + r * math.cos(a) * k, y + r * math.sin(a) * k * 0.7) for a, k in zip([i * math.pi / 3 for i in range(6)], (1, 0.8, 1.1, 0.9, 1, 0.7))]
        return svg.poly(pts, fill="#9b3a22", stroke="#6a2417", stroke_width=2), r
    if kind == "glow":
        r = 20 + 5 * math.sin(2 * math.pi * t)
        return svg.ellipse(x, y, r, r * 0.6, fill="#ffb347", opacity=0.55), 28
    return None


def ash_bits(rng, x, y, frame):
    kind = _pick(rng, [(0.22, "crack"), (0.22, "ember"), (0.2, "pebble")])
    n = svg.num
    if kind == "crack":
        a = rng.uniform(0, math.pi)
        l = rng.uniform(10, 16)
        dx, dy = l * math.cos(a), l * math.sin(a)
        d = f"M{n(x - dx)} {n(y - dy)} L{n(x + dy * 0.3)} {n(y - dx * 0.3)} L{n(x + dx)} {n(y + dy)}"
        return svg.path(d, fill="none", stroke="#2a1f21", stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round"), l
    if kind == "ember":
        return svg.circle(x, y, 3, fill="#ff9a3a", opacity=0.9) + svg.circle(x + 8, y + 5, 2, fill="#ffd34a", opacity=0.8), 10
    if kind == "pebble":
        r = rng.uniform(5, 8)
        return (svg.ellipse(x, y, r, r * 0.7, fill="#6a5a5e", stroke="#2a1f21", stroke_width=2) +
                svg.ellipse(x - r * 0.3, y - r * 0.25, r * 0.35, r * 0.2, fill="#9d8d90")), r
    return None


def rock_bits(rng, x, y, frame):
    kind = _pick(rng, [(0.3, "facet"), (0.25, "crack")])
    n = svg.num
    if kind == "facet":
        r = rng.uniform(12, 18)
        pts = [(x + r * math.cos(a), y + r * math.sin(a) * 0.8) for a in (3.6, 4.6, 5.6, 0.3, 1.6)]
        return svg.poly(pts, fill="#a89a9e", opacity=0.8), r
    if kind == "crack":
        l = rng.uniform(12, 18)
        d = f"M{n(x - l)} {n(y - 4)} L{n(x - 3)} {n(y + 3)} L{n(x + 4)} {n(y - 2)} L{n(x + l)} {n(y + 5)}"
        return svg.path(d, fill="none", stroke="#3f3436", stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round"), l
    return None


def asphalt_bits(rng, x, y, frame):
    kind = _pick(rng, [(0.4, "grit"), (0.08, "stain")])
    if kind == "grit":
        return "".join(svg.circle(x + dx, y + dy, 2.2, fill=c) for dx, dy, c in ((0, 0, "#757b84"), (6, 5, "#4a4e56"), (-6, 4, "#757b84"))), 9
    if kind == "stain":
        r = rng.uniform(14, 20)
        return svg.ellipse(x, y, r, r * 0.6, fill="#3a3d43", opacity=0.35), r
    return None


def pavement_bits(rng, x, y, frame):
    if rng.random() < 0.3:
        return "".join(svg.circle(x + dx, y + dy, 2, fill="#a9a397") for dx, dy in ((0, 0), (5, 6))), 8
    return None


def floor_bits(rng, x, y, frame):
    if rng.random() < 0.12:
        return svg.ellipse(x, y, 4, 2.6, fill=P.WOOD_GRAIN, opacity=0.7), 6
    return None


def dirt_bits(rng, x, y, frame):
    kind = _pick(rng, [(0.3, "clod"), (0.2, "pebble"), (0.14, "crack")])
    n = svg.num
    if kind == "clod":
        return "".join(svg.circle(x + dx, y + dy, 3, fill=DIRT_SPECK) for dx, dy in ((0, 0), (8, 3), (-4, 7))), 11
    if kind == "pebble":
        r = rng.uniform(5, 7)
        return (svg.ellipse(x, y, r, r * 0.75, fill="#c9b8a0", stroke=O, stroke_width=2) +
                svg.ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.2, fill="#ffffff", opacity=0.6)), r
    if kind == "crack":
        l = rng.uniform(10, 14)
        d = f"M{n(x - l)} {n(y + 3)} L{n(x - 2)} {n(y - 3)} L{n(x + l)} {n(y + 4)}"
        return svg.path(d, fill="none", stroke=DIRT_SPECK, stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round"), l
    return None


# --- patterns, seamless because their period divides the tile -----------------------------------

def slabs(colour, step=64, width=3):
    def pattern(defs):
        d = " ".join(f"M{i} 0 V{SIZE} M0 {i} H{SIZE}" for i in range(0, SIZE + 1, step))
        return svg.path(d, stroke=colour, stroke_width=width, fill="none")
    return pattern


def planks(colour, row=32):
    def pattern(defs):
        rows = [f"M0 {y} H{SIZE}" for y in range(0, SIZE + 1, row)]
        joints = [f"M{(97 * k + 41) % SIZE} {k * row} v{row}" for k in range(SIZE // row)]
        joints += [f"M{(97 * k + 169) % SIZE} {k * row} v{row}" for k in range(SIZE // row)]
        return svg.path(" ".join(rows + joints), stroke=colour, stroke_width=3, fill="none")
    return pattern

