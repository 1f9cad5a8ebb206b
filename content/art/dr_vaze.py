"""Dr. Vaze, the scientist who stands in the story: a long white lab coat, a shock of grey
hair, thick round glasses, a green bow tie and a clipboard held to his chest. He never moves,
so he is one picture, facing down the screen.
"""
from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import palette as P
import people as H

PATH = "images/sprites/mobs/dr_vaze/idle.png"
SHAPE = H.Shape(0.95, 0.2)
COAT = "#f7f8fb"
COAT_SHADE = "#cfd6e0"
TROUSERS = "#4a4e5a"
SHOES = "#3a2a22"
HAIR = "#b9bcc4"
GLASSES = "#2a2a34"
LENS = "#e6f6ff"
TIE = "#3fb85a"
CLIPBOARD = "#b07a44"
PAPER = "#ffffff"

B, S = fg.Blob, fg.Spot


def face(person, layer, head):
    parts = []
    for side in (-1, 1):
        parts.append(S(layer, head, (0.82, side * 0.36, H.EYE_UP), 5, LENS, outline=True, stroke=GLASSES))
        parts.append(S(layer, head, (0.85, side * 0.36, H.EYE_UP), 1.8, P.EYE, lift=0.6))
    parts += H.brows(layer, head, tilt=0.1, color="#7a7c84")
    parts.append(S(layer, head, (0.9, 0, -0.3), 3.6, H.LIPS, squash=0.35, lift=0.3))
    return parts


def hair(person, layer="body"):
    """Wild grey tufts round a bald crown."""
    hx, _, hu = person.head
    return [B(layer, (hx - 6, side * 15, hu + 4), (9, 7, 9), HAIR, rot=(0, 0, side * 20)) for side in (-1, 1)] + \
        [B(layer, (hx - 12, 0, hu + 2), (7, 14, 10), HAIR)]


def coat(person, layer="body"):
    parts = H.tee(person, layer, COAT, sleeve_to="lower")
    f, _, u = person.pelvis
    parts.append(B(layer, (f, 0, u - 12), (person.pelvis_r[0] + 3, person.pelvis_r[1] + 3, 18), COAT))
    chest = parts[0]
    parts += [S(layer, chest, (1, 0.25, 0.3 - 0.3 * k), 1.2, COAT_SHADE, outline=True, lift=0.5) for k in range(3)]
    tf, _, tu = person.torso
    parts.append(B(layer, (tf + person.torso_r[0] + 1, 0, tu + person.torso_r[2] - 4), (2, 5, 2.4), TIE, bias=5))
    return parts


def clipboard(person, layer="body"):
    """Held to his chest in both hands."""
    tf, _, tu = person.torso
    for arm in person.arms:
        arm["lower"] = (6, arm["side"] * 14, 68)
        arm["hand"] = (tf + person.torso_r[0] + 4, arm["side"] * 7, 66)
    board = B(layer, (tf + person.torso_r[0] + 4, 0, 68), (1.4, 10, 12), CLIPBOARD, bias=4)
    return [board, S(layer, board, (1, 0, -0.05), 8, PAPER, squash=1.1, lift=0.4)]


def vaze_parts():
    person = H.Person(SHAPE, H.Pose())
    board = clipboard(person)
    return ([C.shadow(14)] + H.shoes(person, "body", SHOES) + H.trousers(person, "body", TROUSERS) +
            H.skin(person, "body", face) + coat(person) + hair(person) + board)


def pictures():
    def draw():
        defs = svg.Defs()
        return sheet.single(128, 128, C.render(vaze_parts(), 90, H.ORIGIN, defs), defs)
    return [Picture(PATH, draw)]
