"""Pressure switches: a square plate in a sunken frame, up (raised, its front edge showing) in
the first frame and pressed flush in the second, in wood or in steel."""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

DIR = "images/sprites/objects/pressure_switch/"
FRAME = 64
O = P.OUTLINE
n = svg.num

PIT = "#5b4e48"
PIT_DARK = "#3d3430"


def _pit():
    return (svg.rect(5, 7, 54, 54, rx=7, fill="#000000", opacity=0.25) +
            svg.rect(5, 5, 54, 54, rx=7, fill=PIT, stroke=O, stroke_width=2.4) +
            svg.rect(9, 9, 46, 46, rx=4, fill=PIT_DARK))


def _plate(defs, top, face, light, dark, detail, down):
    """The plate's top face at `top` (y of its upper edge), its front edge below it when up."""
    x, w = 10, 44
    h = 40 if not down else 44
    out = []
    if not down:
        out.append(svg.rect(x, top + 6, w, h, rx=4, fill=dark, stroke=O, stroke_width=2.2))
    fill = defs.linear([(0, light), (1, face)], x1=0, y1=0, x2=0, y2=1) if not down else face
    out.append(svg.rect(x, top, w, h, rx=4, fill=fill, stroke=O, stroke_width=2.2))
    out.append(detail(x, top, w, h))
    if down:
        out.append(svg.rect(x, top, w, h, rx=4, fill="#000000", opacity=0.18))
    return "".join(out)


def _wood_detail(x, y, w, h):
    planks = "".join(svg.path(f"M{n(x + w * k / 3)} {n(y + 2)} V{n(y + h - 2)}", stroke=P.WOOD_DARK, stroke_width=1.8)
                     for k in (1, 2))
    grain = "".join(svg.path(f"M{n(x + w * (k + 0.5) / 3 - 3)} {n(y + 8 + 9 * k)} q3 5 0 10", fill="none",
                             stroke=P.WOOD_GRAIN, stroke_width=1.2) for k in range(3))
    nails = "".join(svg.circle(x + w * (k + 0.5) / 3, y + yy, 1.4, fill=P.WOOD_DARK) for k in range(3) for yy in (5, h - 5))
    return planks + grain + nails


def _metal_detail(x, y, w, h):
    tread = ""
    for row in range(4):
        for col in range(4):
            cx, cy = x + 8 + col * 9.5, y + 8 + row * (h - 16) / 3
            tread += svg.path(f"M{n(cx - 3)} {n(cy + 2)} L{n(cx + 3)} {n(cy - 2)}", stroke=P.STEEL_DARK, stroke_width=2,
                              stroke_linecap="round")
    rivets = "".join(svg.circle(cx, cy, 1.8, fill=P.WHITE, stroke=P.STEEL_DARK, stroke_width=1)
                     for cx in (x + 4, x + w - 4) for cy in (y + 4, y + h - 4))
    return tread + rivets


KINDS = {
    "wood": (P.WOOD, P.WOOD_LIGHT, P.WOOD_DARK, _wood_detail),
    "metal": (P.STEEL, "#e2e8ee", P.STEEL_DARK, _metal_detail),
}


def plate_sheet(kind):
    face, light, dark, detail = KINDS[kind]

    def draw():
        defs = svg.Defs()
        up = _pit() + _plate(defs, 8, face, light, dark, detail, False)
        down = _pit() + _plate(defs, 10, face, light, dark, detail, True)
        return sheet.Sheet(FRAME, FRAME, [up, down], defs=defs)
    return Picture(f"{DIR}{kind}_pressure_plate.png", draw, sheet=True)


def pictures():
    return [plate_sheet(kind) for kind in KINDS]
