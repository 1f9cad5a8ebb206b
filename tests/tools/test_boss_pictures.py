"""The bosses' and allies' pictures: each sheet has the size, frame size and frame count its
sprite cuts it by (a sheet cut wrongly shows halves of two frames), every figure keeps inside
its frame (a part past the edge is cut off straight in the game), and a hurt look is the same
figure flushed red."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path[:0] = [os.path.join(ROOT, "tools", "art"), os.path.join(ROOT, "content", "art")]

from hogs_art import png, sheet  # noqa: E402
import allies as AL  # noqa: E402
import beasts  # noqa: E402
import creatures as C  # noqa: E402
import dr_vaze as DV  # noqa: E402
import duzivaz as DZ  # noqa: E402
import duzivaz_sled as DS  # noqa: E402
import farmer as FA  # noqa: E402
import grandma as G  # noqa: E402
import grandma_and_wolf as GW  # noqa: E402
import grimtrotter as GT  # noqa: E402
import hero as HERO  # noqa: E402
import people as H  # noqa: E402
import ruvavar as RU  # noqa: E402
import sauce_boss as SB  # noqa: E402
import wolf as W  # noqa: E402

M = "images/sprites/mobs/"
# path: (sheet width, sheet height, frame width, frame height, frames)
SHEETS = {
    M + "miniboss01/idle.png": (128, 2048, 128, 128, 16),
    M + "miniboss01/idle_damage.png": (128, 2048, 128, 128, 16),
    M + "miniboss01/moving.png": (512, 2048, 128, 128, 64),
    M + "miniboss01/moving_damage.png": (512, 2048, 128, 128, 64),
    M + "miniboss01/dead.png": (256, 128, 128, 128, 2),
    M + "boss03/grandma_idle.png": (128, 1024, 128, 128, 8),
    M + "boss03/grandma_moving.png": (512, 1024, 128, 128, 32),
    M + "boss03/transition.png": (896, 128, 128, 128, 7),
    M + "boss03/wolf_idle.png": (128, 1024, 128, 128, 8),
    M + "boss03/wolf_moving.png": (512, 1024, 128, 128, 32),
    M + "boss03/wolf_howl.png": (640, 128, 128, 128, 5),
    M + "boss03/wolf_charge.png": (512, 1024, 128, 128, 32),
    M + "boss03/wolf_attacking.png": (640, 256, 128, 128, 10),
    M + "boss03/dead.png": (512, 128, 128, 128, 4),
    M + "boss05/shockwave.png": (1024, 512, 256, 256, 8),
    M + "boss05/jet_left.png": (200, 50, 50, 50, 4),
    M + "boss05/jet_right.png": (200, 50, 50, 50, 4),
    M + "boss05/sled.png": (312, 71, 156, 71, 2),
    M + "boss05/duzivaz_idle.png": (480, 120, 120, 120, 4),
    M + "boss05/duzivaz_hungry.png": (480, 240, 120, 120, 8),
    M + "boss05/duzivaz_angry.png": (480, 240, 120, 120, 8),
    M + "boss05/duzivaz_dead.png": (480, 240, 120, 120, 8),
    M + "boss05/side_launcher.png": (275, 25, 25, 25, 11),
    M + "boss05/middle_launcher.png": (275, 25, 25, 25, 11),
    M + "ally01/idle.png": (96, 768, 96, 96, 8),
    M + "ally01/moving.png": (384, 768, 96, 96, 32),
    M + "ally01/damage.png": (96, 768, 96, 96, 8),
    M + "ally01/dead.png": (96, 96, 96, 96, 1),
    M + "ally02/idle.png": (128, 128, 128, 128, 1),
    M + "ally02/moving.png": (512, 256, 128, 128, 8),
    M + "ally02/attacking.png": (1024, 256, 256, 256, 4),
    M + "ally02/dead.png": (896, 128, 128, 128, 7),
    M + "dr_vaze/idle.png": (128, 128, 128, 128, 1),
    M + "boss01/idle.png": (128, 1024, 128, 128, 8),
    M + "boss01/moving.png": (512, 1024, 128, 128, 32),
    M + "boss01/eating.png": (512, 128, 128, 128, 4),
    M + "boss01/damage.png": (768, 128, 128, 128, 6),
    M + "boss01/dead.png": (512, 128, 128, 128, 4),
    M + "boss02/rising.png": (1536, 256, 128, 256, 12),
    M + "boss02/idle.png": (128, 1024, 128, 128, 8),
    M + "boss02/moving.png": (512, 1024, 128, 128, 32),
    M + "boss02/idle_damage.png": (128, 1024, 128, 128, 8),
    M + "boss02/moving_damage.png": (512, 1024, 128, 128, 32),
    M + "boss02/gobbling.png": (512, 128, 128, 128, 4),
    M + "boss02/dead.png": (1024, 128, 128, 128, 8),
    M + "boss04/moving.png": (1024, 128, 128, 128, 8),
    M + "boss04/cleaver_throw.png": (1024, 128, 128, 128, 8),
    M + "boss04/sauce_throw.png": (1024, 128, 128, 128, 8),
    M + "boss04/sauce_death.png": (1280, 128, 128, 128, 10),
}

MODULES = (GT, GW, DZ, DS, AL, DV, FA, RU, SB)


def all_pictures():
    return {p.path: p for module in MODULES for p in module.pictures()}


class Sheets(unittest.TestCase):
    def test_every_sheet_is_cut_as_its_sprite_reads_it(self):
        pictures = all_pictures()
        for path, (w, h, fw, fh, frames) in SHEETS.items():
            with self.subTest(path=path):
                s = pictures[path].get()
                self.assertEqual((s.size(1.0), (s.frame_w, s.frame_h), len(s.frames)), ((w, h), (fw, fh), frames))

    def test_the_modules_draw_no_sheet_left_out_of_the_table(self):
        self.assertEqual(set(all_pictures()) - set(SHEETS), set())


SIXTEEN = sheet.direction_angles(16, 90)
EIGHT = sheet.direction_angles(8, 90)


def figures():
    """(name, parts, facing, origin, scale) of every figure frame the sheets draw."""
    out = []
    for f in range(4):
        pose = HERO.walk_pose(f, 4) if f else HERO.Pose(bob=False)
        out += [(f"double {f}", GT.double_parts(HERO.Body(pose)), a, GT.ORIGIN, GT.SCALE) for a in SIXTEEN]
        out += [(f"grandma {f}", G.grandma_parts(H.sheet_pose(f, 4 if f else 1)), a, G.ORIGIN, G.SCALE) for a in EIGHT]
        for name, pose in (("wolf", W.standing(f / 4, f > 0)), ("charging wolf", W.charging(f / 4))):
            out += [(f"{name} {f}", W.wolf_parts(pose), a, GW.WOLF_ORIGIN, W.SCALE) for a in EIGHT]
    out.append(("knocked out double", GT.knocked_out(HERO.Body(HERO.Pose(armed=False, bob=False))), 270,
                GT.DEAD_ORIGIN, GT.SCALE))
    for i in range(GW.HOWL_FRAMES):
        out.append((f"howl {i}", W.wolf_parts(W.howling(i / (GW.HOWL_FRAMES - 1))), GW.HOWL_FACING, GW.WOLF_ORIGIN, W.SCALE))
    for i in range(GW.BITE_FRAMES):
        parts = W.wolf_parts(W.biting(i / GW.BITE_FRAMES), back=W.BACK + 2)
        out += [(f"bite {i}", parts, a, GW.WOLF_ORIGIN, W.SCALE) for a in (0, 180)]
    for i in range(GW.DEAD_FRAMES):
        out.append((f"dead wolf {i}", W.lying_dead(i / (GW.DEAD_FRAMES - 1)), GW.DEAD_FACING, GW.WOLF_ORIGIN, W.SCALE))
    for f in range(4):
        pose = H.sheet_pose(f, 4 if f else 1)
        out += [(f"farmer {f}", FA.farmer_parts(pose), a, FA.ORIGIN, 1) for a in EIGHT]
        out += [(f"ruvavar {f}", RU.zombie_parts(pose), a, RU.ORIGIN, 1) for a in EIGHT]
        step = beasts.Pose(step=f / 4, stride=0.6 if f else 0)
        out += [(f"razorback {f}", AL.razorback_parts(step), a, AL.BOAR_ORIGIN, AL.BOAR_SCALE) for a in (0, 180)]
    # (name, frames, frame i -> (parts, origin), scale) of the sheets drawn facing down the screen.
    strips = (("farmer eating", FA.EAT_FRAMES, lambda i: (FA.eating(i), FA.ORIGIN), 1),
              ("farmer hurt", FA.HURT_FRAMES, lambda i: (FA.reeling(i), FA.ORIGIN), 1),
              ("farmer falling", FA.DEAD_FRAMES, FA.falling, 1),
              ("ruvavar biting", RU.GOBBLE_FRAMES, lambda i: (RU.zombie_parts(H.Pose(), bite=i / RU.GOBBLE_FRAMES), RU.ORIGIN), 1),
              ("cleaver throw", SB.THROW_FRAMES, lambda i: (SB.throwing(i, True), SB.ORIGIN), SB.SCALE),
              ("sauce throw", SB.THROW_FRAMES, lambda i: (SB.throwing(i, False), SB.ORIGIN), SB.SCALE),
              ("chef dying", SB.DEATH_FRAMES, SB.dying, SB.SCALE))
    for name, count, placed, scale in strips:
        for i in range(count):
            parts, origin = placed(i)
            out.append((f"{name} {i}", parts, 90, origin, scale))
    out += [(f"chef facing {a}", SB.standing(), a, SB.ORIGIN, SB.SCALE) for a in EIGHT]
    out.append(("boar idle", AL.razorback_parts(beasts.Pose()), 112.5, AL.BOAR_ORIGIN, AL.BOAR_SCALE))
    out += [(f"boar falling {i}", AL.boar_falling(i), 0, AL.BOAR_ORIGIN, AL.BOAR_SCALE) for i in range(AL.BOAR_DEAD_FRAMES)]
    out.append(("dr vaze", DV.vaze_parts(), 90, H.ORIGIN, 1))
    return out


def small_figures():
    """(name, parts, facing, origin, scale, frame size) of the figures drawn in other frames."""
    out = []
    for f in range(4):
        pose = beasts.Pose(step=f / 4, stride=0.6 if f else 0)
        out += [(f"piglet {f}", AL.piglet_parts(pose), a, AL.PIGLET_ORIGIN, AL.PIGLET_SCALE, (96, 96)) for a in EIGHT]
    out.append(("piglet dead", AL.piglet_lying(), AL.PIGLET_DEAD_FACING, AL.PIGLET_ORIGIN, AL.PIGLET_SCALE, (96, 96)))
    for name, looks in (("idle", DZ.IDLE), ("hungry", DZ.HUNGRY), ("angry", DZ.ANGRY), ("dead", DZ.DEAD)):
        out += [(f"duzivaz {name} {i}", DZ.body(look), 90, DZ.ORIGIN, DZ.SCALE, (DZ.FRAME, DZ.FRAME))
                for i, look in enumerate(looks)]
    return out


class Frames(unittest.TestCase):
    def test_every_figure_keeps_inside_its_frame(self):
        for name, parts, facing, origin, scale in figures():
            # A ground shadow may run out under the frame's edge, as the hero's does.
            drawn = [p for p in parts if getattr(p, "opacity", 1) == 1]
            with self.subTest(figure=name, facing=facing):
                self.assertTrue(C.fits(drawn, facing, origin, scale, (128, 128)),
                                [round(v) for v in C.box(drawn, facing, origin, scale)])

    def test_the_piglet_and_duzivaz_keep_inside_their_smaller_frames(self):
        # Duzivaz sits in his sled: his fur hem may reach the frame's foot, where the sled covers it.
        for name, parts, facing, origin, scale, size in small_figures():
            drawn = [p for p in parts if getattr(p, "opacity", 1) == 1]
            with self.subTest(figure=name, facing=facing):
                x0, y0, x1, _ = C.box(drawn, facing, origin, scale)
                self.assertTrue(x0 >= 1 and y0 >= 1 and x1 <= size[0] - 1, (x0, y0, x1))


def mean_colour(picture, frame, folder):
    """Average red, green and blue over the drawn pixels of one frame."""
    s = picture.get()
    one = sheet.Sheet(s.frame_w, s.frame_h, [s.frames[frame]], defs=s.defs)
    svg_path, png_path = os.path.join(folder, "frame.svg"), os.path.join(folder, "frame.png")
    with open(svg_path, "w") as f:
        f.write(one.document(1.0))
    subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True)
    _, _, pixels = png.read_rgba(png_path)
    drawn = [p for row in pixels for p in row if p[3] > 200]
    return [sum(p[i] for p in drawn) / len(drawn) for i in range(3)]


class HurtLooks(unittest.TestCase):
    def test_a_hurt_sheet_is_its_sheet_flushed_red(self):
        pictures = all_pictures()
        folder = tempfile.mkdtemp()
        for plain, hurt in ((M + "miniboss01/idle.png", M + "miniboss01/idle_damage.png"),
                            (M + "miniboss01/moving.png", M + "miniboss01/moving_damage.png")):
            for frame in (0, 5):
                with self.subTest(sheet=hurt, frame=frame):
                    r0, g0, b0 = mean_colour(pictures[plain], frame, folder)
                    r1, g1, b1 = mean_colour(pictures[hurt], frame, folder)
                    self.assertGreater(r1 - r0, 25)
                    self.assertGreater(r1 - g1, r0 - g0 + 25)


if __name__ == "__main__":
    unittest.main()
