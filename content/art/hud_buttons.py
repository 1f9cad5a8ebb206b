"""The level's HUD buttons: the grab and drop hoofs, the pause pair and the pause screen's column.

Round wooden buttons with a cream glyph, thick dark outlines; the pressed look sinks in and the
focused picture is a golden ring laid over the button. Drawn at four times their size on screen."""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.UI_OUTLINE
HOOF = "#5a3a2a"
HOOF_LIGHT = "#8a624a"
GREY, GREY_LIGHT, GREY_DARK = "#a89f94", "#c4bcb2", "#6c645c"


def _one(path, w, h, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(w, h, fn(defs, w, h), defs)
    return Picture(path, draw)


def disc(defs, w, h, look, base=P.WOOD, light=P.WOOD_LIGHT, dark=P.WOOD_DARK):
    """A round button: `down` sits lower and darker, `disabled` is faded grey."""
    if look == "disabled":
        base, light, dark = GREY, GREY_LIGHT, GREY_DARK
    ow = w * 0.06
    r = w / 2 - ow
    cx, cy = w / 2, h / 2 + (ow * 0.5 if look == "down" else 0)
    top, bottom = (dark, svg.mix(base, light, 0.3)) if look == "down" else (light, dark)
    fill = defs.linear([(0, top), (0.55, base), (1, bottom)])
    stroke = GREY_DARK if look == "disabled" else O
    out = [svg.circle(w / 2, h / 2 + ow * 0.6, r, fill="#000000", opacity=0.25) if look != "down" else "",
           svg.circle(cx, cy, r, fill=fill, stroke=stroke, stroke_width=ow)]
    if look == "up":
        out.append(svg.ellipse(cx - r * 0.25, cy - r * 0.52, r * 0.5, r * 0.2, fill="#fff3dc", opacity=0.45))
    elif look == "down":
        out.append(svg.ellipse(cx, cy - r * 0.62, r * 0.6, r * 0.18, fill="#000000", opacity=0.22))
    return "".join(out), cx, cy, r


def outlined(shape_fn, width, fill):
    """A glyph drawn twice: a thick dark outline under its cream body."""
    return shape_fn(stroke=O, stroke_width=width, fill=O) + shape_fn(stroke="none", fill=fill)


def glyph_pause(cx, cy, r, fill):
    bw, bh, gap = r * 0.26, r * 0.95, r * 0.2
    def bars(**kw):
        return "".join(svg.rect(cx + dx, cy - bh / 2, bw, bh, rx=bw * 0.3, **kw) for dx in (-gap / 2 - bw, gap / 2))
    return outlined(bars, r * 0.14, fill)


def glyph_resume(cx, cy, r, fill):
    pts = [(cx - r * 0.32, cy - r * 0.52), (cx + r * 0.55, cy), (cx - r * 0.32, cy + r * 0.52)]
    def tri(**kw):
        return svg.poly(pts, stroke_linejoin="round", **kw)
    return tri(fill=O, stroke=O, stroke_width=r * 0.3) + tri(fill=fill, stroke=fill, stroke_width=r * 0.1)


def glyph_menu(cx, cy, r, fill):
    """A little house: the title screen."""
    roof = [(cx - r * 0.62, cy - r * 0.02), (cx, cy - r * 0.6), (cx + r * 0.62, cy - r * 0.02)]
    def house(**kw):
        return svg.rect(cx - r * 0.42, cy - r * 0.12, r * 0.84, r * 0.6, rx=r * 0.06, **kw) + \
            svg.poly(roof, stroke_linejoin="round", **kw)
    out = house(fill=O, stroke=O, stroke_width=r * 0.26) + house(fill=fill, stroke=fill, stroke_width=r * 0.06)
    return out + svg.rect(cx - r * 0.12, cy + r * 0.1, r * 0.24, r * 0.38, rx=r * 0.05, fill=P.WOOD_DARK)


def glyph_map(cx, cy, r, fill):
    """A folded map with a path and a red mark."""
    w, h = r * 1.1, r * 0.85
    x0, y0 = cx - w / 2, cy - h / 2
    pts = [(x0, y0 + h * 0.08), (x0 + w / 3, y0), (x0 + 2 * w / 3, y0 + h * 0.08), (x0 + w, y0),
           (x0 + w, y0 + h * 0.92), (x0 + 2 * w / 3, y0 + h), (x0 + w / 3, y0 + h * 0.92), (x0, y0 + h)]
    out = svg.poly(pts, fill=O, stroke=O, stroke_width=r * 0.22, stroke_linejoin="round") + \
        svg.poly(pts, fill=fill, stroke=fill, stroke_width=r * 0.04, stroke_linejoin="round")
    for i in (1, 2):
        x = x0 + i * w / 3
        out += svg.path(f"M{svg.num(x)} {svg.num(y0 + (h * 0.08 if i == 2 else 0))} L{svg.num(x)} {svg.num(y0 + h * (0.92 if i == 1 else 1))}",
                        stroke=P.CREAM_DEEP, stroke_width=r * 0.06, fill="none")
    out += svg.path(f"M{svg.num(x0 + w * 0.15)} {svg.num(y0 + h * 0.75)} q{svg.num(w * 0.25)} {svg.num(-h * 0.5)} {svg.num(w * 0.5)} {svg.num(-h * 0.2)}",
                    stroke=P.GRASS_DARK, stroke_width=r * 0.07, fill="none", stroke_dasharray=f"{svg.num(r * 0.12)} {svg.num(r * 0.08)}",
                    stroke_linecap="round")
    mx, my = x0 + w * 0.72, y0 + h * 0.4
    out += svg.path(f"M{svg.num(mx - r * 0.1)} {svg.num(my - r * 0.1)} L{svg.num(mx + r * 0.1)} {svg.num(my + r * 0.1)} "
                    f"M{svg.num(mx + r * 0.1)} {svg.num(my - r * 0.1)} L{svg.num(mx - r * 0.1)} {svg.num(my + r * 0.1)}",
                    stroke=P.BERRY, stroke_width=r * 0.09, stroke_linecap="round", fill="none")
    return out


def glyph_restart(cx, cy, r, fill):
    """A round arrow, three quarters of a turn, its head at the top."""
    rr = r * 0.45
    a0, a1 = math.radians(-60), math.radians(220)
    sx, sy = cx + rr * math.cos(a0), cy + rr * math.sin(a0)
    ex, ey = cx + rr * math.cos(a1), cy + rr * math.sin(a1)
    arc = f"M{svg.num(sx)} {svg.num(sy)} A{svg.num(rr)} {svg.num(rr)} 0 1 1 {svg.num(ex)} {svg.num(ey)}"
    # The head points along the arc's direction at its start (clockwise seen from the end).
    hx, hy = sx, sy
    tx, ty = -math.sin(a0), math.cos(a0)  # tangent, turning clockwise
    nx, ny = math.cos(a0), math.sin(a0)
    s = r * 0.3
    head = [(hx - tx * s * 1.1, hy - ty * s * 1.1), (hx + nx * s, hy + ny * s), (hx - nx * s, hy - ny * s)]
    out = svg.path(arc, fill="none", stroke=O, stroke_width=r * 0.34, stroke_linecap="round") + \
        svg.poly(head, fill=O, stroke=O, stroke_width=r * 0.14, stroke_linejoin="round")
    out += svg.path(arc, fill="none", stroke=fill, stroke_width=r * 0.16, stroke_linecap="round") + \
        svg.poly(head, fill=fill, stroke=fill, stroke_width=r * 0.02, stroke_linejoin="round")
    return out


GLYPHS = {"pause": glyph_pause, "resume": glyph_resume, "menu": glyph_menu, "map": glyph_map, "restart": glyph_restart}


def round_button(name, look):
    def fn(defs, w, h):
        if look == "focused":
            ow = w * 0.06
            r = w / 2 - ow
            return svg.circle(w / 2, h / 2, r + ow * 0.1, fill="none", stroke="#fff39a", stroke_width=ow * 2.2, opacity=0.75) + \
                svg.circle(w / 2, h / 2, r + ow * 0.1, fill="none", stroke=P.GOLD, stroke_width=ow * 0.9)
        body, cx, cy, r = disc(defs, w, h, look)
        return body + GLYPHS[name](cx, cy, r, P.CREAM if look == "up" else P.CREAM_DEEP)
    return _one(f"images/buttons/{name}_{look}.png", 188, 188, fn)


def hoof(cx, cy, r, spread, colour, light, outline):
    """A pig's trotter seen from the front: the pink leg and two dark toes, `spread` apart."""
    out = []
    leg = [(cx - r * 0.34, cy - r * 0.75), (cx + r * 0.34, cy - r * 0.75), (cx + r * 0.4, cy + r * 0.05), (cx - r * 0.4, cy + r * 0.05)]
    out.append(svg.poly(leg, fill=colour, stroke=outline, stroke_width=r * 0.1, stroke_linejoin="round"))
    for side in (-1, 1):
        tx = cx + side * (r * 0.2 + spread)
        angle = side * (8 + spread / r * 60)
        toe = svg.path(f"M{svg.num(tx - r * 0.2)} {svg.num(cy - r * 0.05)} "
                       f"Q{svg.num(tx - r * 0.26)} {svg.num(cy + r * 0.45)} {svg.num(tx)} {svg.num(cy + r * 0.5)} "
                       f"Q{svg.num(tx + r * 0.26)} {svg.num(cy + r * 0.45)} {svg.num(tx + r * 0.2)} {svg.num(cy - r * 0.05)} Z",
                       fill=HOOF, stroke=outline, stroke_width=r * 0.1, stroke_linejoin="round")
        shine = svg.ellipse(tx - r * 0.06, cy + r * 0.12, r * 0.05, r * 0.14, fill=HOOF_LIGHT, opacity=0.8)
        out.append(svg.g(toe + shine, transform=f"rotate({svg.num(angle)} {svg.num(tx)} {svg.num(cy - r * 0.05)})"))
    out.append(svg.ellipse(cx - r * 0.12, cy - r * 0.5, r * 0.08, r * 0.16, fill=light, opacity=0.7))
    return "".join(out)


def arrows(cx, cy, r, inward, colour, outline):
    """Two short arrows beside the hoof: pointing in for a grab, down for a drop."""
    out = []
    if inward:
        for side in (-1, 1):
            x0, x1 = cx + side * r * 0.88, cx + side * r * 0.56
            y = cy + r * 0.2
            d = f"M{svg.num(x0)} {svg.num(y)} L{svg.num(x1)} {svg.num(y)}"
            tip = [(x1 + side * r * 0.04, y - r * 0.14), (x1 - side * r * 0.14, y), (x1 + side * r * 0.04, y + r * 0.14)]
            out.append(svg.path(d, stroke=outline, stroke_width=r * 0.2, stroke_linecap="round", fill="none") +
                       svg.poly(tip, fill=outline, stroke=outline, stroke_width=r * 0.1, stroke_linejoin="round") +
                       svg.path(d, stroke=colour, stroke_width=r * 0.09, stroke_linecap="round", fill="none") +
                       svg.poly(tip, fill=colour, stroke=colour, stroke_width=r * 0.01, stroke_linejoin="round"))
    else:
        x, y0, y1 = cx, cy + r * 0.5, cy + r * 0.78
        d = f"M{svg.num(x)} {svg.num(y0)} L{svg.num(x)} {svg.num(y1)}"
        tip = [(x - r * 0.17, y1 - r * 0.06), (x, y1 + r * 0.14), (x + r * 0.17, y1 - r * 0.06)]
        out.append(svg.path(d, stroke=outline, stroke_width=r * 0.2, stroke_linecap="round", fill="none") +
                   svg.poly(tip, fill=outline, stroke=outline, stroke_width=r * 0.1, stroke_linejoin="round") +
                   svg.path(d, stroke=colour, stroke_width=r * 0.09, stroke_linecap="round", fill="none") +
                   svg.poly(tip, fill=colour, stroke=colour, stroke_width=r * 0.01, stroke_linejoin="round"))
    return "".join(out)


def grabber_button(kind, look):
    def fn(defs, w, h):
        body, cx, cy, r = disc(defs, w, h, look, base=P.GRASS, light="#b9ef9a", dark=P.GRASS_DARK) if kind == "grab" else \
            disc(defs, w, h, look, base=P.CARROT, light="#ffc17a", dark="#b85e10")
        faded = look == "disabled"
        skin, light = (GREY_LIGHT, "#ffffff") if faded else (P.PIG, P.PIG_BELLY)
        outline = GREY_DARK if faded else O
        marks = "#ffffff" if not faded else GREY_LIGHT
        hy = cy - r * 0.12
        spread = 0 if kind == "grab" else r * 0.14
        return body + hoof(cx, hy, r * 0.92, spread, skin, light, outline) + arrows(cx, hy, r, kind == "grab", marks, outline)
    return _one(f"images/controls/grabber/{kind}_{look}.png", 160, 160, fn)


def pictures():
    return ([round_button(n, look) for n in GLYPHS for look in ("up", "down", "focused")] +
            [grabber_button(k, look) for k in ("grab", "drop") for look in ("up", "down", "disabled")])
