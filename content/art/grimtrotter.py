"""Grimtrotter, the hero's evil double: the hero's own figure, a head taller, in dusky violet
skin with burning red eyes, a red mohawk, a black domino mask, a dark leather outfit and a
tattered cape, holding a black blaster that fires dark bacon.

Sixteen directions like the hero; the hurt sheets are the same frames flushed red, and the dead
picture is the double knocked out on his back with stars circling, two frames that rock.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import hero as H
import hero_effects as HE
import palette as P

DIR = "images/sprites/mobs/miniboss01/"
# His frame is the hero's, but it holds all of him, feet and ears included, so he is drawn a
# little smaller and made up for in breadth: a hulking double.
SCALE = 0.915
BROAD = 1.18
ORIGIN = (64, 115)

SKIN = "#7a6488"
SKIN_DEEP = "#5e4a6e"
SKIN_BELLY = "#9a86a6"
CHEEK = "#8e4f74"
EYE_RED = "#ff3326"
NOSTRIL = "#3e2e4a"
GRIN = "#2a1424"
MASK = "#1e1a26"
MOHAWK = "#e2392b"
MOHAWK_TIP = "#ff8a3a"
LEATHER = "#453a56"
LEATHER_LIGHT = "#62587a"
TROUSERS = "#2c2836"
EMBLEM = "#e2392b"
CAPE = "#7a1a2e"
CAPE_INSIDE = "#3e0e1a"
BOOT = "#5a1420"
GUN = "#26242c"
GUN_TANK = "#7a3aa8"
GUN_MUZZLE = "#ff3326"

# The hero's colours and the double's.
TWIN = {P.PIG: SKIN, P.PIG_DEEP: SKIN_DEEP, P.PIG_BELLY: SKIN_BELLY, P.CHEEK: CHEEK, P.NOSTRIL: NOSTRIL,
        P.MOUTH: GRIN, P.STEEL: GUN, P.BERRY: GUN_TANK, P.GOLD: GUN_MUZZLE}

B, S = fg.Blob, fg.Spot


def mask_and_brows(body, head, layer="body"):
    """A black domino mask over the eyes and two sharp brows slanting down to the snout."""
    parts = []
    for side in (-1, 1):
        parts.append(S(layer, head, (0.78, side * 0.46, 0.16), 8.6, MASK, squash=0.95, lift=0.1))
        parts.append(S(layer, head, (0.78, side * 0.46, 0.46), 6.5, MASK, squash=0.32, lift=0.9))
    parts.append(S(layer, head, (0.94, 0, 0.18), 5, MASK, squash=0.7, lift=0.1))
    return parts


def eyes(body, head, layer="body"):
    """Red eyes glowing out of the mask, a yellow pinpoint in each."""
    parts = []
    for side in (-1, 1):
        parts.append(S(layer, head, (0.8, side * 0.44, 0.15), 4.2, EYE_RED, squash=0.8, lift=0.6))
        parts.append(S(layer, head, (0.83, side * 0.42, 0.15), 1.5, "#ffe24a", lift=1.0))
    return parts


def mohawk(body, layer="body"):
    """A crest of red spikes from the brow down the back of the head."""
    hx, _, hu = body.head
    parts = []
    for i in range(7):
        t = 20 - i * 20            # from the crown to the nape
        a = math.radians(t)
        parts.append(B(layer, (hx + 22 * math.sin(a), 0, hu + 22 * math.cos(a)), (3.2, 2.6, 9 - abs(i - 2) * 0.8),
                       MOHAWK_TIP if i % 2 else MOHAWK, rot=(0, t, 0), bias=2))
    return parts


def outfit(body, layer="body"):
    """Leather jacket with a red emblem, black trousers, dark red boots."""
    r = body.torso_r
    jacket = B(layer, body.torso, (r[0] + 2, r[1] + 2, r[2] + 1.2), LEATHER, rot=body.torso_rot)
    parts = [jacket, S(layer, jacket, (1, 0, 0.15), 6, EMBLEM, squash=1.3, lift=0.3, outline=True)]
    parts += [S(layer, jacket, (0.8, side * 0.4, 0.78), 5.4, LEATHER_LIGHT, squash=0.8, outline=True, lift=0.5)
              for side in (-1, 1)]
    for arm in body.arms:
        f, s, u = arm["arm"]
        parts.append(B(layer, (f, s, u + 4), (7.4, 7.4, 8.5), LEATHER, rot=(0, 0, arm["roll"])))
    parts.append(B(layer, (0, 0, 30 + body.up), (14.5, 19.5, 9), TROUSERS))
    for leg in body.legs:
        parts.append(B(layer, leg["leg"], (7.6, 7.6, 12.6), TROUSERS))
        f, s, u = leg["foot"]
        parts.append(B(layer, (f - 0.5, s, u + 9), (7.8, 7.8, 7), BOOT))
        parts.append(B(layer, (f + 2, s, u + 0.5), (10, 7.4, 5.6), BOOT))
    return parts


def cape(body, layer="body"):
    """A cape hanging from the shoulders down the back, its hem ragged; it swings while he walks."""
    f, _, u = body.torso
    sway = 3 * body.swing
    parts = [B(layer, (f - 17, 0, u + 4), (5, 25, 24), CAPE, rot=(0, -12, 0), bias=-3),
             B(layer, (f - 19, 0, u + 22), (6, 22, 6), CAPE, bias=-2)]
    for k in (-1, 0, 1):
        parts.append(B(layer, (f - 22 + abs(k), k * 14 + sway, u - 20), (4, 7, 8), CAPE_INSIDE if k else CAPE,
                       rot=(0, -18, 0), bias=-4))
    return parts


def double_parts(body):
    """Every part of the standing or walking double."""
    hero = H.pig_parts(body) + H.blaster_parts(body)
    # The hero's friendly eyes go; the mask and the red eyes take their place.
    hero = [p for p in hero if not (isinstance(p, fg.Spot) and p.parent is hero[0] and p.color in (P.WHITE, P.EYE))]
    pig = C.recoloured(hero, TWIN)
    head = pig[0]
    return C.widened([C.shadow(18)] + pig + mask_and_brows(body, head) + eyes(body, head) + mohawk(body) +
                     outfit(body) + cape(body), BROAD)


def _frame(pose_of, flushed):
    def frame(angle, f, defs):
        parts = double_parts(H.Body(pose_of(f)))
        return C.render(C.hurt(parts) if flushed else parts, angle, ORIGIN, defs, SCALE)
    return frame


def direction(name, frames, flushed=False):
    pose_of = (lambda f: H.walk_pose(f, frames)) if frames > 1 else (lambda f: H.Pose(bob=False))
    return Picture(DIR + name, lambda: sheet.direction_sheet(_frame(pose_of, flushed), 128, 128, 16, frames), sheet=True)


DEAD_ORIGIN = (64, 60)


def knocked_out(body):
    """The double on his back: the hero's knocked-out pig in the double's colours and gear."""
    pig = C.recoloured(HE.knocked_out_pig(body), TWIN)
    return C.widened([C.shadow(50, 28, (-8, 0))] + HE.lying(pig + mohawk(body) + outfit(body), 0), BROAD)


def dead():
    def draw():
        defs = svg.Defs()
        frames = []
        for f in range(2):
            parts = knocked_out(H.Body(H.Pose(armed=False, bob=False)))
            text = C.render(parts, 270, DEAD_ORIGIN, defs, SCALE)
            head_y = DEAD_ORIGIN[1] + SCALE * (52 * fg.SIN_E - 22 * fg.COS_E)
            frames.append(text + HE.dizzy_stars(64, head_y + 2, 30 + 60 * f))
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "dead.png", draw, sheet=True)


def pictures():
    return [direction("idle.png", 1), direction("idle_damage.png", 1, True),
            direction("moving.png", 4), direction("moving_damage.png", 4, True), dead()]
