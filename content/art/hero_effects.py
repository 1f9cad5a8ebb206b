"""What plays over and under the hero: the red flash behind him when he is hurt, the bubble of
his shield in front of him, and the hero knocked out on his back.

The damage and shield pictures are 192 x 192 and centred on him; the shield bubble is as wide as
the shield's bodies (a radius of 96), so what it stops is what touches the bubble.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import hero as H
import palette as P

DIR = "images/sprites/mobs/player01/"
SIZE = 192
C = SIZE / 2
n = svg.num

HURT_RED = "#f0342c"
HURT_ORANGE = "#ff8a3a"
HURT_DARK = "#9e1b1b"
SHIELD_BLUE = "#7fd8ff"
SHIELD_RIM = "#d8f6ff"
STAR = P.GOLD


def damage(defs):
    """A jagged red burst with a hot core, mostly hidden by the hero in front of it: its spikes
    stick out all round him."""
    glow = defs.radial([(0, (HURT_ORANGE, 0.9)), (0.55, (HURT_RED, 0.75)), (1, (HURT_RED, 0))], r=0.5)
    spikes = []
    for k in range(14):
        a = math.radians(k * 360 / 14 + 8)
        reach = 90 if k % 2 == 0 else 74
        w = math.radians(9)
        tip = (C + reach * math.cos(a), C + reach * math.sin(a))
        left = (C + 46 * math.cos(a - w), C + 46 * math.sin(a - w))
        right = (C + 46 * math.cos(a + w), C + 46 * math.sin(a + w))
        spikes += [left, tip, right]
    star = svg.poly(spikes, fill=HURT_RED, stroke=HURT_DARK, stroke_width=3, stroke_linejoin="round", opacity=0.85)
    inner = svg.poly(svg.star_points(C, C, 66, 44, 10, -81), fill=HURT_ORANGE, opacity=0.8)
    return svg.circle(C, C, 94, fill=glow) + star + inner + svg.circle(C, C, 40, fill="#ffd0a0", opacity=0.6)


def shield(defs):
    """A soap-bubble dome: clear in the middle, bluer towards its rim, a bright rim and glints
    where the light catches it."""
    fill = defs.radial([(0, (SHIELD_BLUE, 0.06)), (0.72, (SHIELD_BLUE, 0.16)), (0.94, (SHIELD_BLUE, 0.42)),
                        (1, (SHIELD_RIM, 0.7))], r=0.5)
    r = 92
    out = [svg.circle(C, C, r, fill=fill),
           svg.circle(C, C, r - 1.5, fill="none", stroke=SHIELD_RIM, stroke_width=3, opacity=0.85),
           svg.circle(C, C, r - 10, fill="none", stroke=P.WHITE, stroke_width=1.5, opacity=0.25)]
    # The highlight: a crescent high on the left, and a small glint below it.
    a0, a1 = math.radians(200), math.radians(255)
    rr = r - 12
    p0 = (C + rr * math.cos(a0), C + rr * math.sin(a0))
    p1 = (C + rr * math.cos(a1), C + rr * math.sin(a1))
    out.append(svg.path(f"M{n(p0[0])} {n(p0[1])} A{rr} {rr} 0 0 1 {n(p1[0])} {n(p1[1])}", fill="none",
                        stroke=P.WHITE, stroke_width=9, stroke_linecap="round", opacity=0.6))
    out.append(svg.circle(C - 62, C - 8, 5, fill=P.WHITE, opacity=0.55))
    out.append(svg.path(f"M{n(C + 40)} {n(C + 70)} A{rr} {rr} 0 0 0 {n(C + 70)} {n(C + 40)}", fill="none",
                        stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.35))
    return "".join(out)


def knocked_out_pig(body):
    """The bare pig with crosses for eyes and his tongue out."""
    parts = H.pig_parts(body) + H.bare_legs(body)
    head = parts[0]
    parts = [p for p in parts if not (isinstance(p, fg.Spot) and p.parent is head and p.color in (P.WHITE, P.EYE))]
    hx, _, hu = body.head
    fr, sr, ur = body.head_r
    for side in (-1, 1):
        d = (0.78, side * 0.46, 0.16)
        k = math.sqrt(sum(v * v for v in d))
        centre = (hx + d[0] / k * fr + 0.8, d[1] / k * sr, hu + d[2] / k * ur)
        parts += [fg.Blob("body", centre, (1, 6.2, 1.6), P.EYE, rot=(side * 28, 0, roll), outline=False, shade=0, bias=3)
                  for roll in (45, -45)]
    snout = next(p.parent for p in parts if isinstance(p, fg.Spot) and p.color == P.MOUTH)  # his grin is on it
    parts.append(fg.Spot("body", snout, (0.9, 0.25, -0.6), 3.4, "#f58aa0", squash=1.2, lift=0.6, outline=True))
    return parts


def lying(parts, breath):
    """Flat on his back, feet towards the viewer; breath (0..1) swells his chest a little."""
    m = fg.rot_matrix(pitch=-90)
    torso_u = 52
    return fg.turned(parts, m, (0, 0, torso_u), (0, 0, 19 - torso_u + 2 * breath))


def dizzy_stars(cx, cy, phase):
    """Three little stars circling round his head."""
    out = []
    for k in range(3):
        a = math.radians(phase + k * 120)
        x, y = cx + 36 * math.cos(a), cy + 20 * math.sin(a)
        out.append(svg.poly(svg.star_points(x, y, 7, 3.2, 5, -90 + phase), fill=STAR, stroke=P.OUTLINE,
                            stroke_width=1.6, stroke_linejoin="round"))
    return "".join(out)


def dead():
    def draw():
        defs = svg.Defs()
        frames = []
        for f in range(2):
            body = H.Body(H.Pose(armed=False, bob=False))
            shadow = fg.Blob("body", (-8, 0, -4), (52, 28, 0.5), "#000000", outline=False, shade=0, bias=-1000,
                             opacity=0.22)
            parts = [shadow] + lying(knocked_out_pig(body), f)
            # Seen from the top of his head, so his face shows (upside down) in front of the snout:
            # he faces away and lies back towards the viewer.
            origin = (64, 62)
            text, _ = fg.render(H.figure_of(parts), 270, {"body"}, origin=origin, defs=defs)
            head_y = origin[1] + 52 * fg.SIN_E - 22 * fg.COS_E
            frames.append(text + dizzy_stars(64, head_y + 2, 30 + 60 * f))
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "dead.png", draw, sheet=True)


def pictures():
    def still(name, fn):
        def draw():
            defs = svg.Defs()
            return sheet.single(SIZE, SIZE, fn(defs), defs)
        return Picture(DIR + name, draw)
    return [still("effect_damage.png", damage), still("effect_shield.png", shield), dead()]
