"""Duzivaz himself, sitting in his jet sled: a colossal, round, ham-hungry tyrant in a crimson
suit trimmed with white fur, a great white beard and a long floppy crimson hat whose tip
flops over to his left. He faces down the screen always; only his expression changes.

Frames are 120 px and shown at twice the size over the sled, so one picture pixel is two map
pixels; his hat's tip reaches up to where his body's hitbox peaks. Expressions: idle (a smug
look, one blink), hungry (eyes wide, tongue round the lips, a drip of drool), angry (red in the
face, teeth gritted, steam from his ears, shaking) and dead (knocked out, slumping down).
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import palette as P

DIR = "images/sprites/mobs/boss05/"
FRAME = 120
SCALE = 0.74
ORIGIN = (60, 112)        # where his seat is in the frame: his bottom sinks into the sled

SUIT = "#c8202e"
SUIT_DARK = "#8e1420"
FUR = "#fbf7f0"
SKIN = "#f6c8a8"
SKIN_RED = "#f08a78"
NOSE = "#e8505a"
BELT = "#2a1e22"
BUCKLE = "#f8c73e"
EYE_RED = "#e2392b"
TONGUE = "#f07a84"
STEAM = "#ffffff"
DROOL = "#bfe8ff"

B, S = fg.Blob, fg.Spot


class Look:
    """An expression's settings for one frame."""

    def __init__(self, lids=0.0, wide=0.0, brows=0.0, mouth="grin", tongue=None, red=0.0, shake=0.0, slump=0.0,
                 out=False):
        self.lids = lids        # 0 eyes open .. 1 shut
        self.wide = wide        # 0 .. 1 eyes popping
        self.brows = brows      # -1 scowling .. 1 raised
        self.mouth = mouth      # "grin", "open", "teeth", "slack"
        self.tongue = tongue    # None, or -1 .. 1 across the lips
        self.red = red          # 0 .. 1 flushed with rage
        self.shake = shake      # sideways shudder in picture units
        self.slump = slump      # 0 .. 1 sinking down, knocked out
        self.out = out          # crosses for eyes


def body(look, layer="body"):
    sink = 14 * look.slump
    s0 = look.shake
    skin = svg.mix(SKIN, SKIN_RED, look.red)
    belly = B(layer, (6, s0, 44 - sink), (36, 52, 40), SUIT)
    parts = [belly, S(layer, belly, (1, 0, -0.25), 30, BELT, squash=0.22, lift=0.4),
             S(layer, belly, (1, 0, -0.25), 6, BUCKLE, squash=0.8, outline=True, lift=0.9),
             S(layer, belly, (1, 0, -0.85), 36, FUR, squash=0.25, lift=0.2)]                      # the fur hem
    for side in (-1, 1):
        parts += [B(layer, (8, s0 + side * 52, 58 - sink), (13, 13, 20), SUIT, rot=(0, 0, side * 25)),
                  B(layer, (18, s0 + side * 57, 38 - sink), (10, 11, 8), FUR, bias=1),
                  B(layer, (28, s0 + side * 55, 32 - sink), (10, 10, 9), "#2a2a30")]         # black mittens
    head_u = 100 - sink * 1.4
    head = B(layer, (6, s0, head_u), (26, 28, 26), skin)
    parts += [head, B(layer, (24, s0, head_u - 22), (14, 26, 20), FUR, bias=2),              # the beard
              B(layer, (30, s0, head_u - 2), (5, 6, 5), NOSE, bias=4)]
    for side in (-1, 1):
        parts.append(B(layer, (28, s0 + side * 9, head_u - 6), (5, 11, 4), FUR, rot=(0, 0, side * -15), bias=5))   # moustache
    parts += face(look, head, layer)
    parts += hat(look, head_u, s0, layer)
    return parts


def face(look, head, layer):
    parts = []
    for side in (-1, 1):
        at = (0.8, side * 0.36, 0.22)
        if look.out:
            continue
        r = 5 + 2.5 * look.wide
        parts.append(S(layer, head, at, r, P.WHITE, squash=1.1 * (1 - 0.85 * look.lids) + 0.05, outline=True))
        if look.lids < 0.7:
            parts.append(S(layer, head, (0.84, side * 0.34, 0.2), 2.4 + look.wide, EYE_RED if look.red > 0.5 else P.EYE,
                           squash=1.1, lift=0.5))
        if look.lids > 0.1:   # heavy lids over the top of the eyes
            parts.append(S(layer, head, (0.78, side * 0.36, 0.3), r + 0.5, svg.mix(SKIN, SKIN_RED, look.red),
                           squash=0.6 * look.lids, lift=0.8))
        tilt = 0.12 * look.brows
        parts.append(S(layer, head, (0.72, side * 0.38, 0.48 + tilt * (1 if side > 0 else 1)), 5.5, FUR, squash=0.4, lift=0.9))
        if look.brows < 0:   # scowling: the inner ends dip toward the nose
            parts.append(S(layer, head, (0.8, side * 0.2, 0.4), 3.5, FUR, squash=0.45, lift=1.1))
    if look.out:
        parts += crosses(head, layer)
    mouth = {"grin": (7, 0.35), "open": (7.5, 0.8), "teeth": (8, 0.5), "slack": (6, 0.7)}[look.mouth]
    parts.append(S(layer, head, (0.86, 0, -0.5), mouth[0], "#6a1a2a", squash=mouth[1], outline=True, lift=8))
    if look.mouth == "teeth":
        parts.append(S(layer, head, (0.87, 0, -0.5), mouth[0] - 1.5, P.WHITE, squash=0.3, lift=8.5))
    if look.tongue is not None:
        parts.append(S(layer, head, (0.88, look.tongue * 0.22, -0.58), 3.6, TONGUE, squash=0.9, outline=True, lift=9))
    return parts


def crosses(head, layer):
    parts = []
    for side in (-1, 1):
        d = (0.8, side * 0.36, 0.22)
        n = math.sqrt(sum(v * v for v in d))
        at = [head.center[i] + d[i] / n * head.radii[i] for i in range(3)]
        parts += [B(layer, (at[0] + 1, at[1], at[2]), (1, 6, 1.4), P.EYE, rot=(side * 20, 0, roll), outline=False, shade=0, bias=6)
                  for roll in (45, -45)]
    return parts


def hat(look, head_u, s0, layer):
    """The hat: a fur band, then a crimson cone in five pieces bending over to his left (the
    picture's right), a white pompom on its tip."""
    parts = [B(layer, (2, s0, head_u + 16), (22, 27, 7), FUR, bias=3)]
    droop = 1 + 0.5 * look.slump
    for k in range(5):
        t = (k + 1) / 5
        u = head_u + 20 + 34 * t - 14 * t * t * droop
        s = s0 - 22 * t * t * droop
        r = 20 * (1 - 0.75 * t)
        parts.append(B(layer, (-2 - 4 * t, s, u), (r, r, r * 0.9), SUIT if k % 2 == 0 else svg.mix(SUIT, SUIT_DARK, 0.3), bias=3 + k))
    parts.append(B(layer, (-8, s0 - 24 * droop, head_u + 40 - 14 * (droop - 1)), (7, 7, 7), FUR, bias=9))
    return parts


# --- what is drawn around him ------------------------------------------------------------------

def steam(k, shake):
    """Puffs of steam bursting from both sides of his head."""
    out = []
    for side in (-1, 1):
        for j in range(2):
            t = (k + j * 0.5) % 1
            x = 60 + side * (28 + 16 * t) + shake
            y = 34 - 14 * t
            out.append(svg.circle(x, y, 3 + 5 * t, fill=STEAM, stroke=P.OUTLINE, stroke_width=1.2, opacity=svg.num(0.9 * (1 - t))))
    return "".join(out)


def drool(k):
    """A drip of drool from the corner of his mouth, falling."""
    y = 58 + 22 * k
    return svg.path(f"M66 56 Q67 {svg.num(y - 4)} 66 {svg.num(y)}", fill="none", stroke=DROOL, stroke_width=2.2) + \
        svg.circle(66, y, 2.4, fill=DROOL, stroke=P.OUTLINE, stroke_width=1)


IDLE = [Look(lids=0.45), Look(lids=0.5), Look(lids=1.0), Look(lids=0.45, brows=0.3)]
HUNGRY = [Look(lids=0.3, wide=0.2, brows=0.4), Look(wide=0.8, brows=0.8, mouth="open"),
          Look(wide=1.0, brows=1.0, mouth="open", tongue=-1), Look(wide=1.0, brows=1.0, mouth="open", tongue=-0.3),
          Look(wide=1.0, brows=1.0, mouth="open", tongue=0.4), Look(wide=1.0, brows=1.0, mouth="open", tongue=1),
          Look(wide=0.8, brows=0.8, mouth="open"), Look(wide=0.5, brows=0.5, mouth="grin")]
ANGRY = [Look(brows=-1, mouth="teeth", red=0.8 + 0.2 * math.sin(i), shake=(-1.5, 1.5)[i % 2], lids=0.2) for i in range(8)]
DEAD = [Look(mouth="open", slump=0.0, red=0.3), Look(wide=1.0, mouth="open", slump=0.1)] + \
    [Look(out=True, mouth="slack", tongue=0.3, slump=s) for s in (0.2, 0.35, 0.5, 0.65, 0.8, 0.9)]


def frame(look, defs, extra=""):
    return C.render(body(look), 90, ORIGIN, defs, SCALE) + extra


def expression(name, looks, extras=None, columns=4):
    def draw():
        defs = svg.Defs()
        frames = [frame(look, defs, extras(i, look) if extras else "") for i, look in enumerate(looks)]
        return sheet.Sheet(FRAME, FRAME, frames, columns=columns, defs=defs)
    return Picture(DIR + name, draw, scaled=False, sheet=True)


def pictures():
    return [expression("duzivaz_idle.png", IDLE),
            expression("duzivaz_hungry.png", HUNGRY, lambda i, look: drool(i / 7) if i >= 5 else ""),
            expression("duzivaz_angry.png", ANGRY, lambda i, look: steam(i / 8, look.shake * SCALE)),
            expression("duzivaz_dead.png", DEAD)]
