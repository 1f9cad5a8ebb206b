"""The HUD's readouts: the little walking Vegan of the Vegan counter.

The counter shows one small Vegan per follower, at 0.4 of a 64 x 64 frame, so the figure is the
game's Vegan (vegans.py) whole in one picture, in the default shirt and a teal scarf, drawn with
a thick outline that still reads at about 25 pixels. The sheet is four frames a row:
  row 1  turning from the viewer to the left      row 4  turning from the viewer to the right
  row 2  walking left                               row 5  walking right
  row 3  standing, facing the viewer (first frame; the rest of the row repeats it, as do rows 6-8)
Every frame shares one scale and one ground line, so the figure never jumps between frames.
"""
from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import palette as P
import people as H
import vegans as V

SHEET = "images/controls/vegan_counter/vegan_sheet.png"
FRAME = 64
MARGIN = 3
OUTLINE_WIDTH = 3.4  # in the Vegan's own full-size units: thick, yet the shirt and scarf still show
SCARF = "#3fb8a8"

LEFT, FRONT, RIGHT = 180, 90, 0
TURN_LEFT = (100, 125, 150, 180)
TURN_RIGHT = (80, 55, 30, 0)


def vegan(pose):
    person = H.Person(V.SHAPE, pose)
    return ([H.ground_shadow(person, "body")] + V.body_parts(person) +
            V.shirt_parts(person, V.SHIRT_DEFAULT, svg.darker(V.SHIRT_DEFAULT, 0.2)) +
            V.scarf_parts(person, SCARF, svg.darker(SCARF, 0.2)) + V.hat_parts(person))


def frames():
    """(facing, pose) of each of the 32 frames."""
    standing = (FRONT, H.Pose())
    walk = [H.Pose(step=i / 4, walking=True) for i in range(4)]
    rows = [[(a, H.Pose()) for a in TURN_LEFT], [(LEFT, p) for p in walk], [standing] * 4,
            [(a, H.Pose()) for a in TURN_RIGHT], [(RIGHT, p) for p in walk]]
    return [f for row in rows for f in row] + [standing] * 12


def figure_of(parts):
    return fg.Figure(parts=parts, outline_color=P.OUTLINE, outline_width=OUTLINE_WIDTH)


def layers_of(parts):
    return {p.layer for p in parts}


def fit(poses):
    """One scale and origin that keep every frame's drawing inside its frame."""
    x0 = y0 = float("inf")
    x1 = y1 = float("-inf")
    for facing, pose in poses:
        parts = vegan(pose)
        fg.render(figure_of(parts), facing, layers_of(parts), (), 1.0, (0, 0), svg.Defs())
        bx0, by0, bx1, by1 = fg.last_bounds
        x0, y0, x1, y1 = min(x0, bx0), min(y0, by0), max(x1, bx1), max(y1, by1)
    pad = OUTLINE_WIDTH / 2
    x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
    scale = (FRAME - 2 * MARGIN) / max(x1 - x0, y1 - y0)
    return scale, (FRAME / 2 - scale * (x0 + x1) / 2, FRAME / 2 - scale * (y0 + y1) / 2)


def vegan_sheet():
    poses = frames()
    scale, origin = fit(poses)
    defs = svg.Defs()
    drawn = []
    for facing, pose in poses:
        parts = vegan(pose)
        drawn.append(fg.render(figure_of(parts), facing, layers_of(parts), (), scale, origin, defs)[0])
    return sheet.Sheet(FRAME, FRAME, drawn, columns=4, defs=defs)


def pictures():
    return [Picture(SHEET, vegan_sheet, sheet=True)]
