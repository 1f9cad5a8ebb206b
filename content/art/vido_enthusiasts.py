"""Vido Enthusiasts: gamers in headsets who chase the pig because he smells delicious.

Eight builds, skinny (stage 1, nearly a Vegan) through normal (stage 5, full health) to round
(stage 8, fed to bursting with bacon). The body layer holds skin, face, hair, headset, trousers
and shoes; the shirt layer only the T-shirt, in light neutrals for the game to tint. Stage 1's
shirt is never tinted, so it wears its own leafy green: a Vido Enthusiast that far gone is
turning Vegan. The beanie is one picture for all builds (the head never moves between them).
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import palette as P
import people as H

DIR = "images/sprites/mobs/vido_enthusiast/"

# (width, belly) of each stage, thinnest first.
STAGES = {1: (0.55, 0.0), 2: (0.67, 0.0), 3: (0.78, 0.0), 4: (0.89, 0.0),
          5: (1.0, 0.0), 6: (1.15, 0.35), 7: (1.32, 0.7), 8: (1.52, 1.0)}
NORMAL = 5
DEAD_STAGE = 8   # they die of too much bacon

JEANS = "#4b6fa8"
SNEAKER = "#f4f1ea"
SNEAKER_SOLE = "#e2483a"
HAIR = "#4a3226"
HEADSET = "#e9ebf0"
HEADSET_LIGHT = "#27c4e0"
VEGGIE_GREEN = "#8fd068"       # stage 1's own shirt colour
VEGGIE_PRINT = "#4f9a3c"
PRINT_GREY = "#9a9a9a"          # the shirt's print: the tint darkened


def shape(stage):
    return H.Shape(*STAGES[stage])


def hungry_face(person, layer, head):
    """Wide eager eyes and an open, drooling grin: the pig looks like dinner."""
    parts = H.eyes(layer, head) + H.brows(layer, head, tilt=0.08)
    mouth = fg.Spot(layer, head, (0.88, 0, -0.3), 5.6, H.LIPS, squash=0.62, outline=True, lift=0.3)
    parts += [mouth,
              fg.Spot(layer, head, (0.9, 0, -0.2), 3.8, P.WHITE, squash=0.35, lift=0.6),
              fg.Spot(layer, head, (0.89, 0.08, -0.4), 2.5, H.TONGUE, squash=0.7, lift=0.6)]
    if person.shape.width > 1.1:
        parts += [fg.Spot(layer, head, (0.62, side * 0.7, -0.15), 3.6 + 2 * person.shape.belly, H.BLUSH, squash=0.8)
                  for side in (-1, 1)]
    return parts


def knocked_out_face(person, layer, head):
    """Crossed-out eyes and the mouth hanging open, tongue out."""
    return H.crossed_eyes(layer, person) + [
        fg.Spot(layer, head, (0.88, 0, -0.3), 5.8, H.LIPS, squash=0.8, outline=True, lift=0.3),
        fg.Spot(layer, head, (0.89, 0.1, -0.42), 3, H.TONGUE, squash=0.8, lift=0.6)]


def headset(person, layer):
    """Over-ear headphones on a band over the crown, a mic boom reaching round to the mouth."""
    hx, _, hu = person.head
    B = fg.Blob
    parts = []
    for i in range(25):
        a = (i / 12 - 1) * math.pi / 2  # over the head from ear to ear
        parts.append(B(layer, (hx - 2, 19.6 * math.sin(a), hu + 2 + 18.6 * math.cos(a)), (3.4, 3.4, 3.4), HEADSET,
                       outline=False, shade=0.6, bias=0.5))
    for side in (-1, 1):
        cup = B(layer, (hx - 1, side * 18, hu - 1), (6.5, 3.8, 7.4), HEADSET)
        parts += [cup, fg.Spot(layer, cup, (0, side, 0), 3.2, HEADSET_LIGHT, squash=1.0, lift=0.3, min_facing=0.1)]
    parts.append(B(layer, (hx + 9, -16.5, hu - 6), (9.5, 1.5, 1.5), HEADSET, rot=(22, 14, 0), bias=1))
    parts.append(B(layer, (hx + 17, -12, hu - 9), (2.4, 2.4, 2.4), HEADSET, bias=1.5))
    return parts


def body_parts(person, face=hungry_face, layer="body"):
    """Everything but the shirt, without the ground shadow."""
    return (H.trousers(person, layer, JEANS) + H.shoes(person, layer, SNEAKER, SNEAKER_SOLE) +
            H.belly_skin(person, layer) + H.skin(person, layer, face) + H.hair(person, "hair", HAIR) +
            headset(person, layer))


def shirt_parts(person, stage, layer="shirt"):
    """The T-shirt with a game-pad print; stage 1's is green with a leaf."""
    own = stage == 1
    colour, shade = (VEGGIE_GREEN, VEGGIE_PRINT) if own else (P.TINTABLE, PRINT_GREY)
    parts = H.tee(person, layer, colour)
    chest = H.chest_of(parts)
    if own:
        parts += [fg.Spot(layer, chest, (1, 0.08, 0.12), 4.6, shade, squash=0.5, lift=0.4),
                  fg.Spot(layer, chest, (1, -0.12, -0.02), 1.4, shade, lift=0.4)]
    else:
        pad = fg.Spot(layer, chest, (1, 0, 0.12), 6, shade, squash=0.55, lift=0.4)
        parts += [pad] + [fg.Spot(layer, chest, (1, side * 0.14, 0.13), 1.3, colour, lift=0.8) for side in (-1, 1)]
    return parts


def hat_parts(person, layer="hat"):
    """A knitted beanie with a turned-up brim, neutral for the level's tint."""
    hx, _, hu = person.head
    dome = fg.Blob(layer, (hx - 3, 0, hu + 10), (18.2, 18.6, 13), P.TINTABLE)
    return [dome,
            fg.Column(layer, (hx - 3, 0, hu + 7.5), 18.8, 5.5, P.TINTABLE_SHADE, lid=False, bias=20),
            fg.Spot(layer, dome, (0.1, 0, 1), 2.2, P.TINTABLE_SHADE, lift=0.3)]


# What each sheet draws and what hides it. The hair lies under the hat, so it never hides it.
LAYERS = {"body": ({"body", "hair"}, {"shirt"}), "shirt": ({"shirt"}, {"body", "hair"}),
          "hat": ({"hat"}, {"body", "shirt"})}


def standing(stage, pose):
    """Every part of a standing or walking Vido Enthusiast, beanie included."""
    person = H.Person(shape(stage), pose)
    return ([H.ground_shadow(person, "body")] + body_parts(person) + shirt_parts(person, stage) +
            hat_parts(person))


def layer_sheet(name, stage, layer, frames):
    drawn, hiding = LAYERS[layer]

    def frame(angle, f, defs):
        return H.render(standing(stage, H.sheet_pose(f, frames)), angle, drawn, hiding, defs)
    return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, 128, 8, frames), sheet=True)


DEAD_FRAMES = 10
FALL_TOWARD = 15   # they topple back and a little aside
DEAD_FACING = 90


def fall_angle(i):
    """Falling backwards faster and faster, a little bounce off the ground, then still."""
    if i >= DEAD_FRAMES - 2:
        return 90 if i == DEAD_FRAMES - 1 else 80
    t = i / (DEAD_FRAMES - 3)
    return 90 * t * t


def falling(i):
    """The parts of the death animation's frame i, and where they stand in the frame."""
    angle = fall_angle(i)
    person = H.Person(shape(DEAD_STAGE), H.Pose(spread=min(1.0, angle / 60)))
    face = knocked_out_face if angle > 45 else hungry_face
    parts = body_parts(person, face) + shirt_parts(person, DEAD_STAGE)
    lying = [H.ground_shadow(person, "body", H.fall_slide(angle, FALL_TOWARD))] + \
        H.fallen(parts, angle, person.torso_r[0], FALL_TOWARD)
    return lying, H.origin_inside(lying, DEAD_FACING)


def dead_sheet(name, layer):
    drawn, hiding = LAYERS[layer]

    def draw():
        defs = svg.Defs()
        frames = []
        for i in range(DEAD_FRAMES):
            parts, origin = falling(i)
            frames.append(H.render(parts, DEAD_FACING, drawn, hiding, defs, origin))
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + name, draw, sheet=True)


def pictures():
    pics = []
    for stage in STAGES:
        pics += [layer_sheet(f"idle0{stage}.png", stage, "body", 1),
                 layer_sheet(f"idle0{stage}_shirt.png", stage, "shirt", 1),
                 layer_sheet(f"moving0{stage}.png", stage, "body", 4),
                 layer_sheet(f"moving0{stage}_shirt.png", stage, "shirt", 4)]
    pics += [layer_sheet("idle_hat_beanie.png", NORMAL, "hat", 1),
             layer_sheet("moving_hat_beanie.png", NORMAL, "hat", 4),
             dead_sheet("dead.png", "body"), dead_sheet("dead_shirt.png", "shirt")]
    return pics
