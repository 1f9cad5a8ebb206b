"""Grandma, the wolf in her first shape: a stout old lady in a lilac nightgown with white
polka dots, a red shawl, a frilly white nightcap over a grey bun, round gold glasses and a
walking stick. Her grin is too wide and her eyes too yellow: something is not right with
Grandma.
"""
import math

from hogs_art import figure as fg
import creatures as C
import palette as P
import people as H

SHAPE = H.Shape(1.3, 0.55)
ORIGIN = (64, 113)       # higher than other people: her stick reaches out in front
SCALE = 0.95             # her cap and stick take room: the rest of her is a little smaller
GOWN = "#9a62d0"
GOWN_DOT = "#f4ecff"
SHAWL = "#e0403a"
SHAWL_FRINGE = "#a82a2a"
CAP = "#fdf8f0"
CAP_FRILL = "#efe4f4"
RIBBON = "#f06a9a"
HAIR = "#c9c6cc"
GLASSES = "#d9a02a"
LENS = "#dff4ff"
SLIPPER = "#f27aa2"
STICK = "#8c5a2c"
EYE = "#f2c41e"

B, S = fg.Blob, fg.Spot


def face(person, layer, head):
    """Yellow eyes behind round glasses, pink cheeks, a wide sharp grin."""
    parts = []
    for side in (-1, 1):
        parts.append(S(layer, head, (0.82, side * 0.36, H.EYE_UP), 4.6, LENS, squash=1.0, outline=True, stroke=GLASSES))
        parts.append(S(layer, head, (0.84, side * 0.36, H.EYE_UP), 2.4, EYE, lift=0.4))
        parts.append(S(layer, head, (0.86, side * 0.36, H.EYE_UP), 1.1, P.EYE, lift=0.7))
        parts.append(S(layer, head, (0.64, side * 0.64, -0.14), 4, H.BLUSH, squash=0.8))
    grin = S(layer, head, (0.9, 0, -0.32), 6.2, H.LIPS, squash=0.42, outline=True, lift=0.3)
    parts += [grin] + [S(layer, head, (0.92, k * 0.12, -0.27), 1.2, P.WHITE, squash=1.6, lift=0.7) for k in (-1.5, -0.5, 0.5, 1.5)]
    return parts + H.brows(layer, head, tilt=-0.06, color="#8a8590")


def gown(person, layer="body"):
    """A nightgown with long sleeves, its skirt belling out down to her slippers."""
    parts = H.tee(person, layer, GOWN, sleeve_to="lower")
    w = person.shape.width
    # One bell of a skirt from the hips to the ankles.
    skirt = B(layer, (0, 0, 27 + person.up), (17, 17 * w, 25), GOWN, bias=0.2)
    parts.append(skirt)
    chest = H.chest_of(parts)
    dots = [S(layer, skirt, (math.cos(a), math.sin(a), z), 2.4, GOWN_DOT, lift=0.3)
            for z in (-0.45, 0.1) for a in (math.radians(d + 22 * (z > 0)) for d in range(0, 360, 45))]
    dots += [S(layer, chest, (1, k * 0.35, z), 2, GOWN_DOT, lift=0.3) for k, z in ((-1, -0.4), (1, -0.4), (0, -0.75))]
    return parts + dots


def shawl(person, layer="body"):
    """A red shawl round her shoulders, a point down her back and its fringe at the front."""
    f, _, u = person.torso
    r = person.torso_r
    top = u + r[2] - 6
    wrap = B(layer, (f, 0, top), (r[0] + 4, r[1] + 4, 7), SHAWL, bias=3)
    point = B(layer, (f - r[0] - 1, 0, top - 12), (4, 12, 12), SHAWL, rot=(0, -10, 0), bias=2)
    return [wrap, point] + [S(layer, wrap, (0.95, side * 0.25, -0.5), 2.6, SHAWL_FRINGE, squash=0.6, lift=0.3)
                            for side in (-1, 1)]


def hair_and_cap(person, layer="body"):
    hx, _, hu = person.head
    parts = [B(layer, (hx - 5, 0, hu + 5), (15.5, 17.4, 13), HAIR), B(layer, (hx - 15, 0, hu + 2), (7, 8, 7), HAIR)]
    dome = B(layer, (hx - 5, 0, hu + 14), (16, 17.5, 10), CAP, bias=4)
    frill = fg.Column(layer, (hx - 5, 0, hu + 10), 18.5, 4, CAP_FRILL, lid=False, bias=18)
    parts += [dome, frill, S(layer, dome, (0.6, 0.55, 0.3), 3.2, RIBBON, squash=0.8, outline=True, lift=0.5),
              B(layer, (hx - 5, 0, hu + 21), (4, 4, 3.5), RIBBON, bias=6)]
    return parts


def slippers(person, layer="body"):
    return H.shoes(person, layer, SLIPPER, P.WHITE)


def stick(person, layer="body"):
    """Her walking stick in the right hand, planted on the ground."""
    f, s, u = person.arms[1]["hand"]
    f = 3 + 0.4 * f   # the stick swings less than her arm: it stays planted near her feet
    return [fg.Column(layer, (f, s - 3, 0), 1.8, u + 3, STICK, bias=2),
            B(layer, (f, s - 3, u + 4), (4, 2.5, 2.5), STICK, bias=3)]


def grandma_parts(pose):
    person = H.Person(SHAPE, pose)
    return ([C.shadow(16)] + slippers(person) + H.skin(person, "body", face) + gown(person) + shawl(person) +
            hair_and_cap(person) + stick(person))
