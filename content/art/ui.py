"""The user interface: warm wood and cream, dark outlines, a pressed look that sinks in.

Pictures are drawn at four times their size on screen (the full-size level)."""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.UI_OUTLINE


def _one(path, w, h, fn, scaled=True):
    def draw():
        defs = svg.Defs()
        return sheet.single(w, h, fn(defs, w, h), defs)
    return Picture(path, draw, scaled=scaled)


def plank(defs, x, y, w, h, r, look="up"):
    """A rounded wooden plank; `down` is pressed in, `disabled` faded grey."""
    base, light, dark = P.WOOD, P.WOOD_LIGHT, P.WOOD_DARK
    if look == "disabled":
        base, light, dark = "#a89f94", "#c4bcb2", "#7d756c"
    if look == "down":
        fill = defs.linear([(0, dark), (0.35, base), (1, svg.mix(base, light, 0.3))])
    else:
        fill = defs.linear([(0, light), (0.55, base), (1, dark)])
    ow = max(3, h * 0.06)
    out = [svg.rect(x + ow / 2, y + ow / 2, w - ow, h - ow, rx=r, fill=fill, stroke=O if look != "disabled" else "#6c645c", stroke_width=ow)]
    # Grain: a few soft strokes along the plank.
    for i, t in enumerate((0.3, 0.52, 0.74)):
        gy = y + h * t + (ow if look == "down" else 0)
        out.append(svg.path(f"M{svg.num(x + w * (0.08 + 0.05 * i))} {svg.num(gy)} q{svg.num(w * 0.2)} {svg.num(-h * 0.06)} {svg.num(w * 0.4)} 0 t{svg.num(w * 0.35)} 0",
                            fill="none", stroke=svg.darker(base, 0.15), stroke_width=max(1.5, h * 0.025), opacity=0.55, stroke_linecap="round"))
    if look == "up":
        out.append(svg.rect(x + ow * 1.6, y + ow * 1.5, w - ow * 3.2, h * 0.16, rx=h * 0.08, fill="#fff3dc", opacity=0.45))
    elif look == "down":
        out.append(svg.rect(x + ow * 1.2, y + ow * 1.1, w - ow * 2.4, h * 0.14, rx=h * 0.07, fill="#000000", opacity=0.28))
    return "".join(out)


def button(look):
    return _one(f"images/buttons/button_{look}.png", 400, 100, lambda d, w, h: plank(d, 0, 0, w, h, 26, look))


def check(down):
    def fn(defs, w, h):
        box = defs.linear([(0, "#ffffff"), (1, P.CREAM_DEEP)])
        out = [svg.rect(8, 8, w - 16, h - 16, rx=22, fill=box, stroke=O, stroke_width=8),
               svg.rect(18, 18, w - 36, h - 36, rx=14, fill="none", stroke=P.WOOD_LIGHT, stroke_width=4, opacity=0.7)]
        if down:
            mark = "M30 66 L54 92 L100 34"
            out.append(svg.path(mark, fill="none", stroke=O, stroke_width=26, stroke_linecap="round", stroke_linejoin="round"))
            out.append(svg.path(mark, fill="none", stroke=P.GRASS, stroke_width=14, stroke_linecap="round", stroke_linejoin="round"))
        return "".join(out)
    return _one(f"images/buttons/check_{'down' if down else 'up'}.png", 128, 128, fn)


def star(filled):
    def fn(defs, w, h):
        pts = svg.star_points(64, 68, 58, 25)
        if filled:
            fill = defs.radial([(0, "#fff3a8"), (0.6, P.GOLD), (1, P.GOLD_DEEP)], cx=0.4, cy=0.35, r=0.7)
            return svg.poly(pts, fill=fill, stroke=O, stroke_width=7, stroke_linejoin="round") + \
                svg.poly(svg.star_points(58, 58, 20, 9), fill="#ffffff", opacity=0.45)
        return svg.poly(pts, fill=P.CREAM, fill_opacity=0.35, stroke=O, stroke_width=7, stroke_linejoin="round") + \
            svg.poly(svg.star_points(64, 68, 44, 19), fill="none", stroke=P.CREAM, stroke_width=4, opacity=0.8)
    return _one(f"images/buttons/{'star' if filled else 'star_outline'}.png", 128, 128, fn)


def radio(part):
    def fn(defs, w, h):
        if part == "outer":
            return svg.circle(32, 32, 28, fill=defs.linear([(0, "#ffffff"), (1, P.CREAM_DEEP)]), stroke=O, stroke_width=5) + \
                svg.circle(32, 32, 21, fill="none", stroke=P.WOOD_LIGHT, stroke_width=3, opacity=0.6)
        return svg.circle(32, 32, 28, fill=defs.radial([(0, "#b9ef9a"), (0.6, P.GRASS), (1, P.GRASS_DARK)], cx=0.4, cy=0.35, r=0.7),
                          stroke=O, stroke_width=5) + svg.ellipse(25, 22, 9, 6, fill="#ffffff", opacity=0.6)
    return _one(f"images/controls/radio_buttons/{part}.png", 64, 64, fn)


def slider():
    """Handle in the top-left 126 x 126; the track slices are one-pixel columns at x 127:
    filled part y 0..27, middle y 29..56, ends y 58..85."""
    def fn(defs, w, h):
        knob = defs.radial([(0, P.WOOD_LIGHT), (0.7, P.WOOD), (1, P.WOOD_DARK)], cx=0.4, cy=0.35, r=0.7)
        out = [svg.circle(63, 63, 57, fill=knob, stroke=O, stroke_width=8),
               svg.circle(63, 63, 30, fill=P.CREAM, stroke=O, stroke_width=5),
               svg.ellipse(46, 40, 16, 10, fill="#ffffff", opacity=0.35)]
        def slice_(y0, inner):
            return (svg.rect(127, y0, 1, 28, fill=O) +
                    svg.rect(127, y0 + 4, 1, 20, fill=defs.linear([(0, svg.lighter(inner, 0.35)), (1, svg.darker(inner, 0.15))], x1=0, y1=y0 + 4, x2=0, y2=y0 + 24, user=True)))
        out += [slice_(0, P.GRASS), slice_(29, P.CREAM_DEEP), slice_(58, P.CREAM_DEEP)]
        return "".join(out)
    return _one("images/controls/slider/slider.png", 128, 128, fn, scaled=False)


def toast_bg():
    return _one("images/common/toast_bg.png", 256, 128, lambda d, w, h:
                svg.rect(4, 4, w - 8, h - 8, rx=28, fill="#3b2414", fill_opacity=0.88, stroke=P.CREAM_DEEP, stroke_width=6))


def section_header():
    def fn(defs, w, h):
        return plank(defs, 0, 0, w, h, 14, "up") + svg.rect(8, h - 10, w - 16, 3, fill=P.WOOD_DARK, opacity=0.5)
    return _one("images/common/section_header.png", 512, 64, fn)


def background():
    def fn(defs, w, h):
        sky = defs.linear([(0, "#9edcf7"), (0.55, "#d9f2fb"), (1, "#f6f0d8")])
        out = [svg.rect(0, 0, w, h, fill=sky)]
        for cx, cy, s in ((300, 220, 1.0), (1150, 150, 1.3), (1900, 260, 0.9)):
            out.append(svg.g("".join(svg.circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", opacity=0.85)
                                     for dx, dy, r in ((0, 0, 70), (80, -30, 90), (170, 0, 70), (90, 30, 70)))))
        far = defs.linear([(0, "#a9db8a"), (1, "#86c466")])
        near = defs.linear([(0, P.GRASS), (1, P.GRASS_DARK)])
        out.append(svg.path(f"M0 {h*0.62} Q{w*0.2} {h*0.5} {w*0.42} {h*0.6} T{w*0.85} {h*0.56} T{w} {h*0.6} V{h} H0 Z", fill=far))
        # A fence along the far field.
        for i in range(0, w, 90):
            out.append(svg.rect(i + 20, h * 0.63, 16, 70, rx=4, fill=P.WOOD_LIGHT, stroke=O, stroke_width=4, opacity=0.8))
        out.append(svg.rect(0, h * 0.655, w, 12, fill=P.WOOD_LIGHT, opacity=0.8))
        out.append(svg.path(f"M0 {h*0.78} Q{w*0.3} {h*0.68} {w*0.55} {h*0.78} T{w} {h*0.74} V{h} H0 Z", fill=near))
        for i in range(60):
            x = (i * 397) % w
            y = h * 0.82 + ((i * 151) % int(h * 0.16))
            out.append(svg.path(f"M{x} {y} l8 -22 l8 22", fill="none", stroke=P.GRASS_DARK, stroke_width=4, opacity=0.5))
        return "".join(out)
    return _one("images/common/background.png", 2272, 1280, fn)


def masks():
    def generic(defs, w, h):
        return svg.rect(0, 0, w, h, fill="#000000") + svg.rect(4, 4, w - 8, h - 8, fill="#ffffff")

    def triangle(defs, w, h):
        return svg.rect(0, 0, w, h, fill="#000000") + svg.poly([(w / 2, 4), (w - 4, h - 4), (4, h - 4)], fill="#ffffff")
    return [_one("images/generic_mask.png", 400, 400, generic, scaled=False),
            _one("images/controls/triangle/tip_triangle_mask.png", 400, 200, triangle, scaled=False)]


def screen_capture():
    def fn(defs, w, h):
        body = defs.linear([(0, "#5b6573"), (1, "#323944")])
        return (svg.rect(20, 58, 160, 112, rx=18, fill=body, stroke="#1f232a", stroke_width=8) +
                svg.rect(62, 38, 60, 30, rx=8, fill="#323944", stroke="#1f232a", stroke_width=8) +
                svg.circle(100, 114, 38, fill="#9fd8f2", stroke="#1f232a", stroke_width=8) +
                svg.circle(100, 114, 18, fill="#2f5d86") + svg.circle(90, 104, 7, fill="#ffffff", opacity=0.8) +
                svg.circle(154, 80, 7, fill=P.BERRY))
    return _one("images/buttons/screen-capture.png", 200, 200, fn)


def joystick():
    def outer(defs, w, h):
        return (svg.circle(160, 160, 150, fill="#ffffff", fill_opacity=0.35, stroke="#ffffff", stroke_width=14) +
                svg.circle(160, 160, 150, fill="none", stroke=O, stroke_width=4) +
                "".join(svg.poly([(160 + 128 * math.cos(a), 160 + 128 * math.sin(a)),
                                  (160 + 108 * math.cos(a + 0.12), 160 + 108 * math.sin(a + 0.12)),
                                  (160 + 108 * math.cos(a - 0.12), 160 + 108 * math.sin(a - 0.12))], fill="#ffffff", stroke=O, stroke_width=3)
                        for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)))

    def inner(defs, w, h):
        return svg.circle(64, 64, 56, fill=defs.radial([(0, "#ffffff"), (0.6, P.CREAM), (1, P.CREAM_DEEP)], cx=0.4, cy=0.35, r=0.7),
                          stroke=O, stroke_width=8) + svg.circle(64, 64, 30, fill="none", stroke=P.WOOD_LIGHT, stroke_width=5)

    def fire(kind, down):
        def fn(defs, w, h):
            col = P.BERRY if kind == "primary" else P.CARROT
            c1, c2 = (svg.darker(col, 0.25), col) if down else (svg.lighter(col, 0.35), col)
            r = 112 if not down else 106
            out = [svg.circle(128, 134, 114, fill="#000000", opacity=0.25),
                   svg.circle(128, 128 + (6 if down else 0), r, fill=defs.linear([(0, c1), (1, c2)]), stroke=O, stroke_width=10)]
            cy = 128 + (6 if down else 0)
            if kind == "primary":
                out.append(svg.ellipse(128, cy, 52, 40, fill=P.PIG_DEEP, stroke=O, stroke_width=8))
                out += [svg.ellipse(108, cy, 10, 15, fill=O), svg.ellipse(148, cy, 10, 15, fill=O)]
            else:
                out += [svg.circle(128, cy, 50, fill="none", stroke="#ffffff", stroke_width=12),
                        svg.rect(122, cy - 76, 12, 52, fill="#ffffff"), svg.rect(122, cy + 24, 12, 52, fill="#ffffff"),
                        svg.rect(128 - 76, cy - 6, 52, 12, fill="#ffffff"), svg.rect(128 + 24, cy - 6, 52, 12, fill="#ffffff")]
            if not down:
                out.append(svg.ellipse(96, 70, 44, 22, fill="#ffffff", opacity=0.35))
            return "".join(out)
        return _one(f"images/controls/joystick/{kind}_{'down' if down else 'up'}.png", 256, 256, fn)
    return [_one("images/controls/joystick/outer.png", 320, 320, outer), _one("images/controls/joystick/inner.png", 128, 128, inner)] + \
        [fire(k, d) for k in ("primary", "secondary") for d in (False, True)]


def ammo_frames():
    def frame(down):
        def fn(defs, w, h):
            return plank(defs, 0, 0, w, h, 30, "down" if down else "up") + \
                svg.rect(26, 26, w - 52, h - 52, rx=18, fill=P.CREAM if not down else P.CREAM_DEEP, stroke=O, stroke_width=6) + \
                (svg.rect(32, 32, w - 64, 14, rx=7, fill="#000000", opacity=0.15) if down else "")
        return _one(f"images/controls/ammo/frame_{'down' if down else 'up'}.png", 192, 192, fn)

    def highlight():
        defs = svg.Defs()
        frames = []
        for i in range(6):
            t = i / 5
            frames.append(svg.rect(10, 10, 172, 172, rx=30, fill="none", stroke="#fff39a", stroke_width=8 + 10 * t, opacity=svg.num(0.35 + 0.55 * t)) +
                          svg.rect(10, 10, 172, 172, rx=30, fill="none", stroke=P.GOLD, stroke_width=5))
        return sheet.Sheet(192, 192, frames, columns=6, defs=defs)
    return [frame(False), frame(True), Picture("images/controls/ammo/frame_highlight.png", highlight, sheet=True)]


def pictures():
    return ([button(k) for k in ("up", "down", "disabled")] + [check(False), check(True), star(True), star(False),
            radio("outer"), radio("inner"), slider(), toast_bg(), section_header(), background(), screen_capture()]
            + masks() + joystick() + ammo_frames())
