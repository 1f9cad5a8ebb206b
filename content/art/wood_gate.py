"""The wooden farm gate: two picket leaves three tiles wide between two posts, swinging back to
open, and, since the hero's charge can break it, ten more steps of it bursting apart.

Its sheet is laid out as the metal gate's (gates.gate_frames), with the breaking steps in the
four rows after the opening ones. The breaking starts from the closed gate, cracked, and ends
with its planks lying flat on the ground around two broken stumps: once broken the gate lies
beneath the characters, so nothing in its last step stands up.
"""
import math
import random

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import door_look as D
import effects as E
import gates
import palette as P

O = P.OUTLINE
n = svg.num

BASE = 90
LEAF, HEIGHT, TIP = 86, 46, 5
HINGES = ((10, 1), (182, -1))      # (x, side) of each leaf
POST_W, POST_H = 9, 62
OPEN_ANGLE = 80
PLANKS = 6
RAILS = (7, 32)                    # tops of the two rails, down from the leaf's top
RAIL_H = 6


def _leaf_face():
    brace = f"M4 {HEIGHT - 5} L{LEAF - 4} {RAILS[0] + 3}"
    rails = "".join(svg.rect(0, v, LEAF, RAIL_H, rx=1, fill=P.WOOD_DARK, stroke=O, stroke_width=D.OW * 0.8) for v in RAILS)
    straps = "".join(svg.rect(0, v - 0.5, 15, RAIL_H + 1, rx=1, fill=P.STEEL_DARK, stroke=O, stroke_width=0.8) +
                     svg.circle(11, v + RAIL_H / 2, 1, fill=P.STEEL) for v in RAILS)
    latch = svg.rect(LEAF - 9, (RAILS[0] + RAILS[1]) / 2 + 2, 9, 4, rx=1.5, fill=P.STEEL, stroke=O, stroke_width=0.9)
    return (D.planks(LEAF, HEIGHT, PLANKS, tip=TIP) + rails +
            svg.path(brace, stroke=O, stroke_width=6.4, stroke_linecap="round") +
            svg.path(brace, stroke=P.WOOD_DARK, stroke_width=4.2, stroke_linecap="round") + straps + latch)


def _posts():
    return D.post(0.5, BASE + 1, POST_W, POST_H) + D.post(182.5, BASE + 1, POST_W, POST_H)


def _swing_whole(defs, face, step):
    angle = OPEN_ANGLE * (1 - D.ease((step - 1) / (gates.GATE_STEPS - 1)))
    closed = math.cos(math.radians(angle))
    leaves = "".join(D.leaf(defs, f'<use xlink:href="#{face}"/>', x, BASE, LEAF, HEIGHT, angle, side) for x, side in HINGES)
    return (D.cast_shadow(0, 192, BASE + 1, 20, 0.12) + D.cast_shadow(10, 182, BASE, HEIGHT * closed, 0.18 * closed) +
            leaves + _posts())


# --- breaking ----------------------------------------------------------------------------------

class Bit:
    """One piece of the gate: where it stands in the closed gate, where it comes to lie, and how
    it is drawn about its own centre."""

    def __init__(self, rng, x, y, w, h, draw, spread):
        self.x, self.y, self.w, self.h, self.draw = x, y, w, h, draw
        drift = rng.uniform(-spread, spread)
        self.fx = min(186 - w / 2, max(6 + w / 2, x + drift))
        self.fy = rng.uniform(BASE - 8, BASE + 16)
        self.turn = rng.choice((-1, 1)) * rng.uniform(70, 110) + rng.choice((0, 180))
        self.hop = rng.uniform(8, 18)

    def at(self, p):
        """The bit at progress p: flying in an arc from its place to the ground, turning to lie
        across it, as a board that has fallen over shows its full length."""
        x = self.x + (self.fx - self.x) * p
        y = self.y + (self.fy - self.y) * p - self.hop * math.sin(math.pi * min(1.0, p * 1.1))
        body = self.draw(self.w, self.h)
        return y, svg.g(body, transform=f"translate({n(x)} {n(y)}) rotate({n(self.turn * p)})")


def _plank(tip):
    def draw(w, h):
        top = -h / 2
        pts = [(-w / 2, top), (0, top - tip), (w / 2, top), (w / 2, h / 2), (-w / 2, h / 2)] if tip else \
            [(-w / 2, top), (w / 2, top), (w / 2, h / 2), (-w / 2, h / 2)]
        return (svg.poly(pts, fill=P.WOOD, stroke=O, stroke_width=D.OW, stroke_linejoin="round") +
                svg.path(f"M{n(-w / 2 + 1.6)} {n(top + 1.5)} V{n(h / 2 - 2)}", stroke=P.WOOD_LIGHT, stroke_width=1))
    return draw


def _rail(w, h):
    return svg.rect(-w / 2, -h / 2, w, h, rx=1, fill=P.WOOD_DARK, stroke=O, stroke_width=D.OW * 0.8)


def _post_top(w, h):
    return (svg.rect(-w / 2, -h / 2, w, h, rx=1, fill=P.WOOD_DARK, stroke=O, stroke_width=D.OW) +
            svg.rect(-w / 2 - 0.5, -h / 2 - 2.5, w + 1, 4, rx=1.5, fill=P.WOOD, stroke=O, stroke_width=D.OW * 0.8))


def _bits():
    rng = random.Random(11)
    bits = []
    top = BASE - HEIGHT
    pw = LEAF / PLANKS
    for hx, side in HINGES:
        for k in range(PLANKS):
            x = hx + side * (k + 0.5) * pw
            # Each plank snaps in two: an upper part with its point and a lower stub.
            cut = rng.uniform(0.35, 0.6) * HEIGHT
            bits.append(Bit(rng, x, top + cut / 2, pw, cut, _plank(TIP), 26))
            bits.append(Bit(rng, x, top + cut + (HEIGHT - cut) / 2, pw, HEIGHT - cut, _plank(0), 18))
        for v in RAILS:
            for half in (0, 1):
                x = hx + side * (half + 0.5) * LEAF / 2
                bits.append(Bit(rng, x, top + v + RAIL_H / 2, LEAF / 2, RAIL_H, _rail, 22))
    for x in (0.5 + POST_W / 2, 182.5 + POST_W / 2):
        bits.append(Bit(rng, x, BASE + 1 - POST_H + 12 + (POST_H - 12) / 2, POST_W, POST_H - 12, _post_top, 24))
    return bits


def _stumps():
    out = []
    for x in (0.5, 182.5):
        top = BASE + 1 - 12
        jag = [(x, top + 2), (x + 2.5, top - 1), (x + 4.5, top + 2.5), (x + 6.5, top - 0.5), (x + POST_W, top + 2)]
        out.append(svg.poly(jag + [(x + POST_W, BASE + 1), (x, BASE + 1)], fill=P.WOOD_DARK, stroke=O, stroke_width=D.OW,
                            stroke_linejoin="round"))
        out.append(svg.poly(jag, closed=False, fill="none", stroke=P.WOOD_LIGHT, stroke_width=1.2))
    return "".join(out)


def _cracks():
    """Splits running up the closed planks the moment the gate is struck."""
    top = BASE - HEIGHT
    lines = ["M30 {b} l4 -10 l-3 -8 l5 -9".format(b=BASE - 4), "M96 {b} l-3 -12 l4 -9 l-2 -10".format(b=BASE - 2),
             "M150 {b} l3 -9 l-4 -8 l3 -11".format(b=BASE - 6), "M62 {t} l-3 9 l4 7".format(t=top + 3),
             "M128 {t} l3 10 l-4 6".format(t=top + 2)]
    return "".join(svg.path(d, fill="none", stroke=O, stroke_width=1.5, stroke_linecap="round", stroke_linejoin="round") for d in lines)


def _splinters(p):
    rng = random.Random(3)
    out = []
    for _ in range(14):
        a = rng.uniform(math.pi * 0.9, math.pi * 2.1)
        x0, y0 = rng.uniform(20, 172), rng.uniform(BASE - 40, BASE - 10)
        d = 8 + 30 * E.ease_out(p)
        x, y = x0 + math.cos(a) * d, y0 + math.sin(a) * d * 0.7 + 20 * p * p
        spin = rng.uniform(-300, 300) * p
        out.append(svg.g(svg.poly([(-3, -0.8), (3, 0), (-3, 0.8)], fill=P.WOOD_LIGHT, stroke=O, stroke_width=0.8),
                         transform=f"translate({n(x)} {n(y)}) rotate({n(spin)})", opacity=n(1 - E.smooth(E.span(p, 0.6, 1)))))
    return "".join(out)


def _dust(p):
    out = []
    for k, x in enumerate((26, 62, 98, 134, 168)):
        r = (8 + 9 * E.ease_out(p)) * (0.8 + 0.1 * (k % 3))
        out.append(svg.g(E.blob([(x, BASE + 4 - 10 * p, r), (x + r * 0.8, BASE + 6 - 8 * p, r * 0.7)], E.DUST, 1.4, shade=E.DUST_SHADE),
                         opacity=n(0.6 * (1 - E.smooth(p)))))
    return "".join(out)


def _break_whole(defs, face, bits, step):
    """Step 1 the closed gate cracked; 2 it bursts; 3 to 10 its pieces fly and settle."""
    if step == 1:
        return _swing_whole(defs, face, gates.GATE_STEPS) + _cracks()
    p = D.ease((step - 2) / (gates.GATE_STEPS - 2)) if step > 2 else 0.06
    placed = sorted(bit.at(p) for bit in bits)
    out = [_stumps()] + [body for _, body in placed]
    if step < 8:
        out.append(_splinters(E.span(step, 2, 8)))
    if 3 <= step < 10:
        out.insert(0, _dust(E.span(step, 3, 10)))
    return "".join(out)


def steps(defs):
    """The whole gate, three by two tiles, at each step from open to closed, then at each step
    of its breaking."""
    face = defs.add(lambda i: f'<g id="{i}">{_leaf_face()}</g>')
    bits = _bits()
    swing = [_swing_whole(defs, face, s) for s in range(1, gates.GATE_STEPS + 1)]
    return swing + [_break_whole(defs, face, bits, s) for s in range(1, gates.GATE_STEPS + 1)]


def wood_gate():
    defs = svg.Defs()
    frames = gates.gate_frames(D.piece_frames(defs, steps(defs), 3, 2))
    return sheet.Sheet(D.TILE, D.TILE, frames, columns=gates.GATE_COLUMNS, defs=defs)


def pictures():
    return [Picture("images/sprites/objects/door/wood_gate.png", wood_gate, scaled=False, sheet=True)]
