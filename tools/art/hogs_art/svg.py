"""Small helpers that write SVG text. Every drawing is plain SVG 1.1 that librsvg renders."""
import itertools

def num(v):
    """Short, stable number text (stable text keeps the change stamps stable)."""
    if isinstance(v, int):
        return str(v)
    t = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if name == "xlink-href":
            name = "xlink:href"
        out.append(f'{name}="{num(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def el(tag, content=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if content is None:
        return head + "/>"
    return f"{head}>{content}</{tag}>"


def document(width, height, body, defs="", view=None):
    """A whole SVG file; `view` is the viewBox (x, y, w, h), the pixel box when absent."""
    vb = view or (0, 0, width, height)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{num(width)}" height="{num(height)}" viewBox="{" ".join(num(v) for v in vb)}">'
        f"<defs>{defs}</defs>{body}</svg>"
    )


class Defs:
    """Collects gradients, masks and filters while a drawing is built."""

    def __init__(self):
        self.items = []
        self._cache = {}
        self._count = itertools.count(1)

    def add(self, text_fn, key=None):
        if key is not None and key in self._cache:
            return self._cache[key]
        ident = f"g{next(self._count)}"
        self.items.append(text_fn(ident))
        if key is not None:
            self._cache[key] = ident
        return ident

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        units = 'gradientUnits="userSpaceOnUse" ' if user else ""
        def make(i):
            s = "".join(_stop(o, c) for o, c in stops)
            return (f'<linearGradient id="{i}" {units}x1="{num(x1)}" y1="{num(y1)}" '
                    f'x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>')
        return "url(#%s)" % self.add(make, key=("lin", tuple(stops), x1, y1, x2, y2, user))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, transform=None, user=False):
        units = 'gradientUnits="userSpaceOnUse" ' if user else ""
        tr = f'gradientTransform="{transform}" ' if transform else ""
        def make(i):
            s = "".join(_stop(o, c) for o, c in stops)
            f = ""
            if fx is not None:
                f = f'fx="{num(fx)}" fy="{num(fy)}" '
            return (f'<radialGradient id="{i}" {units}{tr}cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {f}>'
                    f"{s}</radialGradient>")
        return "url(#%s)" % self.add(make, key=("rad", tuple(stops), cx, cy, r, fx, fy, transform, user))

    def blur(self, std):
        def make(i):
            return (f'<filter id="{i}" x="-50%" y="-50%" width="200%" height="200%">'
                    f'<feGaussianBlur stdDeviation="{num(std)}"/></filter>')
        return "url(#%s)" % self.add(make, key=("blur", std))

    def mask(self, content):
        def make(i):
            return f'<mask id="{i}" maskUnits="userSpaceOnUse" x="-10000" y="-10000" width="20000" height="20000">{content}</mask>'
        return "url(#%s)" % self.add(make)

    def text(self):
        return "".join(self.items)


def _stop(offset, color):
    if isinstance(color, tuple):
        c, a = color
        return f'<stop offset="{num(offset)}" stop-color="{c}" stop-opacity="{num(a)}"/>'
    return f'<stop offset="{num(offset)}" stop-color="{color}"/>'


def g(content, **kw):
    return el("g", content, **kw)


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, closed=True, **kw):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + (" Z" if closed else "")
    return path(d, **kw)


def text(x, y, s, size, family="Roboto Condensed", weight="bold", anchor="middle", **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return el("text", s, x=x, y=y, font_family=family, font_size=size, font_weight=weight,
              text_anchor=anchor, dominant_baseline="central", **kw)


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t=0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def lighter(c, t=0.4):
    return mix(c, "#ffffff", t)


def darker(c, t=0.35):
    return mix(c, "#000000", t)
