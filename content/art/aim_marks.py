"""What the hero's turret shows: the fan of sound waves of his oink and the crosshair.

The oink picture sits 135 px ahead of him on the turret, ahead being up on the picture, and
covers the reach of the oink's push, from 70 px ahead where the fan is 60 px wide to 200 px
ahead where it is 200 px wide (cut off at the picture's sides).
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

CONE = 130
NEAR, FAR = 70, 200          # reach of the push, ahead of the hero
NEAR_HALF, FAR_HALF = 30, 100
WAVE = P.CREAM
WAVE_EDGE = "#e0708a"
n = svg.num


def _y(ahead):
    """Picture row of a distance ahead of the hero (the picture's middle is 135 ahead)."""
    return CONE / 2 - (ahead - (NEAR + FAR) / 2)


def oink_cone(defs):
    # The fan's sides meet behind the picture, at the point the waves spread from.
    spread = (FAR_HALF - NEAR_HALF) / (FAR - NEAR)
    focus_ahead = NEAR - NEAR_HALF / spread
    fx, fy = CONE / 2, _y(focus_ahead)
    half = math.atan(spread)
    wedge = [(fx - NEAR_HALF, _y(NEAR)), (fx - FAR_HALF, _y(FAR)), (fx + FAR_HALF, _y(FAR)), (fx + NEAR_HALF, _y(NEAR))]
    glow = defs.linear([(0, (P.PIG, 0.05)), (1, (P.PIG, 0.4))], x1=0, y1=0, x2=0, y2=1)
    out = [svg.poly(wedge, fill=glow)]
    for k, r in enumerate((62, 92, 122, 152, 180)):
        a = half * (0.9 + 0.05 * k)
        x0, y0 = fx - r * math.sin(a), fy - r * math.cos(a)
        x1, y1 = fx + r * math.sin(a), fy - r * math.cos(a)
        d = f"M{n(x0)} {n(y0)} A{r} {r} 0 0 1 {n(x1)} {n(y1)}"
        fade = 0.95 - 0.14 * k
        width = 5 + 1.5 * k
        out.append(svg.path(d, fill="none", stroke=WAVE_EDGE, stroke_width=width + 4, stroke_linecap="round", opacity=n(fade * 0.8)))
        out.append(svg.path(d, fill="none", stroke=WAVE, stroke_width=width, stroke_linecap="round", opacity=n(fade)))
    return "".join(out)


def crosshair(defs):
    c = 16
    ring = (svg.circle(c, c, 10, fill="none", stroke=P.OUTLINE, stroke_width=5) +
            svg.circle(c, c, 10, fill="none", stroke=P.WHITE, stroke_width=2.4))
    ticks = ""
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        d = f"M{n(c + dx * 6)} {n(c + dy * 6)} L{n(c + dx * 15)} {n(c + dy * 15)}"
        ticks += svg.path(d, stroke=P.OUTLINE, stroke_width=4.6, stroke_linecap="round")
        ticks += svg.path(d, stroke=P.BERRY, stroke_width=2.2, stroke_linecap="round")
    return ring + ticks + svg.circle(c, c, 2.2, fill=P.BERRY, stroke=P.OUTLINE, stroke_width=1.2)


def pictures():
    def still(path, size, fn):
        def draw():
            defs = svg.Defs()
            return sheet.single(size, size, fn(defs), defs)
        return Picture(path, draw)
    return [still("images/ammo/oink_cone.png", CONE, oink_cone), still("images/ammo/crosshair.png", 32, crosshair)]
