"""Reads a map source into a Source record. The format, line by line:

    # a comment (whole lines only)
    world city                          the world whose legend and tileset the map uses
    property KEY VALUE...               a map property; the value is the rest of the line
    margin COLUMNS ROWS TERRAIN         the map drawn inside COLUMNS columns and ROWS rows of the
                                        ground TERRAIN on every side, so that a view centred on
                                        the playing area's edge never runs past the map: the
                                        first tile layer (a terrain layer) is padded with it,
                                        the other grids with "."; the grids are written without it

    layer NAME terrain [key=value...]   a tile layer painted by tile corners: the rows that
                                        follow (up to a blank line) hold one terrain letter per
                                        corner, so a map W tiles wide has rows of W + 1 letters
    layer NAME tiles [key=value...]     a tile layer painted cell by cell: rows of W letters of
                                        the legend, "." empty
    anchors                             rows of W characters naming cells, "." none; the cells
                                        that share a character are one anchor. Give several
                                        anchor grids where anchors overlap (a point in an area).
    objects NAME [key=value...]         an object layer: one object a line, up to a blank line

The key=value pairs of a layer header are the layer's properties (set, subset, visible, ...);
one tile layer must be named "default": the terrain's collision and the entities are there.
Property values are text; a typed key carries its suffix as the game reads it (hps[n]=5,
stayDown[b]=true). An object line is

    TYPE[:ENTITY] NAME PLACE [key=value...]

TYPE is the object's type ("entity", "callback.exit", "point", ...); ENTITY, when given, is its
`entityName` property; NAME is its map name or "-" for none; PLACE is one of
    at A            a point at the centre of anchor A
    in A            the rectangle of anchor A's cells
    path A B ...    a polyline through the centres of the anchors
    tile NAME at A  a tile object of the tile NAME (or legend letter) standing on anchor A
Values holding spaces are written in double quotes (note="two words"). Every error names
file:line:column.
"""
import re
from dataclasses import dataclass, field
from typing import Optional


class SourceError(Exception):
    def __init__(self, path, line, column, message):
        super().__init__(f"{path}:{line}:{column}: {message}")


@dataclass
class Token:
    text: str
    column: int   # 1-based


@dataclass
class Grid:
    line: int                 # line of the first row
    rows: list                # text of each row
    column: int = 1


@dataclass
class TileLayer:
    name: str
    kind: str                 # "terrain" or "tiles"
    properties: dict
    grid: Grid
    line: int


@dataclass
class Place:
    kind: str                 # "at", "in", "path", "tile"
    anchors: list             # Tokens naming anchors
    tile: Optional[Token] = None


@dataclass
class ObjectLine:
    type: str
    entity: Optional[str]
    name: str
    place: Place
    properties: dict
    line: int


@dataclass
class ObjectLayer:
    name: str
    properties: dict
    objects: list
    line: int


@dataclass
class Source:
    path: str
    world: Optional[str] = None
    world_at: tuple = (0, 0)
    properties: dict = field(default_factory=dict)
    margin: Optional[tuple] = None                  # (columns, rows, terrain letter, line)
    layers: list = field(default_factory=list)      # TileLayer and ObjectLayer in drawing order
    anchors: list = field(default_factory=list)     # anchor Grids

    def error(self, line, column, message):
        return SourceError(self.path, line, column, message)


# A quoted word, or a bare word that may hold quoted parts (key="two words").
_TOKEN = re.compile(r'"((?:[^"\\]|\\.)*)"|((?:[^\s"]|"(?:[^"\\]|\\.)*")+)|(")')


def tokens(path, number, text):
    out = []
    for m in _TOKEN.finditer(text):
        if m.group(3):
            raise SourceError(path, number, m.start() + 1, "a quote is not closed")
        if m.group(1) is not None:
            out.append(Token(re.sub(r"\\(.)", r"\1", m.group(1)), m.start() + 1))
        else:
            out.append(Token(m.group(2), m.start() + 1))
    return out


def _pairs(source, number, items):
    """key=value tokens into a dict; a value may be quoted ("key=\"a b\"" is one token)."""
    out = {}
    for tok in items:
        key, eq, value = tok.text.partition("=")
        if not eq or not key:
            raise source.error(number, tok.column, f"expected key=value, found \"{tok.text}\"")
        if key in out:
            raise source.error(number, tok.column, f"the property \"{key}\" is given twice")
        out[key] = value
    return out


def _split_pairs(path, number, text, start):
    """The key=value pairs of text[start:], quotes around a value allowed."""
    items = []
    for m in re.finditer(r'([^\s=]+)=(?:"((?:[^"\\]|\\.)*)"|(\S*))|(\S+)', text[start:]):
        column = start + m.start() + 1
        if m.group(4) is not None:
            items.append(Token(m.group(4), column))
        else:
            value = re.sub(r"\\(.)", r"\1", m.group(2)) if m.group(2) is not None else m.group(3)
            items.append(Token(f"{m.group(1)}={value}", column))
    return items


def _header_end(text, count):
    """Index just after the first `count` words of the line."""
    m = re.match(r"\s*" + r"\S+\s*" * count, text)
    return m.end() if m else len(text)


def read(path, text=None):
    if text is None:
        with open(path) as f:
            text = f.read()
    source = Source(path)
    lines = text.split("\n")
    i = 0

    def grid_rows(start):
        rows = []
        j = start
        # A grid ends at a blank line, a comment or a line with a space (the next header).
        while j < len(lines) and lines[j].strip() and not lines[j].startswith("#") and not re.search(r"\s", lines[j].rstrip()):
            rows.append(lines[j].rstrip())
            j += 1
        if not rows:
            raise source.error(start + 1, 1, "a grid of rows must follow here")
        return rows, j

    while i < len(lines):
        number, line = i + 1, lines[i]
        i += 1
        if not line.strip() or line.startswith("#"):
            continue
        if line[0].isspace():
            raise source.error(number, 1, "a line must not start with a space")
        words = tokens(path, number, line)
        head = words[0].text
        if head == "world":
            if len(words) != 2:
                raise source.error(number, 1, "expected: world NAME")
            if source.world:
                raise source.error(number, 1, "the world is given twice")
            source.world, source.world_at = words[1].text, (number, words[1].column)
        elif head == "property":
            if len(words) < 3:
                raise source.error(number, 1, "expected: property KEY VALUE")
            key = words[1].text
            if key in source.properties:
                raise source.error(number, words[1].column, f"the map property \"{key}\" is given twice")
            rest = line[words[2].column - 1:].rstrip()
            source.properties[key] = words[2].text if len(words) == 3 and rest.startswith('"') else rest
        elif head == "margin":
            if len(words) != 4 or not words[1].text.isdigit() or not words[2].text.isdigit() or len(words[3].text) != 1:
                raise source.error(number, 1, "expected: margin COLUMNS ROWS TERRAIN")
            if source.margin:
                raise source.error(number, 1, "the margin is given twice")
            source.margin = (int(words[1].text), int(words[2].text), words[3].text, number)
        elif head == "layer":
            if len(words) < 3 or words[2].text not in ("terrain", "tiles"):
                raise source.error(number, words[2].column if len(words) > 2 else 1,
                                   "expected: layer NAME terrain|tiles [key=value...]")
            props = _pairs(source, number, _split_pairs(path, number, line, _header_end(line, 3)))
            rows, i = grid_rows(i)
            source.layers.append(TileLayer(words[1].text, words[2].text, props, Grid(number + 1, rows), number))
        elif head == "anchors":
            if len(words) != 1:
                raise source.error(number, words[1].column, "expected: anchors")
            rows, i = grid_rows(i)
            source.anchors.append(Grid(number + 1, rows))
        elif head == "objects":
            if len(words) < 2:
                raise source.error(number, 1, "expected: objects NAME [key=value...]")
            props = _pairs(source, number, _split_pairs(path, number, line, _header_end(line, 2)))
            layer = ObjectLayer(words[1].text, props, [], number)
            while i < len(lines) and lines[i].strip():
                if not lines[i].startswith("#"):
                    layer.objects.append(_object(source, i + 1, lines[i]))
                i += 1
            source.layers.append(layer)
        else:
            raise source.error(number, 1, f"unknown line \"{head}\" (world, property, margin, layer, anchors or objects)")
    if not source.world:
        raise source.error(1, 1, "the source names no world (world NAME)")
    return source


def _object(source, number, text):
    words = tokens(source.path, number, text)
    if len(words) < 3:
        raise source.error(number, 1, "expected: TYPE[:ENTITY] NAME PLACE [key=value...]")
    kind, _, entity = words[0].text.partition(":")
    if not kind:
        raise source.error(number, words[0].column, "the object has no type")
    name = "" if words[1].text == "-" else words[1].text
    k = 2
    how = words[k].text
    place = None
    if how in ("at", "in"):
        if len(words) <= k + 1:
            raise source.error(number, words[k].column, f"\"{how}\" needs an anchor")
        place = Place(how, [words[k + 1]])
        k += 2
    elif how == "path":
        anchors = []
        k += 1
        while k < len(words) and "=" not in words[k].text:
            anchors.append(words[k])
            k += 1
        if len(anchors) < 2:
            raise source.error(number, words[2].column, "a path needs two anchors or more")
        place = Place("path", anchors)
    elif how == "tile":
        if len(words) <= k + 3 or words[k + 2].text != "at":
            raise source.error(number, words[k].column, "expected: tile NAME at ANCHOR")
        place = Place("tile", [words[k + 3]], words[k + 1])
        k += 4
    else:
        raise source.error(number, words[k].column, f"expected at, in, path or tile, found \"{how}\"")
    props = _pairs(source, number, _split_pairs(source.path, number, text, words[k].column - 1) if k < len(words) else [])
    if entity:
        if "entityName" in props:
            raise source.error(number, words[0].column, "the entity kind is given twice (TYPE:ENTITY and entityName=)")
        props["entityName"] = entity
    return ObjectLine(kind, entity or None, name, place, props, number)
