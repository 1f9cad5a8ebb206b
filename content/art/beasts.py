"""Four-legged figures: the wolf, the piglet and the razorback share one body plan, a barrel of
a body, a head on the front with a muzzle, four legs and a tail, each in its own proportions and
colours. A pose says how the legs step and how the head and body are held.

Body space as for every figure: f forward, s to the beast's right, u up, in picture units.
"""
import math
from dataclasses import dataclass

from hogs_art import figure as fg
import palette as P

B, S = fg.Blob, fg.Spot


@dataclass
class Build:
    """Where a beast's parts sit and how big they are, and its colours."""
    body: tuple            # (length, half width, half height) of the barrel; it stands at `height`
    height: float          # of the barrel's middle above the ground
    head: tuple            # head radii (f, s, u)
    head_at: tuple         # head centre (f, u)
    muzzle: tuple          # muzzle radii
    muzzle_at: tuple       # muzzle centre (f, u)
    leg: tuple             # upper leg radii; paws are a little bigger than the leg's foot
    legs_at: tuple         # (front f, back f, half spread s)
    tail: tuple            # tail radii, reaching back
    fur: str
    fur_light: str         # belly and muzzle
    fur_dark: str          # back and paws
    nose: str
    eye: str = P.EYE
    ears: str = "pointed"  # "pointed" or "floppy"
    ear: tuple = (4, 4.5, 9)


@dataclass
class Pose:
    step: float = 0.0          # 0..1 through a stride
    stride: float = 0.0        # how far a leg reaches, of the leg's length; 0 stands still
    gait: str = "trot"         # "trot": diagonal legs together; "gallop": front pair, then back pair
    head_pitch: float = 0.0    # degrees the head is raised (+) or lowered (-)
    body_pitch: float = 0.0    # degrees the front is raised (+): sitting up, rearing
    jaw: float = 0.0           # 0 shut .. 1 wide open
    crouch: float = 0.0        # 0..1 the legs bent, the body lowered
    lunge: float = 0.0         # how far the whole body is thrown forward


def _leg_phase(pose, front, side):
    if pose.gait == "gallop":
        return pose.step + (0.0 if front else 0.5) + (0.08 if side > 0 else 0.0)
    return pose.step + (0.0 if front == (side > 0) else 0.5)


class Beast:
    def __init__(self, build, pose):
        self.build, self.pose = build, pose
        b = build
        bounce = abs(math.sin(pose.step * 2 * math.pi)) * 2.5 * (1 if pose.stride else 0)
        self.lift = b.height * (1 - 0.3 * pose.crouch) + bounce - b.height
        self.origin = (pose.lunge, 0, b.height + self.lift)   # the barrel's middle

    def parts(self, layer="body"):
        b, pose = self.build, self.pose
        parts = []
        of, _, ou = self.origin
        pitch = -pose.body_pitch
        barrel = B(layer, (of, 0, ou), b.body, b.fur, rot=(0, pitch, 0))
        back = B(layer, self._pt(-b.body[0] * 0.05, b.body[2] * 0.5), (b.body[0] * 0.8, b.body[1] * 0.55, b.body[2] * 0.5),
                 b.fur_dark, rot=(0, pitch, 0), bias=0.5, shade=0.6)
        belly = S(layer, barrel, (0.2, 0, -1), b.body[1] * 0.9, b.fur_light, squash=1.6, min_facing=0.1)
        chest = B(layer, self._pt(b.body[0] * 0.62, 2), (b.body[2] * 0.95, b.body[1] * 1.05, b.body[2] * 1.05), b.fur,
                  rot=(0, pitch, 0), bias=0.2)
        neck = B(layer, self._pt(b.body[0] * 0.95, b.body[2] * 0.75), (b.head[0] * 0.9, b.head[1] * 0.95, b.head[2] * 1.1),
                 b.fur, rot=(0, pitch - 30, 0), bias=0.3)
        parts += [barrel, back, belly, chest, neck, S(layer, chest, (1, 0, -0.2), b.body[1] * 0.7, b.fur_light, squash=1.3)]
        parts += self.legs(layer)
        parts += self.head(layer)
        parts += self.tail(layer)
        return parts

    def _pt(self, f, u):
        """A point on the body's middle line, f along it and u above it, turned with its pitch."""
        a = math.radians(self.pose.body_pitch)
        of, _, ou = self.origin
        return (of + f * math.cos(a) - u * math.sin(a), 0, ou + f * math.sin(a) + u * math.cos(a))

    def legs(self, layer):
        b, pose = self.build, self.pose
        ff, fb, spread = b.legs_at
        reach = b.leg[2] * 2 * pose.stride
        parts = []
        for front, f0 in ((True, ff), (False, fb)):
            for side in (-1, 1):
                # Shoulder and haunch: the leg's top is muscle, not a stick.
                top = self._pt(f0 * (0.95 if front else 1.0), 0)
                k = 1.15 if front else 1.4
                parts.append(B(layer, (top[0], side * (spread + b.leg[1] * 0.3), top[2]),
                               (b.leg[0] * 1.7 * k, b.leg[1] * 1.25, b.leg[2] * 0.85 * k), b.fur, bias=0.4))
                swing = math.sin(_leg_phase(pose, front, side) * 2 * math.pi)
                hip = self._pt(f0, -b.body[2] * 0.3)
                hip = (hip[0], side * spread, hip[2])
                foot_f = hip[0] + swing * reach * 0.5 + (pose.lunge * 0.3 if front else 0)
                raised = max(0.0, -math.cos(_leg_phase(pose, front, side) * 2 * math.pi)) * b.leg[2] * 0.5 * (pose.stride > 0)
                foot_u = b.leg[0] * 0.8 + raised
                mid = ((hip[0] + foot_f) / 2, side * spread, (hip[2] + foot_u) / 2)
                length = math.hypot(hip[0] - foot_f, hip[2] - foot_u) / 2 + b.leg[0] * 0.5
                lean = math.degrees(math.atan2(foot_f - hip[0], hip[2] - foot_u))
                parts.append(B(layer, mid, (b.leg[0], b.leg[1], length), b.fur, rot=(0, lean, 0)))
                parts.append(B(layer, (foot_f + b.leg[0] * 0.5, side * spread, foot_u - b.leg[0] * 0.3),
                               (b.leg[0] * 1.35, b.leg[1] * 1.15, b.leg[0] * 0.85), b.fur_dark))
        return parts

    def head(self, layer):
        b, pose = self.build, self.pose
        hf, hu = b.head_at
        centre = self._pt(hf, hu - b.height)
        a = math.radians(pose.head_pitch + pose.body_pitch)
        pitch = -(pose.head_pitch + pose.body_pitch)

        def from_head(df, du):
            return (centre[0] + df * math.cos(a) - du * math.sin(a), 0, centre[2] + df * math.sin(a) + du * math.cos(a))
        head = B(layer, centre, b.head, b.fur, rot=(0, pitch, 0))
        mf, mu = b.muzzle_at
        muzzle = B(layer, from_head(mf - hf, mu - hu), b.muzzle, b.fur_light, rot=(0, pitch, 0), bias=1)
        parts = [head, muzzle,
                 S(layer, muzzle, (1, 0, 0.25), b.muzzle[1] * 0.55, b.nose, squash=0.8, outline=True, lift=0.4)]
        jaw_open = pose.jaw * 40
        jaw_at = from_head(mf - hf - b.muzzle[0] * 0.15, mu - hu - b.muzzle[2] * 0.75 - pose.jaw * 3)
        parts.append(B(layer, jaw_at, (b.muzzle[0] * 0.9, b.muzzle[1] * 0.85, b.muzzle[2] * 0.5), b.fur_light,
                       rot=(0, pitch + jaw_open, 0), bias=0.6))
        self.head_part, self.muzzle_part = head, muzzle
        self.head_point = from_head
        for side in (-1, 1):
            if b.ears == "pointed":
                at = from_head(-b.head[0] * 0.3, b.head[2] * 0.95)
                parts.append(B(layer, (at[0], side * b.head[1] * 0.55, at[2]), b.ear, b.fur_dark,
                               rot=(side * 10, pitch - 10, side * -18)))
                parts.append(S(layer, parts[-1], (1, 0, 0.1), b.ear[1] * 0.7, b.fur_light, squash=1.6, min_facing=0.2))
            else:
                at = from_head(-b.head[0] * 0.1, b.head[2] * 0.8)
                parts.append(B(layer, (at[0], side * b.head[1] * 0.7, at[2]), b.ear, b.fur,
                               rot=(side * 25, pitch + 35, side * -40), bias=1))
        return parts

    def eyes(self, layer, colour=None, size=1.0):
        """Two eyes on the head's front, a white glint in each."""
        b = self.build
        head = self.head_part
        parts = []
        for side in (-1, 1):
            parts.append(S(layer, head, (0.8, side * 0.5, 0.3), 3 * size, colour or b.eye, squash=0.8, outline=True))
            parts.append(S(layer, head, (0.84, side * 0.47, 0.3), 1.4 * size, P.EYE, squash=1.4, lift=0.5))
            parts.append(S(layer, head, (0.86, side * 0.44, 0.36), 0.7 * size, P.WHITE, lift=0.9))
        return parts

    def crossed_eyes(self, layer, size=1.0):
        """Two little crosses where the eyes were: out cold."""
        head = self.head_part
        parts = []
        for side in (-1, 1):
            d = (0.8, side * 0.5, 0.3)
            n = math.sqrt(sum(v * v for v in d))
            at = [head.center[i] + d[i] / n * self.build.head[i] for i in range(3)]
            parts += [B(layer, (at[0] + 0.5, at[1], at[2]), (0.8, 3.6 * size, 1), P.EYE, rot=(side * 30, 0, roll),
                        outline=False, shade=0, bias=3) for roll in (45, -45)]
        return parts

    def tail(self, layer):
        b, pose = self.build, self.pose
        wag = 12 * math.sin(pose.step * 4 * math.pi) if pose.stride else 0
        at = self._pt(-b.body[0] - b.tail[0] * 0.6, b.body[2] * 0.3)
        tail = B(layer, at, b.tail, b.fur, rot=(wag, -15 - pose.body_pitch, 0), bias=-1)
        return [tail, S(layer, tail, (-1, 0, 0), b.tail[1] * 0.8, b.fur_light, min_facing=0.15)]
