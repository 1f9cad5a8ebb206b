"""A contact sheet of every picture: one labelled cell each, sheets shown by a few frames."""
import os

from . import svg

CELL, PAD, LABEL = 200, 8, 26


def _frames_shown(entry):
    """Frame indices to show: for a 16-direction sheet the rows facing south, west, north, east."""
    if "frame" not in entry:
        return None
    fw, fh = entry["frame"]
    across = entry["width"] // fw
    count = entry["frames"]
    rows = count // across
    if rows == 16:
        return [r * across for r in (0, 4, 8, 12)]
    return list(range(min(count, 6)))


def document(entries, columns=10):
    cells = []
    for i, e in enumerate(entries):
        x0 = (i % columns) * (CELL + PAD)
        y0 = (i // columns) * (CELL + LABEL + PAD)
        cells.append(svg.rect(x0, y0, CELL, CELL, fill="#d9e8d0" if i % 2 else "#e4efdc"))
        frames = _frames_shown(e)
        if frames is None:
            boxes = [((0, 0, e["width"], e["height"]), (x0, y0, CELL, CELL))]
        else:
            fw, fh = e["frame"]
            across = e["width"] // fw
            n = len(frames)
            cols = 2 if n == 4 else min(n, 3)
            rws = (n + cols - 1) // cols
            cw, ch = CELL / cols, CELL / rws
            boxes = [(((f % across) * fw, (f // across) * fh, fw, fh), (x0 + (k % cols) * cw, y0 + (k // cols) * ch, cw, ch))
                     for k, f in enumerate(frames)]
        for view, (bx, by, bw, bh) in boxes:
            # Keep the viewport's aspect equal to the frame's, or neighbouring frames show.
            k = min(bw / view[2], bh / view[3])
            bx, by = bx + (bw - view[2] * k) / 2, by + (bh - view[3] * k) / 2
            bw, bh = view[2] * k, view[3] * k
            vb = " ".join(svg.num(v) for v in view)
            cells.append(f'<svg x="{svg.num(bx)}" y="{svg.num(by)}" width="{svg.num(bw)}" height="{svg.num(bh)}" '
                         f'viewBox="{vb}" preserveAspectRatio="xMidYMid meet">'
                         f'<image x="0" y="0" width="{e["width"]}" height="{e["height"]}" xlink:href="{e["path"]}"/></svg>')
        label = os.path.basename(e["path"])
        cells.append(svg.text(x0 + CELL / 2, y0 + CELL + 11, label, 11, weight="normal", fill="#222"))
    rows = (len(entries) + columns - 1) // columns
    return svg.document(columns * (CELL + PAD), rows * (CELL + LABEL + PAD), svg.rect(0, 0, "100%", "100%", fill="#ffffff") + "".join(cells))
