"""The Ruvavar: an undead giant risen from his grave, grey-green skin, glowing yellow eyes, a
shock of white hair, a ragged purple burial coat and torn trousers, arms reaching out in front
of him. He climbs out of a grave under a cracked headstone, bites, and at the end crumbles back
into a heap of rags and dust.

Drawn at the people's size; his sprite shows him a little larger.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import palette as P
import people as H

DIR = "images/sprites/mobs/boss02/"
SHAPE = H.Shape(1.25, 0.25)
ORIGIN = (64, 114)

SKIN = "#9fbf8a"
SKIN_DEEP = "#7a9a68"
COAT = "#6a3a8c"
COAT_DARK = "#4a2466"
TROUSERS = "#5a5e66"
HAIR = "#d4d6de"
EYE_GLOW = "#fff04a"
MOUTH = "#3a1a24"
STITCH = "#3a2a2a"
STONE = "#9ea4ae"
STONE_DARK = "#6e7480"
EARTH = "#7a5434"
EARTH_DARK = "#5a3a20"
GRASS_TUFT = "#4f9a3c"
RISE_FRAMES = 12
GOBBLE_FRAMES = 4
DEAD_FRAMES = 8

B, S = fg.Blob, fg.Spot
ZOMBIE = {H.SKIN: SKIN, H.SKIN_DEEP: SKIN_DEEP}


def face(bite=0.0):
    """Glowing eyes under a heavy brow, stitches across the cheek, a jagged mouth opening as he
    bites (0..1)."""
    def draw(person, layer, head):
        parts = []
        for side in (-1, 1):
            parts.append(S(layer, head, (0.82, side * 0.36, H.EYE_UP), 4, EYE_GLOW, squash=0.8, outline=True))
            parts.append(S(layer, head, (0.85, side * 0.36, H.EYE_UP), 1.4, "#ff9a26", lift=0.6))
        parts += H.brows(layer, head, tilt=-0.14, color="#3a4a30")
        parts.append(S(layer, head, (0.9, 0, -0.32), 5 + 2 * bite, MOUTH, squash=0.35 + 0.5 * bite, outline=True, lift=0.3))
        parts += [S(layer, head, (0.92, k * 0.1, -0.26), 1.1, P.WHITE, squash=1.6, lift=0.8) for k in (-1.5, 0.5, 1.5)]
        parts += [S(layer, head, (0.62, 0.62, -0.05 + 0.1 * k), 2.6, STITCH, squash=0.2, lift=0.4) for k in (-1, 0, 1)]
        return parts
    return draw


def reaching(person):
    """Both arms held straight out in front, the way the dead walk."""
    swing = math.sin(person.pose.step * 2 * math.pi) if person.pose.walking else 0.0
    for arm in person.arms:
        side = arm["side"]
        bob = side * swing * 2
        arm["roll"] = 0
        arm["upper"] = (7, side * 15, 80 + person.up + bob)
        arm["lower"] = (20, side * 13, 79 + person.up + bob)
        arm["hand"] = (31, side * 12, 78 + person.up + bob)


def coat(person, layer="body"):
    """A long ragged coat with sleeves to the wrists, its hem torn into tatters."""
    parts = H.tee(person, layer, COAT)
    for arm in person.arms:
        parts.append(B(layer, arm["upper"], (9, 6, 5.5), COAT, rot=(0, 5, 0)))
        parts.append(B(layer, arm["lower"], (9, 5, 5), COAT, rot=(0, 3, 0)))
    f, _, u = person.pelvis
    w = person.shape.width
    for k in range(6):
        a = 2 * math.pi * k / 6 + 0.3
        parts.append(B(layer, (f + math.cos(a) * 8, math.sin(a) * 12 * w, u - 8 - 3 * (k % 2)), (6, 6, 10), COAT_DARK if k % 2 else COAT))
    chest = H.chest_of(parts)
    return parts + [S(layer, chest, (1, 0, 0.1 - 0.3 * k), 1.3, STITCH, lift=0.5) for k in range(3)]


def hair(person, layer="body"):
    hx, _, hu = person.head
    parts = [B(layer, (hx - 5, 0, hu + 6), (15, 17.5, 13), HAIR)]
    for k in range(5):   # wild tufts sticking out over the ears and down the back
        a = math.radians(-80 + 40 * k)
        parts.append(B(layer, (hx - 8 - 4 * math.cos(a), 17 * math.sin(a), hu + 4), (4, 3.5, 9), HAIR,
                       rot=(0, -40, math.degrees(a) * 1.2), bias=1))
    return parts


def arms_skin(person, layer="body"):
    """Hands poking out of the sleeves."""
    return [B(layer, arm["hand"], (5, 4.2, 4.6), SKIN_DEEP) for arm in person.arms]


def zombie_parts(pose, bite=0.0):
    person = H.Person(SHAPE, pose)
    reaching(person)
    head = C.recoloured(H.skin(person, "body", face(bite)), ZOMBIE)
    return ([C.shadow(16)] + H.trousers(person, "body", TROUSERS) + H.shoes(person, "body", SKIN_DEEP) + head +
            arms_skin(person) + coat(person) + hair(person))


def direction(name, frames, flushed=False):
    def frame(angle, f, defs):
        parts = zombie_parts(H.sheet_pose(f, frames))
        return C.render(C.hurt(parts) if flushed else parts, angle, ORIGIN, defs)
    return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, 128, 8, frames), sheet=True)


# --- the rise from the grave -------------------------------------------------------------------

RISE_GROUND = 64 + ORIGIN[1]   # the 256-tall frame is centred on his 128-tall one


def headstone(defs):
    x, y = 64, RISE_GROUND - 40
    stone = defs.linear([(0, svg.lighter(STONE, 0.3)), (0.6, STONE), (1, STONE_DARK)], x1=0, y1=0, x2=1, y2=0)
    return (svg.path(f"M{x - 24} {y + 18} V{y - 36} Q{x - 24} {y - 62} {x} {y - 62} Q{x + 24} {y - 62} {x + 24} {y - 36} V{y + 18} Z",
                     fill=stone, stroke=P.OUTLINE, stroke_width=2.6, stroke_linejoin="round") +
            svg.path(f"M{x - 8} {y - 40} H{x + 8} M{x} {y - 48} V{y - 22}", stroke=STONE_DARK, stroke_width=4, stroke_linecap="round") +
            svg.path(f"M{x + 10} {y - 58} l-6 12 l8 6 l-7 14", fill="none", stroke=P.OUTLINE, stroke_width=1.6))


def mound(t, defs):
    """The grave's earth: a heap in front of the stone that bursts open as he climbs out."""
    x, y = 64, RISE_GROUND
    spread = 30 + 10 * t
    earth = defs.linear([(0, svg.lighter(EARTH, 0.2)), (1, EARTH_DARK)], x1=0, y1=0, x2=0, y2=1)
    out = svg.ellipse(x, y + 2, spread, 12, fill=earth, stroke=P.OUTLINE, stroke_width=2.6)
    out += svg.ellipse(x, y, spread * 0.6 * min(1.0, t * 2), 6 * min(1.0, t * 2), fill="#2a1a10")
    for k in range(3):
        out += svg.path(f"M{x - spread + 8 + k * spread * 0.7} {y - 6} l-3 -7 M{x - spread + 10 + k * spread * 0.7} {y - 6} l2 -8",
                        stroke=GRASS_TUFT, stroke_width=2.4, stroke_linecap="round")
    return out


def clods(t):
    """Clumps of earth thrown up as he breaks the surface."""
    if not 0.15 < t < 0.75:
        return ""
    p = (t - 0.15) / 0.6
    out = ""
    for k in range(6):
        a = math.radians(-160 + 28 * k)
        d = 14 + 40 * p
        x, y = 64 + math.cos(a) * d, RISE_GROUND - 8 + math.sin(a) * d * 0.9 + 30 * p * p
        out += svg.circle(x, y, 4 - 2 * p, fill=EARTH, stroke=P.OUTLINE, stroke_width=1.6)
    return out


def rising(i, defs):
    """Frame i of the rise: his hand, then his head, then the rest of him out of the ground."""
    t = i / (RISE_FRAMES - 1)
    depth = 110 * (1 - t) ** 1.3       # how far below the ground he still is
    parts = zombie_parts(H.Pose())
    if depth > 1:
        parts = [p for p in parts if getattr(p, "opacity", 1) == 1]
    body = C.render(parts, 90, (64, RISE_GROUND + depth * fg.COS_E), defs)
    above_ground = defs.mask(svg.rect(0, 0, 128, RISE_GROUND + 4, fill="#ffffff"))
    return headstone(defs) + mound(t, defs) + svg.g(body, mask=above_ground) + clods(t)


def rise():
    def draw():
        defs = svg.Defs()
        return sheet.Sheet(128, 256, [rising(i, defs) for i in range(RISE_FRAMES)], defs=defs)
    return Picture(DIR + "rising.png", draw, sheet=True)


# --- biting and crumbling ----------------------------------------------------------------------

def gobble():
    def draw():
        defs = svg.Defs()
        frames = [C.render(zombie_parts(H.Pose(), bite=(0.2, 1.0, 0.5, 0.0)[i]), 90, ORIGIN, defs) for i in range(GOBBLE_FRAMES)]
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "gobbling.png", draw, sheet=True)


def crumbling(i, defs):
    """He sinks in on himself and falls to a heap of rags as dust blows off him."""
    t = i / (DEAD_FRAMES - 2)
    k = min(1.0, t)
    parts = zombie_parts(H.Pose(spread=0.4 * k))
    parts = [p for p in parts if getattr(p, "opacity", 1) == 1]
    slumped = H.fallen(parts, 70 * k * k, 12, 0)
    heap = svg.ellipse(64, ORIGIN[1] - 2, 18 + 14 * k, 6 + 4 * k, fill=svg.mix(COAT_DARK, "#8a8290", 0.3),
                       stroke=P.OUTLINE, stroke_width=2.4) if k > 0.3 else ""
    body = svg.g(C.render(slumped, 90, ORIGIN, defs), opacity=svg.num(max(0.0, 1 - 1.3 * max(0.0, t - 0.3))))
    dust = "".join(svg.circle(64 + 26 * math.cos(a) * (0.4 + t), ORIGIN[1] - 40 * t - 10 + 10 * math.sin(a), 5 + 5 * t,
                              fill="#d8d0c4", opacity=svg.num(0.7 * (1 - t) if t <= 1 else 0), stroke=P.OUTLINE, stroke_width=1)
                   for a in (2 * math.pi * n / 6 for n in range(6))) if 0.2 < t <= 1 else ""
    return heap + body + dust


def dead():
    def draw():
        defs = svg.Defs()
        return sheet.Sheet(128, 128, [crumbling(i, defs) for i in range(DEAD_FRAMES)], defs=defs)
    return Picture(DIR + "dead.png", draw, sheet=True)


def pictures():
    return [rise(), direction("idle.png", 1), direction("moving.png", 4), direction("idle_damage.png", 1, True),
            direction("moving_damage.png", 4, True), gobble(), dead()]
