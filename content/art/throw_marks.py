"""The marks of a throw's aiming: the crosshair at the aim point and the soft shadow under the
range ring.

The game draws the ring and the blast circle itself; these pictures sit with them on the map.
The crosshair is shown three quarters opaque over the reddish blast circle, a quarter of its
width, so it is white with a dark rim and a red heart to stay clear on the red and on any ground.
The shadow is stretched a little wider than the ring (1.95 against 1.8 times the throw's range)
and behind it: faint over the ground the throw can reach and deepest just outside the ring's
line, so the thin white ring reads on bright grass. Both are stretched to their size in the
game and made at full size only.
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
n = svg.num

CROSSHAIR = 128
SHADOW = 512
RING_AT = 1.8 / 1.95       # where the range ring's line falls, as a part of the shadow's radius


def crosshair():
    c = CROSSHAIR / 2
    r, w, ow = 40, 8, 4
    ticks = "".join(f"M{n(c + dx * 22)} {n(c + dy * 22)} L{n(c + dx * 58)} {n(c + dy * 58)} " for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    body = [
        svg.path(ticks, stroke=O, stroke_width=w + 2 * ow, stroke_linecap="round"),
        svg.circle(c, c, r, fill="none", stroke=O, stroke_width=w + 2 * ow),
        svg.circle(c, c, r, fill="none", stroke="#ffffff", stroke_width=w),
        svg.path(ticks, stroke="#ffffff", stroke_width=w, stroke_linecap="round"),
        svg.circle(c, c, 9, fill=P.BERRY, stroke=O, stroke_width=ow),
        svg.circle(c - 2.5, c - 2.5, 2.6, fill="#ffffff", opacity=0.85),
    ]
    return sheet.single(CROSSHAIR, CROSSHAIR, "".join(body))


def range_shadow():
    defs = svg.Defs()
    shade = "#1e1216"
    stops = [(0, (shade, 0.08)), (0.7, (shade, 0.1)), (RING_AT - 0.05, (shade, 0.2)), (RING_AT + 0.015, (shade, 0.42)),
             (RING_AT + 0.04, (shade, 0.22)), (1, (shade, 0))]
    c = SHADOW / 2
    return sheet.single(SHADOW, SHADOW, svg.circle(c, c, c, fill=defs.radial(stops)), defs)


def pictures():
    return [Picture("images/controls/target/crosshair.png", crosshair, scaled=False),
            Picture("images/controls/target/range_shadow.png", range_shadow, scaled=False)]
