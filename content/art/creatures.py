"""What the bosses and allies share: drawing a set of solid parts in a frame at a size, the
colour changes that make a hurt look or an evil twin out of a figure, and the frame that a
whole figure keeps inside.

Picture units are full-size pixels of the game sheets, as for the hero and the people, so a
boss drawn at scale 1 stands beside them at their size; bosses are drawn larger by their
`scale`.
"""
from dataclasses import replace

from hogs_art import figure as fg, svg
import palette as P

OUTLINE_WIDTH = 2.4
HURT = "#ff3a2e"          # the flash of a hit: every colour pulled toward a hot red
HURT_AMOUNT = 0.45


def figure_of(parts, outline_width=OUTLINE_WIDTH):
    return fg.Figure(parts=parts, outline_color=P.OUTLINE, outline_width=outline_width)


def render(parts, facing, origin, defs, scale=1.0, layers=frozenset({"body"})):
    text, _ = fg.render(figure_of(parts), facing, layers, (), scale=scale, origin=origin, defs=defs)
    return text


def box(parts, facing, origin, scale=1.0):
    """Screen box of everything drawn, widened by half an outline."""
    x0, y0, x1, y1 = fg.drawn_box(parts, facing, scale=scale, origin=origin)
    half = OUTLINE_WIDTH * scale / 2
    return x0 - half, y0 - half, x1 + half, y1 + half


def shadow(rf, rs=None, at=(0, 0), layer="body"):
    """A soft shadow on the ground under a figure."""
    return fg.Blob(layer, (at[0], at[1], -1), (rf, rs or rf, 0.5), "#000000", outline=False, shade=0,
                   bias=-1000, opacity=0.22)


def _recolour_each(parts, change):
    """Copies of the parts with `change(colour)` for every colour; spots follow their blobs."""
    moved = {id(p): replace(p, color=change(p.color)) for p in parts if isinstance(p, fg.Blob)}
    out = []
    for p in parts:
        if isinstance(p, fg.Blob):
            out.append(moved[id(p)])
        elif isinstance(p, fg.Spot):
            out.append(replace(p, color=change(p.color), parent=moved.get(id(p.parent), p.parent)))
        else:
            out.append(replace(p, color=change(p.color), top_color=p.top_color and change(p.top_color)))
    return out


def widened(parts, k):
    """The parts pushed out sideways by k (their s offsets and side radii): a broader build of the
    same figure."""
    moved = {id(p): replace(p, center=(p.center[0], p.center[1] * k, p.center[2]),
                            radii=(p.radii[0], p.radii[1] * k, p.radii[2]))
             for p in parts if isinstance(p, fg.Blob)}
    out = []
    for p in parts:
        if isinstance(p, fg.Blob):
            out.append(moved[id(p)])
        elif isinstance(p, fg.Spot):
            out.append(replace(p, parent=moved.get(id(p.parent), p.parent)))
        else:
            out.append(replace(p, base=(p.base[0], p.base[1] * k, p.base[2]), radius=p.radius * k))
    return out


def recoloured(parts, colours):
    """The parts with each colour found in `colours` swapped for its value."""
    return _recolour_each(parts, lambda c: colours.get(c, c))


def hurt(parts, amount=HURT_AMOUNT):
    """The look of a hit: every colour flushed red, the shadow left alone."""
    return _recolour_each(parts, lambda c: c if c == "#000000" else svg.mix(c, HURT, amount))


def origin_inside(parts, facing, origin, scale, size, margin=2):
    """Where to stand the parts so the whole drawing keeps inside a frame of `size`: `origin`,
    moved only as far as it must be (a figure falling over swings out of its usual place)."""
    x0, y0, x1, y1 = box(parts, facing, origin, scale)
    dx = max(0, margin - x0) or min(0, size[0] - margin - x1)
    dy = max(0, margin - y0) or min(0, size[1] - margin - y1)
    return origin[0] + dx, origin[1] + dy


def fits(parts, facing, origin, scale, size, margin=1):
    """Whether the parts drawn at `facing` keep inside a frame of `size` (w, h)."""
    x0, y0, x1, y1 = box(parts, facing, origin, scale)
    return x0 >= margin and y0 >= margin and x1 <= size[0] - margin and y1 <= size[1] - margin
