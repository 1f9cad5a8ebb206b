"""Turns a figure made of solid parts into a drawing seen from any facing.

A figure stands on the ground and faces along its own forward axis. Parts are given in body
space: f forward, s to the figure's right, u up, in picture units. `render` turns the body by the
facing angle (degrees on screen: 0 east, 90 south, clockwise), looks at it from above and to the
south at a fixed elevation and paints the parts back to front with soft shading and a dark
outline, so one description gives every direction and every animation frame.

Parts are blobs (ellipsoids), spots (discs on a blob's surface) and columns (upright
cylinders).

Layers: each part names the layer it belongs to. A layer is drawn with the other layers' parts
as occluders only, so an accessory drawn on its own is already hidden where the body covers it.
"""
import math
from dataclasses import dataclass, field, replace

from . import svg

ELEVATION = math.radians(38)
SIN_E, COS_E = math.sin(ELEVATION), math.cos(ELEVATION)
LIGHT = (-0.38, -0.46)  # where the highlight sits on a part, in its own radii


def rot_matrix(yaw=0.0, pitch=0.0, roll=0.0):
    """Body-space rotation: yaw about u, pitch about s (positive tips f downwards), roll about f."""
    cy, sy = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    cp, sp = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))
    cr, sr = math.cos(math.radians(roll)), math.sin(math.radians(roll))
    yaw_m = [[cy, -sy, 0], [sy, cy, 0], [0, 0, 1]]
    pitch_m = [[cp, 0, sp], [0, 1, 0], [-sp, 0, cp]]
    roll_m = [[1, 0, 0], [0, cr, -sr], [0, sr, cr]]
    return matmul(yaw_m, matmul(pitch_m, roll_m))


def matmul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(len(b))) for j in range(len(b[0]))] for i in range(len(a))]


def matvec(m, v):
    return [sum(m[i][k] * v[k] for k in range(len(v))) for i in range(len(m))]


@dataclass
class Blob:
    """An ellipsoid: centre, radii along (f, s, u) before its own rotation."""
    layer: str
    center: tuple
    radii: tuple
    color: str
    rot: tuple = (0, 0, 0)
    outline: bool = True
    shade: float = 1.0
    bias: float = 0.0
    opacity: float = 1.0


@dataclass
class Spot:
    """A flat disc lying on the surface of a blob: eyes, nostrils, buttons."""
    layer: str
    parent: Blob
    direction: tuple  # unit direction in the parent's own frame
    radius: float
    color: str
    squash: float = 1.0  # <1 flattens the disc along the parent's up axis
    outline: bool = False
    lift: float = 0.0
    min_facing: float = 0.05
    stroke: str = None


@dataclass
class Column:
    """An upright cylinder (hat crowns), axis along u."""
    layer: str
    base: tuple
    radius: float
    height: float
    color: str
    top_color: str = None
    bias: float = 0.0
    lid: bool = True


def euler_of(m):
    """(yaw, pitch, roll) in degrees of a rotation matrix, the inverse of rot_matrix."""
    pitch = math.degrees(math.asin(max(-1.0, min(1.0, -m[2][0]))))
    yaw = math.degrees(math.atan2(m[1][0], m[0][0]))
    roll = math.degrees(math.atan2(m[2][1], m[2][2]))
    return yaw, pitch, roll


def turned(parts, m, pivot=(0, 0, 0), offset=(0, 0, 0)):
    """Copies of the parts turned as one rigid piece by the rotation m about pivot, then shifted
    by offset (body space): a figure falling over or lying down. Spots follow their turned blobs;
    columns only move, for they always stand upright."""
    def place(p):
        rel = [p[i] - pivot[i] for i in range(3)]
        return tuple(pivot[i] + offset[i] + v for i, v in enumerate(matvec(m, rel)))

    moved = {id(b): replace(b, center=place(b.center), rot=euler_of(matmul(m, rot_matrix(*b.rot))))
             for b in parts if isinstance(b, Blob)}
    out = []
    for part in parts:
        if isinstance(part, Blob):
            out.append(moved[id(part)])
        elif isinstance(part, Spot):
            out.append(replace(part, parent=moved.get(id(part.parent), part.parent)))
        else:
            out.append(replace(part, base=place(part.base)))
    return out


@dataclass
class Figure:
    parts: list = field(default_factory=list)
    outline_color: str = "#3b2127"
    outline_width: float = 2.6


class _View:
    def __init__(self, facing, scale, origin):
        a = math.radians(facing)
        self.fwd = (math.cos(a), math.sin(a))
        self.right = (-math.sin(a), math.cos(a))
        self.scale = scale
        self.origin = origin

    def world(self, p):
        f, s, u = p
        return (f * self.fwd[0] + s * self.right[0], f * self.fwd[1] + s * self.right[1], u)

    def world_dir(self, v):
        return self.world(v)

    def screen(self, w):
        x, y, z = w
        return (self.origin[0] + self.scale * x, self.origin[1] + self.scale * (y * SIN_E - z * COS_E))

    def depth(self, w):
        return w[1] * COS_E + w[2] * SIN_E

    def body_to_world_matrix(self):
        return [[self.fwd[0], self.right[0], 0], [self.fwd[1], self.right[1], 0], [0, 0, 1]]


def _ellipse_from_cov(a, b, c):
    """Axes of the ellipse x^T inv(C) x = 1 for C = [[a, b], [b, c]]: (rx, ry, angle_deg)."""
    tr, det = a + c, a * c - b * b
    disc = math.sqrt(max(tr * tr / 4 - det, 0.0))
    l1, l2 = tr / 2 + disc, max(tr / 2 - disc, 1e-9)
    angle = 0.5 * math.degrees(math.atan2(2 * b, a - c))
    return math.sqrt(l1), math.sqrt(l2), angle


def _blob_shape(view, blob):
    M = matmul(view.body_to_world_matrix(), matmul(rot_matrix(*blob.rot), [[blob.radii[0], 0, 0], [0, blob.radii[1], 0], [0, 0, blob.radii[2]]]))
    P = [[1, 0, 0], [0, SIN_E, -COS_E]]
    PM = matmul(P, M)
    cov = matmul(PM, [list(r) for r in zip(*PM)])
    rx, ry, ang = _ellipse_from_cov(cov[0][0], cov[0][1], cov[1][1])
    return rx * view.scale, ry * view.scale, ang


def _shaded_fill(defs, color, cx, cy, rx, ry, ang, strength):
    if strength <= 0:
        return color
    hi = svg.lighter(color, 0.55 * strength)
    lo = svg.darker(color, 0.28 * strength)
    # Put the highlight at a fixed screen direction whatever the part's own rotation.
    t = math.radians(-ang)
    lx, ly = LIGHT
    ux = (lx * math.cos(t) - ly * math.sin(t))
    uy = (lx * math.sin(t) + ly * math.cos(t))
    tr = f"translate({svg.num(cx)} {svg.num(cy)}) rotate({svg.num(ang)}) scale({svg.num(rx)} {svg.num(ry)})"
    return defs.radial([(0, hi), (0.55, color), (1, lo)], cx=0, cy=0, r=1.05, fx=ux * 0.9, fy=uy * 0.9,
                       transform=tr, user=True)


def render(figure, facing, layers, occluders=(), scale=1.0, origin=(0, 0), defs=None):
    """SVG of the parts of `layers` seen at `facing`, hidden where parts of `occluders` cover them."""
    defs = defs or svg.Defs()
    view = _View(facing, scale, origin)
    items = []  # (depth, layer, svg text)
    ow = figure.outline_width * scale
    oc = figure.outline_color
    for part in figure.parts:
        if part.layer not in layers and (part.layer not in occluders or isinstance(part, Spot)):
            continue  # a flat spot on another layer's surface hides nothing
        for depth, text in _draw_part(view, part, defs, ow, oc):
            items.append((depth, part.layer, text))
    items.sort(key=lambda it: it[0])
    body = "".join(t for _, layer, t in items if layer in layers)
    global last_bounds
    last_bounds = _bounds(t for _, layer, t in items if layer in layers)
    if any(layer not in layers for _, layer, _ in items):
        # Masks read luminance: this layer's parts white, covering parts black, back to front.
        mask = "".join(_recolor(t, "#ffffff" if layer in layers else "#000000") for _, layer, t in items)
        body = svg.g(body, mask=defs.mask(mask))
    return body, defs


def _recolor(t, colour):
    import re
    t = re.sub(r'fill="[^"]*"', f'fill="{colour}"', t)
    t = re.sub(r'stroke="[^"]*"', f'stroke="{colour}"', t)
    return t


def _draw_part(view, part, defs, ow, oc):
    if isinstance(part, Blob):
        yield from _draw_blob(view, part, defs, ow, oc)
    elif isinstance(part, Spot):
        yield from _draw_spot(view, part, defs, ow, oc)
    elif isinstance(part, Column):
        yield from _draw_column(view, part, defs, ow, oc)


def _draw_blob(view, b, defs, ow, oc):
    w = view.world(b.center)
    cx, cy = view.screen(w)
    rx, ry, ang = _blob_shape(view, b)
    fill = _shaded_fill(defs, b.color, cx, cy, rx, ry, ang, b.shade)
    stroke = dict(stroke=oc, stroke_width=ow) if b.outline else {}
    op = b.opacity if b.opacity < 1 else None
    yield view.depth(w) + b.bias, _ellipse_in_place(cx, cy, rx, ry, ang, fill, stroke, op)


def _ellipse_in_place(cx, cy, rx, ry, ang, fill, stroke, opacity=None):
    a = math.radians(ang)
    ca, sa = math.cos(a), math.sin(a)
    # Four cubic arcs of the rotated ellipse, written as a path in user space.
    k = 0.5523
    def pt(u, v):
        return (cx + u * rx * ca - v * ry * sa, cy + u * rx * sa + v * ry * ca)
    p = [pt(1, 0), pt(1, k), pt(k, 1), pt(0, 1), pt(-k, 1), pt(-1, k), pt(-1, 0), pt(-1, -k), pt(-k, -1), pt(0, -1), pt(k, -1), pt(1, -k)]
    n = svg.num
    d = f"M{n(p[0][0])} {n(p[0][1])}"
    for i in range(4):
        c1, c2, e = p[3 * i + 1], p[3 * i + 2], p[(3 * i + 3) % 12]
        d += f" C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(e[0])} {n(e[1])}"
    return svg.path(d + " Z", fill=fill, opacity=opacity, **stroke)


def _draw_spot(view, s, defs, ow, oc):
    parent = s.parent
    R = matmul(view.body_to_world_matrix(), rot_matrix(*parent.rot))
    d = s.direction
    n = math.sqrt(sum(x * x for x in d))
    d = [x / n for x in d]
    surf_local = [d[i] * parent.radii[i] for i in range(3)]
    normal_local = [d[i] / parent.radii[i] for i in range(3)]
    nl = math.sqrt(sum(x * x for x in normal_local))
    normal_local = [x / nl for x in normal_local]
    cw = view.world(parent.center)
    sw = matvec(R, surf_local)
    nw = matvec(R, normal_local)
    p = [cw[i] + sw[i] + nw[i] * s.lift for i in range(3)]
    toward = nw[1] * COS_E + nw[2] * SIN_E
    if toward < s.min_facing:
        return
    # A disc of radius r with normal n projects to the ellipse of covariance r^2 P (I - n n^T) P^T;
    # squash narrows it along the parent's up axis first.
    up = matvec(R, [0, 0, 1])
    A = [[(1 if i == j else 0) - nw[i] * nw[j] for j in range(3)] for i in range(3)]
    if s.squash != 1:
        q = 1 - s.squash * s.squash
        # Remove part of the in-plane up direction.
        upp = [up[i] - nw[i] * sum(up[k] * nw[k] for k in range(3)) for i in range(3)]
        ul = math.sqrt(sum(x * x for x in upp)) or 1
        upp = [x / ul for x in upp]
        A = [[A[i][j] - q * upp[i] * upp[j] for j in range(3)] for i in range(3)]
    P = [[1, 0, 0], [0, SIN_E, -COS_E]]
    C = matmul(P, matmul(A, [list(r) for r in zip(*P)]))
    r2 = (s.radius * view.scale) ** 2
    rx, ry, ang = _ellipse_from_cov(C[0][0] * r2, C[0][1] * r2, C[1][1] * r2)
    cx, cy = view.screen(p)
    stroke = dict(stroke=s.stroke or oc, stroke_width=ow * (1.0 if s.stroke else 0.7)) if s.outline else {}
    yield view.depth(cw) + toward * max(parent.radii) + 0.01 + s.lift, _ellipse_in_place(cx, cy, rx, ry, ang, s.color, stroke)


def _draw_column(view, c, defs, ow, oc):
    bw = view.world(c.base)
    tw = (bw[0], bw[1], bw[2] + c.height)
    bx, by = view.screen(bw)
    tx, ty = view.screen(tw)
    r = c.radius * view.scale
    ry = r * SIN_E
    n = svg.num
    side_fill = defs.linear([(0, svg.lighter(c.color, 0.35)), (0.45, c.color), (1, svg.darker(c.color, 0.3))],
                            x1=bx - r, y1=0, x2=bx + r, y2=0, user=True)
    side = (f"M{n(tx - r)} {n(ty)} A{n(r)} {n(ry)} 0 0 0 {n(tx + r)} {n(ty)} L{n(bx + r)} {n(by)} "
            f"A{n(r)} {n(ry)} 0 0 1 {n(bx - r)} {n(by)} Z")
    top = svg.ellipse(tx, ty, r, ry, fill=c.top_color or svg.lighter(c.color, 0.15), stroke=oc, stroke_width=ow) if c.lid else ""
    text = svg.path(side, fill=side_fill, stroke=oc, stroke_width=ow, stroke_linejoin="round") + top
    mid = (bw[0], bw[1], bw[2] + c.height / 2)
    yield view.depth(mid) + c.bias, text


def drawn_box(parts, facing, scale=1.0, origin=(0, 0)):
    """The exact screen box (x0, y0, x1, y1) of the parts' blobs and columns seen at `facing`,
    outlines not included (spots lie on their blobs)."""
    view = _View(facing, scale, origin)
    xs, ys = [], []
    for p in parts:
        if isinstance(p, Blob):
            cx, cy = view.screen(view.world(p.center))
            rx, ry, ang = _blob_shape(view, p)
            a = math.radians(ang)
            ex, ey = math.hypot(rx * math.cos(a), ry * math.sin(a)), math.hypot(rx * math.sin(a), ry * math.cos(a))
            xs += [cx - ex, cx + ex]
            ys += [cy - ey, cy + ey]
        elif isinstance(p, Column):
            bw = view.world(p.base)
            bx, by = view.screen(bw)
            _, ty = view.screen((bw[0], bw[1], bw[2] + p.height))
            r = p.radius * scale
            xs += [bx - r, bx + r]
            ys += [ty - r * SIN_E, by + r * SIN_E]
    return min(xs), min(ys), max(xs), max(ys)


last_bounds = None  # screen box (x0, y0, x1, y1) of the parts drawn by the latest render


def _bounds(texts):
    """Box around the end and control points of the drawn paths (a little loose on curves)."""
    import re
    xs, ys = [], []
    for t in texts:
        for d in re.findall(r' d="([^"]*)"', t):
            for cmd, args in re.findall(r"([MLCQTA])([^MLCQTAZ]*)", d):
                nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", args)]
                if cmd == "A":
                    # rx ry rotation large sweep x y: the radii widen the box around the end point.
                    for i in range(0, len(nums) - 6, 7):
                        rx, ry, x, y = nums[i], nums[i + 1], nums[i + 5], nums[i + 6]
                        xs += [x - rx, x + rx]
                        ys += [y - ry, y + ry]
                else:
                    xs += nums[0::2]
                    ys += nums[1::2]
        for cx, cy, rx, ry in re.findall(r'<ellipse cx="([^"]*)" cy="([^"]*)" rx="([^"]*)" ry="([^"]*)"', t):
            xs += [float(cx) - float(rx), float(cx) + float(rx)]
            ys += [float(cy) - float(ry), float(cy) + float(ry)]
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def render_fitted(figure, facing, layers, occluders, size, margin, defs):
    """Renders so the drawn parts fill a square of `size` less `margin` on every side."""
    render(figure, facing, layers, occluders, 1.0, (0, 0), svg.Defs())
    x0, y0, x1, y1 = last_bounds
    scale = (size - 2 * margin) / max(x1 - x0, y1 - y0)
    origin = (size / 2 - scale * (x0 + x1) / 2, size / 2 - scale * (y0 + y1) / 2)
    return render(figure, facing, layers, occluders, scale, origin, defs)[0]
