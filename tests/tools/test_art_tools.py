"""Unit tests of the content tools: sheet layout, direction order, level sizes, note parsing."""
import math
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path[:0] = [os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "tools", "sound")]

from hogs_art import build, figure, png, sheet, svg  # noqa: E402
import build_sounds  # noqa: E402


class SheetLayout(unittest.TestCase):
    def test_bordered_sheet_keeps_border_pixels_at_every_level(self):
        # 4 x 4 frames of 64 with a border of 2: 272 wide at full size, 144 at half size.
        s = sheet.Sheet(64, 64, [""] * 16, columns=4, border=2)
        cases = [(1.0, (272, 272), (64, 64)), (0.5, (144, 144), (32, 32)), (0.25, (80, 80), (16, 16))]
        for scale, size, frame in cases:
            with self.subTest(scale=scale):
                self.assertEqual(s.size(scale), size)
                self.assertEqual(s.frame_size(scale), frame)

    def test_expected_size_of_the_manifest_matches_the_composer(self):
        s = sheet.Sheet(64, 32, [""] * 6, columns=3, border=3)
        w, h = s.size(1.0)
        entry = {"width": w, "height": h, "frame": [64, 32], "frames": 6, "border": 3}
        for scale in (1.0, 0.5, 0.25):
            self.assertEqual(build.expected_size(entry, scale), s.size(scale))

    def test_frames_are_placed_row_by_row(self):
        s = sheet.Sheet(10, 20, ["<a/>", "<b/>", "<c/>"], columns=2)
        doc = s.document(1.0)
        self.assertEqual(s.size(), (20, 40))
        self.assertIn('<svg x="0" y="0" width="10" height="20"', doc)
        self.assertIn('<svg x="10" y="0" width="10" height="20"', doc)
        self.assertIn('<svg x="0" y="20" width="10" height="20"', doc)

    def test_empty_sheet_is_refused(self):
        with self.assertRaises(ValueError):
            sheet.Sheet(8, 8, [])


class Directions(unittest.TestCase):
    def test_sixteen_directions_turn_clockwise_from_the_start(self):
        angles = sheet.direction_angles(16, 90)
        self.assertEqual(angles[:3], [90, 112.5, 135])
        self.assertEqual(angles[11:13], [337.5, 0])
        self.assertEqual(angles[-1], 67.5)

    def test_eight_directions_from_180(self):
        self.assertEqual(sheet.direction_angles(8, 180), [180, 225, 270, 315, 0, 45, 90, 135])

    def test_direction_sheet_rows_are_directions_and_columns_frames(self):
        seen = []
        s = sheet.direction_sheet(lambda a, f, d: seen.append((a, f)) or "", 128, 32, 16, 4)
        self.assertEqual(s.size(), (512, 512))
        self.assertEqual(len(s.frames), 64)
        self.assertEqual(seen[:5], [(90, 0), (90, 1), (90, 2), (90, 3), (112.5, 0)])

    def test_a_part_facing_the_viewer_is_drawn_over_one_behind(self):
        front = figure.Blob("l", (10, 0, 0), (2, 2, 2), "#ff0000", shade=0)
        back = figure.Blob("l", (-10, 0, 0), (2, 2, 2), "#0000ff", shade=0)
        body, _ = figure.render(figure.Figure([front, back]), 90, {"l"})  # facing south: forward is towards us
        self.assertLess(body.index("#0000ff"), body.index("#ff0000"))

    def test_occluded_layer_gets_a_mask(self):
        a = figure.Blob("hat", (0, 0, 10), (2, 2, 2), "#ff0000", shade=0)
        b = figure.Blob("body", (0, 0, 0), (2, 2, 2), "#00ff00", shade=0)
        body, defs = figure.render(figure.Figure([a, b]), 0, {"hat"}, {"body"})
        self.assertIn("mask=", body)
        self.assertNotIn("#00ff00", body)


class TurningFigures(unittest.TestCase):
    def test_euler_angles_of_a_rotation_give_the_same_rotation_back(self):
        for angles in [(0, 0, 0), (30, 0, 0), (0, -90, 0), (25, -62, 135), (-90, 40, -45), (170, 10, 80)]:
            with self.subTest(angles=angles):
                m = figure.rot_matrix(*angles)
                again = figure.rot_matrix(*figure.euler_of(m))
                for row, row_again in zip(m, again):
                    for v, w in zip(row, row_again):
                        self.assertAlmostEqual(v, w, places=9)

    def test_tipping_back_lays_an_upright_figure_on_its_back_and_spots_follow(self):
        # A head 10 above the pivot on top of a 5 high body: turned back by 90 degrees the head
        # lies 10 behind the pivot, then the offset lifts everything by 2.
        head = figure.Blob("l", (0, 0, 15), (1, 1, 3), "#ff0000")
        eye = figure.Spot("l", head, (1, 0, 0), 0.5, "#000000")
        column = figure.Column("l", (0, 0, 15), 1, 2, "#00ff00")
        moved = figure.turned([eye, head, column], figure.rot_matrix(pitch=-90), (0, 0, 5), (0, 0, 2))
        new_eye, new_head, new_column = moved
        for got, want in zip(new_head.center, (-10, 0, 7)):
            self.assertAlmostEqual(got, want)
        # Its own up axis now points backwards: the tall radius lies along the ground.
        up = figure.matvec(figure.rot_matrix(*new_head.rot), [0, 0, 1])
        for got, want in zip(up, (-1, 0, 0)):
            self.assertAlmostEqual(got, want)
        self.assertIs(new_eye.parent, new_head)
        self.assertEqual(head.center, (0, 0, 15))  # the originals are left alone
        for got, want in zip(new_column.base, (-10, 0, 7)):
            self.assertAlmostEqual(got, want)

    def test_drawn_box_is_the_exact_extent_of_a_turned_ellipse(self):
        # A flat disc lying on the ground, long along its forward axis and turned 45 degrees on
        # screen when facing south-east: its box is that of the rotated ellipse, not of its
        # control points.
        disc = figure.Blob("l", (0, 0, 0), (20, 10, 0.001), "#ff0000")
        x0, y0, x1, y1 = figure.drawn_box([disc], 0)
        self.assertAlmostEqual(x1 - x0, 40, places=2)
        self.assertAlmostEqual(y1 - y0, 20 * figure.SIN_E, places=2)
        x0, y0, x1, y1 = figure.drawn_box([disc], 45)
        rx, ry = 20, 10 * figure.SIN_E
        # Seen from above at 45 degrees the disc's axes mix; the box half-width is the root of
        # the squared projections of both axes onto screen x.
        half_x = math.sqrt((20 * math.cos(math.radians(45))) ** 2 + (10 * math.sin(math.radians(45))) ** 2)
        self.assertAlmostEqual((x1 - x0) / 2, half_x, places=2)
        self.assertLess(x1 - x0, 2 * rx)
        self.assertGreater(y1 - y0, 2 * ry)


class Files(unittest.TestCase):
    def test_png_size_is_read_from_the_header(self):
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "a.png")
            png.write_rgba(p, 3, 2, [[0] * 12, [255] * 12])
            self.assertEqual(png.size(p), (3, 2))

    def test_a_file_that_is_not_a_png_is_an_error(self):
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "a.png")
            with open(p, "wb") as f:
                f.write(b"GIF89a" + b"\0" * 30)
            with self.assertRaises(ValueError):
                png.size(p)

    def test_colour_mixing(self):
        self.assertEqual(svg.mix("#000000", "#ffffff", 0.5), "#808080")
        self.assertEqual(svg.darker("#ffffff", 1), "#000000")


class Notes(unittest.TestCase):
    def test_note_lengths_and_rests(self):
        self.assertEqual(build_sounds.parse_notes("C4 E4/2 G4*2 - |"),
                         [("C4", 1), ("E4", 0.5), ("G4", 2), (None, 1)])

    def test_frequencies(self):
        self.assertAlmostEqual(build_sounds.note_freq("A4"), 440.0)
        self.assertAlmostEqual(build_sounds.note_freq("A5"), 880.0)
        self.assertAlmostEqual(build_sounds.note_freq("C#4"), build_sounds.note_freq("Db4"))

    def test_a_bad_note_is_refused(self):
        with self.assertRaises(ValueError):
            build_sounds.note_freq("H2")


if __name__ == "__main__":
    unittest.main()
