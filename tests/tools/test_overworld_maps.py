"""The overworld maps against what the level chooser lays over them, and the checker against
small maps with one fault each."""
import copy
import importlib
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import overworld_check as C  # noqa: E402
import overworld as W  # noqa: E402

WORLDS = os.path.join(C.ROOT, "game", "r", "worlds")


def overworld_worlds():
    """(folder, overworld entry) of every world whose record gives it an overworld."""
    with open(os.path.join(WORLDS, "worlds.json")) as f:
        records = json.load(f)
    return [(r["levelPack"].split("/")[2], r["overworld"]) for r in records if "overworld" in r]


class Maps(unittest.TestCase):
    def test_every_overworld_is_drawn_at_its_size_and_sound_under_its_levels(self):
        worlds = overworld_worlds()
        self.assertTrue(worlds)
        for folder, entry in worlds:
            with self.subTest(world=folder):
                m = importlib.import_module(f"overworld_{folder}").MAP
                self.assertEqual((entry["image"], entry["width"], entry["height"]), (m.image(), m.width, m.height))
                self.assertEqual(C.problems(m, W.pack(folder)), [])

    def test_a_pack_without_an_overworld_names_no_positions(self):
        # A position in a grid world's pack is a stop nobody draws: the world lost its map entry.
        drawn = {folder for folder, _ in overworld_worlds()}
        for folder in sorted(os.listdir(WORLDS)):
            pack = os.path.join(WORLDS, folder, "levels.json")
            if folder in drawn or not os.path.exists(pack):
                continue
            with self.subTest(world=folder):
                self.assertFalse([lvl["caption"] for lvl in W.pack(folder) if "overworldPosition" in lvl])


def fixture():
    """A 400 x 300 island with a pond in the middle, two levels on a straight road along its top."""
    land = W.Box(20, 20, 380, 280)
    pond = W.Disc(200, 200, 40)
    marks = [W.Landmark(1, [W.Box(60, 40, 100, 70)], None), W.Landmark(2, [W.Box(300, 40, 340, 70)], None)]
    m = W.Overworld("test", 400, 300, land=land.covers, water=[pond], landmarks=marks,
                    paint=None, route_width=10, smooth=False)

    def level(caption, x, y):
        return {"caption": caption, "overworldPosition": {"x": x, "y": y},
                "overworldStars": [{"x": x + dx, "y": y + 32} for dx in (-24, -8, 8, 24)]}
    return m, [level("One", 80, 110), level("Two", 320, 110)]


def moved(levels, i, x, y):
    levels[i] = dict(levels[i], overworldPosition={"x": x, "y": y})
    levels[i]["overworldStars"] = [{"x": x + dx, "y": y + 32} for dx in (-24, -8, 8, 24)]


class Checker(unittest.TestCase):
    def test_each_fault_is_named(self):
        cases = [
            ("sound", lambda m, lv: None, []),
            ("stop in the pond", lambda m, lv: moved(lv, 1, 200, 200), ["level 2 (Two): its stop at (200, 200) is in the water"]),
            ("stop on the shore", lambda m, lv: moved(lv, 0, 30, 110), ["level 1 (One): its stop at (30, 110) is not on land"]),
            ("marker half off the map", lambda m, lv: moved(lv, 1, 392, 110), ["its marker at (392, 110) is not wholly on"]),
            ("markers on top of each other", lambda m, lv: moved(lv, 1, 100, 120), ["level 1 (One): its marker overlaps that of level 2 (Two)"]),
            ("default arc on the road", lambda m, lv: lv[0].pop("overworldStars"), ["level 1 (One): a star mark at (103, 117) lies on the route"]),
            ("three star marks", lambda m, lv: lv[0]["overworldStars"].pop(), ["level 1 (One): overworldStars must be four entries"]),
            ("star mark on a marker", lambda m, lv: lv[0]["overworldStars"].__setitem__(3, {"x": 320, "y": 120}),
             ["a star mark at (320, 120) overlaps the marker of level 2 (Two)"]),
            ("landmark under a marker", lambda m, lv: moved(lv, 0, 80, 70), ["the landmark of level 1 at Box", "lies under the marker of level 1"]),
            ("landmark far from its stop", lambda m, lv: moved(lv, 0, 80, 250), ["level 1 (One): its landmark is 180 units from its stop"]),
            ("road through the pond", lambda m, lv: (moved(lv, 0, 80, 200), moved(lv, 1, 320, 200)), ["the route runs through the water at"]),
            ("road through the pond on a bridge", lambda m, lv: (moved(lv, 0, 80, 200), moved(lv, 1, 320, 200), m.bridged.append(m.water[0])), []),
            ("house on the road", lambda m, lv: m.landmarks.append(W.Landmark(None, [W.Box(190, 100, 210, 120)], None)),
             ["scenery at Box(x0=190, y0=100, x1=210, y1=120) lies on the route"]),
            ("shed in the pond", lambda m, lv: m.landmarks.append(W.Landmark(None, [W.Box(190, 190, 210, 210)], None)),
             ["scenery at Box(x0=190, y0=190, x1=210, y1=210) stands in the water"]),
            ("boat on the pond", lambda m, lv: m.landmarks.append(W.Landmark(None, [W.Box(190, 190, 210, 210)], None, afloat=True)), []),
            ("level without a landmark", lambda m, lv: m.landmarks.pop(), ["level 2 (Two): has no landmark"]),
            ("level without a position", lambda m, lv: lv[1].pop("overworldPosition"), ["level 2 (Two): no overworldPosition"]),
        ]
        for name, fault, expected in cases:
            with self.subTest(name):
                m, levels = fixture()
                levels = copy.deepcopy(levels)
                fault(m, levels)
                found = C.problems(m, levels)
                if not expected:
                    self.assertEqual(found, [])
                for text in expected:
                    self.assertTrue(any(text in p for p in found), f"{text!r} not in {found}")


if __name__ == "__main__":
    unittest.main()
