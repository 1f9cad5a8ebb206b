"""One-shot effects laid over the map (dust puff, explosion, healing sparkle), the night that
closes in around the hero, and the lock-on reticle.

Only full size is made. The effect sheets are cut with fixed frame sizes at one full-size pixel a
map unit and shown enlarged (the explosion four times), the reticle is stretched to its target
and the night to the screen's width: a smaller level would only be blown up further.
"""
import math
import random

from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

O = P.OUTLINE
n = svg.num

DUST = "#efdcb4"
DUST_SHADE = "#cfae7c"
DUST_LIGHT = "#fff6e2"
SMOKE = "#9a9095"
SMOKE_LIGHT = "#cfc8cb"
SMOKE_DARK = "#6c6368"
FIRE_RED = "#e2392b"
FIRE_ORANGE = "#f9862a"
FIRE_YELLOW = "#ffd53d"
FIRE_CORE = "#fff7c8"
HEAL = "#5fd35a"
HEAL_LIGHT = "#c9f7b4"
NIGHT = "#0a1030"          # the night's blue; the picture's border is the camera's black bands
RETICLE_RED = "#ec3a2a"
RETICLE_ORANGE = "#ff9a26"


def ease_out(t):
    return 1 - (1 - t) ** 3


def smooth(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def span(t, a, b):
    """0 before a, 1 after b, linear between."""
    return min(1.0, max(0.0, (t - a) / (b - a)))


def blob(circles, fill, ow, outline=O, shade=None):
    """Circles merged into one outlined cartoon cloud: every outline first, then every fill, so
    only the outer edge keeps its line. A shade colour rims each lobe low on its right."""
    out = [svg.circle(x, y, r, fill=outline, stroke=outline, stroke_width=ow * 2) for x, y, r in circles]
    out += [svg.circle(x, y, r, fill=shade or fill) for x, y, r in circles]
    if shade:
        out += [svg.circle(x - r * 0.12, y - r * 0.14, r * 0.86, fill=fill) for x, y, r in circles]
    return "".join(out)


# --- dust puff -------------------------------------------------------------------------------

DUST_FRAMES = 90


def _dust_frame(i):
    """A ring of puffs bursting out from low in the frame, where the hero's feet are: one cloud
    at first that spreads into separate puffs around a clearing, drifting up and thinning to
    nothing by the last frame."""
    t = i / (DUST_FRAMES - 1)
    grow = ease_out(min(1.0, t / 0.75))
    cx, cy = 32, 38 - 6 * ease_out(t)
    rx, ry = 2 + 17 * grow, 1.5 + 11 * grow
    ow = 1.8 * (1 - 0.4 * span(t, 0.5, 1))
    puffs, lobes = [], []
    count = 8
    for k in range(count):
        a = 2 * math.pi * (k + 0.5) / count + 0.25
        wobble = 1 + 0.1 * math.sin(k * 2.7)
        x = cx + math.cos(a) * rx * wobble
        y = cy + math.sin(a) * ry * wobble - 2.5 * t * (1 + math.sin(k * 1.9))
        front = 0.5 + 0.5 * math.sin(a)            # nearer puffs (lower on screen) are bigger
        r = (2.5 + 4.5 * ease_out(min(1.0, t / 0.3)) + 1.2 * t) * (0.8 + 0.3 * front) * wobble
        r *= 1 - 0.3 * span(t, 0.7, 1)
        side = a + math.pi / 2 * (1 if k % 2 else -1)  # a smaller bump beside each puff
        puffs.append((x, y, r))
        lobes.append((x + math.cos(side) * r * 0.75, y + math.sin(side) * r * 0.5 + r * 0.2, r * 0.62))
    # The first burst: a fat puff at the feet that spreads into the ring.
    core = 8 * ease_out(min(1.0, t / 0.06)) * (1 - span(t, 0.06, 0.3))
    if core > 0.5:
        puffs += [(cx, cy, core), (cx - core * 0.75, cy + 1.5, core * 0.7), (cx + core * 0.75, cy + 1.5, core * 0.7)]
    circles = sorted(puffs + lobes, key=lambda p: p[1])
    body = blob(circles, DUST, ow, shade=DUST_SHADE)
    body += "".join(svg.circle(x - r * 0.3, y - r * 0.35, r * 0.3, fill=DUST_LIGHT, opacity=0.9) for x, y, r in puffs)
    # Grit kicked out ahead of the ring.
    grit = []
    if t < 0.45:
        for k in range(7):
            a = 2 * math.pi * k / 7 + 0.7
            d = 5 + 24 * ease_out(t / 0.45)
            grit.append(svg.circle(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.6 - 8 * t, 1.4 * (1 - t / 0.45) + 0.3,
                                   fill=DUST_SHADE, stroke=O, stroke_width=0.8))
    fade = 1 - smooth(span(t, 0.35, 1.0))
    if fade <= 0:
        return ""
    return svg.g("".join(grit) + body, opacity=n(fade))


def dust_puff():
    """90 frames on a grid of 8 x 16: the loader cuts frames from the sheet's declared size,
    so the slots after the last frame stay empty rather than the picture being shorter."""
    frames = [_dust_frame(i) for i in range(DUST_FRAMES)]
    return sheet.Sheet(64, 64, frames + [""] * (8 * 16 - DUST_FRAMES), columns=8)


# --- explosion -------------------------------------------------------------------------------

EXPLOSION_FRAMES = 64
GROUND = (64, 94)   # where the blast starts: the sheet is shown centred well above the point


def _explosion_parts():
    rnd = random.Random(7)
    lobes = []
    for k in range(11):
        a = 2 * math.pi * k / 11 + rnd.uniform(-0.2, 0.2)
        lobes.append((a, rnd.uniform(0.55, 0.8), rnd.uniform(0.42, 0.55), rnd.uniform(0.5, 1.0)))
    debris = []
    for k in range(9):
        a = -math.pi * (0.17 + 0.66 * k / 8) + rnd.uniform(-0.08, 0.08)   # thrown up and to the sides
        debris.append((a, rnd.uniform(0.85, 1.0), rnd.uniform(3.6, 5.2), rnd.uniform(-500, 500), k % 3))
    return lobes, debris


def fire_colours(heat, thin):
    """Outer, middle and inner colours of a lobe cooling from fire (heat 1) to dark smoke
    (heat 0) that pales as it thins out (thin 0 to 1)."""
    outer = smooth(span(heat, 0.45, 1))
    mid = smooth(span(heat, 0.15, 0.75))
    dark, grey = svg.mix(SMOKE_DARK, SMOKE, thin), svg.mix(SMOKE, SMOKE_LIGHT, thin)
    return (svg.mix(dark, FIRE_RED, outer), svg.mix(grey, FIRE_ORANGE, mid), svg.mix(grey, FIRE_YELLOW, heat))


def _explosion_frame(i, parts, defs):
    """A flash, a fireball that swells and throws out debris, then cools from the inside out
    into a cloud of smoke that rises, loosens into puffs and fades."""
    lobes, debris = parts
    t = i / (EXPLOSION_FRAMES - 1)
    gx, gy = GROUND
    out = []

    # A shock ring running out along the ground.
    if t < 0.25:
        s = ease_out(t / 0.25)
        out.append(svg.ellipse(gx, gy + 4, 14 + 44 * s, 6 + 14 * s, fill="none", stroke=FIRE_CORE, stroke_width=n(5 * (1 - s) + 1),
                               opacity=n(1 - s)))

    # The fireball.
    grow = ease_out(min(1.0, t / 0.2))
    heat = 1 - span(t, 0.22, 0.5)
    loosen = ease_out(span(t, 0.32, 1))
    size = (12 + 18 * grow) * (1 - 0.15 * loosen)
    fx, fy = gx, gy - 14 * grow - 12 * loosen
    fade = 1 - smooth(span(t, 0.62, 1.0))
    if fade > 0 and t > 0.02:
        outer, mid, inner = fire_colours(heat, smooth(span(t, 0.5, 0.9)))
        ring, tops = [], []
        for a, d, r, lift in lobes:   # the upper lobes climb fastest and the lower ones thin away
            up = -math.sin(a)
            x = fx + math.cos(a) * size * d * (1 + 0.35 * loosen)
            y = fy - up * size * d * 0.9 - 30 * loosen * lift * (0.7 + 0.3 * up)
            shrink = 1 - 1.3 * loosen * max(0.0, -up) + 0.1 * loosen * max(0.0, up)
            if shrink > 0.25:
                ring.append((x, y, size * r * (1 + 0.12 * math.sin(i * 0.9 + a * 3)) * shrink))
                if up > 0.2:
                    tops.append(ring[-1])
        ring.append((fx, fy - 18 * loosen, size * 0.8 * (1 - 0.3 * loosen)))
        ow = 3.5
        ball = blob(ring, outer, ow)
        ball += "".join(svg.circle(x + (fx - x) * 0.2, y + (fy - y) * 0.2, r * 0.76, fill=mid) for x, y, r in ring)
        core = size * 0.7 * (1 - 0.5 * span(t, 0.25, 0.5))
        glow = 1 - smooth(span(t, 0.25, 0.48))
        if glow > 0:
            ball += svg.circle(fx, fy, core, fill=inner, opacity=n(glow))
            ball += svg.circle(fx - core * 0.2, fy - core * 0.25, core * 0.55, fill=FIRE_CORE, opacity=n(glow))
        if heat < 1:  # the smoke's upper puffs catch the light once the fire dies down
            ball += "".join(svg.circle(x - r * 0.25, y - r * 0.3, r * 0.45, fill=SMOKE_LIGHT, opacity=n((1 - heat) * 0.9))
                            for x, y, r in tops)
        out.append(svg.g(ball, opacity=n(fade)))

    # Debris thrown out in arcs, tumbling, burning bits among planks and rocks.
    if 0.03 < t < 0.62:
        dt = span(t, 0.03, 0.62)
        for a, reach, r, spin, kind in debris:
            d = 0.3 + 0.7 * reach * ease_out(dt)      # out to the frame's edges, farther up than across
            x = gx + math.cos(a) * d * 54
            y = gy - 14 + math.sin(a) * d * 66 + 26 * dt * dt
            alpha = 1 - smooth(span(dt, 0.55, 1))
            rot = spin * dt
            if kind == 0:    # a plank
                shape = svg.rect(-r * 1.6, -r * 0.6, r * 3.2, r * 1.2, rx=r * 0.3, fill=P.WOOD, stroke=O, stroke_width=2.5)
            elif kind == 1:  # a rock
                shape = svg.poly([(-r, -r * 0.4), (-r * 0.2, -r), (r, -r * 0.5), (r * 0.8, r * 0.7), (-r * 0.6, r * 0.8)],
                                 fill="#8a7a7e", stroke=O, stroke_width=2.5, stroke_linejoin="round")
            else:            # a burning ember
                shape = svg.circle(0, 0, r * 0.75, fill=svg.mix(FIRE_YELLOW, FIRE_RED, dt), stroke=O, stroke_width=2.5)
            out.append(svg.g(shape, transform=f"translate({n(x)} {n(y)}) rotate({n(rot)})", opacity=n(alpha)))

    # Sparks streaking out.
    if t < 0.2:
        s = ease_out(t / 0.2)
        for k in range(10):
            a = 2 * math.pi * k / 10 + 0.2
            d0, d1 = 16 + 28 * s, 26 + 30 * s
            out.append(svg.path(f"M{n(gx + math.cos(a) * d0)} {n(gy - 14 + math.sin(a) * d0 * 0.8)} "
                                f"L{n(gx + math.cos(a) * d1)} {n(gy - 14 + math.sin(a) * d1 * 0.8)}",
                                stroke=FIRE_YELLOW, stroke_width=n(4 * (1 - s) + 1), stroke_linecap="round", opacity=n(1 - s)))

    # The flash: a white star with a glow, over everything in the first frames.
    if t < 0.1:
        s = t / 0.1
        r = 28 + 16 * ease_out(s)
        glow = defs.radial([(0, ("#ffffff", 1)), (0.4, (FIRE_CORE, 0.9)), (1, (FIRE_YELLOW, 0))])
        out.append(svg.circle(gx, gy - 14, r * 1.1, fill=glow, opacity=n(1 - s * 0.8)))
        star = svg.star_points(gx, gy - 14, r, r * 0.5, n=8, start=-90 + 12 * i)
        inner = svg.star_points(gx, gy - 14, r * 0.55, r * 0.3, n=8, start=-90 + 12 * i)
        star_alpha = 1 - smooth(span(s, 0.35, 0.75))
        if star_alpha > 0:
            out.append(svg.g(svg.poly(star, fill=FIRE_YELLOW, stroke=O, stroke_width=3.5, stroke_linejoin="round") +
                             svg.poly(inner, fill="#ffffff"), opacity=n(star_alpha)))
    return "".join(out)


def explosion():
    defs = svg.Defs()
    parts = _explosion_parts()
    frames = [_explosion_frame(i, parts, defs) for i in range(EXPLOSION_FRAMES)]
    return sheet.Sheet(128, 128, frames, columns=8, defs=defs)


# --- healing ---------------------------------------------------------------------------------

HEALING_FRAMES = 8


def _plus(x, y, size, ow, defs):
    """A chunky plus sign: bright green with a white shine, a dark outline and a pale halo that
    keeps it clear of green ground."""
    arm = size * 0.62
    d = f"M{n(x)} {n(y - size)} V{n(y + size)} M{n(x - size)} {n(y)} H{n(x + size)}"
    halo = defs.radial([(0, ("#ffffff", 0.8)), (0.5, (HEAL_LIGHT, 0.5)), (1, (HEAL_LIGHT, 0))])
    return (svg.circle(x, y, size * 1.9, fill=halo) +
            svg.path(d, stroke=O, stroke_width=n(arm + 2 * ow), stroke_linecap="round") +
            svg.path(d, stroke=HEAL, stroke_width=n(arm), stroke_linecap="round") +
            svg.path(f"M{n(x)} {n(y - size * 0.55)} V{n(y + size * 0.2)} M{n(x - size * 0.55)} {n(y)} H{n(x + size * 0.2)}",
                     stroke=HEAL_LIGHT, stroke_width=n(arm * 0.4), stroke_linecap="round") +
            svg.circle(x - size * 0.05, y - size * 0.7, arm * 0.17, fill="#ffffff"))


def _sparkle(x, y, r):
    pts = svg.star_points(x, y, r, r * 0.3, n=4, start=-90)
    return (svg.poly(pts, fill="#ffffff", stroke=svg.darker(HEAL, 0.3), stroke_width=n(max(0.9, r * 0.18)), stroke_linejoin="round") +
            svg.circle(x, y, r * 0.25, fill=HEAL_LIGHT))


def _healing_frame(i, defs):
    """Plus signs rising, swelling then shrinking away, and sparkles twinkling between them; each
    item runs a loop over the eight frames from its own phase, so a looped effect never jumps."""
    t = i / HEALING_FRAMES
    glow = defs.radial([(0, (HEAL_LIGHT, 0.5)), (0.6, (HEAL, 0.18)), (1, (HEAL, 0))])
    out = [svg.circle(32, 36, 26 + 2 * math.sin(2 * math.pi * t), fill=glow)]
    for x, phase, size in ((18, 0.0, 8.0), (46, 0.375, 7.5), (31, 0.75, 6.5)):
        p = (t + phase) % 1
        s = size * math.sin(math.pi * (0.15 + 0.85 * p))
        if s > 1:
            out.append(_plus(x + 2 * math.sin(2 * math.pi * p), 52 - 38 * p, s, 1.8, defs))
    for x, y, phase, r in ((10, 30, 0.1, 6.5), (54, 20, 0.6, 7), (38, 46, 0.35, 5.5), (24, 12, 0.85, 6), (53, 50, 0.2, 5)):
        p = (t + phase) % 1
        tw = max(0.0, math.sin(2 * math.pi * p))
        if tw > 0.15:
            out.append(_sparkle(x, y - 6 * p, r * tw))
    return "".join(out)


def healing():
    defs = svg.Defs()
    return sheet.Sheet(64, 64, [_healing_frame(i, defs) for i in range(HEALING_FRAMES)], defs=defs)


# --- night -----------------------------------------------------------------------------------

NIGHT_W, NIGHT_H = 900, 700
EDGE = 70          # the last pixels toward each edge fall to the camera bands' opaque black


def night():
    cx, cy = NIGHT_W / 2, NIGHT_H / 2
    reach = math.hypot(cx, cy)
    clear, dark = 105 / reach, 300 / reach
    stops = []
    for k in range(13):   # a smoothstep ramp from the clear pool to the night
        u = k / 12
        stops.append((clear + (dark - clear) * u, (NIGHT, smooth(u) * 0.9)))
    stops = [(0, (NIGHT, 0))] + stops + [(1, (svg.darker(NIGHT, 0.4), 0.95))]
    defs = svg.Defs()
    pool = defs.radial(stops, cx=cx, cy=cy, r=reach, user=True)
    body = [svg.rect(0, 0, NIGHT_W, NIGHT_H, fill=pool)]
    edge = [(u / 8, ("#000000", (1 - u / 8) ** 2)) for u in range(9)]
    for x1, y1, x2, y2, box in ((0, 0, 0, 1, (0, 0, NIGHT_W, EDGE)), (0, 1, 0, 0, (0, NIGHT_H - EDGE, NIGHT_W, EDGE)),
                                (0, 0, 1, 0, (0, 0, EDGE, NIGHT_H)), (1, 0, 0, 0, (NIGHT_W - EDGE, 0, EDGE, NIGHT_H))):
        body.append(svg.rect(*box, fill=defs.linear(edge, x1=x1, y1=y1, x2=x2, y2=y2)))
    # The outermost pixels exactly the bands' black, wherever the gradients sample.
    body.append(svg.rect(0, 0, NIGHT_W, NIGHT_H, fill="none", stroke="#000000", stroke_width=6))
    return sheet.single(NIGHT_W, NIGHT_H, "".join(body), defs)


# --- reticle ---------------------------------------------------------------------------------

def _reticle_frame(pulse, defs):
    """A ring crossed by four ticks. The second frame swells, its ticks reach out and its colours
    brighten, so the two-frame loop beats."""
    c = 64
    k = 1 + 0.09 * pulse
    ring_r, ring_w, ow = 39 * k, 10, 5
    tick_in, tick_out, tick_w = 25 * k, 47 * k, 11
    ticks = "".join(f"M{n(c + dx * tick_in)} {n(c + dy * tick_in)} L{n(c + dx * tick_out)} {n(c + dy * tick_out)} "
                    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    red = svg.mix(RETICLE_RED, RETICLE_ORANGE, 0.25 * pulse)
    orange = svg.mix(RETICLE_ORANGE, FIRE_YELLOW, 0.35 * pulse)
    fill = defs.linear([(0, orange), (1, red)], x1=0, y1=0, x2=0.3, y2=1)
    out = [
        # A soft dark halo lifts it off any ground.
        svg.circle(c, c, ring_r, fill="none", stroke=O, stroke_width=ring_w + 2 * ow + 6, opacity=0.25),
        svg.path(ticks, stroke=O, stroke_width=tick_w + 2 * ow, stroke_linecap="round"),
        svg.circle(c, c, ring_r, fill="none", stroke=O, stroke_width=ring_w + 2 * ow),
        svg.circle(c, c, ring_r, fill="none", stroke=fill, stroke_width=ring_w),
        svg.path(ticks, stroke=fill, stroke_width=tick_w, stroke_linecap="round"),
        # Shine along the upper left of the ring and on the ticks' tips.
        svg.path(f"M{n(c - ring_r * 0.87)} {n(c - ring_r * 0.5)} A{n(ring_r)} {n(ring_r)} 0 0 1 {n(c - ring_r * 0.5)} {n(c - ring_r * 0.87)}",
                 fill="none", stroke="#fff1c4", stroke_width=3.5, stroke_linecap="round", opacity=0.9),
    ]
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        x, y = c + dx * (tick_out - 1), c + dy * (tick_out - 1)
        out.append(svg.circle(x - 1.5, y - 1.5, 2.2, fill="#fff1c4", opacity=0.85))
    return "".join(out)


def reticle():
    defs = svg.Defs()
    return sheet.Sheet(128, 128, [_reticle_frame(0, defs), _reticle_frame(1, defs)], defs=defs)


def pictures():
    return [Picture("images/effects/dust_puff.png", dust_puff, scaled=False, sheet=True),
            Picture("images/effects/explosion.png", explosion, scaled=False, sheet=True),
            Picture("images/effects/healing.png", healing, scaled=False, sheet=True),
            Picture("images/camera_overlays/night.png", night, scaled=False),
            Picture("images/sprites/reticle.png", reticle, scaled=False, sheet=True)]
