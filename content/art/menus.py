"""The pictures of the screens that lead into a level: the campaign square of the game type
screen, the world chooser's lock banner and arrows, the level chooser's markers, star marks and
locked cell.

Sizes are full size, four times the size on screen: the campaign square 0.9 of up to 245 units
as the survival one, the banner 0.9 of a card of up to 240 units (its height 0.3117 of its
width, as the screens lay it), arrows 25 x 50, markers 28, star marks 14, the locked cell 90.
"""

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P
import scenery as S
import ui
import worlds as Wd

O = P.OUTLINE


def _one(path, w, h, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(w, h, fn(defs, w, h), defs)
    return Picture(path, draw)


def padlock(defs, cx, cy, s):
    """A gold padlock `s` wide, its body centred on (cx, cy)."""
    n = svg.num
    ow = s * 0.09
    shackle = f"M{n(cx - s * 0.3)} {n(cy - s * 0.2)} V{n(cy - s * 0.45)} a{n(s * 0.3)} {n(s * 0.3)} 0 0 1 {n(s * 0.6)} 0 V{n(cy - s * 0.2)}"
    body = defs.linear([(0, svg.lighter(P.GOLD, 0.35)), (0.6, P.GOLD), (1, P.GOLD_DEEP)])
    return (svg.path(shackle, fill="none", stroke=O, stroke_width=s * 0.24, stroke_linecap="round") +
            svg.path(shackle, fill="none", stroke=P.STEEL, stroke_width=s * 0.12, stroke_linecap="round") +
            svg.rect(cx - s / 2, cy - s * 0.25, s, s * 0.75, rx=s * 0.14, fill=body, stroke=O, stroke_width=ow) +
            svg.rect(cx - s * 0.38, cy - s * 0.18, s * 0.76, s * 0.12, rx=s * 0.06, fill="#ffffff", opacity=0.4) +
            svg.circle(cx, cy + s * 0.07, s * 0.1, fill=O) +
            svg.path(f"M{n(cx)} {n(cy + s * 0.1)} V{n(cy + s * 0.32)}", stroke=O, stroke_width=s * 0.08, stroke_linecap="round"))


def lock_banner(defs, w, h):
    """A wooden board nailed across the picture, a padlock and LOCKED on it."""
    def plank(x, y, pw, ph, tilt):
        body = ui.plank(defs, -pw / 2, -ph / 2, pw, ph, ph * 0.3)
        return svg.g(body, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({tilt})")
    return (S.shadow(svg.rect(w * 0.02, h * 0.1, w * 0.96, h * 0.8, rx=h * 0.24, fill="#000"), h * 0.03, 0.35) +
            plank(w / 2, h / 2, w * 0.96, h * 0.8, 0) +
            "".join(svg.circle(x, h / 2, h * 0.05, fill=P.WOOD_DARK, stroke=O, stroke_width=h * 0.015) for x in (w * 0.06, w * 0.94)) +
            padlock(defs, w * 0.2, h * 0.54, h * 0.5) +
            _outlined(w * 0.58, h * 0.52, "LOCKED", h * 0.42, P.CREAM, h * 0.07))


def _outlined(x, y, text, size, fill, stroke_w):
    kw = dict(family="Roboto", weight="900")
    return (svg.text(x, y, text, size, fill=O, stroke=O, stroke_width=stroke_w, stroke_linejoin="round", **kw) +
            svg.text(x, y, text, size, fill=fill, **kw))


def arrow(direction, look):
    """A tall wooden tab with a cream chevron; pressed, it sinks in and darkens."""
    def fn(defs, w, h):
        body = ui.plank(defs, 4, 4, w - 8, h - 8, 30, "down" if look == "down" else "up")
        n = svg.num
        dy = 6 if look == "down" else 0
        tip, back = (w * 0.3, w * 0.68) if direction == "left" else (w * 0.7, w * 0.32)
        d = f"M{n(back)} {n(h * 0.3 + dy)} L{n(tip)} {n(h * 0.5 + dy)} L{n(back)} {n(h * 0.7 + dy)}"
        chevron = (svg.path(d, fill="none", stroke=O, stroke_width=30, stroke_linecap="round", stroke_linejoin="round") +
                   svg.path(d, fill="none", stroke=P.CREAM, stroke_width=15, stroke_linecap="round", stroke_linejoin="round"))
        return body + chevron
    return _one(f"images/world_chooser/{direction}_arrow_{look}.png", 100, 200, fn)


def star_mark(filled):
    """A star for the map: gold when earned, pale and greyed when not, thickly outlined to read on
    grass, ash and asphalt alike."""
    def fn(defs, w, h):
        c = w / 2
        pts = svg.star_points(c, c + 2, c - 3, (c - 3) * 0.45)
        if filled:
            fill = defs.radial([(0, "#fff3a8"), (0.6, P.GOLD), (1, P.GOLD_DEEP)], cx=0.4, cy=0.35, r=0.7)
            return (svg.poly(pts, fill=fill, stroke=O, stroke_width=4, stroke_linejoin="round") +
                    svg.poly(svg.star_points(c - 3, c - 2, w * 0.14, w * 0.06), fill="#ffffff", opacity=0.5))
        return (svg.poly(pts, fill=P.CREAM_DEEP, fill_opacity=0.75, stroke=O, stroke_width=4, stroke_linejoin="round") +
                svg.poly(svg.star_points(c, c + 2, (c - 3) * 0.62, (c - 3) * 0.28), fill="#a89f94", opacity=0.6))
    return _one(f"images/level_chooser/star_{'filled' if filled else 'empty'}.png", 56, 56, fn)


def marker(selected):
    """A level's place on the map: a round wooden token with a red pennant; the selected one
    glows gold with Hogsworth's snout in the middle."""
    def fn(defs, w, h):
        c = w / 2
        if selected:
            ring = defs.radial([(0, "#fff3a8"), (0.7, P.GOLD), (1, P.GOLD_DEEP)], cx=0.4, cy=0.35, r=0.7)
            face = defs.radial([(0, svg.lighter(P.PIG, 0.4)), (0.7, P.PIG), (1, P.PIG_DEEP)], cx=0.4, cy=0.35)
            return (svg.circle(c, c, c - 2, fill="#ffffff", opacity=0.6) +
                    svg.circle(c, c, c - 8, fill=ring, stroke=O, stroke_width=6) +
                    svg.circle(c, c, c - 24, fill=face, stroke=O, stroke_width=5) +
                    svg.ellipse(c, c + 2, 17, 12, fill=P.PIG_DEEP, stroke=O, stroke_width=4) +
                    svg.ellipse(c - 6, c + 2, 3, 5, fill=P.NOSTRIL) + svg.ellipse(c + 6, c + 2, 3, 5, fill=P.NOSTRIL) +
                    svg.ellipse(c - 12, c - 22, 10, 6, fill="#ffffff", opacity=0.55))
        ring = defs.linear([(0, P.WOOD_LIGHT), (0.6, P.WOOD), (1, P.WOOD_DARK)])
        return (S.shadow(svg.circle(c, c, c - 10, fill="#000"), 4, 0.3) +
                svg.circle(c, c, c - 10, fill=ring, stroke=O, stroke_width=6) +
                svg.circle(c, c, c - 22, fill=P.CREAM, stroke=O, stroke_width=4) +
                svg.path(f"M{c - 8} {c + 14} V{c - 16}", stroke=O, stroke_width=6, stroke_linecap="round") +
                svg.path(f"M{c - 6} {c - 17} L{c + 16} {c - 9} L{c - 6} {c - 1} Z", fill=P.BERRY, stroke=O, stroke_width=4, stroke_linejoin="round") +
                svg.ellipse(c - 10, c - 28, 12, 5, fill="#ffffff", opacity=0.4))
    return _one(f"images/level_chooser/level{'_selected' if selected else ''}.png", 112, 112, fn)


def locked_cell():
    """A level not yet open: its scene hidden under fog, a padlock in front."""
    def fn(defs, w, h):
        fog = defs.radial([(0, "#b9b2b4"), (1, "#6e6468")], cy=0.45, r=0.7)
        scene = (svg.rect(0, 0, 100, 100, fill=fog) +
                 "".join(svg.circle(x, y, r, fill="#ffffff", opacity=0.18) for x, y, r in ((20, 30, 18), (70, 24, 22), (40, 78, 24), (84, 70, 16))) +
                 svg.text(50, 44, "?", 40, family="Roboto", weight="900", fill="#ffffff", opacity=0.35))
        return Wd.framed(defs, w, scene, P.WOOD_DARK, w * 0.035) + padlock(defs, w / 2, h * 0.62, w * 0.36)
    return _one("images/level_chooser/locked.png", 360, 360, fn)


def campaign():
    """The campaign: the three worlds on one map, a dotted trail from the farm through the lava to
    the city, and Hogsworth setting out on it."""
    def fn(defs, size, _):
        parchment = defs.radial([(0, "#fff4d8"), (1, "#e8cf98")], r=0.75)
        def tile(scene, x, y, k):
            shape = svg.rect(0, 0, 100, 100, rx=8)
            body = (S.shadow(shape.replace("<rect", '<rect fill="#000"'), 3, 0.3) +
                    svg.g(scene, clip_path=Wd.clip(defs, shape)) + svg.rect(0, 0, 100, 100, rx=8, fill="none", stroke=O, stroke_width=3))
            return svg.g(body, transform=f"translate({x} {y}) scale({k})")
        trail = [(26, 74), (40, 62), (52, 50), (62, 38), (74, 26)]
        d = S.smooth(trail)
        dots = (svg.path(d, fill="none", stroke=O, stroke_width=3.4, stroke_linecap="round", stroke_dasharray="0.1 5") +
                svg.path(d, fill="none", stroke=P.BERRY, stroke_width=2, stroke_linecap="round", stroke_dasharray="0.1 5"))
        flag = (svg.path("M80 20 V6", stroke=O, stroke_width=1.2) +
                svg.path("M80 6 l10 3 l-10 3 Z", fill=P.BERRY, stroke=O, stroke_width=0.8, stroke_linejoin="round"))
        scene = (svg.rect(0, 0, 100, 100, fill=parchment) + tile(Wd.paradise(defs), 6, 54, 0.4) +
                 tile(Wd.inferno(defs), 31, 31, 0.38) + tile(Wd.city(defs), 56, 8, 0.38) + dots + flag)
        return Wd.framed(defs, size, scene, P.WOOD, size * 0.035) + Wd.hero(defs, size * 0.0, size * 0.04, size * 0.42, 60)
    return _one("images/game_type/campaign.png", 800, 800, fn)


def coming_soon():
    """The card of a world still being made: its land under drifting cloud, a road sign with a
    question mark, hazard tape across and a plank that says so."""
    def fn(defs, size, _):
        sky = defs.radial([(0, "#e9f6fb"), (1, "#a9c6d3")], cy=0.45, r=0.75)
        clouds = "".join(svg.g("".join(svg.circle(cx + dx * k, cy + dy * k, r * k, fill="#ffffff", opacity=0.8)
                                       for dx, dy, r in ((0, 0, 9), (9, -4, 11), (19, 0, 9), (10, 4, 9))))
                         for cx, cy, k in ((8, 20, 1.0), (60, 12, 1.2), (30, 48, 0.9), (70, 58, 1.1), (6, 76, 0.8)))
        post = (svg.rect(47, 40, 6, 46, rx=1.5, fill=P.WOOD, stroke=O, stroke_width=Wd.OW) +
                svg.rect(30, 22, 40, 26, rx=4, fill=P.GOLD, stroke=O, stroke_width=Wd.OW * 1.2) +
                svg.rect(33, 25, 34, 20, rx=2.5, fill="none", stroke=O, stroke_width=0.6) +
                svg.text(50, 35.5, "?", 20, family="Roboto", weight="900", fill=O))
        scene = svg.rect(0, 0, 100, 100, fill=sky) + clouds + post + Wd.hazard(defs, -5, 58, 110, 7)
        return Wd.framed(defs, size, scene, P.STEEL_DARK, size * 0.05) + Wd.name_plank(defs, size, "Soon!")
    return _one("images/worlds/coming_soon.png", 1000, 1000, fn)


def pictures():
    return ([campaign(), coming_soon(), _one("images/world_chooser/locked.png", 1200, 374, lock_banner), locked_cell(),
             star_mark(True), star_mark(False), marker(False), marker(True)] +
            [arrow(d, look) for d in ("left", "right") for look in ("up", "down")])
