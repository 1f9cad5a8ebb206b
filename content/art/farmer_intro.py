"""The Farmer's pictures in level 1-8: his introduction's portrait, name plate and blurb, dropped
over the boss backdrop, and the fire's portrait for the word on its heat.

The portrait is the Farmer himself, drawn as his sprite draws him but large, on a wooden board
cut to his outline's height. Plate and blurb are painted boards with the title's heavy lettering.
Full size is four times the size the game shows them (150 x 249, 365 x 62, 274 x 76, 50 x 50).
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import creatures as C
import cut_scenes as CS
import farmer as F
import palette as P
import people as H

FOLDER = "r/worlds/paradise/levels/1-8/"
O = P.OUTLINE
n = svg.num


def _portrait():
    w, h = 600, 996
    defs = svg.Defs()
    # Drawn at the sprite's scale in a 128-wide frame, then blown up to the panel.
    figure = C.render(F.farmer_parts(H.Pose()), 90, F.ORIGIN, defs)
    scale = 8.4
    body = svg.g(figure, transform=f"translate({n(w / 2 - 64 * scale)} {n(h - 16 - 115 * scale)}) scale({n(scale)})")
    ground = svg.ellipse(w / 2, h - 30, w * 0.46, 28, fill=P.WOOD_DARK, stroke=O, stroke_width=12, opacity=0.9)
    return sheet.single(w, h, ground + body, defs)


def _board(defs, w, h, words, size, colour=P.CREAM):
    """A painted plank with the words on it in heavy outlined letters."""
    plank = defs.linear([(0, P.WOOD_LIGHT), (0.55, P.WOOD), (1, P.WOOD_DARK)])
    out = [svg.rect(8, 8, w - 16, h - 16, rx=h * 0.16, fill=plank, stroke=O, stroke_width=14)]
    out.append(svg.path(f"M{n(w * 0.06)} {n(h * 0.3)} q{n(w * 0.22)} -10 {n(w * 0.44)} 0 t{n(w * 0.44)} 0", fill="none",
                        stroke=P.WOOD_GRAIN, stroke_width=6, opacity=0.45))
    lines = words.split("\n")
    for k, line in enumerate(lines):
        y = h * (k + 1) / (len(lines) + 1)
        out.append(svg.text(w / 2, y, line, size, family="Roboto", weight="900", fill="none", stroke=O,
                            stroke_width=size * 0.22, stroke_linejoin="round"))
        out.append(svg.text(w / 2, y, line, size, family="Roboto", weight="900", fill=colour))
    return "".join(out)


def _name():
    w, h = 1460, 248
    defs = svg.Defs()
    return sheet.single(w, h, _board(defs, w, h, "THE FARMER", 150, P.GOLD), defs)


def _blurb():
    w, h = 1096, 304
    defs = svg.Defs()
    return sheet.single(w, h, _board(defs, w, h, "Mad about bacon.\nFeed him, then run!", 92), defs)


def _flames(defs, s):
    """A fire pit from the front: a ring of stones and three tongues of flame licking up."""
    out = [svg.rect(0, 0, s, s, fill=defs.radial([(0, "#ffe9a0"), (1, "#f08a3a")], cy=0.7))]
    for k, (dx, hgt, col) in enumerate(((-0.16, 0.5, "#e8452c"), (0.16, 0.46, "#e8452c"), (0, 0.62, "#f7932f"))):
        cx = s * (0.5 + dx)
        top = s * (0.78 - hgt)
        out.append(svg.path(f"M{n(cx - s * 0.14)} {n(s * 0.78)} Q{n(cx - s * 0.16)} {n(s * 0.5)} {n(cx)} {n(top)} "
                            f"Q{n(cx + s * 0.16)} {n(s * 0.5)} {n(cx + s * 0.14)} {n(s * 0.78)} Z", fill=col, stroke=O,
                            stroke_width=s * 0.03, stroke_linejoin="round"))
    out.append(svg.path(f"M{n(s * 0.42)} {n(s * 0.78)} Q{n(s * 0.42)} {n(s * 0.6)} {n(s * 0.5)} {n(s * 0.48)} "
                        f"Q{n(s * 0.58)} {n(s * 0.6)} {n(s * 0.58)} {n(s * 0.78)} Z", fill=P.GOLD))
    for k in range(5):
        x = s * (0.2 + 0.15 * k)
        out.append(svg.ellipse(x, s * 0.82, s * 0.09, s * 0.06, fill="#9a948c", stroke=O, stroke_width=s * 0.025))
    return "".join(out)


def pictures():
    return [Picture(FOLDER + "boss01_intro/farmer.png", _portrait), Picture(FOLDER + "boss01_intro/farmer_name.png", _name),
            Picture(FOLDER + "boss01_intro/farmer_blurb.png", _blurb), CS.portrait(FOLDER + "fire_intro/fire.png", _flames)]
