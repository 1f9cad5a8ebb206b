"""Particle textures of the hero's shield and healing effects (read at their own path, so only
full size is made). The emitters' parameter files sit beside them as data."""
from hogs_art import sheet, svg
from hogs_art.picture import Picture


def _pic(path, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(64, 64, fn(defs), defs)
    return Picture(path, draw, scaled=False)


def pictures():
    glow = lambda d: svg.circle(32, 32, 30, fill=d.radial([(0, ("#ffffff", 1)), (0.35, ("#e6f6ff", 0.9)), (1, ("#9fdcff", 0))]))
    plus = lambda d: (svg.circle(32, 32, 30, fill=d.radial([(0, ("#ffffff", 0.7)), (1, ("#ffffff", 0))])) +
                      svg.path("M32 12 V52 M12 32 H52", stroke="#ffffff", stroke_width=12, stroke_linecap="round"))
    return [_pic("images/emitters/shield.png", glow), _pic("images/emitters/healing.png", plus)]
