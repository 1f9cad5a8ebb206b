"""The sheets of the boss who is Grandma, then the wolf: Grandma standing and hobbling in eight
directions, her turning into the wolf in a puff of magic smoke, the wolf standing, trotting and
charging in eight directions, howling, biting to the left and to the right, and falling dead.
"""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import creatures as C
import effects as E
import grandma as G
import palette as P
import people as H
import wolf as W

DIR = "images/sprites/mobs/boss03/"
WOLF_ORIGIN = (64, 100)
HOWL_FACING = 112.5      # turned a little aside, so the raised muzzle shows against the sky
DEAD_FACING = 0
SMOKE = "#b89ad8"        # the magic smoke: lilac, like her gown
SMOKE_SHADE = "#8a6ab4"
SMOKE_LIGHT = "#efe4ff"
TRANSITION_FRAMES = 7
HOWL_FRAMES = 5
BITE_FRAMES = 5
DEAD_FRAMES = 4


def grandma_sheet(name, frames):
    def frame(angle, f, defs):
        return C.render(G.grandma_parts(H.sheet_pose(f, frames)), angle, G.ORIGIN, defs, G.SCALE)
    return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, 128, 8, frames), sheet=True)


def wolf_sheet(name, frames, pose_of, streaks=False):
    def frame(angle, f, defs):
        wolf = C.render(W.wolf_parts(pose_of(f / frames)), angle, WOLF_ORIGIN, defs, W.SCALE)
        return (speed_streaks(angle, f) if streaks else "") + wolf
    return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, 128, 8, frames), sheet=True)


def speed_streaks(angle, f):
    """Dust and wind lines left behind a charging wolf."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a) * fg.SIN_E
    px, py = -dy, dx
    out = []
    for i, off in enumerate((-16, 0, 16)):
        back = 30 + (f * 7 + i * 9) % 18
        x0, y0 = 64 - dx * back + px * off, 80 - dy * back + py * off
        out.append(svg.path(f"M{svg.num(x0)} {svg.num(y0)} l{svg.num(-dx * 26)} {svg.num(-dy * 26)}", stroke="#fff8e0",
                            stroke_width=4 - abs(off) / 10, stroke_linecap="round", opacity=0.75))
    return "".join(out)


def snap_marks(angle, k):
    """White strokes bursting from the jaws as they snap shut."""
    if not 0.35 <= k <= 0.65:
        return ""
    side = math.cos(math.radians(angle))
    pose = W.biting(k)
    reach = (BUILD_REACH + pose.lunge - W.BACK - 2) * W.SCALE
    x, y = WOLF_ORIGIN[0] + side * (reach - 8), WOLF_ORIGIN[1] - 62 * W.SCALE * fg.COS_E
    out = []
    for t in (-130, -90, -50):   # fanning up over the muzzle
        r = math.radians(t)
        ex, ey = side * math.cos(r), math.sin(r)
        out.append(svg.path(f"M{svg.num(x + ex * 5)} {svg.num(y + ey * 5)} l{svg.num(ex * 9)} {svg.num(ey * 9)}",
                            stroke=P.OUTLINE, stroke_width=4.5, stroke_linecap="round"))
        out.append(svg.path(f"M{svg.num(x + ex * 5)} {svg.num(y + ey * 5)} l{svg.num(ex * 9)} {svg.num(ey * 9)}",
                            stroke=P.WHITE, stroke_width=2.2, stroke_linecap="round"))
    return "".join(out)


BUILD_REACH = W.BUILD.muzzle_at[0] + W.BUILD.muzzle[0]   # how far ahead of its middle the muzzle ends


def howl():
    def draw():
        defs = svg.Defs()
        frames = [C.render(W.wolf_parts(W.howling(i / (HOWL_FRAMES - 1))), HOWL_FACING, WOLF_ORIGIN, defs, W.SCALE)
                  for i in range(HOWL_FRAMES)]
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "wolf_howl.png", draw, sheet=True)


def attacking():
    """Left, then right: the snap thrown forward, so the wolf stands further back to fit."""
    def frame(angle, f, defs):
        k = f / BITE_FRAMES
        wolf = C.render(W.wolf_parts(W.biting(k), back=W.BACK + 2), angle, WOLF_ORIGIN, defs, W.SCALE)
        return wolf + snap_marks(angle, k)
    return Picture(DIR + "wolf_attacking.png", lambda: sheet.direction_sheet(frame, 128, 128, 2, BITE_FRAMES, 180),
                   sheet=True)


def puff(size, t):
    """A round cloud of magic smoke of `size` that spreads and thins as t goes 0..1."""
    if size <= 0:
        return ""
    cx, cy = 64, 72
    lobes = [(cx + math.cos(a) * size * 0.55 * (1 + 0.3 * t), cy + math.sin(a) * size * 0.45 * (1 + 0.3 * t),
              size * (0.42 + 0.06 * math.sin(a * 3)))
             for a in (2 * math.pi * k / 9 + 0.3 for k in range(9))]
    lobes.append((cx, cy, size * 0.6))
    cloud = E.blob(lobes, SMOKE, 2.2, shade=SMOKE_SHADE)
    cloud += "".join(svg.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill=SMOKE_LIGHT, opacity=0.8) for x, y, r in lobes)
    sparkles = "".join(svg.poly(svg.star_points(cx + math.cos(a) * size * 0.9, cy + math.sin(a) * size * 0.7, 5, 2, 4),
                                fill=E.FIRE_YELLOW, stroke=P.OUTLINE, stroke_width=1)
                       for a in (2 * math.pi * k / 5 + t * 2 for k in range(5)))
    return svg.g(cloud + sparkles, opacity=svg.num(1 - 0.75 * t * t))


def transition():
    """Grandma shudders, vanishes into a growing puff of smoke, and the wolf steps out of it."""
    def draw():
        defs = svg.Defs()
        grandma = G.grandma_parts(H.Pose())
        wolf = W.wolf_parts(W.standing())
        frames = []
        for i in range(TRANSITION_FRAMES):
            figure = ""
            if i <= 2:
                shaken = C.hurt(grandma, 0.2 * i)
                figure = C.render(shaken, 90, (G.ORIGIN[0] + (-2, 2, -2)[i], G.ORIGIN[1]), defs, G.SCALE)
            elif i >= 4:
                figure = C.render(wolf, 90, WOLF_ORIGIN, defs, W.SCALE)
            smoke = {2: puff(28, 0), 3: puff(52, 0.1), 4: puff(56, 0.3), 5: puff(50, 0.6), 6: puff(44, 0.95)}.get(i, "")
            frames.append(figure + smoke)
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "transition.png", draw, sheet=True)


def dead():
    def draw():
        defs = svg.Defs()
        frames = [C.render(W.lying_dead(i / (DEAD_FRAMES - 1)), DEAD_FACING, WOLF_ORIGIN, defs, W.SCALE)
                  for i in range(DEAD_FRAMES)]
        return sheet.Sheet(128, 128, frames, defs=defs)
    return Picture(DIR + "dead.png", draw, sheet=True)


def pictures():
    return [grandma_sheet("grandma_idle.png", 1), grandma_sheet("grandma_moving.png", 4),
            wolf_sheet("wolf_idle.png", 1, lambda k: W.standing()),
            wolf_sheet("wolf_moving.png", 4, lambda k: W.standing(k, True)),
            wolf_sheet("wolf_charge.png", 4, W.charging, streaks=True),
            howl(), attacking(), transition(), dead()]
