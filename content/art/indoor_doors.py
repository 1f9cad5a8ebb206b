"""The indoor double door: two panelled leaves in a white casing, two tiles wide, with a mat in
front of it.

The door's four pieces (nw, ne above sw, se) each show a quarter of one picture four tiles
square, centred on the door's middle, since the game draws every piece's picture twice a tile
wide, pushed out to its own corner. Each quarter has two frames: 1 closed, 2 open, the leaves
swung out toward the viewer against the jambs. The leaves close the doorway along the top half of the lower
pieces, where the door blocks the way.
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import door_look as D
import palette as P

O = P.OUTLINE
n = svg.num

WHOLE, QUARTER = 256, 128
BASE = 150                         # the leaves' foot, in the top half of the lower pieces' tiles
LEAF, HEIGHT = 64, 92
HINGES = ((64, 1), (192, -1))
OPEN_ANGLE = -72                 # toward the viewer: swung back they would rise over the lintel
JAMB_W, LINTEL_TOP = 8, 44
CASING = P.CREAM
CASING_SHADE = P.CREAM_DEEP
DOOR = "#b5693a"
MAT = "#8a5a3a"


def _leaf_face():
    """A panelled leaf: two sunk panels, a brass knob by its far edge and a kick plate."""
    out = [svg.rect(0, 0, LEAF, HEIGHT, fill=DOOR)]
    for top in (8, 50):
        out.append(svg.rect(9, top, LEAF - 18, 34, rx=2, fill=svg.darker(DOOR, 0.12), stroke=O, stroke_width=D.OW * 0.7))
        out.append(svg.rect(13, top + 4, LEAF - 26, 26, rx=1.5, fill=svg.lighter(DOOR, 0.12)))
        out.append(svg.path(f"M13 {top + 4} H{LEAF - 13}", stroke=svg.lighter(DOOR, 0.4), stroke_width=1))
    out.append(svg.rect(0, HEIGHT - 7, LEAF, 7, fill=P.GOLD_DEEP, stroke=O, stroke_width=D.OW * 0.7))
    out.append(svg.circle(LEAF - 6, 47, 2.6, fill=P.GOLD, stroke=O, stroke_width=1))
    out.append(svg.path(f"M2 2 V{HEIGHT - 9}", stroke=svg.lighter(DOOR, 0.35), stroke_width=1.2))
    return "".join(out)


def _casing():
    """The jambs either side of the doorway and the lintel over it."""
    top = LINTEL_TOP + 10
    out = []
    for x in (64 - JAMB_W, 192):
        out.append(svg.rect(x, top, JAMB_W, BASE + 2 - top, fill=CASING, stroke=O, stroke_width=D.OW))
        out.append(svg.path(f"M{x + 2} {top + 2} V{BASE - 1}", stroke=CASING_SHADE, stroke_width=1.2))
    out.append(svg.rect(50, LINTEL_TOP, 156, 12, rx=2, fill=CASING, stroke=O, stroke_width=D.OW))
    out.append(svg.path(f"M53 {LINTEL_TOP + 8.5} H203", stroke=CASING_SHADE, stroke_width=1.5))
    return "".join(out)


def _floor():
    """What lies flat in front of the door: its threshold and a striped mat."""
    mat = (svg.rect(90, 162, 76, 26, rx=5, fill=MAT, stroke=O, stroke_width=D.OW) +
           svg.rect(95, 166, 66, 18, rx=3, fill="none", stroke=svg.lighter(MAT, 0.35), stroke_width=1.6) +
           "".join(svg.path(f"M{x} 169 v12", stroke=svg.darker(MAT, 0.25), stroke_width=1.4) for x in range(104, 156, 8)))
    sill = svg.rect(62, BASE - 4, 132, 7, rx=1.5, fill=svg.darker(CASING_SHADE, 0.15), stroke=O, stroke_width=D.OW)
    return mat + sill


def _whole(defs, face, angle):
    """Closed, the leaves stand within the casing; open, they hang out of it into the room."""
    closed = 1 - abs(angle) / 90
    leaves = "".join(D.leaf(defs, f'<use xlink:href="#{face}"/>', x, BASE, LEAF, HEIGHT, angle, side) for x, side in HINGES)
    frame = [leaves, _casing()] if angle >= 0 else [_casing(), leaves]
    return (_floor() + D.cast_shadow(56, 200, BASE + 3, 40, 0.12) + D.cast_shadow(64, 192, BASE, HEIGHT * closed, 0.16 * closed) +
            "".join(frame))


def wholes(defs):
    """The whole door, four tiles square, closed and open."""
    face = defs.add(lambda i: f'<g id="{i}">{_leaf_face()}</g>')
    return [_whole(defs, face, 0), _whole(defs, face, OPEN_ANGLE)]


def _quarter(row, col):
    def draw():
        defs = svg.Defs()
        closed, opened = D.piece_frames(defs, wholes(defs), 2, 2, QUARTER)
        return sheet.Sheet(QUARTER, QUARTER, [closed[row][col], opened[row][col]], defs=defs)
    return draw


def pictures():
    return [Picture(f"images/sprites/objects/door/indoor_door_{name}.png", _quarter(row, col), scaled=False, sheet=True)
            for name, row, col in (("nw", 0, 0), ("ne", 0, 1), ("sw", 1, 0), ("se", 1, 1))]
