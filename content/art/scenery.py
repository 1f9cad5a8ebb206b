"""Pieces of the worlds seen from straight above: trees, barns, fences, ponds, lava, streets.

Each piece is SVG text at a place in the caller's units; `ow` is the outline width in those
units, so one piece reads the same on a small level cell and on the big overworld map. Light
comes from the top left: highlights sit up-left and shadows fall down-right.
"""
import math

from hogs_art import svg
import palette as P

O = P.OUTLINE
SAND = "#f2d9a0"
DIRT = "#d9a866"
DIRT_DARK = "#b98447"
WATER = "#5fc4ea"
WATER_DEEP = "#3a9fd0"
MUD = "#8a5a3a"
ROOF = "#d8493c"
HAY = "#f3cf5c"
ASH = "#4a3b3d"
LAVA = "#ff7a1f"
LAVA_HOT = "#ffd34a"
ROCK = "#6e5e62"
ASPHALT = "#5b6068"
PAVEMENT = "#c9c3b8"
STONE = "#a9a9b3"
SEA = "#57b9e3"


def shadow(shape_text, ow, amount=0.22):
    """The same shape again, dark and nudged down-right, to go under it."""
    return svg.g(shape_text, transform=f"translate({svg.num(ow * 1.2)} {svg.num(ow * 1.8)})", opacity=amount)


def _flat(text):
    import re
    text = re.sub(r'fill="(?!none)[^"]*"', 'fill="#000000"', text)
    return re.sub(r'stroke="(?!none)[^"]*"', 'stroke="#000000"', text)


def ball(defs, x, y, r, colour, ow, stroke=True):
    """A round shaded blob: canopies, bushes, hay, rocks."""
    fill = defs.radial([(0, svg.lighter(colour, 0.35)), (0.6, colour), (1, svg.darker(colour, 0.22))], cx=0.35, cy=0.32, r=0.75)
    kw = dict(stroke=O, stroke_width=ow) if stroke else {}
    return svg.circle(x, y, r, fill=fill, **kw)


def tree(defs, x, y, r, ow, colour=P.LEAF, fruit=None):
    lobes = [(math.cos(a) * r * 0.45, math.sin(a) * r * 0.45) for a in (0.3, 1.5, 2.7, 3.9, 5.1)]
    crown = "".join(svg.circle(x + dx, y + dy, r * 0.62, fill=colour, stroke=O, stroke_width=ow) for dx, dy in lobes)
    crown += "".join(svg.circle(x + dx, y + dy, r * 0.62 - ow / 2, fill=colour) for dx, dy in lobes)
    out = [shadow(_flat(crown), ow * 2.5), crown,
           svg.circle(x, y, r * 0.7, fill=defs.radial([(0, (svg.lighter(colour, 0.4), 0.9)), (1, (colour, 0))], cx=0.35, cy=0.3, r=0.7))]
    if fruit:
        for i, (dx, dy) in enumerate(((-0.4, -0.2), (0.3, -0.45), (0.45, 0.25), (-0.15, 0.45), (0.05, -0.05))):
            out.append(svg.circle(x + dx * r, y + dy * r, r * 0.13, fill=fruit, stroke=O, stroke_width=ow * 0.6))
    return "".join(out)


def bush(defs, x, y, r, ow, colour=P.GRASS_DARK):
    return shadow(svg.circle(x, y, r, fill="#000"), ow) + ball(defs, x, y, r, colour, ow)


def pine(defs, x, y, r, ow, colour="#3f8a46"):
    """A conifer from above: a star of needles."""
    pts = svg.star_points(x, y, r, r * 0.62, 8, -90)
    inner = svg.star_points(x, y, r * 0.6, r * 0.36, 8, -67.5)
    return (shadow(svg.poly(pts, fill="#000"), ow * 2) + svg.poly(pts, fill=colour, stroke=O, stroke_width=ow, stroke_linejoin="round") +
            svg.poly(inner, fill=svg.lighter(colour, 0.25)) + svg.circle(x, y, r * 0.12, fill=svg.lighter(colour, 0.45)))


def barn(defs, x, y, w, h, ow, colour=ROOF):
    """A gabled roof seen from above: two slopes meeting at a ridge along the long side."""
    body = svg.rect(x, y, w, h, rx=ow, fill=colour, stroke=O, stroke_width=ow)
    lit = svg.rect(x + ow / 2, y + ow / 2, w - ow, h / 2 - ow / 2, fill=svg.lighter(colour, 0.18))
    out = [shadow(svg.rect(x, y, w, h, fill="#000"), ow * 3), body, lit]
    for i in range(1, 8):
        lx = x + w * i / 8
        out.append(svg.path(f"M{svg.num(lx)} {svg.num(y + ow)} V{svg.num(y + h - ow)}", stroke=svg.darker(colour, 0.2), stroke_width=ow * 0.5, opacity=0.6))
    out.append(svg.path(f"M{svg.num(x)} {svg.num(y + h / 2)} H{svg.num(x + w)}", stroke=O, stroke_width=ow))
    # White trim at the gable ends, the barn's cartoon signature.
    for ex in (x + ow, x + w - ow * 2.2):
        out.append(svg.rect(ex, y + ow, ow * 1.2, h - 2 * ow, fill="#fff4d8", opacity=0.9))
    return "".join(out)


def house(defs, x, y, w, h, ow, roof="#8c5a2c"):
    """A hipped roof: four slopes to a short ridge."""
    rd = min(w, h) / 2
    ridge = (x + rd, y + h / 2, x + w - rd, y + h / 2)
    n = svg.num
    faces = [
        (f"M{n(x)} {n(y)} H{n(x + w)} L{n(ridge[2])} {n(ridge[3])} H{n(ridge[0])} Z", svg.lighter(roof, 0.2)),
        (f"M{n(x)} {n(y + h)} H{n(x + w)} L{n(ridge[2])} {n(ridge[3])} H{n(ridge[0])} Z", svg.darker(roof, 0.12)),
        (f"M{n(x)} {n(y)} L{n(ridge[0])} {n(ridge[1])} L{n(x)} {n(y + h)} Z", svg.lighter(roof, 0.08)),
        (f"M{n(x + w)} {n(y)} L{n(ridge[2])} {n(ridge[3])} L{n(x + w)} {n(y + h)} Z", svg.darker(roof, 0.22)),
    ]
    out = [shadow(svg.rect(x, y, w, h, fill="#000"), ow * 3)]
    out += [svg.path(d, fill=c, stroke=O, stroke_width=ow * 0.6, stroke_linejoin="round") for d, c in faces]
    out.append(svg.rect(x, y, w, h, fill="none", stroke=O, stroke_width=ow))
    return "".join(out)


def fence(points, ow, colour=P.WOOD_LIGHT, step=None):
    """Rails along a polyline with a post every `step`."""
    step = step or ow * 9
    n = svg.num
    d = "M" + " L".join(f"{n(px)} {n(py)}" for px, py in points)
    out = [svg.path(d, fill="none", stroke=O, stroke_width=ow * 2.6, stroke_linecap="round", stroke_linejoin="round"),
           svg.path(d, fill="none", stroke=colour, stroke_width=ow * 1.1, stroke_linecap="round", stroke_linejoin="round")]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        count = max(1, int(length / step))
        for i in range(count + 1):
            t = i / count
            px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            out.append(svg.rect(px - ow * 1.3, py - ow * 1.3, ow * 2.6, ow * 2.6, rx=ow * 0.5, fill=P.WOOD, stroke=O, stroke_width=ow * 0.8))
    return "".join(out)


def hay_bale(defs, x, y, r, ow):
    out = [shadow(svg.circle(x, y, r, fill="#000"), ow * 1.5), ball(defs, x, y, r, HAY, ow)]
    out.append(svg.path(f"M{svg.num(x)} {svg.num(y)} m{svg.num(-r * 0.2)} 0 a{svg.num(r * 0.2)} {svg.num(r * 0.2)} 0 1 1 {svg.num(r * 0.4)} 0 "
                        f"a{svg.num(r * 0.45)} {svg.num(r * 0.45)} 0 1 1 {svg.num(-r * 0.8)} 0 a{svg.num(r * 0.68)} {svg.num(r * 0.68)} 0 1 1 {svg.num(r * 1.3)} 0",
                        fill="none", stroke=svg.darker(HAY, 0.3), stroke_width=ow * 0.6, stroke_linecap="round"))
    return "".join(out)


def square_bale(defs, x, y, w, h, ow):
    out = [shadow(svg.rect(x, y, w, h, fill="#000"), ow * 1.5),
           svg.rect(x, y, w, h, rx=ow, fill=defs.linear([(0, svg.lighter(HAY, 0.3)), (1, svg.darker(HAY, 0.12))]), stroke=O, stroke_width=ow)]
    for t in (0.3, 0.7):
        out.append(svg.path(f"M{svg.num(x + w * t)} {svg.num(y)} V{svg.num(y + h)}", stroke="#b8892a", stroke_width=ow * 0.7))
    return "".join(out)


def blob_path(x, y, rx, ry, wobble=0.12, lobes=7, phase=0.0):
    """A closed, softly wobbling loop: ponds, puddles, islands."""
    pts = []
    n = 28
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wobble * math.sin(lobes * a + phase) + wobble * 0.5 * math.sin(3 * a + phase * 2)
        pts.append((x + rx * k * math.cos(a), y + ry * k * math.sin(a)))
    return smooth(pts, closed=True)


def smooth(pts, closed=False):
    """A Catmull-Rom curve through the points, as SVG path data."""
    n = svg.num
    if closed:
        pts = [pts[-1]] + pts + pts[:2]
    else:
        pts = [pts[0]] + pts + [pts[-1]]
    d = f"M{n(pts[1][0])} {n(pts[1][1])}"
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}"
    return d + (" Z" if closed else "")


def pond(defs, x, y, rx, ry, ow, pads=True):
    d = blob_path(x, y, rx, ry, 0.08, 5)
    out = [svg.path(d, fill=defs.radial([(0, WATER), (0.7, WATER), (1, WATER_DEEP)]), stroke=O, stroke_width=ow),
           svg.path(blob_path(x - rx * 0.15, y - ry * 0.2, rx * 0.5, ry * 0.3, 0.05, 3), fill="#ffffff", opacity=0.25)]
    if pads:
        for dx, dy, r in ((0.45, 0.3, 0.13), (-0.5, 0.35, 0.1), (0.2, -0.5, 0.09)):
            px, py, pr = x + dx * rx, y + dy * ry, r * min(rx, ry)
            out.append(svg.path(f"M{svg.num(px)} {svg.num(py)} L{svg.num(px + pr)} {svg.num(py - pr * 0.3)} A{svg.num(pr)} {svg.num(pr)} 0 1 1 {svg.num(px + pr)} {svg.num(py + pr * 0.3)} Z",
                                fill=P.LEAF, stroke=O, stroke_width=ow * 0.6))
    return "".join(out)


def duck(x, y, r, ow, angle=0):
    return svg.g(svg.ellipse(0, 0, r, r * 0.7, fill="#ffffff", stroke=O, stroke_width=ow * 0.7) +
                 svg.circle(r * 0.7, 0, r * 0.45, fill="#ffffff", stroke=O, stroke_width=ow * 0.7) +
                 svg.ellipse(r * 1.2, 0, r * 0.3, r * 0.15, fill=P.CARROT, stroke=O, stroke_width=ow * 0.4),
                 transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


def mud(defs, x, y, rx, ry, ow):
    d = blob_path(x, y, rx, ry, 0.14, 6, 1.0)
    return (svg.path(d, fill=defs.radial([(0, svg.lighter(MUD, 0.15)), (1, svg.darker(MUD, 0.2))]), stroke=svg.darker(MUD, 0.4), stroke_width=ow * 0.8) +
            svg.ellipse(x - rx * 0.3, y - ry * 0.3, rx * 0.25, ry * 0.15, fill="#ffffff", opacity=0.18))


def crop_rows(defs, x, y, w, h, ow, colour="#e9c845", soil=DIRT, rows=6):
    """A tilled field with rows of a crop (corn by default)."""
    out = [svg.rect(x, y, w, h, rx=ow * 2, fill=soil, stroke=O, stroke_width=ow)]
    gap = h / rows
    for i in range(rows):
        cy = y + gap * (i + 0.5)
        out.append(svg.path(f"M{svg.num(x + ow * 2)} {svg.num(cy)} H{svg.num(x + w - ow * 2)}", stroke=svg.darker(colour, 0.45),
                            stroke_width=gap * 0.62, stroke_linecap="round"))
        out.append(svg.path(f"M{svg.num(x + ow * 2)} {svg.num(cy - gap * 0.06)} H{svg.num(x + w - ow * 2)}", stroke=colour,
                            stroke_width=gap * 0.38, stroke_linecap="round", stroke_dasharray=f"{svg.num(gap * 0.3)} {svg.num(gap * 0.16)}"))
    return "".join(out)


def carrot_patch(defs, x, y, w, h, ow):
    out = [svg.rect(x, y, w, h, rx=ow * 2, fill=DIRT_DARK, stroke=O, stroke_width=ow)]
    cols, rows = max(2, int(w / (ow * 8))), max(2, int(h / (ow * 8)))
    for i in range(cols):
        for j in range(rows):
            cx, cy = x + w * (i + 0.5) / cols, y + h * (j + 0.5) / rows
            s = min(w / cols, h / rows) * 0.35
            out.append(svg.circle(cx, cy + s * 0.5, s * 0.45, fill=P.CARROT, stroke=O, stroke_width=ow * 0.5))
            out.append(svg.path(f"M{svg.num(cx)} {svg.num(cy)} l{svg.num(-s * 0.6)} {svg.num(-s)} M{svg.num(cx)} {svg.num(cy)} l0 {svg.num(-s * 1.1)} "
                                f"M{svg.num(cx)} {svg.num(cy)} l{svg.num(s * 0.6)} {svg.num(-s)}", stroke=P.LEAF, stroke_width=ow * 0.8, stroke_linecap="round"))
    return "".join(out)


def scarecrow(x, y, s, ow):
    return (svg.path(f"M{svg.num(x - s)} {svg.num(y)} H{svg.num(x + s)}", stroke=O, stroke_width=ow * 2.6, stroke_linecap="round") +
            svg.path(f"M{svg.num(x - s)} {svg.num(y)} H{svg.num(x + s)}", stroke="#5e7fb8", stroke_width=ow * 1.4, stroke_linecap="round") +
            svg.circle(x, y, s * 0.42, fill=HAY, stroke=O, stroke_width=ow) +
            svg.circle(x, y, s * 0.3, fill="#9b6a36", stroke=O, stroke_width=ow * 0.6))


def tombstone(x, y, s, ow):
    return (shadow(svg.rect(x - s * 0.5, y - s * 0.3, s, s * 0.6, rx=s * 0.25, fill="#000"), ow) +
            svg.rect(x - s * 0.5, y - s * 0.3, s, s * 0.6, rx=s * 0.25, fill=STONE, stroke=O, stroke_width=ow) +
            svg.path(f"M{svg.num(x - s * 0.25)} {svg.num(y)} H{svg.num(x + s * 0.25)}", stroke=svg.darker(STONE, 0.3), stroke_width=ow * 0.6) +
            svg.rect(x - s * 0.3, y + s * 0.35, s * 0.6, s * 0.7, rx=s * 0.1, fill="#7a5a3c", opacity=0.6))


def tractor(defs, x, y, s, ow, colour="#c9473a", angle=0):
    body = (svg.rect(-s * 0.9, -s * 0.75, s * 0.5, s * 0.28, rx=s * 0.06, fill="#2f2f35", stroke=O, stroke_width=ow) +
            svg.rect(-s * 0.9, s * 0.47, s * 0.5, s * 0.28, rx=s * 0.06, fill="#2f2f35", stroke=O, stroke_width=ow) +
            svg.rect(s * 0.35, -s * 0.55, s * 0.32, s * 0.18, rx=s * 0.05, fill="#2f2f35", stroke=O, stroke_width=ow) +
            svg.rect(s * 0.35, s * 0.37, s * 0.32, s * 0.18, rx=s * 0.05, fill="#2f2f35", stroke=O, stroke_width=ow) +
            svg.rect(-s, -s * 0.42, s * 1.9, s * 0.84, rx=s * 0.2, fill=defs.linear([(0, svg.lighter(colour, 0.25)), (1, svg.darker(colour, 0.15))]), stroke=O, stroke_width=ow) +
            svg.rect(-s * 0.85, -s * 0.32, s * 0.6, s * 0.64, rx=s * 0.08, fill="#9fd8f2", stroke=O, stroke_width=ow * 0.8) +
            svg.circle(s * 0.6, -s * 0.2, s * 0.08, fill="#555", stroke=O, stroke_width=ow * 0.5))
    return svg.g(shadow(_flat(body), ow * 1.5) + body, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


def windmill(defs, x, y, r, ow, angle=15):
    blades = "".join(svg.g(svg.rect(-r * 0.12, -r, r * 0.24, r * 0.9, rx=r * 0.04, fill=P.CREAM, stroke=O, stroke_width=ow),
                           transform=f"rotate({svg.num(angle + k * 90)})") for k in range(4))
    return (ball(defs, x, y, r * 0.45, STONE, ow) +
            svg.g(blades + svg.circle(0, 0, r * 0.12, fill=P.WOOD_DARK, stroke=O, stroke_width=ow), transform=f"translate({svg.num(x)} {svg.num(y)})"))


def path(points, width, ow, colour=DIRT):
    """A smooth dirt track through the points, edged like every piece."""
    d = smooth(points)
    return (svg.path(d, fill="none", stroke=O, stroke_width=width + 2 * ow, stroke_linecap="round", stroke_linejoin="round") +
            svg.path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round") +
            svg.path(d, fill="none", stroke=svg.lighter(colour, 0.3), stroke_width=width * 0.3, stroke_linecap="round",
                     stroke_dasharray=f"{svg.num(width * 0.5)} {svg.num(width * 1.1)}", opacity=0.7))


def grass_tufts(x0, y0, w, h, count, size, ow, seed=1, colour=P.GRASS_DARK):
    out = []
    for i in range(count):
        tx = x0 + ((i * 7919 + seed * 104729) % 1000) / 1000 * w
        ty = y0 + ((i * 6271 + seed * 15485863) % 1000) / 1000 * h
        out.append(f"M{svg.num(tx)} {svg.num(ty)} l{svg.num(size * 0.3)} {svg.num(-size)} l{svg.num(size * 0.3)} {svg.num(size)} "
                   f"l{svg.num(size * 0.3)} {svg.num(-size * 0.7)} l{svg.num(size * 0.3)} {svg.num(size * 0.7)}")
    return svg.path(" ".join(out), fill="none", stroke=colour, stroke_width=ow * 0.6, stroke_linecap="round", stroke_linejoin="round", opacity=0.6)


def flowers(x0, y0, w, h, count, size, seed=3):
    out = []
    cols = ("#ffffff", "#ffe14a", "#ff8fb0")
    for i in range(count):
        fx = x0 + ((i * 3571 + seed * 7907) % 1000) / 1000 * w
        fy = y0 + ((i * 8623 + seed * 2243) % 1000) / 1000 * h
        out.append(svg.circle(fx, fy, size, fill=cols[i % 3], opacity=0.9))
    return "".join(out)


# --- the inferno ----------------------------------------------------------------------------

def lava_river(defs, points, width, ow):
    d = smooth(points)
    return (svg.path(d, fill="none", stroke=O, stroke_width=width + 2 * ow, stroke_linecap="round") +
            svg.path(d, fill="none", stroke=LAVA, stroke_width=width, stroke_linecap="round") +
            svg.path(d, fill="none", stroke=LAVA_HOT, stroke_width=width * 0.4, stroke_linecap="round",
                     stroke_dasharray=f"{svg.num(width * 0.9)} {svg.num(width * 0.5)}"))


def lava_pool(defs, x, y, rx, ry, ow):
    d = blob_path(x, y, rx, ry, 0.12, 5, 0.5)
    return (svg.path(d, fill=defs.radial([(0, LAVA_HOT), (0.6, LAVA), (1, "#d8401a")]), stroke=O, stroke_width=ow) +
            svg.circle(x + rx * 0.3, y - ry * 0.2, min(rx, ry) * 0.12, fill="#fff2a8", stroke=svg.darker(LAVA, 0.2), stroke_width=ow * 0.5))


def rock(defs, x, y, r, ow, colour=ROCK):
    pts = [(x + r * math.cos(a) * k, y + r * math.sin(a) * k)
           for a, k in zip([i * math.pi / 3 + 0.3 for i in range(6)], (1, 0.85, 1.05, 0.9, 1, 0.8))]
    shape = svg.poly(pts, fill=defs.linear([(0, svg.lighter(colour, 0.3)), (1, svg.darker(colour, 0.25))]), stroke=O,
                     stroke_width=ow, stroke_linejoin="round")
    return shadow(svg.poly(pts, fill="#000"), ow * 1.5, 0.35) + shape + svg.path(
        f"M{svg.num(x - r * 0.4)} {svg.num(y - r * 0.1)} L{svg.num(x)} {svg.num(y - r * 0.45)} L{svg.num(x + r * 0.35)} {svg.num(y - r * 0.2)}",
        fill="none", stroke=svg.lighter(colour, 0.45), stroke_width=ow * 0.6, stroke_linecap="round")


def dead_tree(x, y, r, ow):
    n = svg.num
    d = "".join(f"M{n(x)} {n(y)} l{n(r * math.cos(a))} {n(r * math.sin(a))} " for a in (0.2, 1.6, 2.9, 4.1, 5.3))
    return (svg.path(d, stroke=O, stroke_width=ow * 2.6, stroke_linecap="round") +
            svg.path(d, stroke="#5a4036", stroke_width=ow * 1.2, stroke_linecap="round") + svg.circle(x, y, ow * 1.6, fill="#5a4036", stroke=O, stroke_width=ow * 0.6))


def embers(x0, y0, w, h, count, size, seed=5):
    out = []
    for i in range(count):
        ex = x0 + ((i * 4391 + seed * 613) % 1000) / 1000 * w
        ey = y0 + ((i * 9173 + seed * 271) % 1000) / 1000 * h
        out.append(svg.circle(ex, ey, size * (0.6 + (i % 3) * 0.3), fill=LAVA_HOT if i % 2 else LAVA, opacity=0.85))
    return "".join(out)


# --- the city ---------------------------------------------------------------------------------

def road(x, y, w, h, ow, lanes=True):
    horizontal = w >= h
    out = [svg.rect(x, y, w, h, fill=ASPHALT)]
    if lanes:
        if horizontal:
            out.append(svg.path(f"M{svg.num(x)} {svg.num(y + h / 2)} H{svg.num(x + w)}", stroke="#f6e27a", stroke_width=ow * 0.8,
                                stroke_dasharray=f"{svg.num(ow * 4)} {svg.num(ow * 3)}"))
        else:
            out.append(svg.path(f"M{svg.num(x + w / 2)} {svg.num(y)} V{svg.num(y + h)}", stroke="#f6e27a", stroke_width=ow * 0.8,
                                stroke_dasharray=f"{svg.num(ow * 4)} {svg.num(ow * 3)}"))
    return "".join(out)


def building(defs, x, y, w, h, ow, colour):
    """A flat roof with a parapet, a vent and a roof hatch."""
    out = [shadow(svg.rect(x, y, w, h, fill="#000"), ow * 3, 0.3),
           svg.rect(x, y, w, h, rx=ow * 0.6, fill=svg.darker(colour, 0.12), stroke=O, stroke_width=ow),
           svg.rect(x + ow * 1.4, y + ow * 1.4, w - ow * 2.8, h - ow * 2.8, fill=defs.linear([(0, svg.lighter(colour, 0.15)), (1, colour)]))]
    out.append(svg.rect(x + w * 0.15, y + h * 0.2, w * 0.22, h * 0.22, rx=ow * 0.4, fill=STONE, stroke=O, stroke_width=ow * 0.6))
    out.append(svg.circle(x + w * 0.7, y + h * 0.65, min(w, h) * 0.1, fill=svg.lighter(STONE, 0.2), stroke=O, stroke_width=ow * 0.6))
    return "".join(out)


def car(defs, x, y, s, ow, colour, angle=0):
    body = (svg.rect(-s, -s * 0.5, s * 2, s, rx=s * 0.35, fill=defs.linear([(0, svg.lighter(colour, 0.3)), (1, svg.darker(colour, 0.15))]), stroke=O, stroke_width=ow) +
            svg.rect(-s * 0.45, -s * 0.38, s * 0.95, s * 0.76, rx=s * 0.15, fill=svg.darker(colour, 0.2), stroke=O, stroke_width=ow * 0.6) +
            svg.rect(s * 0.15, -s * 0.38, s * 0.3, s * 0.76, rx=s * 0.1, fill="#9fd8f2", stroke=O, stroke_width=ow * 0.5) +
            svg.circle(s * 0.9, -s * 0.32, s * 0.08, fill="#fff6b0") + svg.circle(s * 0.9, s * 0.32, s * 0.08, fill="#fff6b0"))
    return svg.g(shadow(_flat(body), ow) + body, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(angle)})")


# --- the workshop -----------------------------------------------------------------------------

def crate(defs, x, y, s, ow):
    n = svg.num
    return (shadow(svg.rect(x, y, s, s, fill="#000"), ow * 1.5) +
            svg.rect(x, y, s, s, rx=ow * 0.5, fill=defs.linear([(0, P.WOOD_LIGHT), (1, P.WOOD)]), stroke=O, stroke_width=ow) +
            svg.rect(x + s * 0.12, y + s * 0.12, s * 0.76, s * 0.76, fill="none", stroke=P.WOOD_DARK, stroke_width=ow * 0.7) +
            svg.path(f"M{n(x + s * 0.12)} {n(y + s * 0.12)} L{n(x + s * 0.88)} {n(y + s * 0.88)}", stroke=P.WOOD_DARK, stroke_width=ow * 0.9))


def gear(x, y, r, ow, colour=P.STEEL, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.78
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return (svg.poly(pts, fill=colour, stroke=O, stroke_width=ow, stroke_linejoin="round") +
            svg.circle(x, y, r * 0.32, fill=P.STEEL_DARK, stroke=O, stroke_width=ow * 0.8))

