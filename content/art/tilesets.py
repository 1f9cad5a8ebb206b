"""The world tilesets of paradise, inferno and city: one description per world gives both the
sheet picture (images/tilesets/WORLD.png, at every graphics level) and the tileset files the
maps read (tools/art/write_tilesets.py writes them beside the picture).

A tile is 64 map units, drawn at four times that. Ground tiles are corner-based: each of a
tile's four corners carries a terrain, and the sheet holds every corner combination of the
terrains that may touch, so any corner grid a map paints finds its tiles. Walking and flying
follow the corner terrains' properties. Things on the ground (trees, rocks, crates) are tiles
on a clear background for a layer above the ground; they block through their corners too.

The files give the full-size frame (256 pixels, with a 2-pixel border kept at every level:
margin 2, spacing 4), so a map drawn with them says tilewidth 256 and reads at 64 units a tile.
"""
import itertools
from dataclasses import dataclass, field
from typing import Callable, Optional

from hogs_art import corners, sheet, svg, tiled
from hogs_art.picture import Picture
import farm_tiles as F
import palette as P
import scenery as S
import tile_ground as G
import tile_objects as T
from tile_ground import GroundArt, Stroke

BORDER = 2          # kept pixels around every frame, at every level
COLUMNS = 10
FRAMES = 4          # frames of an animated ground tile
FRAME_MS = 250

WALK = {"canWalk": "true", "canFly": "true"}
WADE = {"canWalk": "false", "canFly": "true"}     # not walked on, flown over
WALL = {"canWalk": "false", "canFly": "false"}

# Terrains of the things standing on the ground and of the invisible collision tiles.
BLOCKED = ("blocked", "#d8493c", WALL)
UNWALKABLE = ("unwalkable", "#f58a26", WADE)


@dataclass
class Thing:
    """A tile above the ground: its name, its drawing, the terrain of its four corners (None
    for decoration) and further tile properties."""
    name: str
    draw: Callable
    terrain: Optional[str] = None
    properties: dict = field(default_factory=dict)


def destructable(hps):
    return {"destructable": "true", "entityName": "destructable-tile", "hps[n]": str(hps)}


@dataclass
class World:
    name: str
    stack: G.Stack
    terrains: dict                    # ground terrain name -> (editor colour, properties)
    touching: list                    # pairs of ground terrains that may share a tile
    variants: list                    # (name, terrain, GroundArt, probability): more looks of a plain tile
    animated: list                    # ground terrains whose plain tile is animated
    things: list
    extra: list = field(default_factory=list)   # (name, draw): more ground-covering tiles of a plain terrain

    def combinations(self):
        """Every corner combination whose terrains may all touch one another, plain tiles first."""
        names = self.stack.names
        allowed = {frozenset(p) for p in self.touching}
        combos = [c for c in itertools.product(names, repeat=4)
                  if all(frozenset((a, b)) in allowed for a, b in itertools.combinations(set(c), 2))]
        return sorted(combos, key=lambda c: (len(set(c)), [names.index(t) for t in c]))


DIRT = "#b98a58"
PLANKS = "#d08a4c"
PIT = "#24161a"
PIT_WALL = "#8a5a34"


def paradise():
    water = GroundArt(S.WATER, G.water_bits, 5)
    sand = GroundArt(S.SAND, G.sand_bits, 6, crossing=0.56, edge=corners.Edge(wobble=3, lobes=4, jag=2),
                     below=[Stroke(16, 26, svg.lighter(S.WATER, 0.35), 0.9), Stroke(7, 6, "#ffffff", 0.9)],
                     light=(5, 6, svg.lighter(S.SAND, 0.5)))
    grass = GroundArt(P.GRASS, G.grass_bits(), 6, crossing=0.36, edge=corners.Edge(wobble=2.5, lobes=4, jag=3),
                      cast=(5, 7, 0.16), light=(5, 6, svg.lighter(P.GRASS, 0.3)))
    flowery = GroundArt(P.GRASS, G.grass_bits(0.14), 6)
    dirt = GroundArt(DIRT, G.dirt_bits, 6, crossing=0.5, edge=corners.Edge(wobble=3, lobes=4, jag=2.5),
                     rim=[Stroke(7, 6, svg.darker(DIRT, 0.15), 0.7)], light=(4, 5, svg.lighter(DIRT, 0.3)))
    mud = GroundArt(DIRT, G.dirt_bits, 4, pattern=F.puddles)
    planks = GroundArt(PLANKS, G.floor_bits, 5, pattern=G.planks(svg.darker(PLANKS, 0.3), 64), crossing=0.5,
                       edge=corners.Edge("square", corner=6), cast=(5, 7, 0.25), rim=[Stroke(6, 5, svg.darker(PLANKS, 0.3), 0.6)])
    # The hole is cut into whatever it lies in, its earthen north wall seen inside the rim.
    pit = GroundArt(PIT, None, crossing=0.5, edge=corners.Edge(wobble=4, lobes=4, jag=3),
                    rim=[Stroke(6, 10, svg.darker(PIT_WALL, 0.3))], light=(0, 36, PIT_WALL), outline=G.OW + 1)
    # Dirt lies on sand with no grass between; the barn floor and the pit sit straight on the
    # ground around them.
    stack = G.Stack(["water", "sand", "grass", "dirt", "planks", "pit"],
                    {"water": water, "sand": sand, "grass": grass, "dirt": dirt, "planks": planks, "pit": pit},
                    merged=[("dirt", "sand"), ("planks", "grass"), ("pit", "grass"), ("pit", "dirt")])
    return World("paradise", stack,
                 {"water": ("#3a9fd0", WADE), "sand": ("#f2d9a0", WALK), "grass": ("#7cc85a", WALK),
                  "dirt": (DIRT, WALK), "planks": (PLANKS, WALK), "pit": (PIT, WADE)},
                 [("water", "sand"), ("sand", "grass"), ("grass", "water"), ("dirt", "grass"), ("dirt", "sand"),
                  ("planks", "dirt"), ("planks", "grass"), ("pit", "grass"), ("pit", "dirt")],
                 [("grass_flowers", "grass", flowery, 0.3), ("grass_2", "grass", grass, 0.6), ("sand_2", "sand", sand, 0.6),
                  ("mud", "dirt", mud, 0.6)],
                 ["water"],
                 [Thing("tree", T.tree, "blocked"), Thing("fruit_tree", T.fruit_tree, "blocked"), Thing("pine", T.pine, "blocked"),
                  Thing("bush", T.bush, "unwalkable"), Thing("boulder", T.boulder, "blocked"), Thing("stones", T.stones, "blocked"),
                  Thing("hay_bale", T.hay_bale, "blocked", destructable(40)), Thing("crate", T.crate, "blocked", destructable(60)),
                  Thing("lily_pads", T.lily_pads),
                  Thing("fence_across", F.fence_across, "blocked"), Thing("fence_down", F.fence_down, "blocked"),
                  Thing("fence_post", F.fence_post, "blocked"), Thing("barn_wall", F.barn_wall, "blocked"),
                  Thing("barn_roof", F.barn_roof), Thing("trapdoor_closed", F.trapdoor_closed), Thing("trapdoor_open", F.trapdoor_open),
                  Thing("corn", F.corn, "unwalkable"), Thing("trough", F.trough, "blocked")])


ROCK_TOP = "#8a787d"   # lighter than the ash so the raised rock reads above it


def inferno():
    lava = GroundArt(S.LAVA, G.lava_bits, 5)
    ash = GroundArt(S.ASH, G.ash_bits, 6, crossing=0.56, edge=corners.Edge(wobble=2.5, lobes=4, jag=3.5),
                    below=[Stroke(12, 22, S.LAVA_HOT, 0.75), Stroke(4, 5, "#fff2a8", 0.8)],
                    rim=[Stroke(7, 6, "#2e2427", 0.8)])
    rock = GroundArt(ROCK_TOP, G.rock_bits, 5, crossing=0.42, edge=corners.Edge(wobble=8, lobes=6, jag=6),
                     cast=(14, 20, 0.45), light=(9, 11, svg.lighter(ROCK_TOP, 0.4)), outline=G.OW + 1)
    stack = G.Stack(["lava", "ash", "rock"], {"lava": lava, "ash": ash, "rock": rock})
    return World("inferno", stack,
                 {"lava": ("#ff7a1f", WADE), "ash": ("#4a3b3d", WALK), "rock": (ROCK_TOP, WALL)},
                 [("lava", "ash"), ("ash", "rock"), ("rock", "lava")],
                 [("ash_2", "ash", ash, 0.6), ("rock_2", "rock", rock, 0.6)],
                 ["lava"],
                 [Thing("boulder", T.boulder, "blocked"), Thing("stones", T.stones, "blocked"),
                  Thing("dead_tree", T.dead_tree, "blocked"), Thing("crystal", T.crystal, "blocked"),
                  Thing("cracked_rock", T.cracked_rock, "blocked", destructable(150)), Thing("bones", T.bones)])


WALL_TOP = "#a3aec6"
FLOOR = "#e5b77a"


def city():
    road = GroundArt(S.ASPHALT, G.asphalt_bits, 5)
    pavement = GroundArt(S.PAVEMENT, G.pavement_bits, 5, pattern=G.slabs(svg.darker(S.PAVEMENT, 0.14)), crossing=0.5,
                         edge=corners.Edge("square", corner=36),
                         cast=(7, 10, 0.35), rim=[Stroke(9, 12, "#e9e6df")])
    floor = GroundArt(FLOOR, G.floor_bits, 5, pattern=G.planks(svg.darker(FLOOR, 0.22)), crossing=0.62,
                      edge=corners.Edge("square", corner=6), rim=[Stroke(6, 5, svg.darker(FLOOR, 0.25), 0.6)])
    wall = GroundArt(WALL_TOP, None, pattern=G.slabs(svg.darker(WALL_TOP, 0.1), 64, 2), crossing=0.44,
                     edge=corners.Edge("square", corner=8), cast=(16, 22, 0.4), light=(10, 12, svg.lighter(WALL_TOP, 0.5)),
                     outline=G.OW + 1)
    # A building's wall stands straight on the pavement, with no strip of floor outside it.
    stack = G.Stack(["road", "pavement", "floor", "wall"], {"road": road, "pavement": pavement, "floor": floor, "wall": wall},
                    merged=[("wall", "pavement")])
    return World("city", stack,
                 {"road": ("#5b6068", WALK), "pavement": ("#c9c3b8", WALK), "floor": ("#e5b77a", WALK), "wall": ("#9aa3b5", WALL)},
                 [("road", "pavement"), ("pavement", "floor"), ("pavement", "wall"), ("floor", "wall")],
                 [("floor_2", "floor", floor, 0.6)],
                 [],
                 [Thing("crate", T.crate, "blocked", destructable(60)), Thing("barrel", T.barrel, "blocked", destructable(40)),
                  Thing("planter", T.planter, "blocked"), Thing("lamp_post", T.lamp_post, "blocked"),
                  Thing("bench", T.bench, "unwalkable"), Thing("hydrant", T.hydrant, "unwalkable"), Thing("manhole", T.manhole)],
                 [("road_line_across", "road", _road_line(True)), ("road_line_down", "road", _road_line(False)),
                  ("crossing_across", "road", _zebra(True)), ("crossing_down", "road", _zebra(False))])


def _road_line(across):
    """A dashed centre line, its dashes spaced so that it runs on from tile to tile."""
    def draw(defs, base):
        d = f"M0 128 H{G.SIZE}" if across else f"M128 0 V{G.SIZE}"
        return base + svg.path(d, stroke="#f6e27a", stroke_width=10, stroke_dasharray="40 24", stroke_dashoffset=-12)
    return draw


def _zebra(across):
    """Crossing stripes for a road running across (or down) the map."""
    def draw(defs, base):
        bars = [svg.rect(14 + 64 * k, 20, 36, G.SIZE - 40, rx=4, fill="#f4f4f0", opacity=0.92) for k in range(4)]
        body = "".join(bars)
        return base + (body if across else svg.g(body, transform=f"rotate(90 {G.SIZE / 2} {G.SIZE / 2})"))
    return draw


WORLDS = (paradise, inferno, city)


@dataclass
class Entry:
    """One frame of a world's sheet and its tile."""
    name: str
    draw: Callable                   # (defs) -> SVG text in tile units
    tile: tiled.Tile


def entries(world):
    """Every tile of the world in sheet order: ground combinations (plain tiles first), more
    looks of plain tiles, animation frames, things, then the invisible collision tiles."""
    out = []

    def add(name, draw, **kw):
        out.append(Entry(name, draw, tiled.Tile(len(out), **kw)))
        return out[-1]

    stack = world.stack
    for combo in world.combinations():
        name = "-".join(combo) if len(set(combo)) > 1 else combo[0]
        add(name, lambda defs, c=combo, s=len(out): G.paint(defs, stack, c, f"{world.name}:{s}"),
            corners=combo, properties={"solid": "true"})
    for name, terrain, art, probability in world.variants:
        alt = G.Stack(stack.names, {**stack.art, terrain: art}, ())
        add(name, lambda defs, a=alt, t=terrain, s=len(out): G.paint(defs, a, (t,) * 4, f"{world.name}:{s}"),
            corners=(terrain,) * 4, properties={"solid": "true"}, probability=probability)
    for name, terrain, draw in world.extra:
        add(name, lambda defs, t=terrain, d=draw, s=len(out): d(defs, G.paint(defs, stack, (t,) * 4, f"{world.name}:{s}")),
            properties={"solid": "true"})
    for terrain in world.animated:
        first = next(e for e in out if e.tile.corners == (terrain,) * 4)
        seed = f"{world.name}:{first.tile.id}"
        frames = [first] + [add(f"{terrain}_frame_{f + 1}", lambda defs, t=terrain, f=f: G.paint(defs, stack, (t,) * 4, seed, f))
                            for f in range(1, FRAMES)]
        ids = [e.tile.id for e in frames]
        first.tile.animation = [(i, FRAME_MS) for i in ids]
        first.tile.properties.update({
            "animated": "true", "animationCount[n]": str(FRAMES), "animationFrames[j]": "[" + ",".join(str(i + 1) for i in ids) + "]",
            "animationLoopCount[n]": "0", "animationLoopDirection": "forward", "animationStart[n]": "1",
            "animationTime[n]": str(FRAMES * FRAME_MS)})
    for thing in world.things:
        add(thing.name, thing.draw, corners=(thing.terrain,) * 4 if thing.terrain else None, properties=dict(thing.properties))
    add("blocker", T.marker("#d8493c", "block"), corners=("blocked",) * 4, properties={"noGraphics": "true"})
    add("no_walk", T.marker("#f58a26", "no walk"), corners=("unwalkable",) * 4, properties={"noGraphics": "true"})
    while len(out) % COLUMNS:
        add(f"empty_{len(out)}", lambda defs: "")
    return out


def description(world):
    """The world's tileset as the tileset files describe it."""
    es = entries(world)
    tiles = [e.tile for e in es]
    plain = {c[0]: t.id for t in tiles for c in [t.corners] if c and len(set(c)) == 1}
    terrains = [tiled.Terrain(name, colour, dict(props), plain[name]) for name, (colour, props) in world.terrains.items()]
    for name, colour, props in (BLOCKED, UNWALKABLE):
        terrains.append(tiled.Terrain(name, colour, dict(props), plain[name]))
    size = G.SIZE
    return tiled.Tileset(world.name, f"{world.name}.png", size, size, COLUMNS, len(es) // COLUMNS, BORDER, 2 * BORDER,
                         terrains, tiles)


def tilesets():
    return [description(w()) for w in WORLDS]


def _sheet(world):
    def draw():
        defs = svg.Defs()
        frames = []
        for e in entries(world):
            body = e.draw(defs)
            ident = defs.add(lambda i, b=body: f'<g id="{i}">{b}</g>')
            frames.append(f'<use xlink:href="#{ident}"/>')
        return sheet.Sheet(G.SIZE, G.SIZE, frames, columns=COLUMNS, border=BORDER, defs=defs)
    return draw


def pictures():
    return [Picture(f"images/tilesets/{w().name}.png", _sheet(w()), sheet=True) for w in WORLDS]
