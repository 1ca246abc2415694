"""Shared scenery helpers: full-screen backgrounds, outlined titles, popups."""

import math

import svgkit as S
import figures as F

W, H = 768, 1024


def wy(y, canvas_h, centre_y):
    """World y (up) of a sprite centred at centre_y -> SVG y inside its canvas."""
    return canvas_h / 2.0 - (y - centre_y)


def wx(x, canvas_w, centre_x):
    return canvas_w / 2.0 + (x - centre_x)


def sky(w, h, top="#8FD8FF", bottom="#E9F8FF", gid="sky"):
    return [S.rect(0, 0, w, h, "url(#%s)" % gid, stroke="none")], [S.lin_grad(gid, top, bottom)]


def clouds(points):
    out = []
    for x, y, s in points:
        out += [S.ellipse(x, y, 60 * s, 26 * s, "white", stroke="none", opacity=0.9),
                S.circle(x - 25 * s, y - 14 * s, 26 * s, "white", stroke="none", opacity=0.9),
                S.circle(x + 18 * s, y - 20 * s, 32 * s, "white", stroke="none", opacity=0.9)]
    return out


def dots_pattern(w, h, col, step=96, r=10, opacity=0.25, plus=True):
    out = []
    for j, y in enumerate(range(40, h, step)):
        for i, x in enumerate(range(40 + (j % 2) * step // 2, w, step)):
            if plus:
                out.append(S.crect(x, y, r * 2.4, r * 0.8, col, stroke="none", opacity=opacity))
                out.append(S.crect(x, y, r * 0.8, r * 2.4, col, stroke="none", opacity=opacity))
            else:
                out.append(S.circle(x, y, r, col, stroke="none", opacity=opacity))
    return out


def room(wall_top, wall_bottom, floor_col, floor_y=760, gid="room", extras=()):
    """Clinic room: wall gradient, wooden floor band, plus-sign wallpaper."""
    items, defs = sky(W, H, wall_top, wall_bottom, gid)
    items += dots_pattern(W, floor_y, "white", opacity=0.35)
    items.append(S.rect(0, floor_y, W, H - floor_y, floor_col, stroke="none"))
    for k in range(0, W, 96):
        items.append(S.line(k, floor_y, k - 60, H, S.darker(floor_col, 0.08), sw=3))
    items.append(S.rect(0, floor_y - 14, W, 18, S.darker(floor_col, 0.15), stroke="none"))
    items += list(extras)
    return items, defs


def title_text(x, y, s, size, fill, font="Noto Sans", outer="#4A3428", inner="white", ow=16, iw=8):
    return [S.text(x, y, s, size, fill=outer, font=font, stroke=outer, sw=ow),
            S.text(x, y, s, size, fill=fill, font=font, stroke=inner, sw=iw),
            S.text(x, y, s, size, fill=fill, font=font)]


def dim(col="#1B2A49"):
    """Full-screen dimming picture (the game shows it half transparent)."""
    return [S.rect(0, 0, W, H, col, stroke="none")]


def est_width(s, size, script="latin"):
    k = {"latin": 0.62, "cjk": 1.02, "arabic": 0.55, "deva": 0.62, "cyr": 0.64, "hangul": 1.0}[script]
    return len(s) * size * k


def fit_size(s, width, size, script="latin"):
    w = est_width(s, size, script)
    return size if w <= width else size * width / w
