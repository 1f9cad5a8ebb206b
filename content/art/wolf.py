"""The big bad wolf that Grandma turns into: a huge grey-blue wolf with yellow eyes and a mouth
full of teeth, still wearing Grandma's frilly nightcap, torn, between its ears.

Poses: standing, trotting, charging flat out with its head low and its jaws open, sitting with
its muzzle to the sky to howl, lunging to bite, and lying dead on its side.
"""
import math

from hogs_art import figure as fg
import beasts as W
import creatures as C

FUR = "#7f8ca0"
FUR_LIGHT = "#d3d8e0"
FUR_DARK = "#4e586a"
NOSE = "#1e1a22"
EYE = "#ffd23a"
TONGUE = "#e5475a"
MOUTH = "#5a1424"
TOOTH = "#ffffff"

BUILD = W.Build(body=(29, 18, 19), height=40, head=(15, 15, 14), head_at=(42, 64), muzzle=(15, 8, 6.5),
                muzzle_at=(58, 58), leg=(6, 5.6, 12.5), legs_at=(19, -20, 10), tail=(18, 7.5, 7.5),
                fur=FUR, fur_light=FUR_LIGHT, fur_dark=FUR_DARK, nose=NOSE, eye=EYE, ear=(4, 6, 11))
SCALE = 0.9          # the wolf fills its frame side on

B, S = fg.Blob, fg.Spot


def standing(step=0.0, walking=False):
    return W.Pose(step=step, stride=0.5 if walking else 0.0)


def charging(step):
    return W.Pose(step=step, stride=1.1, gait="gallop", head_pitch=-16, jaw=0.7, crouch=0.35, lunge=4)


def howling(k):
    """Sitting up, muzzle to the sky; k (0..1) how far through one breath of the howl."""
    return W.Pose(body_pitch=38, head_pitch=38 + 8 * math.sin(k * math.pi), jaw=0.45 + 0.35 * math.sin(k * math.pi),
                  crouch=0.7)


def biting(k):
    """One snap over k = 0..1: crouch, spring forward with the jaws wide, snap shut, spring back."""
    spring = math.sin(k * math.pi)
    jaw = max(0.0, math.sin(k * math.pi * 1.6)) if k < 0.62 else 0.0
    return W.Pose(step=0.25, stride=0.35 * spring, gait="gallop", head_pitch=-6 + 14 * jaw, jaw=jaw * 1.3,
                  crouch=0.5 * (1 - spring), lunge=5 * spring)


def mouth(beast, layer="body"):
    """Teeth along the muzzle and, once the jaws part, a red mouth and tongue."""
    m = beast.muzzle_part
    parts = [S(layer, m, (0.75, side * 0.55, -0.55), 1.5, TOOTH, squash=1.8, outline=True, lift=0.3) for side in (-1, 1)]
    if beast.pose.jaw > 0.2:
        parts += [S(layer, m, (0.55, 0, -0.85), 6 * beast.pose.jaw + 2, MOUTH, squash=0.7, outline=True, lift=0.2),
                  S(layer, m, (0.5, 0.1, -0.9), 3.4 * beast.pose.jaw + 1, TONGUE, squash=0.7, lift=0.6)]
    return parts


def brows(beast, layer="body"):
    head = beast.head_part
    return [S(layer, head, (0.74, side * 0.46, 0.52), 3.6, FUR_DARK, squash=0.35, lift=0.8) for side in (-1, 1)]


BACK = 8            # the beast stands this far back of the frame's middle: its muzzle reaches further
                    # forward than its tail goes back


def wolf_parts(pose, back=BACK):
    beast = W.Beast(BUILD, pose)
    parts = [C.shadow(30, 20)] + beast.parts() + beast.eyes("body") + brows(beast) + mouth(beast)
    return fg.turned(parts, fg.rot_matrix(), offset=(-back, 0, 0))


def crossed_out(beast, layer="body"):
    """X eyes and the tongue lolling: knocked out for good."""
    parts = beast.crossed_eyes(layer)
    parts.append(S(layer, beast.muzzle_part, (0.5, 0.6, -0.8), 3, TONGUE, squash=1.6, outline=True, lift=0.8))
    return parts


def lying_dead(k):
    """The wolf keeling over onto its side over k = 0..1, legs stiff."""
    beast = W.Beast(BUILD, W.Pose())
    parts = beast.parts() + (crossed_out(beast) if k > 0.5 else beast.eyes("body") + mouth(beast))
    parts = fg.turned(parts, fg.rot_matrix(), offset=(-BACK, 0, 0))
    roll = 90 * min(1.0, k * k * 1.15)
    # It turns about the middle of its barrel, which sinks until the barrel lies on the ground.
    sink = (BUILD.height - BUILD.body[1] - 2) * math.sin(math.radians(roll))
    return fg.turned(parts, fg.rot_matrix(roll=-roll), (0, 0, BUILD.height), (0, 0, -sink))
