"""The three title strips that slide in on the splash and stay on the title screen: the name on a
wooden sign, Hogsworth dashing across a strip of farm, and the tagline on a ribbon.

Each strip is shown the screen's width less 50 wide and (0.75 of the height) / 3 - 10 high, that
is 518 x 70 on a 568 x 320 screen; full size is four times that. The game stretches them to other
screens' proportions, so nothing in them relies on exact circles.
"""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P
import scenery as S
import worlds as Wd

W, H = 2072, 280
O = P.OUTLINE


def _one(path, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(W, H, fn(defs), defs)
    return Picture(path, draw)


def _text(x, y, s, size, family, weight, **kw):
    """Text centred on (x, y) by its capitals: an alphabetic baseline a little under the centre."""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return svg.el("text", s, x=x, y=y + size * 0.36, font_family=family, font_size=size, font_weight=weight,
                  text_anchor="middle", **kw)


def outlined_text(x, y, s, size, fill, stroke_w, family="Roboto", weight="900", **kw):
    return (_text(x, y + stroke_w * 0.35, s, size, family, weight, fill=O, stroke=O, stroke_width=stroke_w * 1.4,
                  stroke_linejoin="round", opacity=0.45, **kw) +
            _text(x, y, s, size, family, weight, fill=O, stroke=O, stroke_width=stroke_w, stroke_linejoin="round", **kw) +
            _text(x, y, s, size, family, weight, fill=fill, **kw))


def first(defs):
    """HOGSWORTH, in cream letters on a long plank hung between two posts."""
    out = []
    for px in (70, W - 110):
        out.append(svg.rect(px, 8, 40, H - 16, rx=10, fill=defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], x1=0, y1=0, x2=1, y2=0),
                            stroke=O, stroke_width=8))
    out.append(S.shadow(svg.rect(30, 30, W - 60, H - 56, rx=50, fill="#000"), 10, 0.3))
    out.append(svg.rect(30, 24, W - 60, H - 56, rx=50, fill=defs.linear([(0, P.WOOD_LIGHT), (0.55, P.WOOD), (1, P.WOOD_DARK)]),
                        stroke=O, stroke_width=10))
    for t in (0.32, 0.55, 0.78):
        y = 24 + (H - 56) * t
        out.append(svg.path(f"M90 {svg.num(y)} q300 -14 600 0 t600 0 t600 0", fill="none", stroke=P.WOOD_GRAIN, stroke_width=5, opacity=0.5,
                            stroke_linecap="round"))
    out.append(svg.rect(56, 40, W - 112, 26, rx=13, fill="#fff3dc", opacity=0.35))
    for nx in (80, W - 80):
        out.append(svg.circle(nx, H / 2 - 4, 12, fill=P.WOOD_DARK, stroke=O, stroke_width=4))
    out.append(outlined_text(W / 2, H / 2 - 4, "HOGSWORTH", 200, P.CREAM, 26, letter_spacing=14))
    # A pink snout badge at each end of the name.
    for cx in (250, W - 250):
        out.append(svg.circle(cx, H / 2 - 4, 70, fill=defs.radial([(0, svg.lighter(P.PIG, 0.4)), (0.6, P.PIG), (1, P.PIG_DEEP)], cx=0.4, cy=0.35),
                              stroke=O, stroke_width=10))
        out.append(svg.ellipse(cx, H / 2 + 2, 42, 30, fill=P.PIG_DEEP, stroke=O, stroke_width=8))
        out += [svg.ellipse(cx - 15, H / 2 + 2, 8, 13, fill=O), svg.ellipse(cx + 15, H / 2 + 2, 8, 13, fill=O)]
    return "".join(out)


def second(defs):
    """A strip of farm: Hogsworth dashing right with his bacon blaster, shots flying ahead."""
    band = svg.rect(20, 20, W - 40, H - 40, rx=60)
    ground = [svg.rect(0, 0, W, H, fill=defs.linear([(0, svg.lighter(P.GRASS, 0.15)), (1, P.GRASS)])),
              S.grass_tufts(0, 0, W, H, 120, 16, 8), S.flowers(0, 0, W, H, 60, 5),
              S.path([(-40, 200), (500, 170), (1100, 190), (1700, 165), (2120, 185)], 60, 8),
              S.fence([(40, 70), (700, 70)], 7, step=80), S.fence([(1380, 70), (2030, 70)], 7, step=80),
              S.tree(defs, 820, 80, 70, 8), S.tree(defs, 1900, 200, 60, 8, fruit=P.BERRY), S.bush(defs, 120, 210, 36, 8),
              S.hay_bale(defs, 1260, 80, 42, 8), S.hay_bale(defs, 1180, 60, 32, 8)]
    for i, x in enumerate((1120, 1330, 1540)):  # bacon shots
        ground.append(svg.g(svg.rect(-40, -14, 80, 28, rx=12, fill=P.BACON, stroke=O, stroke_width=7) +
                            svg.path("M-32 -2 q16 -8 32 0 t32 0", fill="none", stroke=P.BACON_FAT, stroke_width=7),
                            transform=f"translate({x} {172 - i * 6}) rotate(-4)"))
        ground.append(svg.path(f"M{x - 140} {172 - i * 6} H{x - 60}", stroke="#ffffff", stroke_width=8, stroke_linecap="round", opacity=0.6))
    hero = Wd.hero(defs, 700, 8, H - 16, facing=25)
    streaks = "".join(svg.path(f"M{520 - k * 30} {90 + k * 45} H{640 - k * 10}", stroke="#fff8d8", stroke_width=10, stroke_linecap="round", opacity=0.8)
                      for k in range(3))
    return (svg.g("".join(ground) + streaks, clip_path=Wd.clip(defs, band)) +
            svg.rect(20, 20, W - 40, H - 40, rx=60, fill="none", stroke=O, stroke_width=12) + hero)


def third(defs):
    """The tagline on a cream ribbon with folded tails."""
    n = svg.num
    top, bot = 50, H - 50
    mid = (top + bot) / 2
    out = []
    for side in (-1, 1):  # tails behind the ribbon
        x0 = 260 if side < 0 else W - 260
        xe = 40 if side < 0 else W - 40
        tail = f"M{n(x0)} {n(top + 30)} L{n(xe)} {n(top + 30)} L{n(xe + side * -70)} {n(mid + 30)} L{n(xe)} {n(bot + 30)} L{n(x0)} {n(bot + 30)} Z"
        out.append(svg.path(tail, fill=P.CREAM_DEEP, stroke=O, stroke_width=10, stroke_linejoin="round"))
        out.append(svg.path(f"M{n(x0 + side * -90)} {n(bot)} L{n(x0)} {n(bot + 30)} L{n(x0)} {n(bot)} Z", fill=svg.darker(P.CREAM_DEEP, 0.3),
                            stroke=O, stroke_width=8, stroke_linejoin="round"))
    body = f"M170 {top} Q{W / 2} {top - 30} {W - 170} {top} L{W - 170} {bot} Q{W / 2} {bot - 30} 170 {bot} Z"
    out.append(svg.path(body, fill=defs.linear([(0, "#ffffff"), (0.5, P.CREAM), (1, P.CREAM_DEEP)]), stroke=O, stroke_width=10))
    out.append(svg.path(f"M200 {top + 22} Q{W / 2} {top - 8} {W - 200} {top + 22}", fill="none", stroke=P.BERRY, stroke_width=8, opacity=0.8))
    out.append(svg.path(f"M200 {bot - 22} Q{W / 2} {bot - 52} {W - 200} {bot - 22}", fill="none", stroke=P.BERRY, stroke_width=8, opacity=0.8))
    out.append(outlined_text(W / 2, mid - 12, "A Pig's Great Escape", 116, P.BERRY, 16, letter_spacing=6))
    for sx in (300, W - 300):
        out.append(svg.poly(svg.star_points(sx, mid - 12, 46, 20), fill=P.GOLD, stroke=O, stroke_width=8, stroke_linejoin="round"))
    return "".join(out)


def pictures():
    return [_one("images/splash/first.png", first), _one("images/splash/second.png", second), _one("images/splash/third.png", third)]
