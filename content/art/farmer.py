"""The Farmer: an enormous, bacon-mad farmer in blue dungarees over a red check shirt, a wide
straw hat, a bushy ginger beard and big brown boots. He gobbles bacon shots, so his eating
picture has him cramming a rasher in, cheeks bulging.

He is drawn at the people's size and shown larger by his sprite. Sheets: standing and walking
in eight directions, eating, reeling from a hit, and falling flat on his back.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import palette as P
import people as H

DIR = "images/sprites/mobs/boss01/"
SHAPE = H.Shape(1.5, 1.0)
ORIGIN = (64, 115)

DENIM = "#3f6fc0"
DENIM_DARK = "#2c4f8e"
SHIRT = "#d8362e"
CHECK = "#8e1c1c"
STRAW = "#f3d36b"
STRAW_BAND = "#c0392b"
BEARD = "#d2782e"
BOOT = "#7a4a2a"
BUCKLE = "#f8c73e"
EAT_FRAMES = 4
HURT_FRAMES = 6
DEAD_FRAMES = 4

B, S = fg.Blob, fg.Spot


def face(chew=0.0, hurt=False, out=False):
    """Small fierce eyes under heavy brows (crosses when he is out cold), a ginger beard, and a
    mouth: grinning, chewing (chew 0..1 how wide it opens) or, hurt, a grimace."""
    def draw(person, layer, head):
        seen = H.crossed_eyes(layer, person) if out else H.eyes(layer, head, white=3.6, pupil=2.2)
        parts = seen + H.brows(layer, head, tilt=-0.12, color="#7a3a16")
        hx, _, hu = person.head
        parts.append(B(layer, (hx + 8, 0, hu - 9), (10, 15.5, 9), BEARD, bias=-0.5))
        parts += [B(layer, (hx + 4, side * 13, hu - 4), (7, 5, 9), BEARD) for side in (-1, 1)]
        parts.append(B(layer, (hx + 15.5, 0, hu - 3), (3.5, 8, 2.6), BEARD, rot=(0, 0, 0), bias=3))   # moustache
        if hurt:
            parts.append(S(layer, head, (0.92, 0, -0.36), 4.6, H.LIPS, squash=0.4, outline=True, lift=3))
            parts.append(S(layer, head, (0.93, 0, -0.35), 3.2, P.WHITE, squash=0.25, lift=3.4))
        else:
            parts.append(S(layer, head, (0.92, 0, -0.38), 3.6 + 3 * chew, H.LIPS, squash=0.45 + 0.4 * chew, outline=True, lift=3))
            parts.append(S(layer, head, (0.93, 0, -0.34), 2.6, P.WHITE, squash=0.3, lift=3.4))
        if chew:
            parts += [S(layer, head, (0.6, side * 0.7, -0.2), 5 + 2 * chew, H.BLUSH, squash=0.9) for side in (-1, 1)]
        return parts
    return draw


def shirt(person, layer="body"):
    parts = H.tee(person, layer, SHIRT)
    chest = H.chest_of(parts)
    for piece in parts[:]:
        parts += [S(layer, piece, d, 2.2, CHECK, squash=1, lift=0.2)
                  for d in ((1, 0.5, 0.3), (1, -0.5, 0.3), (0.7, 0.9, 0.1), (0.7, -0.9, 0.1), (-1, 0.4, 0.2), (-1, -0.4, 0.2))]
    return parts + [S(layer, chest, (1, 0, 0.7), 3, CHECK, squash=0.6)]


def dungarees(person, layer="body"):
    """Trousers, a bib over the belly on two straps, brass buckles."""
    parts = H.trousers(person, layer, DENIM)
    f, _, u = person.belly
    r = person.belly_r
    bib = B(layer, (f + 1, 0, u + 2), (r[0] + 1.4, r[1] * 0.7, r[2] + 4), DENIM, bias=1)
    parts.append(bib)
    parts.append(S(layer, bib, (1, 0, 0.2), 4.5, DENIM_DARK, squash=0.9, outline=True, lift=0.4))   # the pocket
    tf, _, tu = person.torso
    for side in (-1, 1):
        strap = B(layer, (tf + 2, side * person.torso_r[1] * 0.45, tu + 6), (person.torso_r[0] + 1.6, 3, 12), DENIM, bias=2)
        parts += [strap, S(layer, bib, (0.85, side * 0.55, 0.75), 1.8, BUCKLE, outline=True, lift=0.8)]
    return parts


def hat(person, layer="body"):
    """A straw hat pushed back on his head, so its brim rises off his face."""
    hx, _, hu = person.head
    brim = B(layer, (hx - 6, 0, hu + 10), (24, 25, 1.8), STRAW, rot=(0, -28, 0), bias=15)
    crown = B(layer, (hx - 7, 0, hu + 14), (13, 14, 7), STRAW, rot=(0, -28, 0), bias=16)
    return [brim, crown, S(layer, crown, (0.5, 0, -0.55), 7.5, STRAW_BAND, squash=0.35, lift=0.3)]


def boots(person, layer="body"):
    return H.shoes(person, layer, BOOT, "#4a2a16")


def farmer_parts(pose, face_fn=None):
    person = H.Person(SHAPE, pose)
    return ([C.shadow(16)] + boots(person) + dungarees(person) + H.belly_skin(person, "body") +
            H.skin(person, "body", face_fn or face()) + shirt(person) + hat(person))


def bacon(person, layer="body", bite=0.0):
    """A rasher held up to his mouth in both hands; each bite takes a piece off its end."""
    hx, _, hu = person.head
    length = 11 - 4 * bite
    strip = B(layer, (hx + 22, 0, hu - 14), (3, length, 3.2), P.BACON, rot=(0, 0, 12), bias=6)
    return [strip, S(layer, strip, (1, 0.35, 0.3), 2.2, P.BACON_FAT, squash=0.6, lift=0.3),
            S(layer, strip, (1, -0.3, -0.2), 2, P.BACON_FAT, squash=0.6, lift=0.3)]


def eating(i):
    """Both hands up at his mouth with a rasher, chewing."""
    chew = (0.0, 0.8, 0.3, 1.0)[i]
    person = H.Person(SHAPE, H.Pose())
    for arm in person.arms:
        side = arm["side"]
        arm["roll"] = side * 30
        arm["lower"] = (10, side * 19, 72)
        arm["hand"] = (20, side * 10, person.head[2] - 16)
    parts = ([C.shadow(16)] + boots(person) + dungarees(person) + H.belly_skin(person, "body") +
             H.skin(person, "body", face(chew)) + shirt(person) + hat(person) + bacon(person, bite=i / EAT_FRAMES))
    return parts


def reeling(i):
    """Thrown back by a hit and swaying upright again, the red of it fading."""
    k = 1 - i / (HURT_FRAMES - 1)
    parts = farmer_parts(H.Pose(spread=0.4 * k), face(hurt=True))
    tilted = fg.turned(parts, fg.rot_matrix(pitch=-5 * k * math.cos(i * 1.2)), (0, 0, 0))
    return C.hurt(tilted, 0.6 * k + 0.1)


def falling(i):
    """Frame i of his fall flat on his back, and where it stands in the frame."""
    angle = 90 * (i / (DEAD_FRAMES - 1)) ** 1.5
    person = H.Person(SHAPE, H.Pose(spread=min(1.0, angle / 60)))
    parts = (boots(person) + dungarees(person) + H.belly_skin(person, "body") +
             H.skin(person, "body", face(hurt=True, out=angle >= 45)) +
             shirt(person) + hat(person))
    lying = [C.shadow(16, 16, H.fall_slide(angle, 0))] + H.fallen(parts, angle, person.torso_r[0])
    return lying, C.origin_inside(lying[1:], 90, ORIGIN, 1, (128, 128))


def direction(name, frames):
    def frame(angle, f, defs):
        return C.render(farmer_parts(H.sheet_pose(f, frames)), angle, ORIGIN, defs)
    return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, 128, 8, frames), sheet=True)


def strip(name, count, placed):
    """A sheet of `count` frames facing down the screen; placed(i) gives a frame's parts and where
    they stand."""
    def draw():
        defs = svg.Defs()
        return sheet.Sheet(128, 128, [C.render(*placed(i), defs) for i in range(count)], defs=defs)
    return Picture(DIR + name, draw, sheet=True)


def pictures():
    def still(parts_of):
        return lambda i: (parts_of(i), 90, ORIGIN)

    def fallen(i):
        parts, origin = falling(i)
        return parts, 90, origin
    return [direction("idle.png", 1), direction("moving.png", 4), strip("eating.png", EAT_FRAMES, still(eating)),
            strip("damage.png", HURT_FRAMES, still(reeling)), strip("dead.png", DEAD_FRAMES, fallen)]
