"""Hogsworth, the young pig hero: one solid figure turned into 16 directions.

Every layer of the hero (his body and each accessory) comes from the same figure, drawn layer by
layer with the rest as occluders, so the layers line up at their offsets when they are stacked.
Picture units are the full-size pixels of the game sheets; the hero's frame is 128 x 128 with his
centre in the middle and his feet at GROUND below it.
"""
import math

from hogs_art import figure as fg
import palette as P

GROUND = 57            # from the hero's centre down to the ground under his feet
PREVIEW_SCALE = 2.0    # the equip screen's still pictures are the same figure, larger,
PREVIEW_SHIFT = 24     # lower (preview y = PREVIEW_SCALE * y + PREVIEW_SHIFT)
PREVIEW_STRETCH = 12   # and standing taller, so each piece fits the picture it is drawn in


class Pose:
    def __init__(self, step=0.0, lean=0.0, armed=True, bob=True, stretch=0.0):
        self.step = step      # walking phase 0..1 (0: legs together)
        self.lean = lean      # 0 upright, 1 charging head first
        self.armed = armed
        self.bob = bob
        self.stretch = stretch  # the equip screen's pose stands taller: longer neck, body and legs


def walk_pose(frame, frames=4, armed=True):
    return Pose(step=frame / frames, armed=armed)


class Body:
    """Where the pig's parts are for a pose; accessories hang themselves on these."""

    def __init__(self, pose):
        self.pose = pose
        swing = math.sin(pose.step * 2 * math.pi)
        lift = max(0.0, math.sin(pose.step * 2 * math.pi + math.pi / 2)) if pose.step else 0.0
        bob = abs(swing) * 2.0 if pose.bob else 0.0
        lean = pose.lean
        self.swing = swing
        st = pose.stretch
        self.up = bob                      # whole-body rise while walking
        self.lean_f = 14 * lean            # head and chest forward while charging
        self.head = (3 + self.lean_f * 1.2, 0, 104 - 6 * lean + bob + 2 * st)
        self.head_r = (24, 26, 24)
        self.torso = (0 + self.lean_f * 0.6, 0, 52 - 2 * lean + bob + st)
        self.torso_r = (17, 21.5, 24 + 1.2 * st)
        self.torso_rot = (0, 22 * lean, 0)
        stride = 9
        self.legs = []
        for side in (-1, 1):
            f = side * swing * stride
            self.legs.append({
                "side": side,
                "hip": (f * 0.3, side * 9.5, 30 + bob),
                "leg": (f * 0.6, side * 9.5, 18 + bob * 0.5 + (2 if f > 0 else 0) * lift - st),
                "foot": (3 + f, side * 9.5, 5 + (3 if f > 2 else 0) - 2 * st),
            })
        self.arms = []
        for side in (-1, 1):
            a = -side * swing * 8  # arms swing against the legs
            self.arms.append({
                "side": side,
                "arm": (a * 0.4 + self.lean_f * 0.5, side * 25, 52 + bob - 2 * lean + 1.5 * st),
                "hand": (a + 4 + self.lean_f * 0.6, side * 28, 38 + bob - 2 * lean + 1.5 * st),
                "roll": side * 18,
            })


def pig_parts(body, layer="body"):
    """The bare pig: head, snout, ears, eyes, torso, arms, trotters, tail (no legs: the legs and
    feet are always worn)."""
    parts = []
    B = fg.Blob
    head = B(layer, body.head, body.head_r, P.PIG)
    torso = B(layer, body.torso, body.torso_r, P.PIG, rot=body.torso_rot)
    parts += [head, torso]
    hx, hs, hu = body.head
    snout = B(layer, (hx + 22, 0, hu - 7), (7, 11.5, 8.5), P.PIG_DEEP)
    parts.append(snout)
    # An open grin along the snout's lower edge.
    parts.append(fg.Spot(layer, snout, (1, 0, -0.5), 6, P.MOUTH, squash=0.5, lift=0.2))
    for side in (-1, 1):
        parts.append(fg.Spot(layer, snout, (1, side * 0.36, 0.22), 2.1, P.NOSTRIL, squash=1.4, lift=0.5))
        ear = B(layer, (hx + 2, side * 16, hu + 21), (4, 8.5, 11), P.PIG, rot=(side * 20, 30, side * -35))
        parts.append(ear)
        parts.append(fg.Spot(layer, ear, (1, 0, 0.1), 5.5, P.PIG_DEEP, squash=1.4, min_facing=0.2))
        eye_dir = (0.78, side * 0.46, 0.16)
        white = fg.Spot(layer, head, eye_dir, 5.6, P.WHITE, squash=1.25, outline=True)
        parts.append(white)
        parts.append(fg.Spot(layer, head, (0.8, side * 0.43, 0.14), 3.4, P.EYE, squash=1.2, lift=0.4))
        parts.append(fg.Spot(layer, head, (0.83, side * 0.40 - 0.06, 0.2), 1.2, P.WHITE, lift=0.8))
        parts.append(fg.Spot(layer, head, (0.6, side * 0.74, -0.26), 5.2, P.CHEEK, squash=0.75))
    parts.append(fg.Spot(layer, torso, (1, 0, -0.1), 12, P.PIG_BELLY, squash=1.1))
    tail = B(layer, (body.torso[0] - 18, 0, body.torso[2] - 12), (4, 3.5, 4.5), P.PIG_DEEP)
    parts.append(tail)
    for arm in body.arms:
        parts.append(B(layer, arm["arm"], (6, 6, 13), P.PIG, rot=(0, 0, arm["roll"])))
        parts.append(B(layer, arm["hand"], (5.5, 5, 5), P.PIG_DEEP))
    return parts


def blaster_parts(body, layer="body"):
    """The armed hero holds a little bacon blaster in his right trotter."""
    hand = body.arms[1]["hand"]
    f, s, u = hand
    B = fg.Blob
    return [
        B(layer, (f + 9, s - 1, u + 3), (11, 4.2, 4.2), P.STEEL, bias=1),
        B(layer, (f + 2, s - 1, u + 3), (5, 5, 6), P.BERRY, bias=1.2),
        B(layer, (f + 20, s - 1, u + 3), (2.5, 4.6, 4.6), P.GOLD, bias=1.4),
    ]


def ground_shadow(layer="body"):
    return fg.Blob(layer, (0, 0, -4), (20, 20, 0.5), "#000000", outline=False, shade=0, bias=-1000, opacity=0.22)


def figure_of(parts):
    return fg.Figure(parts=parts, outline_color=P.OUTLINE, outline_width=2.4)


def bare_legs(body, layer="body"):
    """Legs and trotters of the unclothed pig (the hero before he gets his gear)."""
    parts = []
    for leg in body.legs:
        parts.append(fg.Blob(layer, leg["leg"], (6.5, 6.5, 11 + body.pose.stretch), P.PIG))
        parts.append(fg.Blob(layer, leg["foot"], (7.5, 6, 4.5), P.PIG_DEEP))
    return parts
