"""Turns a read map source into a Tiled JSON map in the form the Tiled editor writes (format
1.8: properties as lists of {name, type, value}, tile layers as arrays of gids, objects with
ids), with the world's tileset as an external tileset. The result depends on the source alone:
ids follow the source's order and properties are sorted by name, as the editor sorts them."""
import json
import posixpath

from . import worlds
from .source import Grid, TileLayer

TILED_VERSION, FORMAT_VERSION = "1.8.2", "1.8"
FIRSTGID = 1


def _props(props):
    return [{"name": k, "type": "string", "value": props[k]} for k in sorted(props)]


class _Compiler:
    def __init__(self, source, resource_path):
        self.source = source
        self.resource_path = resource_path
        try:
            self.world = worlds.load(source.world)
        except worlds.LegendError as e:
            raise source.error(*source.world_at, str(e))
        self.width = self.height = None
        self.anchors = {}

    def size(self, grid, extra, what):
        """Takes the map's size from the first grid and holds every later grid to it."""
        width, height = len(grid.rows[0]) - extra, len(grid.rows) - extra
        if self.width is None:
            if width < 1 or height < 1:
                raise self.source.error(grid.line, 1, f"the {what} is too small for a map")
            self.width, self.height = width, height
        for k, row in enumerate(grid.rows):
            if len(row) != self.width + extra:
                raise self.source.error(grid.line + k, min(len(row), self.width + extra) + 1,
                                        f"the {what} row is {len(row)} wide; the map needs {self.width + extra}")
        if len(grid.rows) != self.height + extra:
            raise self.source.error(grid.line + len(grid.rows) - 1, 1,
                                    f"the {what} has {len(grid.rows)} rows; the map needs {self.height + extra}")

    def read_anchors(self):
        for grid in self.source.anchors:
            self.read_anchor_grid(grid)

    def read_anchor_grid(self, grid):
        self.size(grid, 0, "anchor grid")
        cells = {}
        for r, row in enumerate(grid.rows):
            for c, ch in enumerate(row):
                if ch != ".":
                    cells.setdefault(ch, []).append((c, r))
        for ch, where in cells.items():
            if ch in self.anchors:
                c, r = where[0]
                raise self.source.error(grid.line + r, grid.column + c, f"the anchor \"{ch}\" is in two anchor grids")
            left, right = min(c for c, _ in where), max(c for c, _ in where)
            top, bottom = min(r for _, r in where), max(r for _, r in where)
            for r in range(top, bottom + 1):
                for c in range(left, right + 1):
                    if grid.rows[r][c] != ch:
                        raise self.source.error(grid.line + r, grid.column + c, f"the cells of anchor \"{ch}\" do not fill a rectangle")
            self.anchors[ch] = (left, top, right + 1, bottom + 1)

    def add_margin(self, tile_layers):
        """Pads every grid by the source's margin once its own size has been checked; a padded
        grid's line and column still name the source's cells."""
        columns, rows, letter, line = self.source.margin
        first = tile_layers[0]
        if first.kind != "terrain":
            raise self.source.error(line, 1, "a margin needs a terrain layer first: it is painted with the margin's terrain")
        if letter not in self.world.terrains:
            raise self.source.error(line, 1, f"\"{letter}\" is no terrain of the {self.world.name} legend")

        def padded(grid, fill):
            width = len(grid.rows[0])
            blank = fill * (width + 2 * columns)
            body = [fill * columns + row + fill * columns for row in grid.rows]
            return Grid(grid.line - rows, [blank] * rows + body + [blank] * rows, grid.column - columns)

        for layer in tile_layers:
            extra = 1 if layer.kind == "terrain" else 0
            self.size(layer.grid, extra, "corner grid" if extra else "tile grid")
            layer.grid = padded(layer.grid, letter if layer is first else ".")
        for grid in self.source.anchors:
            self.size(grid, 0, "anchor grid")
        self.source.anchors = [padded(grid, ".") for grid in self.source.anchors]
        self.width = self.height = None

    def terrain_layer(self, layer):
        grid = layer.grid
        self.size(grid, 1, "corner grid")
        w = self.world
        for r, row in enumerate(grid.rows):
            for c, ch in enumerate(row):
                if ch != "." and ch not in w.terrains:
                    raise self.source.error(grid.line + r, grid.column + c, f"\"{ch}\" is no terrain of the {w.name} legend "
                                            f"({', '.join(f'{k} {v}' for k, v in w.terrains.items())})")
        data = []
        for r in range(self.height):
            for c in range(self.width):
                chars = (grid.rows[r][c], grid.rows[r][c + 1], grid.rows[r + 1][c], grid.rows[r + 1][c + 1])
                if all(ch == "." for ch in chars):
                    data.append(0)
                    continue
                if "." in chars:
                    raise self.source.error(grid.line + r, grid.column + c, "a tile has corners with and without terrain")
                corners = tuple(w.terrains[ch] for ch in chars)
                tile = w.by_corners.get(corners)
                if tile is None:
                    raise self.source.error(grid.line + r, grid.column + c, f"no {w.name} tile has the corners "
                                            f"{', '.join(corners)} (top-left, top-right, bottom-left, bottom-right)")
                data.append(FIRSTGID + tile)
        return data

    def tiles_layer(self, layer):
        grid = layer.grid
        self.size(grid, 0, "tile grid")
        data = []
        for r, row in enumerate(grid.rows):
            for c, ch in enumerate(row):
                if ch == ".":
                    data.append(0)
                elif ch in self.world.tiles:
                    data.append(FIRSTGID + self.world.tiles[ch])
                else:
                    raise self.source.error(grid.line + r, grid.column + c, f"\"{ch}\" is not in the {self.world.name} legend")
        return data

    def anchor(self, obj, token):
        if token.text not in self.anchors:
            raise self.source.error(obj.line, token.column, f"no anchor \"{token.text}\" in the anchor grid")
        left, top, right, bottom = self.anchors[token.text]
        t = self.world.tilewidth
        return left * t, top * t, right * t, bottom * t

    def centre(self, obj, token):
        left, top, right, bottom = self.anchor(obj, token)
        return (left + right) / 2, (top + bottom) / 2

    def tile_of(self, obj, token):
        w = self.world
        if len(token.text) == 1 and token.text in w.tiles:
            return w.tiles[token.text]
        ids = {n: i for i, n in w.tile_names.items()}
        if token.text not in ids:
            raise self.source.error(obj.line, token.column, f"the {w.name} tileset has no tile \"{token.text}\"")
        return ids[token.text]

    def object(self, obj, ident):
        out = {"id": ident, "name": obj.name, "rotation": 0, "type": obj.type, "visible": True}
        place = obj.place
        if place.kind == "at":
            x, y = self.centre(obj, place.anchors[0])
            out.update(x=x, y=y, width=0, height=0, point=True)
        elif place.kind == "in":
            left, top, right, bottom = self.anchor(obj, place.anchors[0])
            out.update(x=left, y=top, width=right - left, height=bottom - top)
        elif place.kind == "path":
            points = [self.centre(obj, a) for a in place.anchors]
            x0, y0 = points[0]
            out.update(x=x0, y=y0, width=0, height=0, polyline=[{"x": x - x0, "y": y - y0} for x, y in points])
        else:
            x, y = self.centre(obj, place.anchors[0])
            half = self.world.tilewidth / 2
            out.update(x=x - half, y=y + half, width=self.world.tilewidth, height=self.world.tilewidth,
                       gid=FIRSTGID + self.tile_of(obj, place.tile))
        if obj.properties:
            out["properties"] = _props(obj.properties)
        return out

    def run(self):
        source = self.source
        layers, next_object = [], 1
        tile_layers = [layer for layer in source.layers if isinstance(layer, TileLayer)]
        if not tile_layers:
            raise source.error(1, 1, "the source has no tile layer")
        if not any(layer.name.lower() == "default" for layer in tile_layers):
            raise source.error(tile_layers[0].line, 1, "the map needs a tile layer named \"default\": its terrain and its entities go there")
        first = tile_layers[0]
        if source.margin:
            self.add_margin(tile_layers)
        self.size(first.grid, 1 if first.kind == "terrain" else 0, "corner grid" if first.kind == "terrain" else "tile grid")
        self.read_anchors()
        for ident, layer in enumerate(source.layers, 1):
            if isinstance(layer, TileLayer):
                data = self.terrain_layer(layer) if layer.kind == "terrain" else self.tiles_layer(layer)
                out = {"data": data, "height": self.height, "id": ident, "name": layer.name, "opacity": 1,
                       "type": "tilelayer", "visible": True, "width": self.width, "x": 0, "y": 0}
            else:
                objects = []
                for obj in layer.objects:
                    objects.append(self.object(obj, next_object))
                    next_object += 1
                out = {"draworder": "topdown", "id": ident, "name": layer.name, "objects": objects, "opacity": 1,
                       "type": "objectgroup", "visible": True, "x": 0, "y": 0}
            if layer.properties:
                out["properties"] = _props(layer.properties)
            layers.append(out)
        folder = posixpath.dirname(self.resource_path)
        doc = {"compressionlevel": -1, "height": self.height, "infinite": False, "layers": layers,
               "nextlayerid": len(layers) + 1, "nextobjectid": next_object, "orientation": "orthogonal",
               "renderorder": "right-down", "tiledversion": TILED_VERSION, "tileheight": self.world.tilewidth,
               "tilesets": [{"firstgid": FIRSTGID, "source": posixpath.relpath(self.world.tileset, folder or ".")}],
               "tilewidth": self.world.tilewidth, "type": "map", "version": FORMAT_VERSION, "width": self.width}
        if source.properties:
            doc["properties"] = _props(source.properties)
        return doc


def compile_source(source, resource_path):
    """The Tiled document of a read source; `resource_path` is where the map lies under the
    resource root ("r/worlds/city/levels/r-3/r-3.json"), from which the tileset is found."""
    return _Compiler(source, resource_path).run()


def dumps(doc):
    """The document as text: one key a line, a tile layer's gids one map row a line."""
    def write(value, pad, width=None):
        inner = pad + " "
        if isinstance(value, dict):
            w = value.get("width") if value.get("type") == "tilelayer" else None
            items = [f"{inner}{json.dumps(k)}: {write(value[k], inner, w if k == 'data' else None)}" for k in sorted(value)]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(value, list):
            if not value:
                return "[]"
            if width and all(isinstance(v, int) for v in value):
                rows = [", ".join(str(v) for v in value[k:k + width]) for k in range(0, len(value), width)]
                return "[\n" + ",\n".join(inner + r for r in rows) + "\n" + pad + "]"
            if all(not isinstance(v, (dict, list)) for v in value):
                return "[" + ", ".join(json.dumps(v) for v in value) + "]"
            return "[\n" + ",\n".join(inner + write(v, inner) for v in value) + "\n" + pad + "]"
        if isinstance(value, float) and value.is_integer():
            return str(int(value))
        return json.dumps(value)
    return write(doc, "") + "\n"

