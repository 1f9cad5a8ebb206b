"""The shots: the hero's bacon, carrot, ice and sausage links, and what the enemies throw back
(forks, cleavers, sauce and the dark bacon of the other side).

A shot's sprite turns so that the picture's up points along its flight, so every shot here is
drawn nose up, except the ice, whose animation the sprite turns a further quarter back: it is
drawn nose to the right. Pictures are one full-size pixel a map unit, the size the sprite shows
them at, and only full size is made: a smaller level would blur them, and they are small.
Outlines are thick for their size because the map is shown at about half size.
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
OW = 2.2                   # outline of a shot at full size
n = svg.num

BACON_DARK = "#b8402f"
SAUSAGE = "#d0674a"
SAUSAGE_DARK = "#a8452f"
SAUSAGE_SHINE = "#f4b89c"
SAUCE = "#c9361f"
SAUCE_LIGHT = "#ef6a45"
SAUCE_DARK = "#8a1f12"
ICE_EDGE = "#2d6f92"
ICE_LIGHT = "#e6f8ff"
ICE_MID = "#7fcdf0"
HANDLE = "#6b3b1b"


def _negative(colour):
    """The colour's photographic negative, for the enemies' mirror-image bacon."""
    return "#" + "".join(f"{255 - int(colour[i:i + 2], 16):02x}" for i in (1, 3, 5))


def _merged(shapes, ow=OW):
    """Shapes (SVG elements taking fill and stroke) outlined as one: every outline, then every fill."""
    outlines = "".join(s(fill=O, stroke=O, sw=2 * ow) for s, _ in shapes)
    return outlines + "".join(s(fill=fill, stroke="none", sw=0) for s, fill in shapes)


def _shape(make):
    return lambda fill, stroke, sw: make(fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round")


def _line(points):
    return "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points)


# --- bacon -------------------------------------------------------------------------------------

def _wave(y, y0, y1, cx, amp, phase):
    return cx + amp * math.sin(2 * math.pi * 1.2 * (y - y0) / (y1 - y0) + phase)


def _bacon_frame(phase, meat, fat, streak):
    """A rasher rippling as it flies: a wavy ribbon with frilled edges and two bands of fat
    running its length; `phase` moves the ripple, so two frames make it wriggle."""
    cx, y0, y1, half = 18, 5, 67, 8.5
    steps = 40
    left, right = [], []
    for i in range(steps + 1):
        y = y0 + (y1 - y0) * i / steps
        x = _wave(y, y0, y1, cx, 3.2, phase)
        frill = 0.9 * math.sin(i * 1.25 + phase * 3)
        left.append((x - half - frill, y))
        right.append((x + half + frill, y))
    outline = left + right[::-1]

    def band(offset, a=2, b=2):
        return [(_wave(y, y0, y1, cx, 3.2, phase) + offset, y) for y in (y0 + a + (y1 - y0 - a - b) * i / steps for i in range(steps + 1))]

    body = svg.poly(outline, fill=meat, stroke=O, stroke_width=OW, stroke_linejoin="round")
    bands = (svg.path(_line(band(-3.6)), fill="none", stroke=fat, stroke_width=3.4, stroke_linecap="round") +
             svg.path(_line(band(3.8, 4, 3)), fill="none", stroke=fat, stroke_width=2.6, stroke_linecap="round") +
             svg.path(_line(band(0.6, 6, 6)), fill="none", stroke=streak, stroke_width=1.3, stroke_linecap="round"))
    shine = svg.path(_line(band(-6.2, 6, 40)), fill="none", stroke="#ffffff", stroke_width=1.2, stroke_linecap="round", opacity=0.5)
    return body + bands + shine


def bacon(meat=P.BACON, fat=P.BACON_FAT, streak=BACON_DARK):
    return lambda: sheet.Sheet(36, 72, [_bacon_frame(0, meat, fat, streak), _bacon_frame(math.pi, meat, fat, streak)])


# --- carrot ------------------------------------------------------------------------------------

def carrot():
    """Tip first, its greens streaming behind."""
    defs = svg.Defs()
    leaves = ""
    for dx, length, bend in ((-7, 24, -3), (0, 27, 1), (7, 23, 3)):
        d = f"M14 64 Q{n(14 + dx * 0.4 + bend)} {n(64 + length * 0.5)} {n(14 + dx)} {n(64 + length)}"
        leaves += svg.path(d, fill="none", stroke=O, stroke_width=5.4 + 2 * OW, stroke_linecap="round")
    for dx, length, bend in ((-7, 24, -3), (0, 27, 1), (7, 23, 3)):
        d = f"M14 64 Q{n(14 + dx * 0.4 + bend)} {n(64 + length * 0.5)} {n(14 + dx)} {n(64 + length)}"
        leaves += svg.path(d, fill="none", stroke=P.LEAF, stroke_width=5.4, stroke_linecap="round")
        leaves += svg.path(d, fill="none", stroke=svg.lighter(P.LEAF, 0.35), stroke_width=1.6, stroke_linecap="round")
    fill = defs.linear([(0, "#ffb060"), (0.6, P.CARROT), (1, "#d86a14")], x1=0, y1=0, x2=1, y2=0)
    body = svg.path("M14 3 Q16.5 18 21.5 46 Q24.5 60 19.5 66 Q14 69.5 8.5 66 Q3.5 60 6.5 46 Q11.5 18 14 3 Z",
                    fill=fill, stroke=O, stroke_width=OW, stroke_linejoin="round")
    ridges = "".join(svg.path(f"M{n(x)} {n(y)} l{n(w)} 1.2", stroke="#b8560f", stroke_width=1.3, stroke_linecap="round")
                     for x, y, w in ((11.5, 22, 3.5), (15, 33, 4.5), (8, 43, 5), (14, 53, 5.5)))
    shine = svg.path("M11 18 Q9 36 8.5 56", fill="none", stroke="#ffe0b0", stroke_width=1.6, stroke_linecap="round", opacity=0.85)
    return sheet.single(28, 96, leaves + body + ridges + shine, defs)


# --- the enemies' throws -----------------------------------------------------------------------

def fork():
    """Tines first: four prongs on a rounded head, a slim neck and a wooden handle."""
    defs = svg.Defs()
    steel = defs.linear([(0, svg.lighter(P.STEEL, 0.5)), (0.5, P.STEEL), (1, P.STEEL_DARK)], x1=0, y1=0, x2=1, y2=0)
    wood = defs.linear([(0, svg.lighter(HANDLE, 0.3)), (1, svg.darker(HANDLE, 0.2))], x1=0, y1=0, x2=1, y2=0)
    tines = [_shape(lambda x=x, **kw: svg.rect(x - 1.6, 3, 3.2, 27, rx=1.6, **kw)) for x in (6, 11.3, 16.7, 22)]
    head = _shape(lambda **kw: svg.path("M4.4 24 H23.6 Q24 38 16 40 H12 Q4 38 4.4 24 Z", **kw))
    neck = _shape(lambda **kw: svg.rect(12.2, 36, 3.6, 22, **kw))
    handle = _shape(lambda **kw: svg.rect(9, 54, 10, 39, rx=5, **kw))
    body = _merged([(t, steel) for t in tines] + [(head, steel), (neck, steel), (handle, wood)])
    details = (svg.path("M6.2 6 V26", stroke="#ffffff", stroke_width=1, opacity=0.8, stroke_linecap="round") +
               svg.path("M11.6 60 V86", stroke=svg.lighter(HANDLE, 0.45), stroke_width=1.6, stroke_linecap="round") +
               svg.circle(14, 62, 1.3, fill=P.STEEL, stroke=O, stroke_width=0.8) + svg.circle(14, 84, 1.3, fill=P.STEEL, stroke=O, stroke_width=0.8))
    return sheet.single(28, 96, body + details, defs)


def cleaver():
    """Blade first: a broad chopper with a hanging hole, its edge bright, and a riveted handle."""
    defs = svg.Defs()
    steel = defs.linear([(0, svg.lighter(P.STEEL, 0.45)), (1, P.STEEL_DARK)], x1=0, y1=0, x2=1, y2=1)
    blade = _shape(lambda **kw: svg.path("M3 5 Q3 2.5 5.5 2.5 H21 Q22.8 2.5 22.8 4.5 V36 H3 Z", **kw))
    bolster = _shape(lambda **kw: svg.rect(8.5, 34, 9, 6, rx=1.5, **kw))
    handle = _shape(lambda **kw: svg.rect(9.2, 38, 7.6, 18, rx=3, **kw))
    body = _merged([(blade, steel), (bolster, P.STEEL_DARK), (handle, HANDLE)])
    details = (svg.rect(3.4, 3.5, 3.2, 31.5, fill="#ffffff", opacity=0.75) +
               svg.circle(17.5, 8.5, 2.6, fill=P.OUTLINE) +
               svg.path("M8 26 H20", stroke=P.STEEL_DARK, stroke_width=1, opacity=0.6) +
               svg.circle(12.8, 44, 1.3, fill=P.STEEL, stroke=O, stroke_width=0.7) + svg.circle(12.8, 51, 1.3, fill=P.STEEL, stroke=O, stroke_width=0.7))
    return sheet.single(25, 58, body + details, defs)


def sauce():
    """A gob of barbecue sauce, round end first, stretching into a tail with drops flung off."""
    defs = svg.Defs()
    gloss = defs.radial([(0, SAUCE_LIGHT), (0.55, SAUCE), (1, SAUCE_DARK)], cx=0.38, cy=0.22, r=0.8)
    body = svg.path("M14 4 C22 4 26 11 25.5 18 C25 27 18.5 33 16.5 42 C15.6 47 15.4 52 14 57 C12.6 52 12.4 47 11.5 42 "
                    "C9.5 33 3 27 2.5 18 C2 11 6 4 14 4 Z", fill=gloss, stroke=O, stroke_width=OW, stroke_linejoin="round")
    drops = "".join(svg.circle(x, y, r, fill=SAUCE, stroke=O, stroke_width=1.4) for x, y, r in ((5, 38, 2.2), (23, 45, 1.8), (8, 50, 1.4)))
    shine = svg.ellipse(9.5, 12.5, 3.2, 4.6, fill="#ffffff", opacity=0.75, transform="rotate(25 9.5 12.5)") + \
        svg.circle(13.5, 8, 1.1, fill="#ffffff", opacity=0.9)
    return sheet.single(28, 60, drops + body + shine, defs)


# --- sausage links -----------------------------------------------------------------------------

def sausage_links():
    """Two links on one casing, the leading one first, pinched at the twist and the ends."""
    defs = svg.Defs()
    fill = defs.linear([(0, SAUSAGE_SHINE), (0.3, SAUSAGE), (1, SAUSAGE_DARK)], x1=0, y1=0, x2=1, y2=0)
    links = [_shape(lambda y0=y0, y1=y1, **kw: svg.rect(3.2, y0, 14.6, y1 - y0, rx=7.3, **kw)) for y0, y1 in ((5, 46), (47, 85))]
    knots = [_shape(lambda y=y, **kw: svg.ellipse(10.5, y, 2.2, 3, **kw)) for y in (3.5, 46.5, 86.5)]
    body = _merged([(k, SAUSAGE_DARK) for k in knots] + [(link, fill) for link in links])
    shine = "".join(svg.path(f"M7.2 {y0 + 7} V{y1 - 9}", stroke="#ffe3d2", stroke_width=1.8, stroke_linecap="round", opacity=0.8)
                    for y0, y1 in ((5, 46), (47, 85)))
    return sheet.single(21, 90, body + shine, defs)


# --- ice ---------------------------------------------------------------------------------------

ICE_FRAMES = 14
TIP, BACK = (48, 25), (10, 25)
UPPER = [(33, 16.5), (15, 14), (6, 18.5)]       # from the nose back along the top
LOWER = [(6, 31.5), (15, 36), (33, 33.5)]       # from the tail forward along the bottom


def _sparkle(x, y, r, opacity=1.0):
    pts = svg.star_points(x, y, r, r * 0.28, n=4, start=-90)
    return svg.poly(pts, fill="#ffffff", stroke=ICE_EDGE, stroke_width=n(max(0.7, r * 0.16)), stroke_linejoin="round", opacity=n(opacity))


def _shard(k, glint):
    """The icicle at size k about its middle, nose right; `glint` (0..1, or None) is where a
    shine band crosses it."""
    cx, cy = 26, 25
    def at(p):
        return cx + (p[0] - cx) * k, cy + (p[1] - cy) * k
    tip, back = at(TIP), at(BACK)
    upper, lower = [at(p) for p in UPPER], [at(p) for p in LOWER]
    pts = [tip] + upper + lower
    ow = OW * (0.6 + 0.4 * k)
    out = [svg.poly(pts, fill=P.ICE, stroke=ICE_EDGE, stroke_width=n(ow + 0.6), stroke_linejoin="round"),
           svg.poly([tip] + upper + [back], fill=ICE_LIGHT),
           svg.poly([back] + lower + [tip], fill=ICE_MID),
           svg.poly(pts, fill="none", stroke=O, stroke_width=n(ow), stroke_linejoin="round", opacity=0.55),
           svg.path(_line([back, tip]), stroke="#ffffff", stroke_width=n(0.9 * k), opacity=0.8)]
    if glint is not None:
        gx = back[0] + (tip[0] - back[0] - 6 * k) * glint
        out.append(svg.path(f"M{n(gx - 2)} {n(cy + 8 * k)} L{n(gx + 3)} {n(cy - 8 * k)}", stroke="#ffffff", stroke_width=n(2.4 * k),
                            stroke_linecap="round", opacity=0.9))
    return "".join(out)


def _frost_trail(phase):
    """Puffs of cold mist left behind the shard; they drift back and thin as `phase` runs 0..1."""
    out = []
    for k, (y, r) in enumerate(((25, 4.2), (20, 2.8), (30.5, 3.1))):
        p = (phase + k / 3) % 1
        x = 9 - 8 * p
        out.append(svg.circle(x, y + (y - 25) * 0.4 * p, r * (1 - 0.45 * p), fill=ICE_LIGHT, stroke=ICE_MID, stroke_width=0.9,
                              opacity=n(0.9 * (1 - p))))
    return "".join(out)


def _ice_frame(i):
    """Frames 1 to 4 freeze the shot out of a burst of frost into its icicle; the rest fly it,
    a glint running along it and mist trailing behind."""
    if i < 4:
        k = (0.35, 0.62, 0.86, 1.0)[i]
        burst = 1 - i / 4
        out = [svg.circle(26, 25, 7 + 12 * (1 - burst), fill="none", stroke=ICE_LIGHT, stroke_width=n(3 * burst + 0.5), opacity=n(burst))]
        out.append(_shard(k, None))
        for a in range(4):
            ang = math.radians(45 + 90 * a + 20 * i)
            d = 8 + 7 * i
            out.append(_sparkle(26 + d * math.cos(ang), 25 + d * math.sin(ang) * 0.8, 3.6 - 0.5 * i, 1 - 0.2 * i))
        if i == 3:
            out.insert(0, _frost_trail(0))
        return "".join(out)
    t = (i - 4) / (ICE_FRAMES - 4)
    return _frost_trail(t) + _shard(1.0, t) + _sparkle(40 - 30 * t, 15 + 3 * math.sin(t * 6), 2.6, 0.9)


def ice():
    return sheet.Sheet(50, 50, [_ice_frame(i) for i in range(ICE_FRAMES)], columns=7)


def pictures():
    return [Picture("images/ammo/pew_pew01.png", bacon(), scaled=False, sheet=True),
            Picture("images/ammo/nega_pew_pew01.png", bacon(_negative(P.BACON), _negative(P.BACON_FAT), _negative(BACON_DARK)),
                    scaled=False, sheet=True),
            Picture("images/ammo/pew_pew02.png", carrot, scaled=False),
            Picture("images/ammo/pew_pew03.png", fork, scaled=False),
            Picture("images/ammo/cleaver.png", cleaver, scaled=False),
            Picture("images/ammo/sauce.png", sauce, scaled=False),
            Picture("images/ammo/pew_pew05.png", ice, scaled=False, sheet=True),
            Picture("images/ammo/pew_pew06.png", sausage_links, scaled=False)]
