"""The level's machinery: the push switch (its base, lit and unlit, the lever's handle and the
empty slot that marks where the lever must go), the piston's rod, block and base, and the cars,
seen from the side, in two layers: the body panels drawn in light neutrals for the car's own
colour to tint, and the parts that keep their colours (glass, bumpers, lights, trim), with the
turning wheel's sheet.

Every picture is drawn at the size the game shows it in map units; the map is seen at about
half size, so outlines are thick. The handle's and the piston's pictures point "up": their top
edge is the far end of the lever, or the side away from the push.
"""
import math

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
n = svg.num

METAL = "#9aa6b2"
METAL_LIGHT = "#d6dde4"
METAL_DARK = "#5d6874"
GLOW = "#b8ff5a"
GLOW_CORE = "#f4ffd0"
LEVER_RED = "#e2483c"
HAZARD = "#f8c73e"
GLASS = "#8fd6f5"
GLASS_LIGHT = "#dff5ff"
TYRE = "#34303a"
LAMP = "#fff3a0"
TAIL = "#e8493f"


def _one(path, w, h, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(w, h, fn(defs, w, h), defs)
    return Picture(path, draw)


# --- push switch --------------------------------------------------------------------------------

def _switch_base(lit):
    def fn(defs, w, h):
        c = w / 2
        plate = defs.radial([(0, METAL_LIGHT), (0.7, METAL), (1, METAL_DARK)], cx=0.35, cy=0.3, r=0.8)
        out = [svg.circle(c, c, c - 3, fill=plate, stroke=O, stroke_width=3)]
        ring = GLOW if lit else METAL_DARK
        if lit:
            out.append(svg.circle(c, c, c - 7, fill=defs.radial([(0.4, (GLOW_CORE, 0.9)), (1, (GLOW, 0.5))])))
        out.append(svg.circle(c, c, c - 9, fill="none", stroke=ring, stroke_width=4))
        for k in range(4):
            a = math.radians(45 + 90 * k)
            out.append(svg.circle(c + math.cos(a) * (c - 9), c + math.sin(a) * (c - 9), 2.2, fill=METAL_LIGHT, stroke=O, stroke_width=1))
        out.append(svg.circle(c, c, 8, fill=svg.darker(METAL, 0.2), stroke=O, stroke_width=2.5))
        out.append(svg.circle(c - 2, c - 2, 3, fill=METAL_LIGHT))
        return "".join(out)
    return fn


def _lever_shape(w, h):
    """The lever from the pivot end (bottom) to its grip (top)."""
    return (f"M{n(w / 2 - 4)} {n(h - 2)} L{n(w / 2 - 4)} {n(h * 0.42)} L{n(3)} {n(h * 0.3)} Q{n(3)} {n(3)} {n(w / 2)} {n(3)} "
            f"Q{n(w - 3)} {n(3)} {n(w - 3)} {n(h * 0.3)} L{n(w / 2 + 4)} {n(h * 0.42)} L{n(w / 2 + 4)} {n(h - 2)} Z")


def switch_handle(defs, w, h):
    body = defs.linear([(0, svg.lighter(LEVER_RED, 0.3)), (1, svg.darker(LEVER_RED, 0.2))], x1=0, y1=0, x2=1, y2=0)
    grip = "".join(svg.path(f"M{n(7)} {n(h * 0.12 + 4 * k)} H{n(w - 7)}", stroke=svg.darker(LEVER_RED, 0.35), stroke_width=1.5)
                   for k in range(3))
    return (svg.path(_lever_shape(w, h), fill=body, stroke=O, stroke_width=3, stroke_linejoin="round") + grip +
            svg.rect(w / 2 - 2, h * 0.45, 4, h * 0.5, fill=svg.lighter(LEVER_RED, 0.45), opacity=0.6))


def switch_empty(defs, w, h):
    return (svg.path(_lever_shape(w, h), fill="#ffffff", fill_opacity=0.18, stroke=P.CREAM, stroke_width=2.5,
                     stroke_dasharray="5 4", stroke_linejoin="round") +
            svg.circle(w / 2, h * 0.2, 3, fill=P.CREAM, opacity=0.7))


# --- piston --------------------------------------------------------------------------------------

def rod(defs, w, h):
    steel = defs.linear([(0, METAL_DARK), (0.45, METAL_LIGHT), (1, METAL_DARK)], x1=0, y1=0, x2=1, y2=0)
    return svg.rect(1.5, 0, w - 3, h, fill=steel, stroke=O, stroke_width=2)


def block(defs, w, h):
    """The pusher plate: its bottom edge is the face that meets what it shoves."""
    face = defs.linear([(0, METAL_LIGHT), (1, METAL)])
    stripes = "".join(svg.poly([(x, h - 10), (x + 8, h - 10), (x + 2, h - 3), (x - 6, h - 3)], fill=O) for x in range(6, int(w) - 2, 14))
    return (svg.rect(2, 2, w - 4, h - 4, rx=5, fill=face, stroke=O, stroke_width=3) +
            svg.rect(4, h - 11, w - 8, 9, fill=HAZARD) + stripes +
            svg.rect(2, 2, w - 4, h - 4, rx=5, fill="none", stroke=O, stroke_width=3) +
            "".join(svg.circle(x, 9, 2.2, fill=METAL_DARK) for x in (10, w - 10)))


def base(defs, w, h):
    """The housing the rod slides out of, at the handle's side of the block."""
    body = defs.linear([(0, svg.lighter(METAL_DARK, 0.25)), (1, svg.darker(METAL_DARK, 0.25))])
    return (svg.rect(2, 2, w - 4, h - 4, rx=4, fill=body, stroke=O, stroke_width=3) +
            svg.rect(w / 2 - 8, h - 9, 16, 7, rx=2, fill=O) +
            "".join(svg.circle(x, y, 2.4, fill=METAL_LIGHT, stroke=O, stroke_width=1) for x in (9, w - 9) for y in (9, h - 9)))


# --- cars ----------------------------------------------------------------------------------------

CAR_W, CAR_H = 320, 192
WHEEL = 55
WHEEL_Y = CAR_H / 2 + 45
# Per type: body from x0 to x1, the roof line's corners, and the wheels' centres.
CARS = {
    "sedan": dict(x0=8, x1=312, sill=132, belt=90, roof=38, cabin=(84, 112, 206, 238), wheels=(70, 250), doors=(142, 178)),
    "coupe": dict(x0=20, x1=302, sill=132, belt=92, roof=44, cabin=(96, 128, 196, 232), wheels=(75, 240), doors=(168,)),
}


def _car_outline(c):
    x0, x1, sill, belt, roof = c["x0"], c["x1"], c["sill"], c["belt"], c["roof"]
    a, b, d, e = c["cabin"]
    return (f"M{x0 + 10} {sill + 8} Q{x0} {sill + 8} {x0} {sill - 8} L{x0 + 2} {belt + 10} Q{x0 + 4} {belt} {x0 + 20} {belt - 2} "
            f"L{a} {belt - 6} L{b} {roof} L{d} {roof} L{e} {belt - 6} L{x1 - 22} {belt} Q{x1 - 2} {belt + 2} {x1} {belt + 18} "
            f"L{x1} {sill - 6} Q{x1} {sill + 8} {x1 - 12} {sill + 8} Z")


def _arches(c):
    return "".join(svg.circle(x, WHEEL_Y, WHEEL / 2 + 5, fill=O) for x in c["wheels"])


def car_colored(kind):
    c = CARS[kind]

    def fn(defs, w, h):
        paint = defs.linear([(0, "#ffffff"), (0.55, P.TINTABLE), (1, P.TINTABLE_SHADE)])
        shadow = svg.ellipse(w / 2, WHEEL_Y + WHEEL / 2 - 2, (c["x1"] - c["x0"]) / 2, 9, fill="#000", opacity=0.25)
        return (shadow + svg.path(_car_outline(c), fill=paint, stroke=O, stroke_width=6, stroke_linejoin="round") + _arches(c) +
                svg.path(f"M{c['x0'] + 8} {c['belt'] + 8} H{c['x1'] - 10}", stroke="#ffffff", stroke_width=4, opacity=0.7))
    return fn


def car_uncolored(kind):
    c = CARS[kind]

    def fn(defs, w, h):
        a, b, d, e = c["cabin"]
        roof, belt = c["roof"], c["belt"]
        glass = defs.linear([(0, GLASS_LIGHT), (1, GLASS)])
        pillar = (b + d) / 2 if len(c["doors"]) > 1 else b + (d - b) * 0.62
        windows = (svg.poly([(a + 8, belt - 8), (b + 4, roof + 7), (pillar - 4, roof + 7), (pillar - 4, belt - 8)], fill=glass, stroke=O,
                            stroke_width=4, stroke_linejoin="round") +
                   svg.poly([(pillar + 4, belt - 8), (pillar + 4, roof + 7), (d - 4, roof + 7), (e - 8, belt - 8)], fill=glass, stroke=O,
                            stroke_width=4, stroke_linejoin="round"))
        doors = "".join(svg.path(f"M{x} {belt - 6} V{c['sill'] + 2}", stroke=O, stroke_width=3, opacity=0.8) for x in c["doors"])
        handles = "".join(svg.rect(x + 10, belt + 8, 16, 5, rx=2.5, fill=METAL_DARK, stroke=O, stroke_width=1.5) for x in c["doors"])
        sill = c["sill"]
        bumpers = (svg.rect(c["x1"] - 16, sill - 10, 22, 14, rx=5, fill=METAL_LIGHT, stroke=O, stroke_width=3) +
                   svg.rect(c["x0"] - 6, sill - 10, 22, 14, rx=5, fill=METAL_LIGHT, stroke=O, stroke_width=3))
        lights = (svg.rect(c["x1"] - 12, belt + 8, 12, 12, rx=4, fill=LAMP, stroke=O, stroke_width=2.5) +
                  svg.rect(c["x0"], belt + 10, 9, 12, rx=3, fill=TAIL, stroke=O, stroke_width=2.5))
        return windows + doors + handles + bumpers + lights
    return fn


def _wheel_frame(i, defs):
    c = WHEEL / 2
    out = [svg.circle(c, c, c - 2, fill=TYRE, stroke=O, stroke_width=3),
           svg.circle(c, c, c - 11, fill=defs.radial([(0, METAL_LIGHT), (1, METAL)]), stroke=O, stroke_width=2.5)]
    for k in range(5):
        a = math.radians(i * 72 / 4 + 72 * k)
        out.append(svg.path(f"M{n(c)} {n(c)} L{n(c + math.cos(a) * (c - 12))} {n(c + math.sin(a) * (c - 12))}",
                            stroke=METAL_DARK, stroke_width=4, stroke_linecap="round"))
    out.append(svg.circle(c, c, 5, fill=METAL_DARK, stroke=O, stroke_width=2))
    # A tread mark, so the turning shows on the tyre too.
    a = math.radians(i * 90 / 4 - 90)
    out.append(svg.circle(c + math.cos(a) * (c - 6.5), c + math.sin(a) * (c - 6.5), 2.5, fill="#5a5560"))
    return "".join(out)


def wheel():
    def draw():
        defs = svg.Defs()
        return sheet.Sheet(WHEEL, WHEEL, [_wheel_frame(i, defs) for i in range(4)], defs=defs)
    return Picture("images/sprites/objects/car/wheel.png", draw, sheet=True)


def pictures():
    switch = "images/sprites/objects/push_switch/"
    piston = "images/sprites/objects/Piston/"
    car = "images/sprites/objects/car/"
    out = [_one(switch + "switch.png", 50, 50, _switch_base(False)),
           _one(switch + "switch_glow.png", 50, 50, _switch_base(True)),
           _one(switch + "switch_handle.png", 25, 50, switch_handle),
           _one(switch + "switch_empty.png", 25, 50, switch_empty),
           _one(piston + "rod.png", 10, 32, rod),
           _one(piston + "block.png", 64, 32, block),
           _one(piston + "base.png", 64, 32, base),
           wheel()]
    for kind in CARS:
        out.append(_one(f"{car}{kind}_colored_bits.png", CAR_W, CAR_H, car_colored(kind)))
        out.append(_one(f"{car}{kind}_uncolored_bits.png", CAR_W, CAR_H, car_uncolored(kind)))
    return out
