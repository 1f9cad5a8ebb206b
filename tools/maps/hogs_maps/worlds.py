"""What a map source may paint in each world: the world's legend (one character per terrain or
tile) and its tileset as content/art/tilesets.py describes it (tile ids, corner terrains)."""
import os
import sys
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
LEGENDS = os.path.join(HERE, "..", "legends")
TILESET_FOLDER = "images/tilesets"


class LegendError(Exception):
    pass


@dataclass
class World:
    name: str
    tilewidth: int
    terrains: dict       # character -> terrain name
    tiles: dict          # character -> tile id (terrain characters: their plain tile)
    by_corners: dict     # (four terrain names) -> tile id of the first tile with those corners
    tile_names: dict     # tile id -> tile name
    frames: set          # ids only shown as frames of an animated tile
    padding: set         # ids of the empty frames that fill the sheet's last row

    @property
    def tileset(self):
        """The tileset file's path under the resource root."""
        return f"{TILESET_FOLDER}/{self.name}.json"


def _descriptions():
    for folder in (os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "content", "art")):
        if folder not in sys.path:
            sys.path.insert(0, folder)
    import tilesets
    return tilesets


def names():
    return sorted(f[:-len(".legend")] for f in os.listdir(LEGENDS) if f.endswith(".legend"))


_cache = {}


def load(name):
    if name in _cache:
        return _cache[name]
    tilesets = _descriptions()
    makers = {w().name: w for w in tilesets.WORLDS}
    if name not in makers:
        raise LegendError(f"unknown world \"{name}\" (worlds: {', '.join(sorted(makers))})")
    world = makers[name]()
    entries = tilesets.entries(world)
    ids = {e.name: e.tile.id for e in entries}
    by_corners = {}
    for e in entries:
        if e.tile.corners and None not in e.tile.corners:
            by_corners.setdefault(tuple(e.tile.corners), e.tile.id)
    frames = {t for e in entries for t, _ in e.tile.animation if t != e.tile.id}
    padding = {e.tile.id for e in entries if e.name.startswith("empty_")}
    ground = set(world.stack.names)
    terrains, tiles = {}, {}
    path = os.path.join(LEGENDS, f"{name}.legend")
    with open(path) as f:
        for number, line in enumerate(f, 1):
            text = line.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            parts = text.split()
            if len(parts) != 2 or len(parts[0]) != 1:
                raise LegendError(f"{path}:{number}:1: a legend line is one character and one tile or terrain name")
            char, tile = parts
            if char in tiles or char == ".":
                raise LegendError(f"{path}:{number}:1: \"{char}\" is used twice (\".\" is always empty)")
            if tile not in ids:
                raise LegendError(f"{path}:{number}:3: the {name} tileset has no tile \"{tile}\"")
            tiles[char] = ids[tile]
            if tile in ground:
                terrains[char] = tile
    result = World(name, tilesets.G.SIZE, terrains, tiles, by_corners, {i: n for n, i in ids.items()}, frames, padding)
    _cache[name] = result
    return result
