"""The hero's accessories, each a set of solid parts hung on the pig's body for a pose.

Looks that the catalogue tints (the base styles) are drawn in light neutrals; the others carry
their own colours. Every look fits the frame its layer is drawn in.
"""
import math

from hogs_art import figure as fg
import palette as P

B, S, C = fg.Blob, fg.Spot, fg.Column
T, TS = P.TINTABLE, P.TINTABLE_SHADE
BLACK = "#2b2b30"
BROWN = "#8a5a32"
STRAW = "#f3d36b"


def head_of(body, layer):
    return B(layer, body.head, body.head_r, P.PIG)


def torso_of(body, layer, grow=1.5, color=T):
    r = body.torso_r
    return B(layer, body.torso, (r[0] + grow, r[1] + grow, r[2] + grow * 0.6), color, rot=body.torso_rot)


def sleeves(body, layer, color):
    parts = []
    for arm in body.arms:
        f, s, u = arm["arm"]
        parts.append(B(layer, (f, s, u + 4), (7.4, 7.4, 8.5), color, rot=(0, 0, arm["roll"])))
    return parts


# --- head ---------------------------------------------------------------------------------

def baseball_hat(body, L):
    hx, _, hu = body.head
    # Worn on the crown, clear of the eyes, with the peak over the snout.
    dome = B(L, (hx - 2, 0, hu + 16), (23.5, 26, 12.5), T)
    return [dome, B(L, (hx + 18, 0, hu + 16), (12, 16, 2.2), TS, rot=(0, -24, 0)),
            B(L, (hx - 2, 0, hu + 28.5), (3, 3, 2), TS)]


def headband(body, L):
    hx, _, hu = body.head
    # Pushed up round the crown: its picture is a strip above the head's middle, so a band any
    # lower would have its front cut off. A ring of beads, so that the head hides its back half.
    ring = [B(L, (hx + 14.5 * math.cos(math.radians(a)), 15.5 * math.sin(math.radians(a)), hu + 19.5),
              (5, 5, 3.2), T, outline=False) for a in range(0, 360, 15)]
    return ring + [
            B(L, (hx - 14, 0, hu + 22), (3, 4.5, 3.5), T),
            B(L, (hx - 17, -5, hu + 15), (2.5, 3, 7), TS, rot=(0, 0, 20)),
            B(L, (hx - 17, 5, hu + 15), (2.5, 3, 7), TS, rot=(0, 0, -20))]


def cowboy_hat(body, L):
    hx, _, hu = body.head
    base = hu + 30
    return [B(L, (hx, 0, base), (27, 27, 2.4), BROWN),
            C(L, (hx - 1, 0, base), 14, 17, BROWN, top_color="#6e4526", bias=2),
            C(L, (hx - 1, 0, base), 14.4, 4, "#4a2f1a", lid=False, bias=3)]


def top_hat(body, L):
    hx, _, hu = body.head
    base = hu + 24
    return [B(L, (hx, 0, base), (23, 23, 2.2), BLACK),
            C(L, (hx, 0, base), 15, 34, BLACK, top_color="#45454d", bias=2),
            C(L, (hx, 0, base + 1), 15.4, 6, P.BERRY, lid=False, bias=3)]


def sombrero(body, L):
    hx, _, hu = body.head
    base = hu + 31  # the brim above the eyes, its front inside the picture
    return [B(L, (hx, 0, base), (44, 44, 3), STRAW),
            B(L, (hx, 0, base + 1.5), (30, 30, 0.5), "#e0b84e", outline=False, bias=1),
            C(L, (hx, 0, base), 14, 24, STRAW, top_color="#f8e08e", bias=2),
            C(L, (hx, 0, base + 1), 14.4, 5, P.BERRY, lid=False, bias=3)]


def gold_hair(body, L):
    hx, _, hu = body.head
    G = P.GOLD
    return [B(L, (hx - 3, 0, hu + 15), (24, 27, 13), G),
            B(L, (hx - 14, 0, hu + 1), (13, 24, 21), G),
            B(L, (hx - 5, -21, hu + 2), (12, 8, 17), G),
            B(L, (hx - 5, 21, hu + 2), (12, 8, 17), G),
            B(L, (hx + 15, -6, hu + 22), (10, 11, 7), G, bias=2),
            B(L, (hx + 13, 8, hu + 24), (9, 10, 6), G, bias=2)]


def greaser_hair(body, L):
    hx, _, hu = body.head
    K = "#262033"
    return [B(L, (hx - 4, 0, hu + 13), (24, 27, 13), K),
            B(L, (hx + 13, 0, hu + 23), (13, 13, 8), K, rot=(0, -15, 0), bias=2),
            B(L, (hx - 2, -24, hu - 2), (6, 3, 9), K),
            B(L, (hx - 2, 24, hu - 2), (6, 3, 9), K)]


def ninja_hat(body, L):
    hx, _, hu = body.head
    K = "#23232e"
    return [B(L, (hx - 4, 0, hu + 5), (25, 27.5, 23), K),
            C(L, (hx, 0, hu + 8), 26, 5, "#b8322c", lid=False, bias=40),
            B(L, (hx - 28, -4, hu), (2.5, 3, 8), "#b8322c", rot=(0, 0, 25)),
            B(L, (hx - 28, 4, hu - 2), (2.5, 3, 8), "#b8322c", rot=(0, 0, -25))]


# --- face ---------------------------------------------------------------------------------

def sunglasses(body, L):
    """Cool shades: two wide blue-black lenses in a red frame, each with a bright glint, joined
    by a bar over the snout, so they read as glasses and never as hollow eyes."""
    head = head_of(body, L)
    hx, _, hu = body.head
    parts = []
    for side in (-1, 1):
        parts.append(S(L, head, (0.78, side * 0.46, 0.17), 7.4, "#23305a", squash=0.82, outline=True,
                       stroke=P.BERRY, lift=1.2))
        parts.append(S(L, head, (0.8, side * 0.40 - 0.1, 0.26), 2.6, "#9fc4f0", squash=0.7, lift=1.6))
        parts.append(S(L, head, (0.8, side * 0.5 + 0.06, 0.09), 1.2, "#9fc4f0", lift=1.6))
    parts.append(B(L, (hx + 23.2, 0, hu + 5.2), (1.4, 4.6, 1.2), P.BERRY, bias=3))
    return parts


def eyepatch(body, L):
    head = head_of(body, L)
    return [C(L, (body.head[0], 0, body.head[2] + 10), 24.6, 2.4, BLACK, lid=False, bias=40),
            S(L, head, (0.78, 0.46, 0.16), 7.2, BLACK, squash=1.1, outline=True, lift=1.0)]


def monocle(body, L):
    head = head_of(body, L)
    return [S(L, head, (0.78, -0.46, 0.16), 7.4, "#d8eef8", outline=True, stroke=P.GOLD_DEEP, lift=1.2),
            S(L, head, (0.82, -0.42, 0.22), 2, P.WHITE, lift=1.6),
            S(L, head, (0.72, -0.6, -0.18), 1.5, P.GOLD, lift=1),
            S(L, head, (0.64, -0.68, -0.34), 1.5, P.GOLD, lift=1),
            S(L, head, (0.55, -0.76, -0.5), 1.5, P.GOLD, lift=1)]


def shiney_eyes(body, L):
    head = head_of(body, L)
    parts = []
    for side in (-1, 1):
        parts.append(S(L, head, (0.78, side * 0.46, 0.17), 7.4, P.WHITE, squash=1.2, outline=True, lift=0.6))
        parts.append(S(L, head, (0.8, side * 0.44, 0.15), 5.0, "#2b62c9", squash=1.15, lift=1.0))
        parts.append(S(L, head, (0.8, side * 0.44, 0.15), 2.6, "#101828", lift=1.3))
        parts.append(S(L, head, (0.82, side * 0.40 - 0.12, 0.27), 1.9, P.WHITE, lift=1.7))
        parts.append(S(L, head, (0.84, side * 0.46 + 0.06, 0.05), 1.0, P.WHITE, lift=1.7))
    return parts


# --- chest --------------------------------------------------------------------------------

def plain_shirt(body, L):
    """A tee: it leaves the pig's pink neck and arms showing, with a round collar and a hem."""
    f, s, u = body.torso
    r = body.torso_r
    # Lower than the body and in front of it, so the pink chest shows above its round neck.
    shirt = B(L, (f, s, u - 0.3 * r[2]), (r[0] + 2, r[1] + 2, r[2] * 0.86), T, rot=body.torso_rot, bias=10)
    parts = [shirt, S(L, shirt, (0.94, 0, 0.2), 1.3, TS, outline=True, lift=0.3),
             S(L, shirt, (0.94, 0, -0.3), 1.3, TS, outline=True, lift=0.3),
             S(L, shirt, (0.94, 0, -0.05), 1.3, TS, outline=True, lift=0.3)]
    for arm in body.arms:
        # Short sleeves: caps over the shoulders, the pink arms showing below.
        af, asd, au = arm["arm"]
        parts.append(B(L, (af, asd * 0.96, au + 8), (6.6, 6.2, 5.2), T, rot=(0, 0, arm["roll"])))
    return parts


def doctor_jacket(body, L):
    f, s, u = body.torso
    coat = torso_of(body, L, 2.2, P.WHITE)
    skirt = B(L, (f - 1, 0, u - 17), (19, 23, 12), P.WHITE, rot=body.torso_rot)
    return [skirt, coat,
            S(L, coat, (1, 0, 0.45), 6.5, "#9fd0f0", squash=1.3),
            S(L, coat, (0.85, 0.5, 0.15), 4.2, P.BERRY, squash=1.0),
            S(L, coat, (0.9, -0.42, -0.15), 4, "#dfe7ee", squash=0.8, outline=True)] + sleeves(body, L, P.WHITE)


def tuxedo_shirt(body, L):
    jacket = torso_of(body, L, 1.8, BLACK)
    f, s, u = body.torso
    parts = [jacket, S(L, jacket, (1, 0, 0.15), 11, P.WHITE, squash=1.6, lift=0.3)]
    parts += [S(L, jacket, (1, 0, -0.15 - 0.22 * i), 1.4, BLACK, lift=0.8) for i in range(3)]
    parts += [B(L, (f + 19, -4, u + 18), (2.5, 4.5, 3), BLACK, bias=5), B(L, (f + 19, 4, u + 18), (2.5, 4.5, 3), BLACK, bias=5)]
    return parts + sleeves(body, L, BLACK)


def super_shirt(body, L):
    f, s, u = body.torso
    shirt = torso_of(body, L, 1.6, "#2f63d6")
    cape = B(L, (f - 18, 0, u - 4), (3, 22, 27), P.BERRY, rot=(0, 12, 0))
    return [cape, shirt,
            S(L, shirt, (1, 0, 0.25), 7, P.GOLD, squash=0.9, outline=True, lift=0.3),
            S(L, shirt, (1, 0, 0.25), 3.3, P.BERRY, squash=0.9, lift=0.6)] + sleeves(body, L, "#2f63d6")


def ninja_shirt(body, L):
    f, s, u = body.torso
    shirt = torso_of(body, L, 1.6, "#2c2c44")
    return [shirt, C(L, (f, 0, u - 12), 19.5, 5, "#b8322c", lid=False, bias=30),
            S(L, shirt, (1, 0.22, 0.5), 3, "#44446a", squash=2)] + sleeves(body, L, "#2c2c44")


def leather_jacket(body, L):
    jacket = torso_of(body, L, 2, "#5a3a2a")
    parts = [jacket, S(L, jacket, (1, 0, 0.1), 6, "#e04040", squash=1.6, lift=0.2)]
    parts += [S(L, jacket, (1, 0.04, 0.5 - 0.25 * i), 1.2, STEEL_ZIP, lift=0.8) for i in range(5)]
    parts += [S(L, jacket, (0.8, side * 0.38, 0.8), 5, "#6e4a36", squash=0.8, outline=True, lift=0.5) for side in (-1, 1)]
    return parts + sleeves(body, L, "#5a3a2a")


STEEL_ZIP = "#d8dde2"


# --- legs and feet (the three walking looks) ------------------------------------------------

def plain_pants(body, L):
    parts = [B(L, (0, 0, 30 + body.up), (14.5, 19.5, 9 + body.pose.stretch * 0.3), T)]
    for leg in body.legs:
        # Down to the shoes, whose tops stand a little lower in the taller pose of the equip screen.
        parts.append(B(L, leg["leg"], (7.6, 7.6, 12.6 + 0.6 * body.pose.stretch), T))
    return parts


def plain_shoes(body, L):
    parts = []
    for leg in body.legs:
        f, s, u = leg["foot"]
        parts.append(B(L, (f + 1.5, s, u + 0.5), (9.5, 7.2, 5.6), T))
        parts.append(S(L, parts[-1], (0.2, 0, 1), 2.6, TS, squash=0.8))
    return parts


def boots(body, L):
    parts = []
    for leg in body.legs:
        f, s, u = leg["foot"]
        parts.append(B(L, (f - 0.5, s, u + 10), (7.8, 7.8, 8), T))
        parts.append(C(L, (f - 0.5, s, u + 14), 8.2, 3, TS, lid=False, bias=4))
        parts.append(B(L, (f + 2, s, u + 0.5), (10, 7.4, 5.6), T))
    return parts


# The looks: slot, frame height and layer offset in the game, preview size and offset.
LOOKS = {
    "baseball_hat": ("head", baseball_hat, 96, -48, (160, 128), (16, -96)),
    "boots": ("feet", boots, 32, 48, (182, 64), (0, 160)),
    "headband": ("head", headband, 64, -32, (128, 64), (0, -96)),
    "plain_pants": ("legs", plain_pants, 64, 32, (192, 64), (0, 128)),
    "plain_shirt": ("chest", plain_shirt, 96, 16, (224, 160), (16, 48)),
    "plain_shoes": ("feet", plain_shoes, 32, 48, (160, 64), (16, 160)),
    "cowboy_hat": ("head", cowboy_hat, 64, -64, (160, 96), (0, -112)),
    "doctor_jacket": ("chest", doctor_jacket, 96, 16, (224, 160), (16, 48)),
    "eyepatch": ("face", eyepatch, 96, -16, (128, 160), (0, -48)),
    "gold_hair": ("head", gold_hair, 96, -48, (192, 224), (0, -144)),
    "greaser_hair": ("head", greaser_hair, 96, -48, (192, 128), (0, -96)),
    "leather_jacket": ("chest", leather_jacket, 96, 16, (224, 160), (16, 48)),
    "monocle": ("face", monocle, 96, -16, (128, 96), (0, -16)),
    "ninja_hat": ("head", ninja_hat, 96, -16, (192, 192), (0, -64)),
    "ninja_shirt": ("chest", ninja_shirt, 96, 16, (224, 160), (16, 48)),
    "shiney_eyes": ("face", shiney_eyes, 96, -16, (128, 160), (0, -48)),
    "sombrero": ("head", sombrero, 96, -48, (256, 160), (0, -128)),
    "sunglasses": ("face", sunglasses, 96, -16, (128, 160), (0, -48)),
    "super_shirt": ("chest", super_shirt, 96, 16, (256, 192), (32, 64)),
    "top_hat": ("head", top_hat, 96, -48, (192, 128), (0, -128)),
    "tuxedo_shirt": ("chest", tuxedo_shirt, 96, 16, (224, 160), (16, 48)),
}

WALKING = {"boots", "plain_pants", "plain_shoes"}
