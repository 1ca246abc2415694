"""Button icons (white glyphs) and the round glossy button they sit on."""

import math

import svgkit as S
import figures as F


def _home(cx, cy, s, col):
    return [S.poly([(cx - s * 0.55, cy - s * 0.02), (cx, cy - s * 0.5), (cx + s * 0.55, cy - s * 0.02)],
                   col, stroke=col, sw=s * 0.12),
            S.rect(cx - s * 0.38, cy - s * 0.05, s * 0.76, s * 0.5, col, rx=s * 0.05, stroke="none"),
            S.rect(cx - s * 0.1, cy + s * 0.15, s * 0.2, s * 0.3, "#00000033", stroke="none")]


def _gear(cx, cy, s, col):
    return [S.poly(S.gear_points(cx, cy, s * 0.5, teeth=8, depth=0.25), col, stroke="none"),
            S.circle(cx, cy, s * 0.17, "#00000040", stroke="none")]


def _speaker(cx, cy, s, col):
    return [S.poly([(cx - s * 0.45, cy - s * 0.15), (cx - s * 0.25, cy - s * 0.15), (cx, cy - s * 0.4),
                    (cx, cy + s * 0.4), (cx - s * 0.25, cy + s * 0.15), (cx - s * 0.45, cy + s * 0.15)],
                   col, stroke=col, sw=s * 0.06)]


def _sound_on(cx, cy, s, col):
    out = _speaker(cx - s * 0.05, cy, s, col)
    for k in (0.22, 0.4):
        out.append(S.stroke_path("M%s %s A%s %s 0 0 1 %s %s" % (
            S.fmt(cx + s * 0.1), S.fmt(cy - s * k), S.fmt(s * k), S.fmt(s * k),
            S.fmt(cx + s * 0.1), S.fmt(cy + s * k)), col, sw=s * 0.1))
    return out


def _sound_off(cx, cy, s, col):
    out = _speaker(cx - s * 0.1, cy, s, col)
    out.append(S.line(cx + s * 0.12, cy - s * 0.2, cx + s * 0.48, cy + s * 0.2, "#FF4D4D", sw=s * 0.12))
    out.append(S.line(cx + s * 0.48, cy - s * 0.2, cx + s * 0.12, cy + s * 0.2, "#FF4D4D", sw=s * 0.12))
    return out


def _globe(cx, cy, s, col):
    r = s * 0.45
    w = s * 0.07
    return [S.circle(cx, cy, r, "none", stroke=col, sw=w),
            S.ellipse(cx, cy, r * 0.45, r, "none", stroke=col, sw=w),
            S.line(cx - r, cy, cx + r, cy, col, sw=w),
            S.stroke_path("M%s %s Q%s %s %s %s" % (S.fmt(cx - r * 0.85), S.fmt(cy - r * 0.5), S.fmt(cx),
                                                  S.fmt(cy - r * 0.35), S.fmt(cx + r * 0.85),
                                                  S.fmt(cy - r * 0.5)), col, sw=w),
            S.stroke_path("M%s %s Q%s %s %s %s" % (S.fmt(cx - r * 0.85), S.fmt(cy + r * 0.5), S.fmt(cx),
                                                  S.fmt(cy + r * 0.35), S.fmt(cx + r * 0.85),
                                                  S.fmt(cy + r * 0.5)), col, sw=w)]


def _gamepad(cx, cy, s, col):
    out = [S.rect(cx - s * 0.55, cy - s * 0.25, s * 1.1, s * 0.55, col, rx=s * 0.27, stroke="none")]
    out.append(S.crect(cx - s * 0.28, cy + s * 0.02, s * 0.24, s * 0.08, "#00000055", stroke="none"))
    out.append(S.crect(cx - s * 0.28, cy + s * 0.02, s * 0.08, s * 0.24, "#00000055", stroke="none"))
    out.append(S.circle(cx + s * 0.22, cy - s * 0.04, s * 0.06, "#FF5A5F", stroke="none"))
    out.append(S.circle(cx + s * 0.34, cy + s * 0.08, s * 0.06, "#3FA9F5", stroke="none"))
    return out


def _close(cx, cy, s, col):
    w = s * 0.16
    return [S.line(cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, col, sw=w),
            S.line(cx + s * 0.3, cy - s * 0.3, cx - s * 0.3, cy + s * 0.3, col, sw=w)]


def _menu(cx, cy, s, col):
    out = []
    for k in (-1, 0, 1):
        out.append(S.crect(cx + s * 0.08, cy + k * s * 0.24, s * 0.55, s * 0.12, col, rx=s * 0.06, stroke="none"))
        out.append(S.circle(cx - s * 0.34, cy + k * s * 0.24, s * 0.08, col, stroke="none"))
    return out


def _play(cx, cy, s, col):
    return [S.poly([(cx - s * 0.25, cy - s * 0.38), (cx + s * 0.4, cy), (cx - s * 0.25, cy + s * 0.38)],
                   col, stroke=col, sw=s * 0.1)]


def _pause(cx, cy, s, col):
    return [S.crect(cx - s * 0.16, cy, s * 0.18, s * 0.62, col, rx=s * 0.05, stroke="none"),
            S.crect(cx + s * 0.16, cy, s * 0.18, s * 0.62, col, rx=s * 0.05, stroke="none")]


def _arrow_up(cx, cy, s, col):
    return [S.poly([(cx, cy - s * 0.45), (cx + s * 0.42, cy + s * 0.02), (cx + s * 0.16, cy + s * 0.02),
                    (cx + s * 0.16, cy + s * 0.42), (cx - s * 0.16, cy + s * 0.42),
                    (cx - s * 0.16, cy + s * 0.02), (cx - s * 0.42, cy + s * 0.02)], col, stroke=col,
                   sw=s * 0.06)]


def _arrow_down(cx, cy, s, col):
    return [S.g(_arrow_up(cx, cy, s, col), "rotate(180 %s %s)" % (S.fmt(cx), S.fmt(cy)))]


def _restart(cx, cy, s, col):
    r = s * 0.32
    return [S.stroke_path("M%s %s A%s %s 0 1 1 %s %s" % (
        S.fmt(cx + r), S.fmt(cy), S.fmt(r), S.fmt(r), S.fmt(cx), S.fmt(cy - r)), col, sw=s * 0.12),
        S.poly([(cx - s * 0.05, cy - r - s * 0.16), (cx + s * 0.16, cy - r), (cx - s * 0.05, cy - r + s * 0.16)],
               col, stroke="none")]


def _lock(cx, cy, s, col):
    return [S.stroke_path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (
        S.fmt(cx - s * 0.22), S.fmt(cy - s * 0.02), S.fmt(cy - s * 0.2), S.fmt(s * 0.22), S.fmt(s * 0.22),
        S.fmt(cx + s * 0.22), S.fmt(cy - s * 0.2), S.fmt(cy - s * 0.02)), col, sw=s * 0.1),
        S.rect(cx - s * 0.35, cy - s * 0.05, s * 0.7, s * 0.5, col, rx=s * 0.08, stroke="none"),
        S.circle(cx, cy + s * 0.17, s * 0.07, "#00000055", stroke="none")]


ICONS = {"home": _home, "gear": _gear, "sound_on": _sound_on, "sound_off": _sound_off,
         "globe": _globe, "gamepad": _gamepad, "close": _close, "menu": _menu, "play": _play,
         "pause": _pause, "up": _arrow_up, "down": _arrow_down, "restart": _restart, "lock": _lock}


def icon(name, cx, cy, s, col="white"):
    return ICONS[name](cx, cy, s, S.c(col))


def round_button(w, h, fill, name, icon_scale=0.55, badge=None):
    """Glossy round button filling a w x h canvas, white icon in the middle.
    badge: (cx, cy) of a red count bubble drawn under the icon (the game writes
    the number on it)."""
    r = min(w, h) / 2 - 5
    cx, cy = w / 2, h / 2
    out = [S.circle(cx + 2, cy + 4, r, "#000000", stroke="none", opacity=0.2),
           S.circle(cx, cy, r, fill, sw=5),
           S.circle(cx, cy, r * 0.82, S.lighter(fill, 0.12), stroke="none"),
           S.ellipse(cx, cy - r * 0.5, r * 0.6, r * 0.28, "white", stroke="none", opacity=0.35)]
    out += icon(name, cx, cy - (r * 0.12 if badge else 0), 2 * r * icon_scale)
    if badge:
        bx, by = badge
        out.append(S.circle(bx, by, r * 0.25, "red", stroke="white", sw=3))
    return out


def pill_button(w, h, fill, label=None, size=None, name=None, shine=0.38, shine_opacity=0.3, icon_col="white"):
    """A pill-shaped button; `shine` is the height of its top highlight, as a share of the face."""
    out = [S.rect(4, 8, w - 8, h - 10, "#000000", rx=(h - 10) / 2, stroke="none", opacity=0.2),
           S.rect(4, 4, w - 8, h - 12, fill, rx=(h - 12) / 2, sw=5),
           S.rect(14, 10, w - 28, (h - 12) * shine, "white", rx=(h - 12) * shine / 2, stroke="none",
                  opacity=shine_opacity)]
    if name:
        out += icon(name, w / 2, h / 2 - 2, h * 0.55, icon_col)
    if label:
        out.append(S.text(w / 2, h / 2 - 2, label, size or h * 0.45, stroke=S.darker(fill, 0.4), sw=5))
    return out
