"""The plain gate, a wooden double door filling one tile, and the metal gate, a row of spiked
bars three tiles wide that rises out of a slot in the ground.

The plain gate's sheet is its four steps from open to closed. The metal gate's is laid out as
gates of three by two tiles are: each step's six pieces (nw, n, ne above sw, s, se) side by
side in a block of three by two frames, steps 1 to 5 across the first two rows and 6 to 10
across the next two, step 1 open and step 10 closed.
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import door_look as D
import palette as P

O = P.OUTLINE
n = svg.num

GATE_COLUMNS, GATE_STEPS = 15, 10


def gate_frames(steps):
    """The frames of a gate sheet's rows from a list of steps, each the 2 x 3 pieces of the
    whole gate at that step: step i's block is the ((i - 1) mod 5)th of its pair of rows."""
    frames = []
    for row in range(len(steps) // 5 * 2):
        for col in range(GATE_COLUMNS):
            step = steps[row // 2 * 5 + col // 3]
            frames.append(step[row % 2][col % 3])
    return frames


# --- the plain gate -----------------------------------------------------------------------------

DOOR_BASE, DOOR_HEIGHT, DOOR_LEAF = 51, 34, 23
DOOR_POST = 41
DOOR_ANGLES = (86, 58, 28, 0)      # frames 1 (open) to 4 (closed)


def _door_leaf():
    """One leaf: two planks with a diagonal brace, iron straps and a ring pull at its far edge."""
    brace = f"M2.5 {DOOR_HEIGHT - 4} L{DOOR_LEAF - 2.5} 4"
    straps = "".join(svg.rect(0, v, DOOR_LEAF, 2.6, fill=P.STEEL_DARK, stroke=O, stroke_width=0.7) for v in (4.5, DOOR_HEIGHT - 7))
    ring = svg.circle(DOOR_LEAF - 4, DOOR_HEIGHT / 2 + 1, 2, fill="none", stroke=O, stroke_width=2.4) + \
        svg.circle(DOOR_LEAF - 4, DOOR_HEIGHT / 2 + 1, 2, fill="none", stroke=P.GOLD, stroke_width=1)
    return (D.planks(DOOR_LEAF, DOOR_HEIGHT, 2) +
            svg.path(brace, stroke=O, stroke_width=4.6, stroke_linecap="round") +
            svg.path(brace, stroke=P.WOOD_DARK, stroke_width=2.6, stroke_linecap="round") + straps + ring)


def _door_frame(angle, defs):
    closed = 1 - angle / 90
    sill = svg.rect(7, DOOR_BASE - 3, 50, 6, rx=1.5, fill=P.WOOD_DARK, stroke=O, stroke_width=D.OW)
    out = [D.cast_shadow(4, 60, DOOR_BASE + 2, DOOR_POST, 0.14), sill,
           D.cast_shadow(9, 55, DOOR_BASE, DOOR_HEIGHT * closed, 0.16 * closed),
           D.leaf(defs, _door_leaf(), 9, DOOR_BASE, DOOR_LEAF, DOOR_HEIGHT, angle, 1),
           D.leaf(defs, _door_leaf(), 55, DOOR_BASE, DOOR_LEAF, DOOR_HEIGHT, angle, -1),
           D.post(3, DOOR_BASE + 1, 6, DOOR_POST), D.post(55, DOOR_BASE + 1, 6, DOOR_POST)]
    return "".join(out)


def wooden_door():
    defs = svg.Defs()
    return sheet.Sheet(D.TILE, D.TILE, [_door_frame(a, defs) for a in DOOR_ANGLES], defs=defs)


# --- the metal gate -----------------------------------------------------------------------------

METAL_BASE = 89            # where the bars go into the ground
METAL_RISE = 82            # from the ground to the spikes' points when closed
BARS = 15


def _bars(defs):
    """The whole gate standing up, its points at METAL_BASE - METAL_RISE."""
    steel = defs.linear([(0, svg.lighter(P.STEEL, 0.5)), (0.45, P.STEEL), (1, P.STEEL_DARK)], x1=0, y1=0, x2=1, y2=0)
    top = METAL_BASE - METAL_RISE
    out = []
    for k in range(BARS):
        x = 10 + k * 12.3
        out.append(svg.rect(x - 2.5, top + 7, 5, METAL_RISE, fill=steel, stroke=O, stroke_width=D.OW))
        out.append(svg.poly([(x - 3.6, top + 9), (x, top), (x + 3.6, top + 9)], fill=P.STEEL, stroke=O, stroke_width=D.OW,
                            stroke_linejoin="round"))
    for y in (top + 16, top + 58):
        out.append(svg.rect(5, y, 182, 6, rx=1.5, fill=P.STEEL_DARK, stroke=O, stroke_width=D.OW))
        out.append(svg.path(f"M7 {n(y + 1.6)} H185", stroke=svg.lighter(P.STEEL_DARK, 0.4), stroke_width=1))
        out += [svg.circle(10 + k * 12.3, y + 3, 1, fill=P.STEEL) for k in range(BARS)]
    return "".join(out)


def _slot(defs, front):
    """The slot the bars sink into: its dark groove behind the bars, and its front lip painted
    with hazard stripes over them."""
    if not front:
        return svg.rect(3, METAL_BASE - 5, 186, 9, rx=3, fill=D.GROOVE, stroke=O, stroke_width=D.OW)
    clip = defs.add(lambda i: f'<clipPath id="{i}"><rect x="3" y="{METAL_BASE}" width="186" height="6" rx="2"/></clipPath>', key="lip")
    stripes = "".join(svg.path(f"M{x} {METAL_BASE + 7} l6 -8 h5 l-6 8 Z", fill=O) for x in range(-2, 192, 11))
    return (svg.rect(3, METAL_BASE, 186, 6, rx=2, fill=D.HAZARD) + svg.g(stripes, clip_path=f"url(#{clip})") +
            svg.rect(3, METAL_BASE, 186, 6, rx=2, fill="none", stroke=O, stroke_width=D.OW))


def _metal_whole(defs, step, bars, clip):
    rise = METAL_RISE * D.ease((step - 1) / (GATE_STEPS - 1))
    sunk = METAL_RISE - rise
    return (D.cast_shadow(5, 187, METAL_BASE + 6, rise, 0.2) + _slot(defs, False) +
            svg.g(svg.g(f'<use xlink:href="#{bars}"/>', transform=f"translate(0 {n(sunk)})"), clip_path=f"url(#{clip})") +
            _slot(defs, True))


def metal_steps(defs):
    """The whole metal gate, three by two tiles, at each step from open to closed."""
    bars = defs.add(lambda i: f'<g id="{i}">{_bars(defs)}</g>')
    clip = defs.add(lambda i: f'<clipPath id="{i}"><rect x="0" y="0" width="192" height="{METAL_BASE + 1}"/></clipPath>')
    return [_metal_whole(defs, step, bars, clip) for step in range(1, GATE_STEPS + 1)]


def metal_gate():
    defs = svg.Defs()
    frames = gate_frames(D.piece_frames(defs, metal_steps(defs), 3, 2))
    return sheet.Sheet(D.TILE, D.TILE, frames, columns=GATE_COLUMNS, defs=defs)


def pictures():
    return [Picture("images/sprites/objects/door/wooden_door.png", wooden_door, scaled=False, sheet=True),
            Picture("images/sprites/objects/door/metal_gate.png", metal_gate, scaled=False, sheet=True)]
