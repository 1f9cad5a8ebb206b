"""Vegans: thin, calm, friendly people in a knitted hat and a chunky scarf.

Four layers: the body (skin, a gentle face, long hair, trousers, shoes), the long-sleeved shirt
and the scarf in light neutrals for the game's tints, and the hat in its own pumpkin colours.
The game stacks them shirt, hat, body, scarf (bottom first), so every layer is drawn with all the
others hiding it and the stack looks the same in any order. The bored picture waves goodbye,
drawn whole in the default shirt colour.
"""
from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import palette as P
import people as H

DIR = "images/sprites/mobs/mob02/"
SHAPE = H.Shape(0.6, 0.0)

TROUSERS = "#7f8a48"
SHOES = "#7a4a2a"
HAIR = "#9a6438"
HAT = "#e98a3c"
HAT_BRIM = "#c96a2a"
POMPOM = "#fff0d0"
SHIRT_DEFAULT = "#ac2896"   # the game's default shirt tint, for the bored picture
SCARF_BORED = "#3fb8a8"
SMILE = "#a0474a"

# What each sheet draws and what hides it. The hair lies under the hat.
LAYERS = {"body": ({"body", "hair"}, {"shirt", "scarf", "hat"}),
          "shirt": ({"shirt"}, {"body", "hair", "scarf", "hat"}),
          "scarf": ({"scarf"}, {"body", "hair", "shirt", "hat"}),
          "hat": ({"hat"}, {"body", "shirt", "scarf"})}


def calm_face(person, layer, head):
    """Soft dark eyes, rosy cheeks and a small content smile."""
    parts = H.eyes(layer, head, spacing=0.34, white=0, pupil=2.6) + H.brows(layer, head, spacing=0.34, tilt=-0.04)
    parts += [fg.Spot(layer, head, (0.9, 0, -0.28), 4.2, SMILE, squash=0.32, lift=0.3)]
    parts += [fg.Spot(layer, head, (0.64, side * 0.66, -0.12), 3.8, H.BLUSH, squash=0.8) for side in (-1, 1)]
    return parts


def bored_face(person, layer, head):
    """Heavy lids and a flat mouth: this scene is dead."""
    parts = []
    for side in (-1, 1):
        parts.append(fg.Spot(layer, head, (0.84, side * 0.34, H.EYE_UP - 0.03), 2.6, P.EYE, squash=0.6, lift=0.4))
        parts.append(fg.Spot(layer, head, (0.8, side * 0.34, H.EYE_UP + 0.07), 3.6, H.SKIN_DEEP, squash=0.45, lift=0.6))
    parts.append(fg.Spot(layer, head, (0.9, 0.04, -0.3), 3.4, SMILE, squash=0.22, lift=0.3))
    return parts


def body_parts(person, face=calm_face, layer="body"):
    return (H.trousers(person, layer, TROUSERS) + H.shoes(person, layer, SHOES) +
            H.skin(person, layer, face) + H.long_hair(person, "hair", HAIR))


def shirt_parts(person, colour=P.TINTABLE, print_colour=P.TINTABLE_SHADE, layer="shirt"):
    """A long-sleeved top with a little leaf on the chest."""
    parts = H.tee(person, layer, colour, sleeve_to="lower")
    chest = H.chest_of(parts)
    return parts + [fg.Spot(layer, chest, (1, 0.2, 0.35), 3.2, print_colour, squash=0.5, lift=0.4)]


def scarf_parts(person, colour=P.TINTABLE, shade=P.TINTABLE_SHADE, layer="scarf"):
    """Two thick turns round the neck and an end hanging down the front."""
    f, s, u = person.torso
    r = person.torso_r
    top = u + r[2] - 3
    wrap = fg.Blob(layer, (f + 1, 0, top), (r[0] + 3.5, r[1] + 2.5, 5.5), colour, bias=4)
    lower = fg.Blob(layer, (f + 1.5, 0, top - 5), (r[0] + 3, r[1] + 2, 4.5), colour, bias=3)
    end = fg.Blob(layer, (f + r[0] + 2, -4, top - 15), (2.6, 4.2, 11), colour, rot=(0, -8, 6), bias=6)
    return [lower, wrap, end,
            fg.Spot(layer, wrap, (0.9, 0.3, 0.2), 2, shade, squash=0.6, lift=0.3),
            fg.Spot(layer, end, (1, 0, -0.75), 2.4, shade, squash=0.5, lift=0.3)]


def hat_parts(person, layer="hat"):
    """A pumpkin-coloured knitted hat with a ribbed brim and a pompom."""
    hx, _, hu = person.head
    # The brim sits above the brows, so the face stays clear.
    dome = fg.Blob(layer, (hx - 3, 0, hu + 10), (18, 18.4, 12), HAT, bias=5)
    parts = [dome,
             fg.Column(layer, (hx - 3, 0, hu + 7.5), 18.6, 5.5, HAT_BRIM, lid=False, bias=20),
             fg.Blob(layer, (hx - 3, 0, hu + 23), (5, 5, 4.5), POMPOM, bias=8)]
    parts += [fg.Spot(layer, dome, (0.7, side * 0.45, 0.55), 1.6, HAT_BRIM, squash=1.6, lift=0.3) for side in (-1, 0, 1)]
    return parts


def standing(pose):
    """Every part of a standing or walking Vegan."""
    person = H.Person(SHAPE, pose)
    return ([H.ground_shadow(person, "body")] + body_parts(person) + shirt_parts(person) +
            scarf_parts(person) + hat_parts(person))


def waving(wave):
    """A bored Vegan waving goodbye, whole, in the default colours."""
    person = H.Person(SHAPE, H.Pose(wave=wave))
    return ([H.ground_shadow(person, "body")] + body_parts(person, bored_face) +
            shirt_parts(person, SHIRT_DEFAULT, svg.darker(SHIRT_DEFAULT, 0.2)) +
            scarf_parts(person, SCARF_BORED, svg.darker(SCARF_BORED, 0.2)) + hat_parts(person))


WAVES = (-1, 1)  # the hand's two places


def layer_sheet(name, layer, frames):
    drawn, hiding = LAYERS[layer]

    def frame(angle, f, defs):
        return H.render(standing(H.sheet_pose(f, frames)), angle, drawn, hiding, defs)
    return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, 128, 8, frames), sheet=True)


def bored():
    def draw():
        defs = svg.Defs()
        frames = []
        for wave in WAVES:
            parts = waving(wave)
            frames.append(H.render(parts, 90, {p.layer for p in parts}, (), defs))
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "bored.png", draw, sheet=True)


def pictures():
    pics = []
    for posture, frames in (("idle", 1), ("moving", 4)):
        pics.append(layer_sheet(f"{posture}.png", "body", frames))
        pics += [layer_sheet(f"{posture}_{layer}.png", layer, frames) for layer in ("shirt", "scarf", "hat")]
    return pics + [bored()]
