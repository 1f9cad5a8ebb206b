"""Cut-scene pictures: the speakers' portraits of the dialogue box and the backdrop of a boss's
introduction.

The portraits are shown 50 x 50 beside the typed text, like Hogsworth's: a head and shoulders in
a cream disc ringed with wood, with the title's heavy warm outline, so each reads at that size.
Full size is four times that.

The backdrop is three full-screen frames played 125 ms each: a sunburst of farm colours bursts
open behind a wooden stage, and the third stays behind the boss's portrait (left), name plate and
blurb (right). Full size is four times a 568 x 320 screen; the game stretches it to the screen.
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P
import vegans as V
import allies as A

O = P.OUTLINE
PORTRAIT = 200
BW, BH = 2272, 1280
n = svg.num


def _clip(defs, shape):
    ident = defs.add(lambda i: f'<clipPath id="{i}">{shape}</clipPath>')
    return f"url(#{ident})"


def _disc(defs, size, figure):
    """The figure inside the cream disc and the wooden ring that Hogsworth's portrait has."""
    c = size / 2
    inner = svg.circle(c, c, c - size * 0.06)
    back = defs.radial([(0, "#ffffff"), (0.7, P.CREAM), (1, P.CREAM_DEEP)], cy=0.4)
    return (svg.circle(c, c, c - size * 0.02, fill=defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)]), stroke=O,
                       stroke_width=size * 0.035) +
            svg.circle(c, c, c - size * 0.06, fill=back) + svg.g(figure, clip_path=_clip(defs, inner)) +
            svg.circle(c, c, c - size * 0.06, fill="none", stroke=O, stroke_width=size * 0.025))


def _vegan(defs, s):
    """A calm Vegan from the front: long hair, a pumpkin knitted hat with a pompom, a chunky scarf."""
    ow = s * 0.035
    skin = defs.radial([(0, "#fbe0c6"), (1, "#e9b98e")], cy=0.4)
    shirt = defs.linear([(0, svg.lighter(V.SHIRT_DEFAULT, 0.15)), (1, svg.darker(V.SHIRT_DEFAULT, 0.2))])
    hat = defs.linear([(0, svg.lighter(V.HAT, 0.2)), (1, V.HAT_BRIM)])
    scarf = defs.linear([(0, svg.lighter(V.SCARF_BORED, 0.15)), (1, svg.darker(V.SCARF_BORED, 0.2))])
    cx = s / 2
    out = [
        # Shoulders in the shirt, then the hair falling behind the face.
        svg.path(f"M{n(s * 0.1)} {n(s * 1.02)} Q{n(s * 0.14)} {n(s * 0.72)} {n(cx)} {n(s * 0.7)} "
                 f"Q{n(s * 0.86)} {n(s * 0.72)} {n(s * 0.9)} {n(s * 1.02)} Z", fill=shirt, stroke=O, stroke_width=ow),
        svg.path(f"M{n(s * 0.24)} {n(s * 0.4)} Q{n(s * 0.18)} {n(s * 0.7)} {n(s * 0.26)} {n(s * 0.78)} L{n(s * 0.74)} {n(s * 0.78)} "
                 f"Q{n(s * 0.82)} {n(s * 0.7)} {n(s * 0.76)} {n(s * 0.4)} Z", fill=V.HAIR, stroke=O, stroke_width=ow),
        svg.ellipse(cx, s * 0.5, s * 0.2, s * 0.23, fill=skin, stroke=O, stroke_width=ow),
        # The calm face: soft closed-smile eyes, rosy cheeks, a small smile.
        svg.circle(cx - s * 0.075, s * 0.5, s * 0.022, fill=P.EYE),
        svg.circle(cx + s * 0.075, s * 0.5, s * 0.022, fill=P.EYE),
        svg.circle(cx - s * 0.12, s * 0.58, s * 0.03, fill=P.CHEEK, opacity=0.45),
        svg.circle(cx + s * 0.12, s * 0.58, s * 0.03, fill=P.CHEEK, opacity=0.45),
        svg.path(f"M{n(cx - s * 0.05)} {n(s * 0.61)} Q{n(cx)} {n(s * 0.655)} {n(cx + s * 0.05)} {n(s * 0.61)}", fill="none",
                 stroke=V.SMILE, stroke_width=ow * 0.8, stroke_linecap="round"),
        # The hat: a dome with a ribbed brim and a pompom.
        svg.path(f"M{n(s * 0.27)} {n(s * 0.4)} Q{n(s * 0.28)} {n(s * 0.13)} {n(cx)} {n(s * 0.13)} Q{n(s * 0.72)} {n(s * 0.13)} "
                 f"{n(s * 0.73)} {n(s * 0.4)} Z", fill=hat, stroke=O, stroke_width=ow),
        svg.rect(s * 0.25, s * 0.35, s * 0.5, s * 0.09, rx=s * 0.04, fill=V.HAT_BRIM, stroke=O, stroke_width=ow),
    ]
    for k in range(1, 7):
        x = s * 0.25 + s * 0.5 * k / 7
        out.append(svg.path(f"M{n(x)} {n(s * 0.36)} V{n(s * 0.43)}", stroke=svg.darker(V.HAT_BRIM, 0.2), stroke_width=ow * 0.6))
    out.append(svg.circle(cx, s * 0.12, s * 0.06, fill=V.POMPOM, stroke=O, stroke_width=ow))
    # The chunky scarf wound round the neck, one end hanging down.
    out.append(svg.rect(s * 0.28, s * 0.7, s * 0.44, s * 0.1, rx=s * 0.05, fill=scarf, stroke=O, stroke_width=ow))
    out.append(svg.rect(s * 0.56, s * 0.76, s * 0.1, s * 0.24, rx=s * 0.03, fill=scarf, stroke=O, stroke_width=ow))
    return "".join(out)


def _razorback(defs, s):
    """The ancient razorback's head from the front: dark bristled fur, a grizzled grey muzzle, long
    curved tusks, glowing amber eyes and an old scar."""
    ow = s * 0.035
    fur = defs.radial([(0, svg.lighter(A.BOAR_FUR, 0.15)), (1, svg.darker(A.BOAR_FUR, 0.3))], cy=0.35)
    cx = s / 2
    out = [
        # Heavy shoulders, then the ridge of bristles standing up behind the head.
        svg.ellipse(cx, s * 1.0, s * 0.46, s * 0.3, fill=svg.darker(A.BOAR_FUR, 0.2), stroke=O, stroke_width=ow),
        svg.poly([(cx + s * 0.05 * k + s * 0.025 * (1 if k % 2 else -1), s * (0.14 if k % 2 == 0 else 0.24)) for k in range(-5, 6)] +
                 [(cx + s * 0.24, s * 0.34), (cx - s * 0.24, s * 0.34)], fill=A.BRISTLE, stroke=O, stroke_width=ow * 0.8,
                 stroke_linejoin="round"),
    ]
    for side in (-1, 1):
        # Ears laid back, then the broad head.
        out.append(svg.poly([(cx + side * s * 0.16, s * 0.3), (cx + side * s * 0.36, s * 0.2), (cx + side * s * 0.3, s * 0.4)],
                            fill=svg.darker(A.BOAR_FUR, 0.15), stroke=O, stroke_width=ow, stroke_linejoin="round"))
    out.append(svg.ellipse(cx, s * 0.52, s * 0.27, s * 0.26, fill=fur, stroke=O, stroke_width=ow))
    # The grey beard and the muzzle.
    out.append(svg.ellipse(cx, s * 0.74, s * 0.2, s * 0.1, fill="#a89a90", stroke=O, stroke_width=ow))
    out.append(svg.ellipse(cx, s * 0.66, s * 0.14, s * 0.11, fill="#b8aca2", stroke=O, stroke_width=ow))
    out.append(svg.ellipse(cx, s * 0.69, s * 0.1, s * 0.06, fill="#d88a8a", stroke=O, stroke_width=ow))
    for side in (-1, 1):
        out.append(svg.ellipse(cx + side * s * 0.04, s * 0.69, s * 0.018, s * 0.026, fill=P.NOSTRIL))
        # Tusks curving up from the jaw.
        x0 = cx + side * s * 0.11
        out.append(svg.path(f"M{n(x0)} {n(s * 0.72)} Q{n(x0 + side * s * 0.12)} {n(s * 0.7)} {n(x0 + side * s * 0.1)} {n(s * 0.55)} "
                            f"Q{n(x0 + side * s * 0.06)} {n(s * 0.66)} {n(x0 - side * s * 0.01)} {n(s * 0.68)} Z",
                            fill=A.TUSK, stroke=O, stroke_width=ow * 0.8, stroke_linejoin="round"))
        # Heavy brows over small glowing eyes.
        ex = cx + side * s * 0.1
        out.append(svg.circle(ex, s * 0.5, s * 0.035, fill="#ff8a3a", stroke=O, stroke_width=ow * 0.6))
        out.append(svg.circle(ex, s * 0.5, s * 0.014, fill=P.EYE))
        out.append(svg.path(f"M{n(ex - side * s * 0.07)} {n(s * 0.43)} L{n(ex + side * s * 0.06)} {n(s * 0.46)}",
                            stroke=A.BRISTLE, stroke_width=ow * 1.4, stroke_linecap="round"))
    # The old scar across one brow.
    out.append(svg.path(f"M{n(cx + s * 0.13)} {n(s * 0.36)} L{n(cx + s * 0.2)} {n(s * 0.5)}", stroke=A.SCAR,
                        stroke_width=ow * 0.9, stroke_linecap="round"))
    return "".join(out)


def portrait(path, figure):
    def draw():
        defs = svg.Defs()
        return sheet.single(PORTRAIT, PORTRAIT, _disc(defs, PORTRAIT, figure(defs, PORTRAIT)), defs)
    return Picture(path, draw)


# The burst's colours, frame by frame: it opens from the berry red of the farm's barns to gold.
BURSTS = [("#7a1e22", P.BERRY), (P.BERRY, P.CARROT), (P.CARROT, P.GOLD)]
# How far out the burst has reached in each frame, as a share of the half diagonal.
REACH = [0.35, 0.7, 1.15]


def _burst(defs, frame):
    dark, light = BURSTS[frame]
    cx, cy = BW * 0.5, BH * 0.55
    reach = math.hypot(BW, BH) / 2 * REACH[frame]
    out = [svg.rect(0, 0, BW, BH, fill=defs.radial([(0, svg.lighter(dark, 0.1)), (1, svg.darker(dark, 0.45))], r=0.75))]
    rays = 24
    for k in range(rays):
        a0 = math.radians(360 * k / rays + 4 * frame)
        a1 = math.radians(360 * (k + 0.5) / rays + 4 * frame)
        out.append(svg.poly([(cx, cy), (cx + reach * math.cos(a0), cy + reach * math.sin(a0)),
                             (cx + reach * math.cos(a1), cy + reach * math.sin(a1))], fill=light, opacity=0.85))
    out.append(svg.circle(cx, cy, reach * 0.22, fill=defs.radial([(0, "#ffffff"), (0.5, P.CREAM), (1, (P.CREAM, 0))])))
    return "".join(out)


def _stage(defs):
    """The wooden stage across the bottom and the plank frame round the picture, as on the title."""
    plank = defs.linear([(0, P.WOOD_LIGHT), (0.55, P.WOOD), (1, P.WOOD_DARK)])
    top = BH * 0.86
    out = [svg.rect(-20, top, BW + 40, BH - top + 20, fill=plank, stroke=O, stroke_width=14)]
    for t in (0.35, 0.7):
        y = top + (BH - top) * t
        out.append(svg.path(f"M0 {n(y)} q380 -12 760 0 t760 0 t760 0", fill="none", stroke=P.WOOD_GRAIN, stroke_width=6, opacity=0.5))
    out.append(svg.rect(14, 14, BW - 28, BH - 28, rx=36, fill="none", stroke=P.WOOD_DARK, stroke_width=28))
    out.append(svg.rect(14, 14, BW - 28, BH - 28, rx=36, fill="none", stroke=O, stroke_width=8))
    return "".join(out)


def backdrop(frame):
    def draw():
        defs = svg.Defs()
        return sheet.single(BW, BH, _burst(defs, frame) + _stage(defs), defs)
    return Picture(f"images/cut_scene/bg{frame + 1}.png", draw)


def pictures():
    return [portrait("images/dialog/vegan.png", _vegan), portrait("images/dialog/ancient_razorback.png", _razorback)] + \
        [backdrop(f) for f in range(3)]
