"""The door sheets, cut the way the game cuts them: every frame is its piece's tile of the whole
door at its step, so the pieces join into one door; and each sequence ends on a frame that
shows the state it leads to (a closed door shuts its doorway, an open one clears it, a broken
gate lies on the ground).

Frames are numbered from 1, row by row. A gate of three by two tiles numbers its pieces' first
frames nw 1, n 2, ne 3, sw 16, s 17, se 18 and shows step i (1 open .. 10 closed) of a piece at
f + 3(i - 1) + 15 floor((i - 1) / 5), its breaking steps 60 frames further on."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path[:0] = [os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "content", "art")]

from hogs_art import png, svg  # noqa: E402
import gates  # noqa: E402
import indoor_doors  # noqa: E402
import sliding_doors  # noqa: E402
import wood_gate  # noqa: E402

FOLDER = "images/sprites/objects/door/"
GATE_FIRST = {"nw": 1, "n": 2, "ne": 3, "sw": 16, "s": 17, "se": 18}
GATE_ROWS = (("nw", "n", "ne"), ("sw", "s", "se"))


def gate_step(piece, i, breaking=False):
    return GATE_FIRST[piece] + 3 * (i - 1) + 15 * ((i - 1) // 5) + (60 if breaking else 0)


def alpha(document, folder, name):
    base = os.path.join(folder, name)
    with open(base + ".svg", "w") as f:
        f.write(document)
    subprocess.run(["rsvg-convert", "-o", base, base + ".svg"], check=True)
    return png.read_alpha(base)


def tile(rows, x0, y0, w, h):
    return [row[x0:x0 + w] for row in rows[y0:y0 + h]]


class Sheet:
    """A rendered sheet's alpha, cut into frames of one size."""

    def __init__(self, picture, folder):
        s = picture.get()
        self.width, _, self.rows = alpha(s.document(1.0), folder, os.path.basename(picture.path))
        self.fw, self.fh = s.frame_w, s.frame_h

    def frame(self, number):
        across = self.width // self.fw
        return tile(self.rows, (number - 1) % across * self.fw, (number - 1) // across * self.fh, self.fw, self.fh)


def wholes(steps_fn, width, height, folder, name):
    """The alpha of each whole picture a door module draws for its steps (steps_fn(defs))."""
    defs = svg.Defs()
    pictures = steps_fn(defs)
    return [alpha(svg.document(width, height, p, defs.text()), folder, f"{name}_{i}.png")[2] for i, p in enumerate(pictures)]


def cover(frame, x0, y0, x1, y1):
    """Mean opacity (0..1) of the frame over the box."""
    values = [a for row in frame[y0:y1] for a in row[x0:x1]]
    return sum(values) / (255 * len(values))


class DoorSheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        pictures = {}
        for module in (gates, wood_gate, indoor_doors, sliding_doors):
            pictures.update({p.path: p for p in module.pictures()})
        cls.sheets = {path[len(FOLDER):-4]: Sheet(p, cls.folder) for path, p in pictures.items()}

    def assertSameFrame(self, frame, expected):
        """Equal but for the edge smoothing of shapes drawn through the sheet's cut."""
        diffs = [abs(a - b) for row, other in zip(frame, expected) for a, b in zip(row, other)]
        self.assertLessEqual(max(diffs), 48)
        self.assertLess(sum(diffs) / len(diffs), 1.0)

    def test_each_sequence_ends_showing_the_state_it_leads_to(self):
        # (sheet, frame the closing ends on, frame the opening ends on, a box of the doorway in
        # that frame, above the ground, that a closed door fills and an open one leaves clear)
        cases = [
            ("wooden_door", 4, 1, (26, 22, 38, 44)),
            ("metal_gate", gate_step("n", 10), gate_step("n", 1), (16, 30, 48, 60)),
            ("metal_gate", gate_step("s", 10), gate_step("s", 1), (16, 2, 48, 14)),
            ("wood_gate", gate_step("n", 10), gate_step("n", 1), (16, 48, 48, 62)),
            ("wood_gate", gate_step("sw", 10), gate_step("sw", 1), (24, 2, 56, 20)),
            ("indoor_door_sw", 1, 2, (96, 4, 124, 16)),
            ("indoor_door_nw", 1, 2, (96, 70, 124, 120)),
            ("sliding_glass", 1, 7, (20, 24, 60, 60)),
            ("sliding_glass", 8, 14, (20, 2, 60, 18)),
            ("sliding_counter", 2, 16, (8, 44, 56, 60)),
            ("sliding_counter", 18, 32, (8, 4, 56, 24)),
            ("sliding_counter", 1, 15, (38, 44, 60, 60)),
            ("sliding_counter", 17, 31, (38, 4, 60, 24)),
        ]
        for name, closed, opened, box in cases:
            with self.subTest(sheet=name, closed=closed, opened=opened):
                sheet = self.sheets[name]
                self.assertGreater(cover(sheet.frame(closed), *box), 0.4)
                self.assertLess(cover(sheet.frame(opened), *box), 0.03)

    def test_a_broken_wood_gate_lies_on_the_ground(self):
        sheet = self.sheets["wood_gate"]
        for piece in GATE_ROWS[0]:
            with self.subTest(piece=piece):
                self.assertGreater(cover(sheet.frame(gate_step(piece, 10)), 0, 40, 64, 64), 0.15)
                self.assertLess(cover(sheet.frame(gate_step(piece, 10, breaking=True)), 0, 0, 64, 64), 0.01)
        lying = sum(cover(sheet.frame(gate_step(piece, 10, breaking=True)), 0, 0, 64, 64) for piece in GATE_ROWS[1])
        self.assertGreater(lying, 0.3)

    def test_every_frame_is_its_pieces_tile_of_the_whole_door(self):
        def gate(step, col, row):
            return gate_step(GATE_ROWS[row][col], step % 10 + 1, breaking=step >= 10)

        # (sheet, whole pictures of each step (function, width, height), the frame of a step
        # (from 0) and piece column and row)
        cases = [
            ("metal_gate", (gates.metal_steps, 192, 128), gate),
            ("wood_gate", (wood_gate.steps, 192, 128), gate),
            ("sliding_glass", (lambda defs: sliding_doors.glass_steps(), 64, 128), lambda step, col, row: 1 + step + 7 * row),
            # Columns alternate end and inner pieces: the end's first frame is 1, the inner's 2.
            ("sliding_counter", (lambda defs: sliding_doors.counter_steps(), 64, 128), lambda step, col, row: 1 + step + 16 * row),
        ]
        for name, (fn, width, height), number in cases:
            for step, whole in enumerate(wholes(fn, width, height, self.folder, name)):
                for row in range(height // 64):
                    for col in range(width // 64):
                        with self.subTest(sheet=name, step=step, piece=(col, row)):
                            self.assertSameFrame(self.sheets[name].frame(number(step, col, row)), tile(whole, col * 64, row * 64, 64, 64))
        indoor = wholes(indoor_doors.wholes, 256, 256, self.folder, "indoor")
        for frame, whole in enumerate(indoor, 1):
            for name, col, row in (("nw", 0, 0), ("ne", 1, 0), ("sw", 0, 1), ("se", 1, 1)):
                with self.subTest(sheet="indoor_door_" + name, frame=frame):
                    self.assertSameFrame(self.sheets["indoor_door_" + name].frame(frame), tile(whole, col * 128, row * 128, 128, 128))


if __name__ == "__main__":
    unittest.main()
