"""The world tilesets: both Tiled forms describe the same tileset, every corner combination the
joins need has a tile, the tile properties follow the game's rules, and tiles that share an
edge meet there."""
import itertools
import json
import os
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path[:0] = [os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "content", "art")]

from hogs_art import build  # noqa: E402
import write_tilesets  # noqa: E402

FOLDER = os.path.join(ROOT, "content", "data", "images", "tilesets")
WANG_PLACE = (7, 1, 5, 3)   # wangid places of the corners top-left, top-right, bottom-left, bottom-right

# The ground terrains of each world and the pairs that maps put side by side.
JOINS = {
    "paradise": [("grass", "sand"), ("sand", "water"), ("grass", "water"), ("dirt", "grass"), ("dirt", "sand"),
                 ("planks", "dirt"), ("planks", "grass"), ("pit", "grass"), ("pit", "dirt")],
    "inferno": [("ash", "lava"), ("ash", "rock"), ("rock", "lava")],
    "city": [("road", "pavement"), ("pavement", "floor"), ("pavement", "wall"), ("floor", "wall")],
}
BLOCKING = {"canWalk": "false", "canFly": "false"}


def load(world):
    with open(os.path.join(FOLDER, f"{world}.json")) as f:
        current = json.load(f)
    with open(os.path.join(FOLDER, f"{world}_legacy.json")) as f:
        legacy = json.load(f)
    return current, legacy


def read_legacy(doc):
    """(terrain name -> properties, tile id -> (corners, properties, animation))."""
    names = [t["name"] for t in doc["terrains"]]
    terrains = {t["name"]: t.get("properties", {}) for t in doc["terrains"]}
    tiles = {}
    for i in range(doc["tilecount"]):
        rec = doc["tiles"].get(str(i), {})
        corners = tuple(None if k < 0 else names[k] for k in rec["terrain"]) if "terrain" in rec else None
        anim = [(a["tileid"], a["duration"]) for a in rec.get("animation", [])]
        tiles[i] = (corners, doc["tileproperties"].get(str(i), {}), anim)
    return terrains, tiles


def read_current(doc):
    props = lambda ps: {p["name"]: p["value"] for p in ps}
    (wang,) = doc["wangsets"]
    assert wang["type"] == "corner"
    names = [c["name"] for c in wang["colors"]]
    terrains = {c["name"]: props(c.get("properties", [])) for c in wang["colors"]}
    by_id = {t["id"]: t for t in doc["tiles"]}
    corners = {}
    for t in wang["wangtiles"]:
        assert all(v == 0 for v in t["wangid"][0::2]), "a corner set has colours only at the corners"
        corners[t["tileid"]] = tuple(names[t["wangid"][p] - 1] if t["wangid"][p] else None for p in WANG_PLACE)
    tiles = {}
    for i in range(doc["tilecount"]):
        rec = by_id.get(i, {})
        anim = [(a["tileid"], a["duration"]) for a in rec.get("animation", [])]
        tiles[i] = (corners.get(i), props(rec.get("properties", [])), anim)
    return terrains, tiles


class BothForms(unittest.TestCase):
    def test_the_committed_files_are_what_the_description_gives(self):
        for rel, text in write_tilesets.documents(ROOT).items():
            with self.subTest(file=rel), open(os.path.join(ROOT, rel)) as f:
                self.assertEqual(f.read(), text, "run tools/art/write_tilesets.py")

    def test_both_forms_describe_the_same_tiles_terrains_and_properties(self):
        for world in JOINS:
            with self.subTest(world=world):
                current, legacy = load(world)
                keys = ("image", "imagewidth", "imageheight", "tilewidth", "tileheight", "margin", "spacing", "tilecount", "columns")
                self.assertEqual({k: current[k] for k in keys}, {k: legacy[k] for k in keys})
                self.assertEqual(read_current(current), read_legacy(legacy))

    def test_property_values_are_text_in_both_forms(self):
        for world in JOINS:
            current, legacy = load(world)
            values = [p for t in current["tiles"] for p in t.get("properties", [])]
            values += [p for c in current["wangsets"][0]["colors"] for p in c.get("properties", [])]
            self.assertTrue(all(p["type"] == "string" and isinstance(p["value"], str) for p in values))
            self.assertTrue(all(isinstance(v, str) for ps in legacy["tileproperties"].values() for v in ps.values()))


class Sheets(unittest.TestCase):
    def test_the_sheet_in_the_manifest_is_the_image_the_tileset_cuts(self):
        images = {e["path"]: e for e in build.load_manifest(os.path.join(ROOT, "content", "manifest.json"))["images"]}
        for world in JOINS:
            with self.subTest(world=world):
                doc, _ = load(world)
                entry = images[f"images/tilesets/{doc['image']}"]
                self.assertEqual((entry["width"], entry["height"]), (doc["imagewidth"], doc["imageheight"]))
                self.assertEqual(entry["frame"], [doc["tilewidth"], doc["tileheight"]])
                self.assertEqual(entry["frames"], doc["tilecount"])
                # The sheet keeps a border around every frame: the map's margin, and twice it between frames.
                self.assertEqual(entry["border"], doc["margin"])
                self.assertEqual(doc["spacing"], 2 * doc["margin"])
                # Frames counted as the game's reader counts them, without rounding.
                across = doc["imagewidth"] / (doc["tilewidth"] + doc["spacing"])
                down = doc["imageheight"] / (doc["tileheight"] + doc["spacing"])
                self.assertEqual(across * down, doc["tilecount"])
                self.assertEqual(across, doc["columns"])
                self.assertEqual(doc["tilewidth"], 256, "64 map units drawn at four times")


class Joins(unittest.TestCase):
    def test_every_corner_combination_of_terrains_that_touch_has_a_ground_tile(self):
        for world, pairs in JOINS.items():
            _, tiles = read_current(load(world)[0])
            ground = {c for c, props, _ in tiles.values() if c and "noGraphics" not in props}
            allowed = {frozenset(p) for p in pairs}
            terrains = sorted({t for p in pairs for t in p})
            for combo in itertools.product(terrains, repeat=4):
                if all(frozenset(p) in allowed for p in itertools.combinations(set(combo), 2)):
                    with self.subTest(world=world, corners=combo):
                        self.assertIn(combo, ground)

    def test_ground_tiles_are_solid_and_terrains_say_how_they_are_crossed(self):
        for world, pairs in JOINS.items():
            terrains, tiles = read_current(load(world)[0])
            ground = {t for p in pairs for t in p}
            for name, props in terrains.items():
                self.assertEqual(set(props), {"canWalk", "canFly"}, name)
                self.assertTrue(set(props.values()) <= {"true", "false"})
            for i, (corners, props, _) in tiles.items():
                if corners and set(corners) <= ground:
                    self.assertEqual(props.get("solid"), "true", f"{world} tile {i}")


class TileProperties(unittest.TestCase):
    def test_destructable_tiles_become_destructable_tile_entities_that_block(self):
        found = 0
        for world in JOINS:
            terrains, tiles = read_current(load(world)[0])
            for i, (corners, props, _) in tiles.items():
                if "destructable" not in props:
                    continue
                found += 1
                self.assertEqual(props["destructable"], "true")
                self.assertEqual(props["entityName"], "destructable-tile")
                self.assertGreater(float(props["hps[n]"]), 0)
                self.assertTrue(all(terrains[c] == BLOCKING for c in corners), f"{world} tile {i}")
        self.assertGreaterEqual(found, 3)

    def test_animated_tiles_name_frames_of_their_own_sheet(self):
        for world in ("paradise", "inferno"):
            _, tiles = read_current(load(world)[0])
            animated = {i: t for i, t in tiles.items() if "animated" in t[1]}
            self.assertTrue(animated, world)
            for i, (_, props, anim) in animated.items():
                frames = json.loads(props["animationFrames[j]"])
                self.assertEqual(len(frames), int(props["animationCount[n]"]))
                self.assertEqual(frames[0], i + 1, "sheet frames count from 1")
                self.assertTrue(all(1 <= f <= len(tiles) for f in frames))
                self.assertEqual([t + 1 for t, _ in anim], frames, "the editor shows the frames the game plays")
                self.assertEqual(int(props["animationTime[n]"]), sum(ms for _, ms in anim))
                self.assertEqual(props["animationLoopCount[n]"], "0")

    def test_invisible_tiles_only_carry_terrain(self):
        for world in JOINS:
            terrains, tiles = read_current(load(world)[0])
            hidden = [(c, p) for c, p, _ in tiles.values() if "noGraphics" in p]
            self.assertEqual(len(hidden), 2)
            for corners, props in hidden:
                self.assertTrue(corners and all(terrains[c]["canWalk"] == "false" for c in corners))
                self.assertNotIn("destructable", props)


class Samples(unittest.TestCase):
    def test_random_samples_name_every_terrain_by_its_legend_letter(self):
        import tileset_sample
        for world in JOINS:
            with self.subTest(world=world):
                doc, _ = load(world)
                letters = tileset_sample.terrain_letters(doc)
                _, by_corners = tileset_sample.tiles_by_corners(doc)
                grid = tileset_sample.random_grid(doc, 7, 40, 30)
                seen = {letters[c] for row in grid for c in row}
                self.assertEqual(seen, {t for p in JOINS[world] for t in p}, "terrains sharing a first letter stay apart")
                for y in range(len(grid) - 1):
                    for x in range(len(grid[0]) - 1):
                        key = tuple(letters[grid[y + dy][x + dx]] for dy, dx in ((0, 0), (0, 1), (1, 0), (1, 1)))
                        self.assertIn(key, by_corners)


class Seams(unittest.TestCase):
    """Tiles side by side meet: every terrain boundary (and every stroke along it) reaches the
    shared edge at the same points from both tiles."""

    def _ends(self, layer, edge, offset):
        """Where the layer's boundary reaches the edge; none for a terrain absent or covering all."""
        import tile_ground as G
        if layer is None:
            return []
        pos = {"left": (0, 0), "right": (0, G.SIZE), "top": (1, 0), "bottom": (1, G.SIZE)}[edge]
        pts = [p for c in layer.pieces(offset)[0] for p in (c[0], c[-1]) if abs(p[pos[0]] - pos[1]) < 1e-6]
        return sorted(round(p[1 - pos[0]], 3) for p in pts)

    def test_boundaries_meet_on_shared_edges(self):
        import tilesets
        for make in tilesets.WORLDS:
            world = make()
            combos = world.combinations()
            for a, b in itertools.product(combos, repeat=2):
                for edge, other, shared in (("right", "left", ((1, 0), (3, 2))), ("bottom", "top", ((2, 0), (3, 1)))):
                    if any(a[i] != b[j] for i, j in shared):
                        continue
                    la = dict(world.stack.layers(a, "a"))
                    lb = dict(world.stack.layers(b, "b"))
                    for name in world.stack.names[1:]:
                        ya, yb = la.get(name), lb.get(name)
                        for offset in (0, 8, -8):
                            self.assertEqual(self._ends(ya, edge, offset), self._ends(yb, other, offset),
                                             f"{world.name} {a} | {b}: {name} at offset {offset}")


if __name__ == "__main__":
    unittest.main()
