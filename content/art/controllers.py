"""Pictures of game controller buttons for the OUYA, Fire and Xbox models."""
from hogs_art import sheet, svg
from hogs_art.picture import Picture
import palette as P

DARK = "#22252b"


def _pic(path, size, fn):
    def draw():
        defs = svg.Defs()
        return sheet.single(size, size, fn(defs, size), defs)
    return Picture(path, draw)


def face(path, letter, colour, body=DARK):
    def fn(defs, s):
        c = s / 2
        return (svg.circle(c, c + 4, c - 8, fill="#000000", opacity=0.3) +
                svg.circle(c, c, c - 8, fill=defs.linear([(0, svg.lighter(body, 0.25)), (1, body)]), stroke="#0e0f12", stroke_width=6) +
                svg.text(c, c + 2, letter, s * 0.5, fill=colour) +
                svg.ellipse(c - 14, c - 28, 24, 12, fill="#ffffff", opacity=0.18))
    return _pic(path, 128, fn)


def shoulder(path, label, trigger=False):
    def fn(defs, s):
        if trigger:
            shape = svg.path("M24 108 L24 44 Q24 14 64 14 Q104 14 104 44 L104 108 Z", fill=defs.linear([(0, "#5a606b"), (1, DARK)]),
                             stroke="#0e0f12", stroke_width=6, stroke_linejoin="round")
        else:
            shape = svg.rect(8, 36, 112, 56, rx=24, fill=defs.linear([(0, "#5a606b"), (1, DARK)]), stroke="#0e0f12", stroke_width=6)
        return shape + svg.text(64, 64 + (4 if trigger else 0), label, 40 if len(label) < 3 else 32, fill="#ffffff")
    return _pic(path, 128, fn)


def stick(path, label, arrow=None):
    def fn(defs, s):
        out = [svg.circle(64, 64, 56, fill="#3a3f48", stroke="#0e0f12", stroke_width=6),
               svg.circle(64, 64, 38, fill=defs.radial([(0, "#6e7580"), (1, "#2a2e35")], cx=0.4, cy=0.35, r=0.7), stroke="#0e0f12", stroke_width=5),
               svg.text(64, 64, label, 34, fill="#ffffff")]
        if arrow:
            d = {"left": "M8 64 L26 48 L26 80 Z", "right": "M120 64 L102 48 L102 80 Z"}[arrow]
            out.append(svg.path(d, fill=P.GOLD, stroke="#0e0f12", stroke_width=3))
        return "".join(out)
    return _pic(path, 128, fn)


def dpad(path, lit=None):
    arms = {"UP": (62, 10, 56, 62), "DOWN": (62, 108, 56, 62), "LEFT": (10, 62, 62, 56), "RIGHT": (108, 62, 62, 56)}

    def fn(defs, s):
        if lit is None:
            cross = "M62 10 H118 V62 H170 V118 H118 V170 H62 V118 H10 V62 H62 Z"
            return (svg.path(cross, fill=defs.linear([(0, "#5a606b"), (1, DARK)]), stroke="#0e0f12", stroke_width=6, stroke_linejoin="round") +
                    svg.circle(90, 90, 16, fill="#2a2e35"))
        x, y, w, h = arms[lit]
        return svg.rect(x + 5, y + 5, w - 10, h - 10, rx=8, fill=P.GOLD, opacity=0.9, stroke="#0e0f12", stroke_width=4)
    return _pic(path, 180, fn)


def pictures():
    o, a, x = "images/buttons/ouya/", "images/buttons/amazon/", "images/buttons/xbox/"
    pics = [face(o + "OUYA_O.png", "O", "#3fcf5a"), face(o + "OUYA_U.png", "U", "#4aa3ff"),
            face(o + "OUYA_Y.png", "Y", "#ffd23f"), face(o + "OUYA_A.png", "A", "#ff5146"),
            shoulder(o + "OUYA_R1.png", "R1"), shoulder(o + "OUYA_L1.png", "L1"),
            shoulder(o + "OUYA_R2.png", "R2", True), shoulder(o + "OUYA_L2.png", "L2", True),
            stick(o + "OUYA_RS_LEFT.png", "R", "left"), stick(o + "OUYA_LS_RIGHT.png", "L", "right"),
            dpad(o + "OUYA_DPAD.png")] + [dpad(o + f"OUYA_DPAD_{d}.png", d) for d in ("UP", "RIGHT", "DOWN", "LEFT")]
    pics += [face(a + "a.png", "A", "#ffffff", "#3b3f46"), face(a + "b.png", "B", "#ffffff", "#3b3f46"),
             face(a + "x.png", "X", "#ffffff", "#3b3f46"), face(a + "y.png", "Y", "#ffffff", "#3b3f46"),
             shoulder(a + "R1.png", "R1"), shoulder(a + "L1.png", "L1"),
             shoulder(a + "R2.png", "R2", True), shoulder(a + "L2.png", "L2", True),
             stick(a + "R_stick.png", "R"), stick(a + "L_stick.png", "L")]
    pics += [face(x + "a.png", "A", "#ffffff", "#3aa845"), face(x + "b.png", "B", "#ffffff", "#d8322c"),
             face(x + "x.png", "X", "#ffffff", "#2f6fd6"), face(x + "y.png", "Y", "#ffffff", "#e8b01e"),
             shoulder(x + "360_RB.png", "RB"), shoulder(x + "360_LB.png", "LB"),
             shoulder(x + "360_RT.png", "RT", True), shoulder(x + "360_LT.png", "LT", True),
             stick(x + "360_Right_Stick.png", "R"), stick(x + "360_Left_Stick.png", "L")]
    return pics
