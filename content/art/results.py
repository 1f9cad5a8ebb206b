"""The end of a level: the survival trophy, the ribbon behind "Wave N complete!" and the full-screen
review request with the hero.

Pictures are drawn at four times their size on screen (the full-size level)."""
from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import hero as H
import palette as P
import scenery as S
import splash as Sp

O = P.OUTLINE


def _one(path, w, h, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(w, h, fn(defs, w, h), defs)
    return Picture(path, draw)


def _cup(defs, cx, top, w, h, ow):
    """A gold cup with two handles on a short stem and a wooden plinth, `w` x `h` from `top`."""
    gold = defs.linear([(0, svg.lighter(P.GOLD, 0.5)), (0.45, P.GOLD), (1, P.GOLD_DEEP)], x1=0, y1=0, x2=1, y2=0)
    bowl_w, bowl_h = w * 0.62, h * 0.5
    left, right = cx - bowl_w / 2, cx + bowl_w / 2
    out = []
    # Handles first, so the bowl covers their inner ends.
    for side in (-1, 1):
        x0 = cx + side * bowl_w * 0.42
        d = (f"M{svg.num(x0)} {svg.num(top + bowl_h * 0.12)} "
             f"c{svg.num(side * w * 0.32)} {svg.num(-bowl_h * 0.05)} {svg.num(side * w * 0.3)} {svg.num(bowl_h * 0.62)} "
             f"{svg.num(side * w * 0.02)} {svg.num(bowl_h * 0.7)}")
        out.append(svg.path(d, fill="none", stroke=O, stroke_width=ow * 3.2, stroke_linecap="round"))
        out.append(svg.path(d, fill="none", stroke=P.GOLD, stroke_width=ow * 1.6, stroke_linecap="round"))
    bowl = (f"M{svg.num(left)} {svg.num(top)} H{svg.num(right)} "
            f"Q{svg.num(right)} {svg.num(top + bowl_h * 1.15)} {svg.num(cx)} {svg.num(top + bowl_h * 1.1)} "
            f"Q{svg.num(left)} {svg.num(top + bowl_h * 1.15)} {svg.num(left)} {svg.num(top)} Z")
    out.append(svg.path(bowl, fill=gold, stroke=O, stroke_width=ow, stroke_linejoin="round"))
    out.append(svg.ellipse(cx, top, bowl_w / 2, bowl_h * 0.1, fill=P.GOLD_DEEP, stroke=O, stroke_width=ow * 0.8))
    # A shine down the bowl's left and a star on its face.
    out.append(svg.path(f"M{svg.num(left + bowl_w * 0.16)} {svg.num(top + bowl_h * 0.22)} q{svg.num(bowl_w * 0.02)} {svg.num(bowl_h * 0.5)} "
                        f"{svg.num(bowl_w * 0.2)} {svg.num(bowl_h * 0.72)}", fill="none", stroke="#ffffff", stroke_width=ow * 1.2,
                        stroke_linecap="round", opacity=0.6))
    out.append(svg.poly(svg.star_points(cx, top + bowl_h * 0.52, bowl_h * 0.3, bowl_h * 0.13), fill=P.CREAM, stroke=O,
                        stroke_width=ow * 0.6, stroke_linejoin="round"))
    stem_top = top + bowl_h * 1.08
    out.append(svg.rect(cx - w * 0.07, stem_top, w * 0.14, h * 0.16, fill=gold, stroke=O, stroke_width=ow))
    out.append(svg.rect(cx - w * 0.22, stem_top + h * 0.14, w * 0.44, h * 0.08, rx=h * 0.03, fill=gold, stroke=O, stroke_width=ow))
    plinth = defs.linear([(0, P.WOOD_LIGHT), (0.6, P.WOOD), (1, P.WOOD_DARK)])
    out.append(svg.rect(cx - w * 0.3, stem_top + h * 0.21, w * 0.6, h * 0.17, rx=h * 0.03, fill=plinth, stroke=O, stroke_width=ow))
    return "".join(out)


def trophy():
    def fn(defs, w, h):
        return _cup(defs, w / 2, h * 0.12, w, h, w * 0.035)
    return _one("images/survival/trophy.png", 256, 256, fn)


def wave_complete():
    """A red ribbon whose only detail runs along it (stripes, stitching) and whose notched ends are
    short, so it can be stretched to any text's width without looking pulled."""
    def fn(defs, w, h):
        ow = 8
        notch = h * 0.22
        band = defs.linear([(0, svg.lighter(P.BERRY, 0.35)), (0.5, P.BERRY), (1, svg.darker(P.BERRY, 0.25))])
        top, bottom = ow, h - ow
        d = (f"M{ow} {top} H{w - ow} L{w - ow - notch} {h / 2} L{w - ow} {bottom} H{ow} L{ow + notch} {h / 2} Z")
        out = [S.shadow(svg.path(d, fill="#000"), ow, 0.3),
               svg.path(d, fill=band, stroke=O, stroke_width=ow, stroke_linejoin="round")]
        for y in (top + h * 0.12, bottom - h * 0.12):
            out.append(svg.path(f"M{svg.num(ow + notch * 1.6)} {svg.num(y)} H{svg.num(w - ow - notch * 1.6)}", fill="none",
                                stroke=P.CREAM, stroke_width=4, stroke_dasharray="14 10", opacity=0.85))
        out.append(svg.rect(ow + notch, top + h * 0.2, w - 2 * (ow + notch), h * 0.12, fill="#ffffff", opacity=0.25))
        return "".join(out)
    return _one("images/survival/wave_complete.png", 512, 128, fn)


def _hero(defs, cx, ground, scale):
    body = H.Body(H.Pose(bob=False, stretch=0))
    parts = [H.ground_shadow()] + H.pig_parts(body) + H.bare_legs(body)
    text, _ = fg.render(H.figure_of(parts), 90, {"body"}, (), scale=scale, origin=(cx, ground), defs=defs)
    return text


def review_image():
    """A sunny field, the hero smiling up at the question, five gold stars."""
    def fn(defs, w, h):
        sky = defs.linear([(0, "#8fd6f5"), (0.6, "#d4f0fb"), (1, "#f6f0d8")])
        out = [svg.rect(0, 0, w, h, fill=sky)]
        out.append(svg.circle(w * 0.97, h * 0.05, 150, fill=defs.radial([(0, "#fff7c2"), (0.7, P.GOLD), (1, P.GOLD_DEEP)]),
                              stroke=O, stroke_width=10))
        for cx, cy, s in ((520, 120, 0.9), (1750, 90, 1.0)):
            out.append(svg.g("".join(svg.circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", opacity=0.9)
                                     for dx, dy, r in ((0, 0, 70), (80, -30, 90), (170, 0, 70), (90, 30, 70)))))
        far = defs.linear([(0, "#a9db8a"), (1, "#86c466")])
        near = defs.linear([(0, P.GRASS), (1, P.GRASS_DARK)])
        out.append(svg.path(f"M0 {h*0.6} Q{w*0.25} {h*0.5} {w*0.5} {h*0.58} T{w} {h*0.55} V{h} H0 Z", fill=far, stroke=O, stroke_width=8))
        out.append(svg.path(f"M0 {h*0.76} Q{w*0.3} {h*0.68} {w*0.6} {h*0.77} T{w} {h*0.72} V{h} H0 Z", fill=near, stroke=O, stroke_width=8))
        out.append(_hero(defs, w * 0.2, h * 0.83, 7.5))
        # The question on a cream board, the stars under it.
        bx, by, bw, bh = w * 0.4, h * 0.12, w * 0.54, h * 0.36
        out.append(S.shadow(svg.rect(bx, by, bw, bh, rx=60, fill="#000"), 12, 0.3))
        out.append(svg.rect(bx, by, bw, bh, rx=60, fill=defs.linear([(0, "#ffffff"), (1, P.CREAM_DEEP)]), stroke=O, stroke_width=12))
        out.append(Sp.outlined_text(bx + bw / 2, by + bh * 0.33, "Enjoying Hogsworth?", 112, P.PIG, 18))
        out.append(Sp.outlined_text(bx + bw / 2, by + bh * 0.72, "Rate us!", 140, P.GOLD, 20))
        for i in range(5):
            sx = bx + bw * (0.14 + 0.18 * i)
            sy = by + bh + 130
            fill = defs.radial([(0, "#fff3a8"), (0.6, P.GOLD), (1, P.GOLD_DEEP)], cx=0.4, cy=0.35, r=0.7)
            out.append(svg.poly(svg.star_points(sx, sy, 95, 42), fill=fill, stroke=O, stroke_width=12, stroke_linejoin="round"))
            out.append(svg.poly(svg.star_points(sx - 8, sy - 14, 34, 15), fill="#ffffff", opacity=0.45))
        return "".join(out)
    return _one("images/review/review_image.png", 2272, 1280, fn)


def pictures():
    return [trophy(), wave_complete(), review_image()]
