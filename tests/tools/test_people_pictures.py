"""The people's pictures: every frame keeps inside its 128 px cell (a part past the edge is cut
off straight in the game), the eight builds of a Vido Enthusiast grow from thinnest to fattest,
one hat fits every build, and the layers the game tints are drawn in neutrals."""
import os
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path[:0] = [os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "content", "art")]

from hogs_art import figure as fg, sheet  # noqa: E402
import people as H  # noqa: E402
import vegans  # noqa: E402
import vido_enthusiasts as V  # noqa: E402

CELL = 128
EIGHT = sheet.direction_angles(8, 90)
POSES = [H.sheet_pose(0, 1)] + [H.sheet_pose(f, 4) for f in range(4)]


def box(parts, facing, origin=H.ORIGIN):
    """Screen box of everything drawn, widened by half an outline."""
    x0, y0, x1, y1 = fg.drawn_box(parts, facing, origin=origin)
    half = H.figure_of([]).outline_width / 2
    return x0 - half, y0 - half, x1 + half, y1 + half


def bare(parts):
    """What shows the build: everything below the head but the shadow."""
    return [p for p in parts if isinstance(p, fg.Blob) and p.center[2] < 90 and p.opacity == 1]


def colour_of(part):
    return [part.color] + ([part.top_color] if getattr(part, "top_color", None) else [])


def neutral(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return r == g == b


class Frames(unittest.TestCase):
    def assertInside(self, parts, facing, origin=H.ORIGIN):
        x0, y0, x1, y1 = box(parts, facing, origin)
        self.assertTrue(0 <= x0 and 0 <= y0 and x1 <= CELL and y1 <= CELL, (x0, y0, x1, y1))

    def test_every_standing_and_walking_frame_fits_its_cell(self):
        people = [(f"stage {stage}", lambda pose, s=stage: V.standing(s, pose)) for stage in V.STAGES]
        people.append(("vegan", vegans.standing))
        for name, parts_of in people:
            for facing in EIGHT:
                for i, pose in enumerate(POSES):
                    with self.subTest(person=name, facing=facing, frame=i):
                        self.assertInside(parts_of(pose), facing)

    def test_the_fall_and_the_goodbye_wave_fit_their_cells(self):
        for i in range(V.DEAD_FRAMES):
            with self.subTest(dead_frame=i):
                parts, origin = V.falling(i)
                self.assertInside(parts, V.DEAD_FACING, origin)
        for wave in vegans.WAVES:
            with self.subTest(wave=wave):
                self.assertInside(vegans.waving(wave), 90)

    def test_a_fallen_person_lies_on_the_ground(self):
        # The last frame lies still: nothing sinks far below the ground, nothing stands up.
        parts, _ = V.falling(V.DEAD_FRAMES - 1)
        tops = [p.center[2] + max(p.radii) for p in parts if isinstance(p, fg.Blob) and p.opacity == 1]
        lows = [p.center[2] - min(p.radii) for p in parts if isinstance(p, fg.Blob) and p.opacity == 1]
        self.assertLess(max(tops), 60)
        self.assertGreater(min(lows), -12)


class Builds(unittest.TestCase):
    def test_each_stage_is_wider_than_the_one_before_from_the_front_and_the_side(self):
        for facing in (90, 180):
            widths = []
            for stage in V.STAGES:
                x0, _, x1, _ = box(bare(V.standing(stage, H.Pose())), facing)
                widths.append(x1 - x0)
            with self.subTest(facing=facing):
                self.assertEqual(widths, sorted(set(widths)), widths)
        # The normal build is much wider than the thinnest, the fattest than the normal.
        front = [box(bare(V.standing(stage, H.Pose())), 90) for stage in (1, V.NORMAL, 8)]
        w1, w5, w8 = (x1 - x0 for x0, _, x1, _ in front)
        self.assertGreater(w5, 1.25 * w1)
        self.assertGreater(w8, 1.25 * w5)

    def test_the_head_is_in_the_same_place_in_every_build_so_one_hat_fits_all(self):
        for pose_index, pose in enumerate(POSES):
            heads = {(H.Person(V.shape(stage), pose).head, H.Person(V.shape(stage), pose).head_r) for stage in V.STAGES}
            with self.subTest(frame=pose_index):
                self.assertEqual(len(heads), 1)


class Tints(unittest.TestCase):
    def test_tinted_layers_are_drawn_in_neutrals_and_stage_one_in_its_own_colour(self):
        pose = H.Pose()
        tinted = [(f"stage {stage} shirt", V.standing(stage, pose), "shirt") for stage in V.STAGES if stage != 1]
        tinted.append(("beanie", V.standing(V.NORMAL, pose), "hat"))
        tinted += [(f"vegan {layer}", vegans.standing(pose), layer) for layer in ("shirt", "scarf")]
        for name, parts, layer in tinted:
            colours = {c for p in parts if p.layer == layer for c in colour_of(p)}
            with self.subTest(layer=name):
                self.assertTrue(colours)
                self.assertEqual({c for c in colours if not neutral(c)}, set())
        own = {c for p in V.standing(1, pose) if p.layer == "shirt" for c in colour_of(p)}
        self.assertTrue(all(not neutral(c) for c in own), own)


if __name__ == "__main__":
    unittest.main()
