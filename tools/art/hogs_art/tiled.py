"""Tileset descriptions written as Tiled JSON, in the older form and in the form the Tiled
editor writes today, both from one description so they cannot drift apart.

Older form: properties are objects of text values, tile properties sit in `tileproperties`,
`tiles` is keyed by local id and gives each tile's `terrain` corners (top-left, top-right,
bottom-left, bottom-right; -1 none) as indices into `terrains`.

Today's form: properties are lists of {name, type, value}, `tiles` is a list of records with
`id`, and the terrains are the colours of one Wang set of type "corner": a tile's `wangid` has
eight places clockwise from the top, the corners at the odd places, colours numbered from 1
(0 none).

Property values stay text in both forms; a value's type rides in its name ("hps[n]"), as the
game reads it.
"""
from dataclasses import dataclass, field
from typing import Optional

CURRENT_VERSION, TILED_VERSION = "1.8", "1.8.2"
# wangid place of each corner in the map format's corner order (top-left, top-right, bottom-left, bottom-right).
WANG_PLACE = (7, 1, 5, 3)


@dataclass
class Terrain:
    name: str
    colour: str                       # shown by the editor
    properties: dict = field(default_factory=dict)
    tile: int = -1                    # the tile that shows it in the editor


@dataclass
class Tile:
    id: int
    corners: Optional[tuple] = None   # four terrain names (or None per corner)
    properties: dict = field(default_factory=dict)
    animation: list = field(default_factory=list)   # (tile id, milliseconds) frames for the editor
    probability: Optional[float] = None


@dataclass
class Tileset:
    name: str
    image: str
    tilewidth: int
    tileheight: int
    columns: int
    rows: int
    margin: int
    spacing: int
    terrains: list
    tiles: list
    properties: dict = field(default_factory=dict)

    @property
    def imagewidth(self):
        return self.columns * (self.tilewidth + self.spacing) - self.spacing + 2 * self.margin

    @property
    def imageheight(self):
        return self.rows * (self.tileheight + self.spacing) - self.spacing + 2 * self.margin

    @property
    def tilecount(self):
        return self.columns * self.rows

    def terrain_index(self, name):
        return [t.name for t in self.terrains].index(name)


def _common(ts):
    return {"columns": ts.columns, "image": ts.image, "imageheight": ts.imageheight, "imagewidth": ts.imagewidth,
            "margin": ts.margin, "name": ts.name, "spacing": ts.spacing, "tilecount": ts.tilecount,
            "tileheight": ts.tileheight, "tilewidth": ts.tilewidth, "type": "tileset"}


def _animation(tile):
    return [{"duration": ms, "tileid": t} for t, ms in tile.animation]


def older_form(ts):
    doc = _common(ts)
    if ts.properties:
        doc["properties"] = dict(ts.properties)
    doc["terrains"] = [{"name": t.name, "tile": t.tile, **({"properties": dict(t.properties)} if t.properties else {})}
                       for t in ts.terrains]
    doc["tileproperties"] = {str(t.id): dict(t.properties) for t in ts.tiles if t.properties}
    tiles = {}
    for t in ts.tiles:
        rec = {}
        if t.corners:
            rec["terrain"] = [-1 if c is None else ts.terrain_index(c) for c in t.corners]
        if t.animation:
            rec["animation"] = _animation(t)
        if t.probability is not None:
            rec["probability"] = t.probability
        if rec:
            tiles[str(t.id)] = rec
    doc["tiles"] = tiles
    return doc


def _props(props):
    return [{"name": k, "type": "string", "value": props[k]} for k in sorted(props)]


def current_form(ts):
    doc = _common(ts)
    doc["tiledversion"] = TILED_VERSION
    doc["version"] = CURRENT_VERSION
    if ts.properties:
        doc["properties"] = _props(ts.properties)
    tiles = []
    for t in ts.tiles:
        rec = {"id": t.id}
        if t.animation:
            rec["animation"] = _animation(t)
        if t.probability is not None:
            rec["probability"] = t.probability
        if t.properties:
            rec["properties"] = _props(t.properties)
        if len(rec) > 1:
            tiles.append(rec)
    doc["tiles"] = tiles
    colours = []
    for t in ts.terrains:
        c = {"color": t.colour, "name": t.name, "probability": 1, "tile": t.tile}
        if t.properties:
            c["properties"] = _props(t.properties)
        colours.append(c)
    wangtiles = []
    for t in ts.tiles:
        if not t.corners:
            continue
        wangid = [0] * 8
        for corner, name in enumerate(t.corners):
            if name is not None:
                wangid[WANG_PLACE[corner]] = ts.terrain_index(name) + 1
        wangtiles.append({"tileid": t.id, "wangid": wangid})
    doc["wangsets"] = [{"colors": colours, "name": ts.name, "tile": -1, "type": "corner", "wangtiles": wangtiles}]
    return doc
