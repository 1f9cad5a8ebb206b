"""The speech bubble over a talking figure: a round white cloud of a bubble with a tail that
points down and to the left, toward the speaker, who stands below the bubble's left end.

The game stretches the picture round the text: 20 units wider than the text box (225 units) and
40 taller than the text, with the text centred 10 units below the top. The text can run to
several lines, so the bubble's body fills about the top four fifths of the picture at any height and the tail
the rest. Full size is four times a one-line bubble on screen (245 x 70 units). The outline is
as heavy as the title's lettering, so the bubble reads at a glance over the busy map at a
level's zoom; it hugs the picture's edge, leaving the text its 10 units of margin.
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
W, H = 980, 280
OW = 20                 # outline width
EDGE = OW / 2 + 1       # the outline's centre line, just inside the picture's edge
BODY_BOTTOM = 0.79 * H  # the body's bottom edge, where the tail begins
SHADOW_DROP = 9         # the shadow shows below the body and the tail only: the sides have no room
n = svg.num


def _body_path(inset=0.0):
    """The rounded body with the tail's root cut into its bottom edge, as one closed outline."""
    x0, y0, x1, y1 = EDGE + inset, EDGE + inset, W - EDGE - inset, BODY_BOTTOM - inset
    r = 84 - inset
    # The tail leaves the bottom edge between these two points, clear of the rounded corner, and
    # sweeps down to a tip below the bubble's left end, where the speaker stands.
    root_l, root_r = x0 + r + 24, x0 + r + 150
    tip = (44 + inset, H - OW / 2 - SHADOW_DROP - 2 - inset * 1.5)
    return (f"M{n(x0 + r)} {n(y0)} H{n(x1 - r)} Q{n(x1)} {n(y0)} {n(x1)} {n(y0 + r)} V{n(y1 - r)} "
            f"Q{n(x1)} {n(y1)} {n(x1 - r)} {n(y1)} H{n(root_r)} "
            f"C{n(root_r - 40)} {n(y1 + 6)} {n(tip[0] + 70)} {n(tip[1] - 6)} {n(tip[0])} {n(tip[1])} "
            f"C{n(root_l - 24)} {n(tip[1] - 14)} {n(root_l - 4)} {n(y1 + 10)} {n(root_l)} {n(y1)} "
            f"H{n(x0 + r)} Q{n(x0)} {n(y1)} {n(x0)} {n(y1 - r)} V{n(y0 + r)} Q{n(x0)} {n(y0)} {n(x0 + r)} {n(y0)} Z")


def _bubble(defs):
    fill = defs.linear([(0, P.WHITE), (0.62, "#fffdf6"), (1, P.CREAM)])
    shade = defs.linear([(0, P.CREAM), (1, P.CREAM_DEEP)])
    out = [
        # A soft shadow under the body and the tail lifts the bubble off the map.
        svg.path(_body_path(), fill="#000000", stroke="#000000", stroke_width=OW, stroke_linejoin="round",
                 opacity=0.22, transform=f"translate(0 {SHADOW_DROP})"),
        svg.path(_body_path(), fill=fill, stroke=O, stroke_width=OW, stroke_linejoin="round"),
        # A warm shade along the bottom inside the outline, rounding the bubble like a cushion.
        svg.path(f"M{n(EDGE + 250)} {n(BODY_BOTTOM - OW - 8)} H{n(W - EDGE - 80)} Q{n(W - EDGE - 28)} {n(BODY_BOTTOM - OW - 8)} "
                 f"{n(W - EDGE - 18)} {n(BODY_BOTTOM - 70)}", stroke=shade, stroke_width=10, stroke_linecap="round", fill="none"),
    ]
    return "".join(out)


def pictures():
    def draw():
        defs = svg.Defs()
        return sheet.single(W, H, _bubble(defs), defs)
    # The game loads the full-size picture alone and stretches it.
    return [Picture("images/speech.png", draw, scaled=False)]
