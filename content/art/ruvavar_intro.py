"""The Ruvavar's introduction in level 1-16: his portrait, standing with his arms out over the
torn earth of his grave, a name plate of weathered headstone grey, and a blurb on a scrap of
parchment. Full size is four times their size on screen (150 x 249, 365 x 62, 274 x 76), in the
title's heavy warm outline.
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import creatures as C
import palette as P
import people as H
import ruvavar as R

O = P.OUTLINE
FOLDER = "r/worlds/paradise/levels/1-16/boss02_intro/"


def _portrait():
    w, h = 600, 996
    defs = svg.Defs()
    body = C.render(R.zombie_parts(H.Pose()), 90, R.ORIGIN, defs)
    earth = svg.ellipse(w / 2, h - 90, 270, 70, fill=R.EARTH_DARK, stroke=O, stroke_width=14)
    figure = svg.g(body, transform=f"translate({svg.num(w / 2 - 64 * 7.5)} {svg.num(h - 120 - 114 * 7.5)}) scale(7.5)")
    return sheet.single(w, h, earth + figure, defs)


def _plate(w, h, fill, edge, lines, size, color):
    body = svg.rect(8, 8, w - 16, h - 16, rx=h * 0.18, fill=fill, stroke=O, stroke_width=16)
    body += svg.rect(28, 28, w - 56, h - 56, rx=h * 0.12, fill="none", stroke=edge, stroke_width=8)
    step = h / (len(lines) + 1)
    for k, line in enumerate(lines):
        body += svg.text(w / 2, step * (k + 1) + size * 0.35, line, size, fill=color, stroke=O, stroke_width=size * 0.08)
    return sheet.single(w, h, body)


def pictures():
    return [Picture(FOLDER + "ruvavar.png", _portrait),
            Picture(FOLDER + "ruvavar_name.png",
                    lambda: _plate(1460, 248, R.STONE, R.STONE_DARK, ["THE RUVAVAR"], 150, R.EYE_GLOW)),
            Picture(FOLDER + "ruvavar_blurb.png",
                    lambda: _plate(1096, 304, "#efe2c4", R.EARTH, ["Risen from the grave.", "Bacon only feeds him!"], 84, P.WHITE))]
