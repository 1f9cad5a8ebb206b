"""Composes frames into one picture: a grid of frames, an optional border around every frame.

Frames are SVG fragments drawn in their own frame units (0..width, 0..height). A sheet is
written straight at the pixel size of one graphics level: frames are scaled by the level's
multiplier while a border keeps its pixel width at every level, so a sheet read with the
border rule of the image loader finds its frames where it expects them.
"""
import math

from . import svg


class Sheet:
    def __init__(self, frame_w, frame_h, frames, columns=None, border=0, extrude=True, defs=None):
        if not frames:
            raise ValueError("a sheet needs at least one frame")
        self.frame_w, self.frame_h = frame_w, frame_h
        self.frames = list(frames)
        self.columns = columns or len(self.frames)
        self.rows = math.ceil(len(self.frames) / self.columns)
        self.border = border
        self.extrude = extrude
        self.defs = defs or svg.Defs()

    def size(self, scale=1.0):
        """Pixel size of the sheet at a level multiplier."""
        b2 = 2 * self.border
        return (self.columns * (round(self.frame_w * scale) + b2), self.rows * (round(self.frame_h * scale) + b2))

    def frame_size(self, scale=1.0):
        return round(self.frame_w * scale), round(self.frame_h * scale)

    def document(self, scale=1.0):
        fw, fh = self.frame_size(scale)
        b = self.border
        parts = []
        for i, body in enumerate(self.frames):
            col, row = i % self.columns, i // self.columns
            x = col * (fw + 2 * b) + b
            y = row * (fh + 2 * b) + b
            parts.append(_viewport(x, y, fw, fh, (0, 0, self.frame_w, self.frame_h), body))
            if b and self.extrude:
                parts.extend(_extrusions(x, y, fw, fh, b, self.frame_w, self.frame_h, body))
        w, h = self.size(scale)
        return svg.document(w, h, "".join(parts), defs=self.defs.text())


def _viewport(x, y, w, h, view, body, stretch=False):
    par = ' preserveAspectRatio="none"' if stretch else ""
    vb = " ".join(svg.num(v) for v in view)
    return (f'<svg x="{svg.num(x)}" y="{svg.num(y)}" width="{svg.num(w)}" height="{svg.num(h)}" '
            f'viewBox="{vb}" overflow="hidden"{par}>{body}</svg>')


def _extrusions(x, y, fw, fh, b, sw, sh, body):
    """The frame's edge rows and columns stretched over the border, so sampling at a frame's
    edge never picks up its neighbour or a transparent seam."""
    e = 0.5  # source units of edge taken
    ex, ey = e * sw / fw, e * sh / fh
    yield _viewport(x - b, y, b, fh, (0, 0, ex, sh), body, True)
    yield _viewport(x + fw, y, b, fh, (sw - ex, 0, ex, sh), body, True)
    yield _viewport(x, y - b, fw, b, (0, 0, sw, ey), body, True)
    yield _viewport(x, y + fh, fw, b, (0, sh - ey, sw, ey), body, True)
    for cx, cy, vx, vy in ((x - b, y - b, 0, 0), (x + fw, y - b, sw - ex, 0),
                           (x - b, y + fh, 0, sh - ey), (x + fw, y + fh, sw - ex, sh - ey)):
        yield _viewport(cx, cy, b, b, (vx, vy, ex, ey), body, True)


def direction_angles(directions=16, starting_angle=90):
    """Facing of each row, in the order rotatable sprites read them: turning clockwise on screen
    (0 east, 90 south) by 360 / N from the starting angle."""
    step = 360 / directions
    return [(starting_angle + step * i) % 360 for i in range(directions)]


def direction_sheet(frame_fn, frame_w, frame_h, directions=16, frames_per_direction=1, starting_angle=90):
    """One row per direction, one column per animation frame; frame_fn(angle, frame, defs) gives
    the frame's SVG fragment in frame units."""
    defs = svg.Defs()
    frames = []
    for angle in direction_angles(directions, starting_angle):
        for f in range(frames_per_direction):
            frames.append(frame_fn(angle, f, defs))
    return Sheet(frame_w, frame_h, frames, columns=frames_per_direction, defs=defs)


def single(width, height, body, defs=None):
    """A still picture is a sheet of one frame."""
    return Sheet(width, height, [body], defs=defs)
