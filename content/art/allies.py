"""The hero's friends: the piglet he escorts, a little pink pig on four trotters with a curly
tail and big worried eyes, and the ancient razorback, a huge dark boar with a ridge of bristles
down his back, long curved tusks and a grizzled grey muzzle, who strikes every enemy around him
at once.

The piglet's frames are 96 px, eight directions; the razorback's 128 px, his strike 256 px so
its ring of dust reaches as far as the blow does.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import beasts as W
import creatures as C
import effects as E
import palette as P

PIGLET_DIR = "images/sprites/mobs/ally01/"
BOAR_DIR = "images/sprites/mobs/ally02/"

PIGLET = W.Build(body=(15, 11, 10.5), height=17, head=(11, 11, 10), head_at=(17, 27), muzzle=(3.5, 5.5, 4.5),
                 muzzle_at=(27, 25), leg=(3.6, 3.4, 6), legs_at=(9, -9, 5.5), tail=(3, 2.5, 2.5),
                 fur=P.PIG, fur_light=P.PIG_BELLY, fur_dark=P.PIG_DEEP, nose=P.NOSTRIL, ears="floppy", ear=(2.5, 5, 6))
PIGLET_ORIGIN = (48, 70)
PIGLET_SCALE = 1.4      # built on the beasts' plan at their scale, shown a size up in its frame

BOAR_FUR = "#6a4a3a"
BOAR = W.Build(body=(30, 19, 20), height=38, head=(16, 15, 15), head_at=(38, 44), muzzle=(10, 9, 8),
               muzzle_at=(52, 38), leg=(6.5, 6, 11), legs_at=(19, -20, 11), tail=(6, 2.5, 2.5),
               fur=BOAR_FUR, fur_light="#a89a90", fur_dark="#3e2a20", nose="#d88a8a", ear=(4, 6, 8))
BOAR_ORIGIN = (64, 96)
BOAR_SCALE = 0.92
BRISTLE = "#2a1a14"
TUSK = "#fff8e6"
SCAR = "#c26a5a"

PIGLET_DEAD_FACING = 0
BOAR_DEAD_FRAMES = 7
STRIKE_FRAMES = 4


# --- the piglet --------------------------------------------------------------------------------

def curly_tail(beast, layer="body"):
    at = beast._pt(-PIGLET.body[0] - 2, PIGLET.body[2] * 0.4)
    return [fg.Blob(layer, (at[0] - 1.5 * math.cos(a), 2.2 * math.sin(a), at[2] + 2 + 1.8 * math.sin(a * 0.5)),
                    (1.6, 1.6, 1.6), P.PIG_DEEP, outline=False, shade=0.4, bias=-0.5)
            for a in (k * math.pi / 4 for k in range(10))]


def piglet_parts(pose, face="worried"):
    beast = W.Beast(PIGLET, pose)
    parts = [C.shadow(14, 10)] + beast.parts() + curly_tail(beast)
    head = beast.head_part
    if face == "out":
        parts += beast.crossed_eyes("body", 0.8)
    else:
        size = 1.25 if face == "worried" else 1.5
        parts += beast.eyes("body", P.WHITE, size)
        parts += [fg.Spot("body", head, (0.76, side * 0.42, 0.62), 2.4, P.PIG_DEEP, squash=0.4, lift=0.6) for side in (-1, 1)]
    parts += [fg.Spot("body", beast.muzzle_part, (1, side * 0.38, 0.25), 1.2, P.NOSTRIL, lift=0.6) for side in (-1, 1)]
    return parts


def piglet_sheet(name, frames, flushed=False, face="worried"):
    def frame(angle, f, defs):
        pose = W.Pose(step=f / frames, stride=0.6) if frames > 1 else W.Pose()
        parts = piglet_parts(pose, face)
        return C.render(C.hurt(parts) if flushed else parts, angle, PIGLET_ORIGIN, defs, PIGLET_SCALE)
    return Picture(PIGLET_DIR + name, lambda: sheet.direction_sheet(frame, 96, 96, 8, frames), sheet=True)


def piglet_lying():
    parts = piglet_parts(W.Pose(), "out")[1:]
    sink = PIGLET.height - PIGLET.body[1] - 1
    return [C.shadow(20, 12)] + fg.turned(parts, fg.rot_matrix(roll=-90), (0, 0, PIGLET.height), (0, 0, -sink))


def piglet_dead():
    def draw():
        defs = svg.Defs()
        return sheet.single(96, 96, C.render(piglet_lying(), PIGLET_DEAD_FACING, PIGLET_ORIGIN, defs, PIGLET_SCALE), defs)
    return Picture(PIGLET_DIR + "dead.png", draw, sheet=True)


# --- the razorback -----------------------------------------------------------------------------

def razorback_extras(beast, layer="body"):
    """The bristled ridge, tusks, a grey beard and an old scar."""
    parts = []
    for k in range(9):
        f = BOAR.body[0] * (0.9 - 0.22 * k)
        at = beast._pt(f, BOAR.body[2] * 0.95)
        parts.append(fg.Blob(layer, at, (3.2, 2.2, 7 - abs(k - 3) * 0.5), BRISTLE, rot=(0, -25, 0), bias=2))
    for side in (-1, 1):
        base = beast.head_point(BOAR.muzzle_at[0] - BOAR.head_at[0] - 2, BOAR.muzzle_at[1] - BOAR.head_at[1] - 5)
        parts.append(fg.Blob(layer, (base[0] + 3, side * 7, base[2] + 4), (2.2, 2, 7), TUSK, rot=(side * 10, 35, side * 15), bias=3))
        cheek = beast.head_point(-2, -7)
        parts.append(fg.Blob(layer, (cheek[0], side * 12, cheek[2]), (7, 4, 7), BOAR.fur_light, bias=0.5))
        parts.append(fg.Spot(layer, beast.head_part, (0.75, side * 0.45, 0.52), 3.4, BRISTLE, squash=0.35, lift=0.8))
    parts.append(fg.Spot(layer, beast.head_part, (0.6, 0.5, 0.5), 4, SCAR, squash=0.25, lift=0.5))
    return parts


def razorback_parts(pose, dead=False):
    beast = W.Beast(BOAR, pose)
    body = beast.parts()
    eyes = beast.crossed_eyes("body") if dead else beast.eyes("body", "#ff8a3a", 0.9)
    return [C.shadow(30, 20)] + body + razorback_extras(beast) + eyes


def boar_still(name, parts, facing):
    def draw():
        defs = svg.Defs()
        return sheet.single(128, 128, C.render(parts, facing, BOAR_ORIGIN, defs, BOAR_SCALE), defs)
    return Picture(BOAR_DIR + name, draw)


def boar_moving():
    def frame(angle, f, defs):
        return C.render(razorback_parts(W.Pose(step=f / 4, stride=0.5)), angle, BOAR_ORIGIN, defs, BOAR_SCALE)
    return Picture(BOAR_DIR + "moving.png", lambda: sheet.direction_sheet(frame, 128, 128, 2, 4, 180), sheet=True)


def strike_ring(t):
    """The blow's ring of dust and a flash: it reaches 96 px, as far as the strike hits."""
    c = 128
    r = 30 + 66 * E.ease_out(t)
    ring = svg.ellipse(c, c + 18, r, r * 0.62, fill="none", stroke=E.DUST, stroke_width=svg.num(12 * (1 - t) + 3),
                       opacity=svg.num(0.85 * (1 - t * t)))
    rim = svg.ellipse(c, c + 18, r, r * 0.62, fill="none", stroke=P.OUTLINE, stroke_width=1.5, opacity=svg.num(0.6 * (1 - t)))
    puffs = "".join(E.blob([(c + math.cos(a) * r, c + 18 + math.sin(a) * r * 0.62, 8 * (1 - t) + 3)], E.DUST, 1.6, shade=E.DUST_SHADE)
                    for a in (2 * math.pi * k / 8 + 0.2 for k in range(8)))
    return ring + rim + svg.g(puffs, opacity=svg.num(1 - t))


def boar_strike():
    """He spins on the spot, tusks slashing round, and the ground shakes out to 96 px."""
    def draw():
        defs = svg.Defs()
        frames = []
        for i in range(STRIKE_FRAMES):
            t = i / STRIKE_FRAMES
            pose = W.Pose(step=0.25, stride=0.4, gait="gallop", head_pitch=-10, crouch=0.3)
            boar = C.render(razorback_parts(pose), 90 + 90 * i, (128, 128 + 32), defs, BOAR_SCALE)
            frames.append(strike_ring(t) + boar)
        return sheet.Sheet(256, 256, frames, defs=defs)
    return Picture(BOAR_DIR + "attacking.png", draw, sheet=True)


def boar_falling(i):
    k = i / (BOAR_DEAD_FRAMES - 1)
    parts = razorback_parts(W.Pose(), dead=k > 0.5)[1:]
    roll = 90 * min(1.0, 1.2 * k * k)
    sink = (BOAR.height - BOAR.body[1] - 2) * math.sin(math.radians(roll))
    return [C.shadow(30 + 8 * k, 20)] + fg.turned(parts, fg.rot_matrix(roll=-roll), (0, 0, BOAR.height), (0, 0, -sink))


def boar_dead():
    def draw():
        defs = svg.Defs()
        frames = [C.render(boar_falling(i), 0, BOAR_ORIGIN, defs, BOAR_SCALE) for i in range(BOAR_DEAD_FRAMES)]
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(BOAR_DIR + "dead.png", draw, sheet=True)


def pictures():
    return [piglet_sheet("idle.png", 1), piglet_sheet("moving.png", 4), piglet_sheet("damage.png", 1, True, "hurt"),
            piglet_dead(),
            boar_still("idle.png", razorback_parts(W.Pose()), 112.5), boar_moving(), boar_strike(), boar_dead()]
