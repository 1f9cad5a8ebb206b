"""The checker finds what it must: references the content does not make, clicks, bad frames."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_content  # noqa: E402

MANIFEST = {
    "images": [{"path": "images/a.png", "width": 8, "height": 8, "levels": []},
               {"path": "images/s.png", "width": 64, "height": 16, "frame": [16, 16], "frames": 3, "levels": []}],
    "sounds": [{"path": "sounds/sfx/ogg/oink.ogg", "kind": "sfx", "duration": [0.1, 1]},
               {"path": "sounds/sfx/mp3/impact- AF.mp3", "kind": "sfx", "duration": [0.1, 1]}],
    "data": [{"path": "images/emitters/shield.json"}],
}


def game_with(files):
    d = tempfile.mkdtemp()
    for name, text in files.items():
        p = os.path.join(d, name)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as f:
            f.write(text)
    return d


class References(unittest.TestCase):
    def test_known_and_unknown_names(self):
        cases = [
            ('auto p = "images/a.png";', []),
            ('auto p = "images/missing.png";', ["images/missing.png"]),
            ('{"file": "images/emitters/shield.json"}', []),
            ('{Sounds::OINK, "oink"}, {Sounds::THUNK, "impact- AF"}', []),
            ('{Sounds::GATE, "gate"}', ["gate"]),
            ('const char* dir = "sounds/sfx";', []),
            ('const char* dir = "sounds/music";', ["sounds/music"]),
        ]
        for text, bad in cases:
            with self.subTest(text=text):
                game = game_with({"x/code.cpp": text})
                problems = check_content.check_references(MANIFEST, game)
                self.assertEqual(len(problems), len(bad), problems)
                for name in bad:
                    self.assertTrue(any(name in p for p in problems))

    def test_sheet_whose_frames_do_not_tile_is_reported(self):
        problems = check_content.check_images(MANIFEST, tempfile.mkdtemp())
        self.assertTrue(any("do not tile" in p for p in problems))


if __name__ == "__main__":
    unittest.main()
