"""The pictures of the pen's controls tutorial, shown beside the dialogue text.

Two animations shown at their 64 x 64 frame size: a thumb stick circling in its wooden socket
(16 frames, one turn in 2 s) and Hogsworth seizing a crate and dragging it back (8 frames over
10 s, so each beat of the story holds long enough to read). Three stills shown at 50 x 50: the
fire button with a shot bursting out of it, the ammunition switch (two arrows chasing each other
round a rasher of bacon) and Hogsworth's oink (his snout, with the shove rolling out of it).

Everything is drawn at four times its size on screen, in the title's look: warm colours, round
wooden buttons, the thick warm outline.
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
DIR = "r/worlds/paradise/levels/1-1/tutorial/"
FRAME = 256   # the animations' frames: 64 x 64 on screen
STILL = 200   # the stills: 50 x 50 on screen
STICK_FRAMES = 16
GRAB_FRAMES = 8
n = svg.num


def _wood_disc(defs, cx, cy, r, ow):
    """A round wooden socket or button, lit from above, with its soft shadow."""
    fill = defs.linear([(0, P.WOOD_LIGHT), (0.55, P.WOOD), (1, P.WOOD_DARK)])
    return (svg.circle(cx, cy + ow * 0.8, r, fill="#000000", opacity=0.25) +
            svg.circle(cx, cy, r, fill=fill, stroke=O, stroke_width=ow))


# The thumb stick ------------------------------------------------------------------------------

def _chevron(cx, cy, angle, size, **kw):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (cx + ux * size, cy + uy * size)
    left = (cx + px * size, cy + py * size)
    right = (cx - px * size, cy - py * size)
    return svg.poly([left, tip, right], closed=False, fill="none", stroke_linecap="round", stroke_linejoin="round", **kw)


def stick_frame(f, defs):
    s = FRAME
    c = s / 2
    ow = s * 0.035
    angle = -90 + f * 360 / STICK_FRAMES   # a turn clockwise from the top
    out = [_wood_disc(defs, c, c, s * 0.44, ow),
           svg.circle(c, c, s * 0.31, fill=svg.darker(P.WOOD_DARK, 0.25), stroke=O, stroke_width=ow * 0.7)]
    for a in (-90, 0, 90, 180):
        x, y = c + math.cos(math.radians(a)) * s * 0.375, c + math.sin(math.radians(a)) * s * 0.375
        out.append(_chevron(x, y, a, s * 0.035, stroke=P.CREAM, stroke_width=s * 0.022, opacity=0.85))
    # A fading trail of the turn behind the cap.
    travel = s * 0.15
    for back in range(4, 0, -1):
        a = math.radians(angle - back * 360 / STICK_FRAMES)
        out.append(svg.circle(c + math.cos(a) * travel, c + math.sin(a) * travel, s * 0.13, fill=P.CREAM,
                              opacity=0.09 * (5 - back)))
    a = math.radians(angle)
    x, y = c + math.cos(a) * travel, c + math.sin(a) * travel
    cap = defs.radial([(0, "#ffffff"), (0.6, P.CREAM), (1, P.CREAM_DEEP)], cy=0.35)
    out += [svg.circle(x, y + ow, s * 0.17, fill="#000000", opacity=0.3),
            svg.circle(x, y, s * 0.17, fill=cap, stroke=O, stroke_width=ow),
            svg.circle(x, y, s * 0.1, fill="none", stroke=P.CREAM_DEEP, stroke_width=s * 0.018),
            svg.ellipse(x - s * 0.045, y - s * 0.07, s * 0.06, s * 0.03, fill="#ffffff", opacity=0.8)]
    return "".join(out)


# Hogsworth and the crate ----------------------------------------------------------------------

def _crate(defs, x, y, size, glow):
    ow = size * 0.09
    h = size / 2
    out = []
    if glow:
        out.append(svg.rect(x - h - size * 0.14, y - h - size * 0.14, size * 1.28, size * 1.28, rx=size * 0.2,
                            fill="none", stroke=P.GOLD, stroke_width=size * 0.1, opacity=0.9))
    wood = defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD)])
    out += [svg.rect(x - h, y - h + ow * 0.6, size, size, rx=size * 0.08, fill="#000000", opacity=0.25),
            svg.rect(x - h, y - h, size, size, rx=size * 0.08, fill=wood, stroke=O, stroke_width=ow),
            svg.rect(x - h * 0.62, y - h * 0.62, size * 0.62, size * 0.62, fill="none", stroke=P.WOOD_DARK,
                     stroke_width=ow * 0.6),
            svg.path(f"M{n(x - h * 0.62)} {n(y - h * 0.62)} L{n(x + h * 0.62)} {n(y + h * 0.62)}", stroke=P.WOOD_DARK,
                     stroke_width=ow * 0.8, stroke_linecap="round")]
    return "".join(out)


def _pig(defs, x, y, size, holding):
    """Hogsworth from above, facing right: body, head, ears, snout; his hoofs on the crate when holding."""
    ow = size * 0.05
    skin = defs.radial([(0, P.PIG_BELLY), (0.7, P.PIG), (1, P.PIG_DEEP)], cx=0.45, cy=0.4)
    bx, hx = x - size * 0.2, x + size * 0.22
    out = [svg.ellipse(bx, y + ow, size * 0.34, size * 0.27, fill="#000000", opacity=0.2),
           # The curly tail behind.
           svg.path(f"M{n(bx - size * 0.32)} {n(y)} q{n(-size * 0.12)} {n(-size * 0.1)} {n(-size * 0.05)} {n(-size * 0.18)} "
                    f"q{n(size * 0.08)} {n(-size * 0.05)} {n(size * 0.06)} {n(size * 0.06)}", fill="none", stroke=O,
                    stroke_width=ow * 1.8, stroke_linecap="round"),
           svg.path(f"M{n(bx - size * 0.32)} {n(y)} q{n(-size * 0.12)} {n(-size * 0.1)} {n(-size * 0.05)} {n(-size * 0.18)} "
                    f"q{n(size * 0.08)} {n(-size * 0.05)} {n(size * 0.06)} {n(size * 0.06)}", fill="none", stroke=P.PIG_DEEP,
                    stroke_width=ow * 0.8, stroke_linecap="round"),
           svg.ellipse(bx, y, size * 0.34, size * 0.26, fill=skin, stroke=O, stroke_width=ow)]
    if holding:
        for side in (-1, 1):
            out.append(svg.path(f"M{n(hx)} {n(y + side * size * 0.14)} L{n(x + size * 0.52)} {n(y + side * size * 0.17)}",
                                stroke=O, stroke_width=size * 0.11, stroke_linecap="round"))
            out.append(svg.path(f"M{n(hx)} {n(y + side * size * 0.14)} L{n(x + size * 0.52)} {n(y + side * size * 0.17)}",
                                stroke=P.PIG, stroke_width=size * 0.06, stroke_linecap="round"))
            out.append(svg.circle(x + size * 0.54, y + side * size * 0.17, size * 0.045, fill="#5a3a2a"))
    for side in (-1, 1):
        out.append(svg.poly([(hx - size * 0.12, y + side * size * 0.1), (hx - size * 0.2, y + side * size * 0.3),
                             (hx + size * 0.02, y + side * size * 0.2)], fill=P.PIG_DEEP, stroke=O, stroke_width=ow,
                            stroke_linejoin="round"))
    out += [svg.circle(hx, y, size * 0.2, fill=skin, stroke=O, stroke_width=ow),
            svg.circle(hx + size * 0.03, y - size * 0.09, size * 0.035, fill=P.EYE),
            svg.circle(hx + size * 0.03, y + size * 0.09, size * 0.035, fill=P.EYE),
            svg.ellipse(hx + size * 0.17, y, size * 0.07, size * 0.1, fill=P.PIG_DEEP, stroke=O, stroke_width=ow * 0.8),
            svg.ellipse(hx + size * 0.18, y - size * 0.035, size * 0.02, size * 0.028, fill=P.NOSTRIL),
            svg.ellipse(hx + size * 0.18, y + size * 0.035, size * 0.02, size * 0.028, fill=P.NOSTRIL)]
    return "".join(out)


def _dust(x, y, size, amount):
    return "".join(svg.circle(x - i * size * 0.12, y + (i % 2 * 2 - 1) * size * 0.12, size * (0.07 - i * 0.012),
                              fill=P.CREAM_DEEP, stroke=O, stroke_width=size * 0.012, opacity=0.85)
                   for i in range(amount))


# Each beat: (pig's x, crate's x, holding, glow, dust) as shares of the frame.
# Touching, the crate stands 0.41 ahead of him.
GRAB_BEATS = [(0.16, 0.72, False, False, 0), (0.24, 0.72, False, False, 0), (0.31, 0.72, False, True, 0),
              (0.31, 0.72, True, True, 0), (0.26, 0.67, True, False, 2), (0.21, 0.62, True, False, 3),
              (0.16, 0.57, True, False, 3), (0.14, 0.57, False, False, 0)]


def grab_frame(f, defs):
    s = FRAME
    pig_x, crate_x, holding, glow, dust = GRAB_BEATS[f]
    y = s * 0.54
    crate = s * 0.26
    ground = svg.ellipse(s / 2, s * 0.58, s * 0.48, s * 0.3, fill=svg.mix(P.WOOD_LIGHT, P.CREAM, 0.5), opacity=0.55)
    out = [ground, _dust(crate_x * s + crate * 0.6, y, s, dust), _crate(defs, crate_x * s, y, crate, glow),
           _pig(defs, pig_x * s + s * 0.1, y, s * 0.36, holding)]
    if glow:
        # The Grab sign lit above: a little hoof in a golden disc.
        out += [svg.circle(s * 0.5, s * 0.16, s * 0.1, fill=P.GOLD, stroke=O, stroke_width=s * 0.025),
                svg.ellipse(s * 0.47, s * 0.17, s * 0.028, s * 0.045, fill="#5a3a2a"),
                svg.ellipse(s * 0.53, s * 0.17, s * 0.028, s * 0.045, fill="#5a3a2a")]
    return "".join(out)


def animation(name, frame_fn, frames, columns):
    def draw():
        defs = svg.Defs()
        return sheet.Sheet(FRAME, FRAME, [frame_fn(f, defs) for f in range(frames)], columns=columns, defs=defs)
    return Picture(DIR + name, draw, sheet=True)


# The stills ------------------------------------------------------------------------------------

def fire(defs, s):
    c = s / 2
    ow = s * 0.045
    out = [_wood_disc(defs, c - s * 0.08, c + s * 0.06, s * 0.34, ow)]
    burst = svg.star_points(c - s * 0.08, c + s * 0.06, s * 0.2, s * 0.1, n=8, start=-90)
    out += [svg.poly(burst, fill=P.GOLD, stroke=O, stroke_width=ow * 0.8, stroke_linejoin="round"),
            svg.circle(c - s * 0.08, c + s * 0.06, s * 0.07, fill=P.BERRY, stroke=O, stroke_width=ow * 0.6)]
    # The shot flying off to the upper right, with its speed lines.
    sx, sy = s * 0.8, s * 0.2
    for i, d in enumerate((0.1, 0.17, 0.24)):
        out.append(svg.path(f"M{n(sx - s * d)} {n(sy + s * d * 0.9)} l{n(-s * 0.08)} {n(s * 0.07)}", stroke=O,
                            stroke_width=ow * (0.9 - i * 0.2), stroke_linecap="round"))
    out.append(svg.circle(sx, sy, s * 0.09, fill=defs.radial([(0, "#ffffff"), (0.5, P.GOLD), (1, P.CARROT)]), stroke=O,
                          stroke_width=ow))
    return "".join(out)


def _arc_arrow(cx, cy, r, start, end, width, color):
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    body = f"M{n(x0)} {n(y0)} A{n(r)} {n(r)} 0 0 1 {n(x1)} {n(y1)}"
    # The head points along the turn at its end.
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    hs = width * 1.3
    head = [(x1 + tx * hs * 1.2, y1 + ty * hs * 1.2), (x1 + nx * hs, y1 + ny * hs), (x1 - nx * hs, y1 - ny * hs)]
    return (svg.path(body, fill="none", stroke=O, stroke_width=width * 1.8, stroke_linecap="round") +
            svg.poly(head, fill=O, stroke=O, stroke_width=width * 0.8, stroke_linejoin="round") +
            svg.path(body, fill="none", stroke=color, stroke_width=width, stroke_linecap="round") +
            svg.poly(head, fill=color))


def ammo(defs, s):
    c = s / 2
    ow = s * 0.045
    out = [_wood_disc(defs, c, c, s * 0.44, ow)]
    out.append(_arc_arrow(c, c, s * 0.3, 200, 320, s * 0.06, P.CREAM))
    out.append(_arc_arrow(c, c, s * 0.3, 20, 140, s * 0.06, P.CREAM))
    # A rasher of bacon in the middle: wavy red and fat stripes.
    w, h = s * 0.34, s * 0.13
    x0, y0 = c - w / 2, c - h / 2
    wave = (f"M{n(x0)} {n(y0)} q{n(w / 4)} {n(-h * 0.5)} {n(w / 2)} 0 t{n(w / 2)} 0 l0 {n(h)} "
            f"q{n(-w / 4)} {n(h * 0.5)} {n(-w / 2)} 0 t{n(-w / 2)} 0 Z")
    out += [svg.path(wave, fill=P.BACON, stroke=O, stroke_width=ow * 0.8, stroke_linejoin="round"),
            svg.path(f"M{n(x0 + w * 0.06)} {n(c)} q{n(w / 4)} {n(-h * 0.4)} {n(w / 2 - w * 0.06)} 0 "
                     f"t{n(w / 2 - w * 0.06)} 0", fill="none", stroke=P.BACON_FAT, stroke_width=h * 0.28,
                     stroke_linecap="round")]
    return "".join(out)


def oink(defs, s):
    c = s / 2
    ow = s * 0.045
    skin = defs.radial([(0, P.PIG_BELLY), (0.7, P.PIG), (1, P.PIG_DEEP)], cy=0.4)
    hx, hy = s * 0.36, s * 0.52
    out = []
    for side in (-1, 1):
        out.append(svg.poly([(hx + side * s * 0.08, hy - s * 0.2), (hx + side * s * 0.24, hy - s * 0.34),
                             (hx + side * s * 0.22, hy - s * 0.1)], fill=P.PIG_DEEP, stroke=O, stroke_width=ow,
                            stroke_linejoin="round"))
    out += [svg.circle(hx, hy, s * 0.26, fill=skin, stroke=O, stroke_width=ow),
            svg.ellipse(hx - s * 0.1, hy - s * 0.07, s * 0.028, s * 0.04, fill=P.EYE),
            svg.ellipse(hx + s * 0.1, hy - s * 0.07, s * 0.028, s * 0.04, fill=P.EYE),
            svg.circle(hx - s * 0.16, hy + s * 0.06, s * 0.04, fill=P.CHEEK, opacity=0.5),
            svg.circle(hx + s * 0.16, hy + s * 0.06, s * 0.04, fill=P.CHEEK, opacity=0.5),
            svg.ellipse(hx, hy + s * 0.06, s * 0.12, s * 0.085, fill=P.PIG_DEEP, stroke=O, stroke_width=ow * 0.8),
            svg.ellipse(hx - s * 0.045, hy + s * 0.06, s * 0.022, s * 0.035, fill=P.NOSTRIL),
            svg.ellipse(hx + s * 0.045, hy + s * 0.06, s * 0.022, s * 0.035, fill=P.NOSTRIL),
            svg.ellipse(hx, hy + s * 0.18, s * 0.06, s * 0.04, fill=P.MOUTH, stroke=O, stroke_width=ow * 0.6)]
    # The oink rolling out to the right: three widening rings.
    for i, r in enumerate((0.14, 0.24, 0.34)):
        a = 40 - i * 4
        x0, y0 = hx + s * 0.1 + s * r * math.cos(math.radians(-a)), hy + s * 0.06 + s * r * math.sin(math.radians(-a))
        x1, y1 = hx + s * 0.1 + s * r * math.cos(math.radians(a)), hy + s * 0.06 + s * r * math.sin(math.radians(a))
        d = f"M{n(x0 + s * 0.1)} {n(y0)} A{n(s * r)} {n(s * r)} 0 0 1 {n(x1 + s * 0.1)} {n(y1)}"
        out += [svg.path(d, fill="none", stroke=O, stroke_width=ow * 2.1, stroke_linecap="round"),
                svg.path(d, fill="none", stroke=P.CREAM, stroke_width=ow * 1.1, stroke_linecap="round")]
    return "".join(out)


def still(name, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(STILL, STILL, fn(defs, STILL), defs)
    return Picture(DIR + name, draw)


def pictures():
    return [animation("joystick.png", stick_frame, STICK_FRAMES, 8), animation("grab.png", grab_frame, GRAB_FRAMES, 4),
            still("fire.png", fire), still("ammo.png", ammo), still("oink.png", oink)]
