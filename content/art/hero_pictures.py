"""The hero's sheets and stills, every accessory's sheets, previews and icons."""
import math

from hogs_art import figure as fg, sheet, svg
from hogs_art.picture import Picture
import accessories as A
import hero as H
import palette as P

DIR = "images/sprites/mobs/player01/"
EQUIP = "images/equipment/"
ICON = 160


def _render(parts, angle, layers, occluders, origin, scale, defs):
    text, _ = fg.render(H.figure_of(parts), angle, layers, occluders, scale=scale, origin=origin, defs=defs)
    return text


def _armed_body(body):
    return [H.ground_shadow()] + H.pig_parts(body) + H.blaster_parts(body)


def _dressed_occluders(body):
    """What hides an accessory: the pig and a plain set of legs and feet."""
    return _armed_body(body) + A.plain_pants(body, "legs_o") + A.plain_shoes(body, "feet_o")


def _look_parts(look, body):
    return A.LOOKS[look][1](body, look)


def body_sheet(name, pose_fn, frames, width=128, armed=True, legs=False):
    def frame(angle, f, defs):
        body = H.Body(pose_fn(f))
        parts = _armed_body(body) if armed else [H.ground_shadow()] + H.pig_parts(body)
        if legs:
            parts += H.bare_legs(body)
        return _render(parts, angle, {"body"}, (), (64, 64 + H.GROUND), 1.0, defs)
    return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, 128, 16, frames), sheet=True)


def charge_effect():
    """Speed streaks and dust puffs trailing behind a charging hero, five frames a direction."""
    def frame(angle, f, defs):
        a = math.radians(angle)
        dx, dy = math.cos(a), math.sin(a) * 0.75
        px, py = -dy, dx
        cx, cy = 64, 70
        out = []
        for i, (off, length) in enumerate(((-18, 30), (0, 40), (18, 30), (-9, 22), (9, 22))):
            back = 26 + ((f * 9 + i * 7) % 22)
            x0 = cx - dx * back + px * off
            y0 = cy - dy * back + py * off
            x1 = x0 - dx * length
            y1 = y0 - dy * length
            width = 5 - abs(off) / 8
            out.append(svg.path(f"M{svg.num(x1)} {svg.num(y1)} L{svg.num(x0)} {svg.num(y0)}",
                                stroke="#fff8d8", stroke_width=width, stroke_linecap="round",
                                opacity=svg.num(0.35 + 0.5 * ((i + f) % 3) / 2)))
        for k in range(3):
            t = (f + k * 1.7) / 5
            r = 6 + 8 * t
            x = cx - dx * (40 + 30 * t) + px * (k - 1) * 14
            y = cy + 40 - dy * (30 + 20 * t)
            out.append(svg.circle(x, y, r, fill="#e9d6b0", opacity=svg.num(0.6 * (1 - t)), stroke="#c4a67a",
                                  stroke_width=1.5))
        out.append(svg.ellipse(cx + dx * 30, cy + dy * 30, 22, 10, fill="none", stroke="#fffbe6",
                               stroke_width=3, opacity=0.7, transform=f"rotate({svg.num(angle)} {svg.num(cx + dx * 30)} {svg.num(cy + dy * 30)})"))
        return svg.g("".join(out))
    return Picture(DIR + "effect_charging.png", lambda: sheet.direction_sheet(frame, 128, 128, 16, 5), sheet=True)


def preview(name, parts_fn, w, h, ox, oy, layers, occluders=(), scale=H.PREVIEW_SCALE, shift=H.PREVIEW_SHIFT,
            stretch=H.PREVIEW_STRETCH):
    def draw():
        defs = svg.Defs()
        body = H.Body(H.Pose(bob=False, stretch=stretch))
        origin = (w / 2 - ox, h / 2 - oy + shift + scale * H.GROUND)
        return sheet.single(w, h, _render(parts_fn(body), 90, layers, occluders, origin, scale, defs), defs)
    return Picture(DIR + name, draw)


def look_sheets(look):
    slot, fn, fh, oy, psize, poff = A.LOOKS[look]
    pics = []

    def layer_sheet(name, pose_fn, frames):
        def frame(angle, f, defs):
            body = H.Body(pose_fn(f))
            parts = _dressed_occluders(body) + _look_parts(look, body)
            occ = {"body", "legs_o", "feet_o"} - ({"legs_o"} if slot == "legs" else set()) - ({"feet_o"} if slot == "feet" else set())
            return _render(parts, angle, {look}, occ, (64, fh / 2 - oy + H.GROUND), 1.0, defs)
        return Picture(DIR + name, lambda: sheet.direction_sheet(frame, 128, fh, 16, frames), sheet=True)

    still = lambda f: H.Pose(bob=False)
    if look in A.WALKING:
        pics.append(layer_sheet(f"idle_{look}.png", still, 1))
        pics.append(layer_sheet(f"moving_{look}.png", lambda f: H.Pose(step=f / 4, bob=False), 4))
    else:
        pics.append(layer_sheet(f"{look}.png", still, 1))
    pics.append(layer_sheet(f"charging_{look}.png", lambda f: H.Pose(lean=1, bob=False), 1))
    occ = {"body", "legs_o", "feet_o"} - ({"legs_o"} if slot == "legs" else set()) - ({"feet_o"} if slot == "feet" else set())
    pics.append(preview(f"preview_{look}.png", lambda body: _dressed_occluders(body) + _look_parts(look, body),
                        psize[0], psize[1], poff[0], poff[1], {look}, occ))
    return pics


def look_icon(look, locked):
    slot = A.LOOKS[look][0]

    def draw():
        defs = svg.Defs()
        body = H.Body(H.Pose(bob=False))
        parts = _look_parts(look, body)
        # Worn on the face, legs and feet, a look reads best from the front; hats and shirts
        # turned a little.
        facing = 90 if slot in ("face", "legs", "feet") else 112.5
        text = fg.render_fitted(H.figure_of(parts), facing, {look}, (), ICON, 10, defs)
        return sheet.single(ICON, ICON, locked_look(text) if locked else text, defs)
    return Picture(EQUIP + look + ("_preview.png" if locked else ".png"), draw)


def locked_look(text):
    """A locked item shows only its dark silhouette."""
    import re
    text = re.sub(r'fill="(?!none)[^"]*"', 'fill="#5b4a40"', text)
    text = re.sub(r'stroke="(?!none)[^"]*"', 'stroke="#3a2d26"', text)
    return svg.g(text, opacity=0.8)


def pictures():
    pics = [
        body_sheet("base_top.png", lambda f: H.Pose(bob=False), 1),
        Picture(DIR + "charging_base_top.png", lambda: _charging_base(), sheet=True),
        charge_effect(),
        preview("preview_base_top.png", _armed_body, 256, 256, 0, 0, {"body"}),
        body_sheet("unarmed_idle.png", lambda f: H.Pose(armed=False), 1, armed=False, legs=True),
        body_sheet("unarmed_moving.png", lambda f: H.walk_pose(f, 4, armed=False), 4, armed=False, legs=True),
        preview("preview_unarmed.png", lambda body: [H.ground_shadow()] + H.pig_parts(body) + H.bare_legs(body),
                256, 320, 0, 0, {"body"}, scale=2.2, shift=-4.4, stretch=0),
    ]
    for look in A.LOOKS:
        pics += look_sheets(look)
        pics += [look_icon(look, False), look_icon(look, True)]
    return pics


def _charging_base():
    def frame(angle, f, defs):
        body = H.Body(H.Pose(lean=1, bob=False))
        return _render(_armed_body(body), angle, {"body"}, (), (64, 64 + H.GROUND), 1.0, defs)
    return sheet.direction_sheet(frame, 128, 128, 16, 1)
