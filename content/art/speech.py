"""The speech bubble over a talking figure: a round white cloud of a bubble with a tail that
points down and to the left, toward the speaker, who stands below the bubble's left end.

The game stretches the picture round the text: 20 units wider than the text box (225 units) and
40 taller than the text, with the text centred 10 units below the top. The text can run to
several lines, so the bubble's body fills the top 78 % of the picture at any height and the tail
the rest. Full size is four times a one-line bubble on screen (245 x 70 units).
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
W, H = 980, 280
OW = 12                 # outline width
BODY_BOTTOM = 0.78 * H  # where the body ends and the tail begins
n = svg.num


def _body_path(inset=0.0):
    """The rounded body with the tail's root cut into its bottom edge, as one closed outline."""
    x0, y0, x1, y1 = OW + inset, OW + inset, W - OW - inset, BODY_BOTTOM - inset
    r = 84 - inset
    # The tail leaves the bottom edge between these two points and curls down to a tip near the
    # bottom-left corner.
    root_l, root_r = 92 + inset, 236 - inset
    tip = (40 + inset, H - OW - 4 - inset * 1.5)
    return (f"M{n(x0 + r)} {n(y0)} H{n(x1 - r)} Q{n(x1)} {n(y0)} {n(x1)} {n(y0 + r)} V{n(y1 - r)} "
            f"Q{n(x1)} {n(y1)} {n(x1 - r)} {n(y1)} H{n(root_r)} "
            f"C{n(root_r - 20)} {n(y1 + 30)} {n(tip[0] + 70)} {n(tip[1] - 4)} {n(tip[0])} {n(tip[1])} "
            f"C{n(root_l + 14)} {n(tip[1] - 20)} {n(root_l + 18)} {n(y1 + 20)} {n(root_l)} {n(y1)} "
            f"H{n(x0 + r)} Q{n(x0)} {n(y1)} {n(x0)} {n(y1 - r)} V{n(y0 + r)} Q{n(x0)} {n(y0)} {n(x0 + r)} {n(y0)} Z")


def _bubble(defs):
    fill = defs.linear([(0, P.WHITE), (0.62, "#fffdf6"), (1, P.CREAM)])
    shade = defs.linear([(0, P.CREAM), (1, P.CREAM_DEEP)])
    out = [
        # A soft shadow down and to the right lifts the bubble off the map.
        svg.path(_body_path(), fill="#000000", opacity=0.18, transform="translate(6 7)"),
        svg.path(_body_path(), fill=fill, stroke=O, stroke_width=OW, stroke_linejoin="round"),
        # A warm shade along the bottom inside the outline, rounding the bubble like a cushion.
        svg.path(f"M{OW + 250} {n(BODY_BOTTOM - OW - 9)} H{W - OW - 70} Q{W - OW - 22} {n(BODY_BOTTOM - OW - 9)} "
                 f"{W - OW - 14} {n(BODY_BOTTOM - 70)}", stroke=shade, stroke_width=10, stroke_linecap="round", fill="none"),
    ]
    return "".join(out)


def pictures():
    def draw():
        defs = svg.Defs()
        return sheet.single(W, H, _bubble(defs), defs)
    # The game loads the full-size picture alone and stretches it.
    return [Picture("images/speech.png", draw, scaled=False)]
