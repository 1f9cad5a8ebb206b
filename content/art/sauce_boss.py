"""The Sauce Boss: a huge butcher-chef in a tall white toque and a double-breasted whites
jacket, a red neckerchief, a sauce-splattered apron and a curling black moustache, a meat
cleaver in one fist and a squeeze bottle of red sauce in the other.

Sheets: one frame a direction in a single row, an eight-frame cleaver throw and an eight-frame
sauce throw facing down the screen, and ten frames of him slipping over into a spreading
puddle of his own sauce.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import palette as P
import people as H

DIR = "images/sprites/mobs/boss04/"
SHAPE = H.Shape(1.45, 0.8)
ORIGIN = (64, 113)
SCALE = 0.93            # his toque is tall: the rest of him is a little smaller to fit under it

WHITES = "#f6f4ee"
WHITES_SHADE = "#d6d2c8"
APRON = "#f0ece0"
SAUCE = "#d8281e"
SAUCE_DARK = "#9a1410"
TROUSERS = "#3a3a44"
SHOE = "#22222a"
MOUSTACHE = "#2a1a14"
BLADE = "#d8dee6"
HANDLE = "#6a3a1e"
BOTTLE = "#e2392b"
CAP = "#f8c73e"
THROW_FRAMES = 8
DEATH_FRAMES = 10

B, S = fg.Blob, fg.Spot


def face(person, layer, head, out=False):
    """Fierce eyes (crosses once he is out), heavy brows, the moustache and a scowl."""
    seen = H.crossed_eyes(layer, person) if out else H.eyes(layer, head, white=4, pupil=2.4)
    parts = seen + H.brows(layer, head, tilt=-0.16, color=MOUSTACHE)
    hx, _, hu = person.head
    for side in (-1, 1):   # a moustache curling up at each end
        parts.append(B(layer, (hx + 16, side * 5, hu - 5), (3, 6.5, 2.6), MOUSTACHE, rot=(0, 0, side * -12), bias=3))
        parts.append(B(layer, (hx + 14, side * 11, hu - 2), (2.4, 2.4, 3.2), MOUSTACHE, bias=3))
    parts.append(S(layer, head, (0.9, 0, -0.42), 4, H.LIPS, squash=0.4, outline=True, lift=0.3))
    return parts


def whites(person, layer="body"):
    """The jacket: long sleeves, two rows of buttons, a red neckerchief; the apron over it."""
    parts = H.tee(person, layer, WHITES, sleeve_to="lower")
    chest = parts[0]
    parts += [S(layer, chest, (1, side * 0.22, 0.45 - 0.2 * k), 1.4, WHITES_SHADE, outline=True, lift=0.5)
              for side in (-1, 1) for k in range(3)]
    f, _, u = person.torso
    r = person.torso_r
    parts.append(B(layer, (f + 2, 0, u + r[2] - 4), (r[0] + 2, r[1] * 0.75, 4), SAUCE, bias=4))
    parts.append(B(layer, (f + r[0] + 2, 0, u + r[2] - 9), (2.5, 4, 4), SAUCE, bias=5))
    bf, _, bu = person.belly
    apron = B(layer, (bf + 2, 0, bu - 8), (person.belly_r[0] + 1.5, person.belly_r[1] * 0.85, person.belly_r[2] + 12), APRON, bias=2)
    parts.append(apron)
    parts += [S(layer, apron, d, rr, SAUCE, squash=0.9, lift=0.4) for d, rr in
              (((1, 0.3, 0.1), 3.4), ((1, -0.35, -0.3), 2.6), ((0.9, 0.1, -0.6), 2), ((1, -0.1, 0.45), 1.6))]
    return parts


def toque(person, layer="body"):
    hx, _, hu = person.head
    return [fg.Column(layer, (hx - 3, 0, hu + 10), 14.5, 12, WHITES, top_color=WHITES, bias=10),
            B(layer, (hx - 3, 0, hu + 26), (16, 16, 8), WHITES, bias=11),
            B(layer, (hx - 3, 6, hu + 30), (8, 8, 5), WHITES, bias=12),
            B(layer, (hx - 3, -6, hu + 30), (8, 8, 5), WHITES, bias=12)]


def cleaver(hand, layer="body", tilt=0.0):
    f, s, u = hand
    return [B(layer, (f + 2, s, u + 4), (2, 2, 5), HANDLE, bias=2),
            B(layer, (f + 4, s, u + 14), (7, 1.2, 8), BLADE, rot=(0, tilt, 0), bias=2.5)]


def bottle(hand, layer="body", tilt=0.0):
    f, s, u = hand
    body = B(layer, (f + 2, s, u + 5), (4.2, 4.2, 8), BOTTLE, rot=(0, tilt, 0), bias=2)
    return [body, B(layer, (f + 2 + 10 * math.sin(math.radians(tilt)), s, u + 5 + 10 * math.cos(math.radians(tilt))),
                    (2.2, 2.2, 3.4), CAP, rot=(0, tilt, 0), bias=2.5)]


def chef(person, cleaver_tilt=0.0, bottle_tilt=0.0, out=False, holding=True, hatted=True):
    parts = ([C.shadow(16)] + H.shoes(person, "body", SHOE) + H.trousers(person, "body", TROUSERS) +
             H.skin(person, "body", lambda p, L, head: face(p, L, head, out)) + whites(person) +
             (toque(person) if hatted else []))
    if holding:
        parts += cleaver(person.arms[1]["hand"], tilt=cleaver_tilt) + bottle(person.arms[0]["hand"], tilt=bottle_tilt)
    return parts


def standing():
    return chef(H.Person(SHAPE, H.Pose()))


def throwing(i, with_cleaver):
    """The throwing arm (right for the cleaver, left for the bottle) swings up behind his head
    and hurls forward; what he throws leaves his hand at frame 3."""
    k = i / (THROW_FRAMES - 1)
    person = H.Person(SHAPE, H.Pose())
    arm = person.arms[1 if with_cleaver else 0]
    side = arm["side"]
    swing = math.sin(min(1.0, k / 0.4) * math.pi / 2) if k < 0.4 else 1 - (k - 0.4) / 0.6
    back = k < 0.35
    up = 90 + 26 * swing if back else 70 + 20 * swing
    reach = -6 * swing if back else 14 * swing
    arm["roll"] = -side * 40 * swing
    arm["upper"] = (reach * 0.3, side * 24, 84)
    arm["lower"] = (reach * 0.7, side * 26, (84 + up) / 2)
    arm["hand"] = (reach, side * 27, up)
    thrown = i >= 3
    parts = chef(person, holding=False)
    other = person.arms[0 if with_cleaver else 1]["hand"]
    if with_cleaver:
        parts += bottle(other)
        if not thrown:
            parts += cleaver(arm["hand"], tilt=-60 * swing)
    else:
        parts += cleaver(other)
        parts += bottle(arm["hand"], tilt=(-40 if back else 70) * swing)
    return parts


def squirt(i):
    """A jet of sauce from the bottle as the throw lands."""
    if not 3 <= i <= 5:
        return ""
    t = (i - 3) / 2
    x0, y0 = 50, 52
    out = []
    for k in range(4):
        d = 10 + 12 * k + 10 * t
        out.append(svg.circle(x0 - 6 * k * (1 - t), y0 + d, 4.5 - 0.6 * k, fill=SAUCE, stroke=P.OUTLINE, stroke_width=1.6))
    return "".join(out)


def puddle(t, at):
    """The sauce spreading out under where he falls."""
    r = 6 + 30 * t
    x, y = at[0], at[1] - 4
    return svg.ellipse(x, y, r, r * 0.45, fill=SAUCE, stroke=SAUCE_DARK, stroke_width=2.2) + \
        svg.ellipse(x - 6, y - 3, r * 0.4, r * 0.14, fill="#f2685a", opacity=0.8)


def dying(i):
    """He slips and falls flat on his back, his toque knocked off, into the spreading sauce."""
    t = i / (DEATH_FRAMES - 1)
    angle = min(90.0, 110 * t * t)
    person = H.Person(SHAPE, H.Pose(spread=min(1.0, angle / 50)))
    # No shadow: he lies in the sauce. The toque stays on until his head hits the ground.
    parts = chef(person, out=angle > 45, holding=False, hatted=angle < 60)[1:]
    lying = H.fallen(parts, angle, person.torso_r[0])
    return lying, C.origin_inside(lying, 90, ORIGIN, SCALE, (128, 128))


def moving():
    """Eight directions, one frame each, side by side in one row."""
    def draw():
        defs = svg.Defs()
        parts = standing()
        return sheet.Sheet(128, 128, [C.render(parts, a, ORIGIN, defs, SCALE) for a in sheet.direction_angles(8, 90)],
                           defs=defs)
    return Picture(DIR + "moving.png", draw, sheet=True)


def throw(name, with_cleaver):
    def draw():
        defs = svg.Defs()
        frames = [C.render(throwing(i, with_cleaver), 90, ORIGIN, defs, SCALE) + ("" if with_cleaver else squirt(i))
                  for i in range(THROW_FRAMES)]
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + name, draw, sheet=True)


def death():
    def draw():
        defs = svg.Defs()
        frames = []
        for i in range(DEATH_FRAMES):
            parts, origin = dying(i)
            frames.append(puddle(i / (DEATH_FRAMES - 1), origin) + C.render(parts, 90, origin, defs, SCALE))
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "sauce_death.png", draw, sheet=True)


def pictures():
    return [moving(), throw("cleaver_throw.png", True), throw("sauce_throw.png", False), death()]
