"""The hero's equip-screen pictures: every accessory lies wholly inside the picture the game shows
it in (a piece reaching past the edge would be cut off straight on the hero), and the bare hero
keeps his head, ears and arms inside his."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path[:0] = [os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "content", "art")]

from hogs_art import png  # noqa: E402
import accessories  # noqa: E402
import hero_pictures  # noqa: E402

FOLDER = "images/sprites/mobs/player01/"
# The trousers run on under the shirt at the top and into the shoes at the bottom.
RUN_ON = {"plain_pants": {"top", "bottom"}}
SEEN = 20  # alpha from which a pixel counts as drawn


def edges_touched(picture, folder):
    svg_path = os.path.join(folder, "picture.svg")
    png_path = os.path.join(folder, "picture.png")
    with open(svg_path, "w") as f:
        f.write(picture.get().document(1.0))
    subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True)
    w, h, rows = png.read_alpha(png_path)
    touched = set()
    if any(a >= SEEN for a in rows[0]):
        touched.add("top")
    if any(a >= SEEN for a in rows[-1]):
        touched.add("bottom")
    if any(r[0] >= SEEN for r in rows):
        touched.add("left")
    if any(r[w - 1] >= SEEN for r in rows):
        touched.add("right")
    return touched


class EquipScreenPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {p.path: p for p in hero_pictures.pictures()}
        cls.folder = tempfile.mkdtemp()

    def test_every_accessory_fits_its_picture(self):
        for look in accessories.LOOKS:
            with self.subTest(look=look):
                touched = edges_touched(self.pictures[f"{FOLDER}preview_{look}.png"], self.folder)
                self.assertEqual(touched - RUN_ON.get(look, set()), set())

    def test_the_bare_hero_fits_his_pictures(self):
        # The armed hero's picture ends above his feet (the worn trousers and shoes carry on).
        for name, allowed in (("preview_base_top.png", {"bottom"}), ("preview_unarmed.png", set())):
            with self.subTest(picture=name):
                self.assertEqual(edges_touched(self.pictures[FOLDER + name], self.folder) - allowed, set())


if __name__ == "__main__":
    unittest.main()
