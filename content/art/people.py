"""The people of the game (Vido Enthusiasts and Vegans): one human figure for every build from
skinny to round, walking, waving or falling over, drawn with the hero's figure renderer so they
share his scale, outline and light.

Picture units are the full-size pixels of the game sheets. A person's frame is 128 x 128 with
the feet at FEET below its top; the head sits at the same place in every build, so one hat
picture fits all of them.
"""
import math
from dataclasses import replace

from hogs_art import figure as fg
import palette as P

FEET = 115             # where the ground under a standing person is in the frame
ORIGIN = (64, FEET)

SKIN = "#f4c49c"
SKIN_DEEP = "#e29f78"  # nose, ears, fingers: a touch warmer than the face
LIPS = "#8a2c35"
TONGUE = "#f07a84"
BLUSH = "#f39a8a"

B, S = fg.Blob, fg.Spot


class Shape:
    """How much of a person there is: `width` scales the torso, limbs and hips sideways (1 is a
    normal build), `belly` (0..1) pushes a round belly out in front and below the shirt."""

    def __init__(self, width=1.0, belly=0.0):
        self.width = width
        self.belly = belly


class Pose:
    def __init__(self, step=0.0, walking=False, spread=0.0, wave=None):
        self.step = step          # walking phase 0..1
        self.walking = walking
        self.spread = spread      # 0..1: arms flung out sideways
        self.wave = wave          # None, or the waving hand's swing -1..1 (right arm raised)


def sheet_pose(frame, frames):
    """The pose of a frame of a sheet: standing still in a one-frame sheet, else a walking step."""
    return Pose(step=frame / frames, walking=True) if frames > 1 else Pose()


class Person:
    """Where a person's parts are for a shape and pose; the layers hang their parts on these."""

    def __init__(self, shape, pose):
        self.shape, self.pose = shape, pose
        w, fat = shape.width, shape.belly
        swing = math.sin(pose.step * 2 * math.pi) if pose.walking else 0.0
        lift = abs(swing) * 1.6 if pose.walking else 0.0
        self.up = lift
        stride = 7
        self.hip_s = 7 * w
        self.leg_r = 4 + 3.2 * w
        self.legs = []
        for side in (-1, 1):
            f = side * swing * stride
            self.legs.append({
                "side": side,
                "leg": (f * 0.55, side * self.hip_s, 25 + lift * 0.5),
                "foot": (3 + f, side * (self.hip_s + 0.5), 4 + (2.5 if f > 2 else 0)),
            })
        self.pelvis = (0, 0, 45 + lift)
        self.pelvis_r = (6 + 4.5 * w, 5 + 9 * w, 10)
        self.torso = (0, 0, 67 + lift)
        self.torso_r = (5 + 6 * w + 3 * fat, 3 + 14 * w, 21)
        self.belly = (4 + 7 * fat, 0, 56 + lift)
        self.belly_r = (8 + 12 * fat, 2 + 14 * w, 12 + 5 * fat)
        self.neck = (0, 0, 89 + lift)
        # The head is the same in every build (the hat layer serves them all).
        self.head = (1, 0, 107 + lift)
        self.head_r = (17.5, 17, 18.5)
        shoulder = 1.5 + 14 * w
        self.arms = []
        for side in (-1, 1):
            a = -side * swing * 7  # arms swing against the legs
            out = pose.spread * 10
            arm = {"side": side, "roll": side * (6 + 50 * pose.spread)}
            arm["upper"] = (a * 0.4, side * (shoulder + 1 + out * 0.6), 80 + lift - out * 0.2)
            arm["lower"] = (a * 0.8 + 1, side * (shoulder + 2.5 + out * 1.6), 67 + lift + out * 0.5)
            arm["hand"] = (a * 1.1 + 2, side * (shoulder + 3 + out * 2.6), 55 + lift + out * 1.4)
            if pose.wave is not None and side == 1:
                # The right arm raised high, the hand swinging above the shoulder.
                sw = pose.wave
                arm["roll"] = -40 + 25 * sw
                arm["upper"] = (1, shoulder + 4, 88 + lift)
                arm["lower"] = (3, shoulder + 8 + 3 * sw, 100 + lift)
                arm["hand"] = (4, shoulder + 9 + 7 * sw, 112 + lift)
            self.arms.append(arm)


# --- the bare person ---------------------------------------------------------------------------

def head_of(person, layer):
    return B(layer, person.head, person.head_r, SKIN)


def skin(person, layer, face):
    """Head, neck, arms and hands; `face` hangs the eyes and mouth on the head."""
    parts = []
    head = head_of(person, layer)
    hx, _, hu = person.head
    parts += [head, B(layer, person.neck, (5, 5.5, 6), SKIN)]
    parts.append(B(layer, (hx + 17.5, 0, hu - 1), (3.4, 2.8, 3.8), SKIN_DEEP, bias=2))
    for side in (-1, 1):
        parts.append(B(layer, (hx - 1, side * 17, hu - 1), (3, 2.4, 5), SKIN_DEEP))
    parts += face(person, layer, head)
    for arm in person.arms:
        parts.append(B(layer, arm["upper"], (5, 5, 8), SKIN, rot=(0, 0, arm["roll"])))
        parts.append(B(layer, arm["lower"], (4.2, 4.2, 9.5), SKIN, rot=(0, 0, arm["roll"])))
        parts.append(B(layer, arm["hand"], (4.6, 4.2, 4.6), SKIN_DEEP))
    if person.shape.belly > 0.5:
        # A double chin under the jaw of the roundest builds.
        parts.append(B(layer, (hx + 7, 0, hu - 13), (7, 10, 4), SKIN, bias=-1))
    return parts


EYE_UP = 0.2  # how high on the face the eyes sit (of the head's radius)


def eyes(layer, head, spacing=0.36, white=4.4, pupil=2.8, squash=1.2):
    parts = []
    for side in (-1, 1):
        if white:
            parts.append(S(layer, head, (0.82, side * spacing, EYE_UP), white, P.WHITE, squash=squash, outline=True))
        parts.append(S(layer, head, (0.84, side * spacing, EYE_UP - 0.01), pupil, P.EYE, squash=squash, lift=0.4))
        parts.append(S(layer, head, (0.86, side * spacing - 0.07, EYE_UP + 0.04), 1.0, P.WHITE, lift=0.8))
    return parts


def brows(layer, head, spacing=0.36, tilt=0.0, color="#5a3a26"):
    """Two short dark dashes over the eyes; tilt > 0 raises their outer ends (eager), < 0 the
    inner ones (worried)."""
    return [S(layer, head, (0.74, side * spacing, EYE_UP + 0.3 + tilt), 3.8, color, squash=0.35, lift=0.3)
            for side in (-1, 1)]


def crossed_eyes(layer, person, spacing=0.36):
    """Two little crosses: knocked out cold."""
    hx, _, hu = person.head
    fr, sr, ur = person.head_r
    parts = []
    for side in (-1, 1):
        d = (0.84, side * spacing, EYE_UP)
        n = math.sqrt(sum(x * x for x in d))
        f, s, u = (d[0] / n * fr, d[1] / n * sr, d[2] / n * ur)
        for roll in (45, -45):
            parts.append(B(layer, (hx + f + 0.6, s, hu + u), (0.8, 4.2, 1.1), P.EYE, rot=(side * 22, 0, roll),
                           outline=False, shade=0, bias=3))
    return parts


def hair(person, layer, color):
    """Tousled hair over the crown and down the back, clear of the face."""
    hx, _, hu = person.head
    return [B(layer, (hx - 4, 0, hu + 8), (16.5, 17.6, 12.5), color),
            B(layer, (hx + 5, -5, hu + 15), (7.5, 7.5, 4.5), color, rot=(0, -20, 0), bias=1),
            B(layer, (hx + 4, 6, hu + 16), (7, 7, 4), color, rot=(0, -25, 0), bias=1.2),
            B(layer, (hx - 9, 0, hu - 1), (10, 16.5, 13.5), color)]


def long_hair(person, layer, color):
    """Hair that falls from under a hat to the shoulders, at the sides and down the back."""
    hx, _, hu = person.head
    parts = [B(layer, (hx - 6, side * 15, hu - 6), (7, 4.5, 12), color) for side in (-1, 1)]
    return parts + [B(layer, (hx - 10, 0, hu - 7), (8, 15, 11), color), B(layer, (hx - 12, 0, hu - 14), (6, 13, 9), color)]


def trousers(person, layer, color):
    parts = [B(layer, person.pelvis, person.pelvis_r, color)]
    for leg in person.legs:
        parts.append(B(layer, leg["leg"], (person.leg_r, person.leg_r, 19), color))
    return parts


def shoes(person, layer, color, sole=None):
    parts = []
    for leg in person.legs:
        f, s, u = leg["foot"]
        shoe = B(layer, (f + 1.5, s, u), (8, 5.4 + 0.6 * person.shape.width, 4.6), color)
        parts.append(shoe)
        if sole:
            parts.append(S(layer, shoe, (0.9, 0, -0.55), 4.2, sole, squash=0.45, lift=0.2))
    return parts


def belly_skin(person, layer):
    """The round builds' belly shows below a shirt grown too short for it."""
    if person.shape.belly < 0.6:
        return []
    f, s, u = person.belly
    r = person.belly_r
    belly = B(layer, (f, s, u - 2), (r[0] - 0.5, r[1] - 0.5, r[2]), SKIN)
    return [belly, S(layer, belly, (1, 0, -0.15), 1.6, SKIN_DEEP, squash=0.8, lift=0.2)]


# --- clothes over the body ---------------------------------------------------------------------

def tee(person, layer, color, sleeve_to="upper"):
    """A shirt over the torso (and belly) with sleeves to the elbow or, for "lower", the wrist."""
    parts = [B(layer, person.torso, (person.torso_r[0] + 1.2, person.torso_r[1] + 1.2, person.torso_r[2]), color)]
    if person.shape.belly > 0:
        f, s, u = person.belly
        r = person.belly_r
        # A shirt a size too small: it rides up on the belly.
        lift = 5 if person.shape.belly >= 0.6 else 0
        parts.append(B(layer, (f, s, u + lift), (r[0] + 0.6, r[1] + 0.6, r[2] - lift * 0.6), color))
    for arm in person.arms:
        f, s, u = arm["upper"]
        parts.append(B(layer, (f, s * 0.94, u + 0.5), (5.6, 5.6, 8), color, rot=(0, 0, arm["roll"])))
        if sleeve_to == "lower":
            parts.append(B(layer, arm["lower"], (5, 5, 9.8), color, rot=(0, 0, arm["roll"])))
    return parts


def chest_of(parts):
    """The shirt's front piece, for prints to sit on: the belly when there is one."""
    return parts[1] if len(parts) > 1 and parts[1].radii[0] > parts[0].radii[0] else parts[0]


def figure_of(parts):
    return fg.Figure(parts=parts, outline_color=P.OUTLINE, outline_width=2.4)


def ground_shadow(person, layer, at=(0, 0)):
    """A soft round shadow under the feet (or under the body at `at`), small enough to stay
    inside the frame."""
    r = min(14.0, 10 + 3 * person.shape.width)
    return B(layer, (at[0], at[1], -1), (r, r, 0.5), "#000000", outline=False, shade=0, bias=-1000, opacity=0.22)


def origin_inside(parts, facing, margin=3, size=128):
    """Where to stand the parts so the whole drawing keeps inside the frame: the usual place,
    moved only as far as it must be."""
    half = figure_of(parts).outline_width / 2
    x0, y0, x1, y1 = fg.drawn_box(parts, facing, origin=ORIGIN)
    x0, y0, x1, y1 = x0 - half, y0 - half, x1 + half, y1 + half
    dx = max(0, margin - x0) or min(0, size - margin - x1)
    dy = max(0, margin - y0) or min(0, size - margin - y1)
    return ORIGIN[0] + dx, ORIGIN[1] + dy


def render(parts, facing, layers, occluders, defs, origin=ORIGIN):
    text, _ = fg.render(figure_of(parts), facing, layers, occluders, origin=origin, defs=defs)
    return text


HIP = 45          # the height a falling person turns about


def _height(part):
    if isinstance(part, fg.Spot):
        return part.parent.center[2]
    return part.center[2] if isinstance(part, fg.Blob) else part.base[2]


def _squashed(parts, k):
    """Upright, unturned parts pressed down towards the ground to k of their height."""
    moved = {id(p): replace(p, center=(p.center[0], p.center[1], p.center[2] * k),
                            radii=(p.radii[0], p.radii[1], p.radii[2] * k))
             for p in parts if isinstance(p, fg.Blob)}
    return [moved[id(p)] if id(p) in moved else replace(p, parent=moved.get(id(p.parent), p.parent)) for p in parts]


def fall_slide(degrees, toward):
    """How far (f, s) the hips of a falling person have slid back, after `degrees` of the fall."""
    slide = 30 * math.sin(math.radians(degrees))
    a = math.radians(toward)
    return (-slide * math.cos(a), -slide * math.sin(a))


def fallen(parts, degrees, back, toward=0.0):
    """The parts tipped over backwards by `degrees` (90: lying on the back). The knees give
    first: the legs squash down and follow the body late, the body turns about the sunken hips,
    which come to rest `back` above the ground a little behind where the feet stood. That also
    keeps the falling figure short enough for its frame. `toward` turns the fall's direction off
    straight back (degrees)."""
    t = math.radians(degrees)
    k = 1 - 0.4 * math.sin(2 * t)
    hip = HIP * k
    shift = fall_slide(degrees, toward) + (hip * math.cos(t) + back * math.sin(t) - hip,)
    legs = [p for p in parts if _height(p) < HIP - 5]
    body = fg.turned([p for p in parts if _height(p) >= HIP - 5], fg.rot_matrix(), offset=(0, 0, hip - HIP))
    out = []
    for group, angle in ((body, degrees), (_squashed(legs, k), degrees * degrees / 90)):
        tip = fg.matmul(fg.rot_matrix(yaw=toward), fg.matmul(fg.rot_matrix(pitch=-angle), fg.rot_matrix(yaw=-toward)))
        out += fg.turned(group, tip, (0, 0, hip), shift)
    return out
