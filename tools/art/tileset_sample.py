#!/usr/bin/env python3
"""Draws a small patch of map from a built tileset, for looking at how its tiles join.

  tileset_sample.py --res build/res --world paradise --out sample.png [--level g/h] [--random SEED]

The patch is a corner grid (one letter per tile corner, its terrain's letter in the world's map
legend, as in SAMPLES, or a random one that --random makes from the tiles the set has) with
things on top; tiles are looked up by their corners in the tileset file of today's form and cut
from the sheet of the chosen graphics level, as the game cuts them.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from hogs_art import png, svg  # noqa: E402

MULTIPLIER = {"": 1.0, "g/h": 0.5, "g/m": 0.25, "g/l": 0.25}
WANG_PLACE = (7, 1, 5, 3)

# Corner grids (11 x 9 corners: 10 x 8 tiles) and the things on them (one letter a tile).
SAMPLES = {
    "paradise": (["ggggggggggg", "ggggsssgggg", "gggsswssggg", "ggsswwwsggg", "gggsswwssgg",
                  "ggggsssgggg", "gwggggggsss", "ggggggggssw", "gggsgggssww"],
                 {"t": "tree", "f": "fruit_tree", "p": "pine", "b": "bush", "h": "hay_bale", "c": "crate", "r": "boulder"},
                 ["t.........", "......f...", "..........", ".......p..", "b.........", "..h.c.....", ".......r..", ".........."]),
    "inferno": (["aaaaaaaaaaa", "aarrraaaaaa", "arrrrraalla", "aarrraallll", "aaaaaaallll",
                 "aalaaaaaaaa", "alllaarraaa", "aallarrrlla", "aaaaarrllla"],
                {"b": "boulder", "d": "dead_tree", "c": "cracked_rock", "x": "crystal", "o": "bones"},
                [".........", "..........", "....d.....", "..........", "c.x.......", "......o...", "..........", "b........."]),
    "city": (["rrrrrrrrrrr", "rrrrrrrrrrr", "ppppppppppp", "ppwwwwwwwpp", "ppwfffffwpp",
              "ppwfffffwpp", "ppwwwfwwwpp", "ppppppppppp", "rrrrrrrrrrr"],
             {"c": "crate", "b": "barrel", "t": "planter", "l": "lamp_post", "h": "hydrant", "n": "bench"},
             ["..........", "l....h....", "..........", "...c......", "......b...", "..........", "t.n.....l.", ".........."]),
}


def random_grid(doc, seed, across=16, down=12):
    """A corner grid of random terrains whose every tile the tileset has."""
    import random
    rng = random.Random(seed)
    names, by_corners = tiles_by_corners(doc)
    ground = sorted({c for key in by_corners for c in key if c} - {"blocked", "unwalkable"})
    grid = [[None] * (across + 1) for _ in range(down + 1)]
    for y in range(down + 1):
        for x in range(across + 1):
            choices = ground[:]
            rng.shuffle(choices)
            pairs = {(k[0], k[1]) for k in by_corners} | {(k[0], k[2]) for k in by_corners}
            for t in choices:
                grid[y][x] = t
                if (x and (grid[y][x - 1], t) not in pairs) or (y and (grid[y - 1][x], t) not in pairs):
                    continue
                if y and x and tuple(grid[y - 1][x - 1:x + 1] + grid[y][x - 1:x + 1]) not in by_corners:
                    continue
                if y and x < across and grid[y - 1][x + 1] is not None and not any(
                        (grid[y - 1][x], grid[y - 1][x + 1], t, u) in by_corners for u in ground):
                    continue
                break
    letters = {t: c for c, t in terrain_letters(doc).items()}
    return ["".join(letters[t] for t in row) for row in grid]


def terrain_letters(doc):
    """Letter -> ground terrain name, as the world's map legend gives them."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "maps"))
    from hogs_maps import worlds
    return worlds.load(doc["name"]).terrains


def tiles_by_corners(doc):
    """Corner terrain names (top-left, top-right, bottom-left, bottom-right) -> tile ids."""
    wang = doc["wangsets"][0]
    names = [c["name"] for c in wang["colors"]]
    found = {}
    for t in wang["wangtiles"]:
        key = tuple(names[t["wangid"][p] - 1] if t["wangid"][p] else None for p in WANG_PLACE)
        found.setdefault(key, t["tileid"])
    return names, found


def compose(doc, sheet_png, level, grid, things, legend, px):
    _, by_corners = tiles_by_corners(doc)
    letter = terrain_letters(doc)
    m = MULTIPLIER[level]
    fw, fh = round(doc["tilewidth"] * m), round(doc["tileheight"] * m)
    b, cols = doc["margin"], doc["columns"]
    iw, ih = png.size(sheet_png)
    rows, across = len(grid) - 1, len(grid[0]) - 1
    parts = []

    def place(tile, x, y):
        sx, sy = (tile % cols) * (fw + 2 * b) + b, (tile // cols) * (fh + 2 * b) + b
        parts.append(f'<svg x="{x * px}" y="{y * px}" width="{px}" height="{px}" viewBox="{sx} {sy} {fw} {fh}">'
                     f'<image x="0" y="0" width="{iw}" height="{ih}" xlink:href="sheet.png"/></svg>')

    for y in range(rows):
        for x in range(across):
            key = (letter[grid[y][x]], letter[grid[y][x + 1]], letter[grid[y + 1][x]], letter[grid[y + 1][x + 1]])
            if key not in by_corners:
                sys.exit(f"no tile has the corners {key}")
            place(by_corners[key], x, y)
    ids = tile_names(doc, legend)
    for y, row in enumerate(things):
        for x, ch in enumerate(row):
            if ch in legend:
                place(ids[legend[ch]], x, y)
    return svg.document(across * px, rows * px, "".join(parts))


def tile_names(doc, legend):
    """The ids of the things the legend names, found in the description by name."""
    sys.path.insert(0, os.path.join(ROOT, "content", "art"))
    import tilesets
    world = next(w() for w in tilesets.WORLDS if w().name == doc["name"])
    return {e.name: e.tile.id for e in tilesets.entries(world)}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--res", required=True)
    ap.add_argument("--world", required=True, choices=sorted(SAMPLES))
    ap.add_argument("--out", required=True)
    ap.add_argument("--level", default="g/h", choices=sorted(MULTIPLIER))
    ap.add_argument("--px", type=int, help="pixels per tile in the sample (default: the level's tile size)")
    ap.add_argument("--random", type=int, metavar="SEED", help="a random corner grid in place of the world's sample")
    args = ap.parse_args()
    with open(os.path.join(args.res, "images", "tilesets", f"{args.world}.json")) as f:
        doc = json.load(f)
    sheet_png = os.path.join(args.res, args.level, "images", "tilesets", doc["image"])
    px = args.px or round(doc["tilewidth"] * MULTIPLIER[args.level])
    grid, legend, things = SAMPLES[args.world]
    if args.random is not None:
        grid, things = random_grid(doc, args.random), []
    with tempfile.TemporaryDirectory() as d:
        shutil.copyfile(sheet_png, os.path.join(d, "sheet.png"))
        with open(os.path.join(d, "sample.svg"), "w") as f:
            f.write(compose(doc, sheet_png, args.level, grid, things, legend, px))
        subprocess.run(["rsvg-convert", "-o", args.out, os.path.join(d, "sample.svg")], check=True)


if __name__ == "__main__":
    main()
