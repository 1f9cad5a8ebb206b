"""The map tool: a source compiles to the Tiled form the editor writes, with the tiles its
corners and legend letters pick and the objects its anchors place; every committed map is what
its source gives; a mistake in a source names its file, line and column."""
import json
import os
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "maps"))

import map_tool  # noqa: E402
from hogs_maps import compile as compiler  # noqa: E402
from hogs_maps import source as reader  # noqa: E402
from hogs_maps import worlds  # noqa: E402

FIXTURES = os.path.join(ROOT, "tests", "tools", "maps", "data")

SOURCE = """\
# a small island
world paradise
property mob-01.hps[n] 5

layer ground terrain
wwwww
wsggw
wsggw
wwwww

layer default tiles subset=trees visible=false
.T..
..C.
....

anchors
h..E
...E
.a.b

anchors
AAA.
AAA.
....

objects entities group=default
entity:player-01 hero at h
callback.exit exit in E filter=hero
path walk path h a b
object.pushable box tile crate at b
swarm.s1 - in A message="two words"
"""


def build(text, world_path="r/worlds/paradise/levels/t/t.json"):
    return compiler.compile_source(reader.read("t.map", text), world_path)


class CompileTest(unittest.TestCase):
    def test_a_source_compiles_to_the_tiled_form_with_its_tiles_and_objects(self):
        doc = build(SOURCE)
        paradise = worlds.load("paradise")
        t = paradise.tilewidth
        self.assertEqual((doc["width"], doc["height"], doc["tilewidth"], doc["version"], doc["type"]), (4, 3, t, "1.8", "map"))
        self.assertEqual(doc["tilesets"], [{"firstgid": 1, "source": "../../../../../images/tilesets/paradise.json"}])
        self.assertEqual(doc["properties"], [{"name": "mob-01.hps[n]", "type": "string", "value": "5"}])

        ground, trees, objects = doc["layers"]
        corners = ["wwwww", "wsggw", "wsggw", "wwwww"]
        names = {"w": "water", "s": "sand", "g": "grass"}
        expected = [1 + paradise.by_corners[tuple(names[corners[r + dr][c + dc]] for dr, dc in ((0, 0), (0, 1), (1, 0), (1, 1)))]
                    for r in range(3) for c in range(4)]
        self.assertEqual(ground["data"], expected)
        self.assertEqual(ground["data"][6], 1 + paradise.tiles["g"], "a tile with four grass corners is the plain grass tile")
        self.assertEqual(trees["data"], [0, 1 + paradise.tiles["T"], 0, 0, 0, 0, 1 + paradise.tiles["C"], 0] + [0] * 4)
        self.assertEqual(trees["properties"], [{"name": "subset", "type": "string", "value": "trees"},
                                               {"name": "visible", "type": "string", "value": "false"}])
        self.assertEqual([layer["id"] for layer in doc["layers"]], [1, 2, 3])

        hero, exit_, walk, box, swarm = objects["objects"]
        self.assertEqual(objects["properties"], [{"name": "group", "type": "string", "value": "default"}])
        self.assertEqual([o["id"] for o in objects["objects"]], [1, 2, 3, 4, 5])
        self.assertEqual(doc["nextobjectid"], 6)
        self.assertEqual((hero["type"], hero["name"], hero["x"], hero["y"], hero.get("point")), ("entity", "hero", t / 2, t / 2, True))
        self.assertEqual(hero["properties"], [{"name": "entityName", "type": "string", "value": "player-01"}])
        self.assertEqual((exit_["x"], exit_["y"], exit_["width"], exit_["height"]), (3 * t, 0, t, 2 * t))
        self.assertEqual(walk["polyline"], [{"x": 0, "y": 0}, {"x": t, "y": 2 * t}, {"x": 3 * t, "y": 2 * t}])
        # A tile object stands on its anchor: the editor keeps its bottom-left corner.
        self.assertEqual((box["gid"], box["x"], box["y"], box["width"]), (1 + paradise.tiles["C"], 3 * t, 3 * t, t))
        self.assertEqual((swarm["name"], swarm["width"], swarm["height"]), ("", 3 * t, 2 * t))
        self.assertEqual(swarm["properties"], [{"name": "message", "type": "string", "value": "two words"}])

    def test_the_text_is_stable_and_every_committed_map_is_what_its_source_gives(self):
        self.assertEqual(compiler.dumps(build(SOURCE)), compiler.dumps(build(SOURCE)))
        sources = [(p, map_tool.RESOURCES) for p in map_tool.all_sources()]
        sources += [(os.path.join(FIXTURES, "maps", name + ".map"), FIXTURES)
                    for name in ("broken", "closed", "open_west", "no_hero", "two_heroes")]
        self.assertGreaterEqual(len(sources), 13)
        for path, resources in sources:
            with open(path[:-len(".map")] + ".json") as f:
                self.assertEqual(f.read(), map_tool.compiled(path, resources), f"{path} is stale: run tools/maps/map_tool.py")

    def test_each_demonstration_map_uses_every_tile_of_its_world(self):
        for name in worlds.names():
            world = worlds.load(name)
            with open(os.path.join(ROOT, "game", "r", "worlds", name, "levels", "demo", "demo.json")) as f:
                doc = json.load(f)
            used = {gid - 1 for layer in doc["layers"] for gid in layer.get("data", []) if gid}
            # Animation frames show through the tile they animate; the padding of the sheet's last row is empty.
            wanted = set(world.tile_names) - world.frames - world.padding
            self.assertEqual(sorted(world.tile_names[i] for i in wanted - used), [], name)

    def test_every_requirements_table_sits_beside_its_map_and_source(self):
        tables = [os.path.join(d, f) for d, _, files in os.walk(os.path.join(ROOT, "game", "r")) for f in files if f == "requirements.json"]
        self.assertGreaterEqual(len(tables), 12)
        for table in tables:
            with open(table) as f:
                name = json.load(f)["map"]
            folder = os.path.dirname(table)
            self.assertTrue(os.path.exists(os.path.join(folder, name)), table)
            self.assertTrue(os.path.exists(os.path.join(folder, name[:-len(".json")] + ".map")), table)


ERRORS = [
    ("layer g tiles\n..\n", "t.map:1:1: the source names no world"),
    ("world moon\nlayer default tiles\n..\n", "t.map:1:7: unknown world \"moon\""),
    ("world paradise\nlayer default terrain\nwwx\nwww\n", "t.map:3:3: \"x\" is no terrain of the paradise legend"),
    ("world paradise\nlayer default terrain\nww.\nwww\n", "t.map:3:2: a tile has corners with and without terrain"),
    ("world city\nlayer default terrain\nrf\nrf\n", "t.map:3:1: no city tile has the corners road, floor, road, floor"),
    ("world paradise\nlayer default tiles\n...\n..\n", "t.map:4:3: the tile grid row is 2 wide; the map needs 3"),
    ("world paradise\nlayer default terrain\nwww\nwww\nlayer h tiles\n...\n", "t.map:6:3: the tile grid row is 3 wide; the map needs 2"),
    ("world paradise\nlayer default tiles\n.Z\n", "t.map:3:2: \"Z\" is not in the paradise legend"),
    ("world paradise\nlayer default tiles\n..\n..\n\nanchors\nA.\n.A\n", "t.map:7:2: the cells of anchor \"A\" do not fill a rectangle"),
    ("world paradise\nlayer default tiles\n..\n\nobjects o\npoint p at A note=\"open\n", "t.map:6:19: a quote is not closed"),
    ("world paradise\nlayer default tiles\n..\n\nanchors\nA.\n\nanchors\n.A\n", "t.map:9:2: the anchor \"A\" is in two anchor grids"),
    ("world paradise\nlayer default tiles\n..\n\nobjects o\npoint p at Q\n", "t.map:6:12: no anchor \"Q\" in the anchor grid"),
    ("world paradise\nlayer default tiles\n..\n\nobjects o\npoint p near A\n", "t.map:6:9: expected at, in, path or tile, found \"near\""),
    ("world paradise\nlayer default tiles\n..\n\nobjects o\npoint p at A big\n", "t.map:6:14: expected key=value, found \"big\""),
    ("world paradise\nlayer default tiles\n..\n\nobjects o\npoint p at A a=1 a=2\n", "t.map:6:18: the property \"a\" is given twice"),
    ("world paradise\nlayer default tiles\n..\n\nobjects o\npath p path A\n", "t.map:6:8: a path needs two anchors or more"),
    ("world paradise\nlayer default tiles\n..\n\nanchors\nA.\n\nobjects o\nobject.pushable p tile rock at A\n",
     "t.map:9:24: the paradise tileset has no tile \"rock\""),
    ("world paradise\nlayer default tiles\n..\n\nobjects o\nentity:mob-01 p at A entityName=mob-02\n",
     "t.map:6:1: the entity kind is given twice"),
    ("world paradise\nlayer default tiles\n..\n\nlevel 1\n", "t.map:5:1: unknown line \"level\""),
    ("world paradise\nlayer g\n..\n", "t.map:2:1: expected: layer NAME terrain|tiles"),
    ("world paradise\nlayer ground tiles\n..\n", "t.map:2:1: the map needs a tile layer named \"default\""),
    ("world paradise\nlayer default tiles\n\n", "t.map:3:1: a grid of rows must follow here"),
]


class ErrorTest(unittest.TestCase):
    def test_a_mistake_names_the_file_line_and_column(self):
        for text, message in ERRORS:
            with self.subTest(message=message):
                with self.assertRaises(reader.SourceError) as caught:
                    build(text)
                self.assertTrue(str(caught.exception).startswith(message), f"{caught.exception!s} does not start with {message}")


if __name__ == "__main__":
    unittest.main()
