"""What every door picture shares: the tile it is cut to, the slanted view that gives a closed
door its height, the swinging leaf, and the cutting of a whole door into its pieces' frames.

A door of several tiles is drawn whole, one picture per animation step, and each piece's frame
is that picture seen through the piece's tile, so the pieces meet exactly when the map lays
them side by side. Doors stand up out of the map the way its characters do: the ground runs up
the picture foreshortened (KD picture units per unit of depth) while heights rise straight up,
so a closed door shows its face, and a leaf swung back shows as a narrow panel reaching up the
picture from its hinge. Pictures are one full-size pixel a map unit (64 a tile), as the tile
map lays the door sprites, and made at full size only.
"""
import math

from hogs_art import svg
import palette as P

O = P.OUTLINE
TILE = 64
OW = 1.8                   # outline width, as thick as the tilesets' at the same size
KD = 0.45                  # picture units up per unit of ground depth
THIN = 0.07                # a leaf seen edge on keeps this part of its width
n = svg.num

GLASS = "#bfeaff"
GROOVE = "#3a3d43"
HAZARD = "#f8c73e"


def ease(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def leaf(defs, design, hinge_x, base, length, height, angle, side=1):
    """A door leaf hinged upright at (hinge_x, base) and swung `angle` degrees back from closed
    (a negative angle swings it toward the viewer), its far end toward `side` (1 right, -1 left). `design` is the leaf face drawn flat in its own
    units, u from the hinge (0..length) and v down from its top (0..height); it is sheared onto
    the turned leaf, and an outline goes round the turned face."""
    a = math.radians(angle)
    across = side * max(math.cos(a), THIN)
    rise = math.sin(a) * KD
    top = base - height
    matrix = f"matrix({n(across)} {n(-rise)} 0 1 {n(hinge_x)} {n(top)})"
    corners = [(0, 0), (length, 0), (length, height), (0, height)]
    face = [(hinge_x + across * u, top + v - rise * u) for u, v in corners]
    return (svg.g(design, transform=matrix) +
            svg.poly(face, fill="none", stroke=O, stroke_width=OW, stroke_linejoin="round"))


def planks(length, height, count, colour=P.WOOD, tip=0.0):
    """A face of upright planks, light at their left edges, each `tip` units pointed on top."""
    w = length / count
    out = []
    for k in range(count):
        x = k * w
        shade = svg.mix(colour, P.WOOD_LIGHT, 0.35) if k % 2 else colour
        if tip:
            pts = [(x, 0), (x + w / 2, -tip), (x + w, 0), (x + w, height), (x, height)]
            out.append(svg.poly(pts, fill=shade, stroke=O, stroke_width=OW * 0.7, stroke_linejoin="round"))
        else:
            out.append(svg.rect(x, 0, w, height, fill=shade, stroke=O, stroke_width=OW * 0.7))
        out.append(svg.path(f"M{n(x + 1.6)} {n(1.5)} V{n(height - 2)}", stroke=P.WOOD_LIGHT, stroke_width=1, opacity=0.8))
        out.append(svg.path(f"M{n(x + w * 0.6)} {n(height * 0.3)} v{n(height * 0.25)}", stroke=P.WOOD_GRAIN, stroke_width=0.8,
                            stroke_linecap="round"))
    return "".join(out)


def post(x, base, width, height, colour=P.WOOD_DARK, cap=P.WOOD):
    """An upright post standing at `base`: its face and a lit cap on top."""
    return (svg.rect(x, base - height, width, height, rx=1, fill=colour, stroke=O, stroke_width=OW) +
            svg.rect(x - 0.5, base - height - 2.5, width + 1, 4, rx=1.5, fill=cap, stroke=O, stroke_width=OW * 0.8) +
            svg.path(f"M{n(x + 1.6)} {n(base - height + 3)} V{n(base - 2)}", stroke=svg.lighter(colour, 0.3), stroke_width=1))


def cast_shadow(x0, x1, base, height, opacity=0.22):
    """The shadow a wall of `height` standing from x0 to x1 on `base` throws down-right, the
    light being up-left as on every piece of the map."""
    reach = height * 0.22
    pts = [(x0, base), (x1, base), (x1 + reach * 0.6, base + reach), (x0 + reach * 0.6, base + reach)]
    return svg.poly(pts, fill=O, opacity=n(opacity))


def piece_frames(defs, wholes, columns, rows, size=TILE):
    """The frames of every piece of each whole picture: for each picture, its pieces row by row
    (a list of lists), each piece `size` units square."""
    out = []
    for whole in wholes:
        ident = defs.add(lambda i, w=whole: f'<g id="{i}">{w}</g>')
        out.append([[f'<use xlink:href="#{ident}" transform="translate({-c * size} {-r * size})"/>' for c in range(columns)]
                    for r in range(rows)])
    return out
