#!/usr/bin/env python3
"""Writes the tile map fixtures: a tileset picture with spacing between its frames and one map
in both Tiled JSON forms (the older one and the one today's editor saves). Run it from this
folder after changing the layout; the outputs are committed."""
import base64
import json
import struct
import zlib

TILE, SPACING, COLUMNS, ROWS = 32, 2, 4, 2
WIDTH = COLUMNS * TILE + (COLUMNS - 1) * SPACING
HEIGHT = ROWS * TILE + (ROWS - 1) * SPACING
COLOURS = [(86, 160, 70), (60, 110, 200), (120, 120, 128), (222, 200, 120),
           (190, 80, 160), (40, 110, 50), (150, 100, 50), (210, 60, 50)]


def picture():
    pixels = [[(255, 0, 255)] * WIDTH for _ in range(HEIGHT)]  # spacing shows magenta when cut wrongly
    for index, colour in enumerate(COLOURS):
        left = (index % COLUMNS) * (TILE + SPACING)
        top = (index // COLUMNS) * (TILE + SPACING)
        for y in range(TILE):
            for x in range(TILE):
                edge = x in (0, TILE - 1) or y in (0, TILE - 1)
                mark = x < 10 and y < 10  # a corner mark that shows flips
                shade = tuple(max(0, c - 50) for c in colour) if edge else colour
                pixels[top + y][left + x] = (255, 255, 255) if mark else shade
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


MAP_W, MAP_H = 48, 32
H, V, D = 0x80000000, 0x40000000, 0x20000000


def ground():
    cells = []
    for row in range(MAP_H):
        for column in range(MAP_W):
            if (column // 6 + row // 6) % 2 == 0:
                cells.append(1)
            elif 14 <= column <= 18:
                cells.append(2)
            else:
                cells.append(4)
    return cells


def walls():
    cells = [0] * (MAP_W * MAP_H)
    for column in range(MAP_W):
        cells[column] = 3
        cells[(MAP_H - 1) * MAP_W + column] = 3
    for row in range(MAP_H):
        cells[row * MAP_W] = 3
        cells[row * MAP_W + MAP_W - 1] = 3
    flips = [0, H, V, D, H | V, H | D, V | D, H | V | D]
    for i, flag in enumerate(flips):  # a row of flipped flowers
        cells[3 * MAP_W + 3 + 2 * i] = 5 | flag
    for column in range(20, 30):
        cells[12 * MAP_W + column] = 6
    cells[20 * MAP_W + 10] = 7  # a crate that can be broken
    return cells


OBJECTS = [
    {"name": "start", "type": "point", "x": 160, "y": 160, "width": 0, "height": 0,
     "properties": [("entityName", "string", "player-01")]},
    {"name": "gem-1", "type": "", "x": 320, "y": 352, "gid": 8, "width": 32, "height": 32,
     "properties": [("property.value[n]", "string", "5")]},
    {"name": "patrol", "type": "path", "x": 400, "y": 400,
     "polyline": [{"x": 0, "y": 0}, {"x": 64, "y": 0}, {"x": 64, "y": 96}], "properties": []},
    {"name": "mob", "type": "", "x": 600, "y": 300, "width": 32, "height": 32,
     "properties": [("entityName", "string", "mob-01"), ("property.hps[n]", "string", "9"),
                    ("entityGroup", "string", "wave1")]},
]
MAP_PROPERTIES = [("mob-01.hps[n]", "5"), ("title", "review")]
LAYER_GROUP = [("group", "Default")]
TILE_PROPERTIES = {"1": [("entityName", "water")], "6": [("destructable", "true"), ("entityName", "crate")],
                   "7": [("entityName", "gem")], "4": [("solid", "true")]}
TERRAIN = {"name": "wall", "properties": [("canWalk", "false"), ("canFly", "false")]}


def old_props(pairs):
    return {k: v for k, *rest in pairs for v in [rest[-1]]}


def new_props(pairs):
    return [{"name": k, "type": "string", "value": rest[-1]} for k, *rest in pairs]


def tileset(new_form):
    ts = {"name": "review", "firstgid": 1, "image": "review_tiles.png", "imagewidth": WIDTH, "imageheight": HEIGHT,
          "tilewidth": TILE, "tileheight": TILE, "margin": 0, "spacing": SPACING}
    if new_form:
        ts.update({"columns": COLUMNS, "tilecount": COLUMNS * ROWS})
        ts["tiles"] = [{"id": int(k), "properties": new_props(v)} for k, v in sorted(TILE_PROPERTIES.items())]
        ts["wangsets"] = [{"name": "terrain", "type": "corner", "tile": -1,
                           "colors": [{"name": TERRAIN["name"], "color": "#808080", "tile": -1, "probability": 1,
                                       "properties": new_props(TERRAIN["properties"])}],
                           "wangtiles": [{"tileid": 2, "wangid": [0, 1, 0, 1, 0, 1, 0, 1]},
                                         {"tileid": 6, "wangid": [0, 1, 0, 0, 0, 0, 0, 1]}]}]
    else:
        ts["tileproperties"] = {k: old_props(v) for k, v in TILE_PROPERTIES.items()}
        ts["terrains"] = [{"name": TERRAIN["name"], "tile": -1, "properties": old_props(TERRAIN["properties"])}]
        ts["tiles"] = {"2": {"terrain": [0, 0, 0, 0]}, "6": {"terrain": [0, 0, -1, -1]}}
    return ts


def document(new_form):
    props = new_props if new_form else old_props
    objects = []
    for i, o in enumerate(OBJECTS):
        obj = {k: v for k, v in o.items() if k != "properties"}
        if new_form:
            obj["id"] = i + 1
            obj["class" if i % 2 else "type"] = obj.pop("type")
        obj["properties"] = props(o["properties"]) if o["properties"] or not new_form else []
        objects.append(obj)
    ground_layer = {"name": "ground", "type": "tilelayer", "width": MAP_W, "height": MAP_H, "x": 0, "y": 0,
                    "opacity": 1, "visible": True}
    if new_form:  # today's editor can store layer data as Base64
        ground_layer.update({"encoding": "base64",
                             "data": base64.b64encode(struct.pack("<%dI" % (MAP_W * MAP_H), *ground())).decode()})
    else:
        ground_layer["data"] = ground()
    wall_layer = {"name": "Default", "type": "tilelayer", "width": MAP_W, "height": MAP_H, "x": 0, "y": 0,
                  "opacity": 1, "visible": True, "data": walls()}
    object_layer = {"name": "objects", "type": "objectgroup", "objects": objects, "opacity": 1, "visible": True,
                    "x": 0, "y": 0, "properties": props(LAYER_GROUP)}
    layers = [ground_layer, wall_layer, object_layer]
    doc = {"orientation": "orthogonal", "renderorder": "right-down", "width": MAP_W, "height": MAP_H,
           "tilewidth": TILE, "tileheight": TILE, "properties": props(MAP_PROPERTIES), "tilesets": [tileset(new_form)],
           "version": 1}
    if new_form:
        for i, layer in enumerate(layers):
            layer["id"] = i + 1
        # The editor keeps tile layers in a group here; the map reads them in drawing order.
        doc.update({"type": "map", "tiledversion": "1.10.2", "version": "1.10", "infinite": False,
                    "nextlayerid": 5, "nextobjectid": len(OBJECTS) + 1,
                    "layers": [{"id": 4, "name": "tiles", "type": "group", "layers": layers[:2]}, layers[2]]})
    else:
        doc["layers"] = layers
    return doc


with open("review_tiles.png", "wb") as f:
    f.write(picture())
with open("review_old.json", "w") as f:
    json.dump(document(False), f, indent=1)
with open("review_new.json", "w") as f:
    json.dump(document(True), f, indent=1)
