"""Small SVG writing kit shared by every picture of the game.

Pictures are composed from string fragments.  Every helper returns one
fragment (a string); `doc` wraps fragments into a full SVG document of a
given pixel size.  Coordinates are SVG coordinates (origin top left, y down).

The look of the game is fixed here: one palette, soft dark outlines that are
a darker shade of the fill, round joins.
"""

import math

# ---------------------------------------------------------------- palette
PAL = {
    "skin": "#FFD2AE", "skin_dark": "#F2AE86", "blush": "#FF9C9C",
    "hair": "#F0A23A", "hair_dark": "#C97A1E",
    "doc_hair": "#6B4426", "coat": "#FFFFFF", "coat_shade": "#DCE8F2",
    "scrubs": "#37BDB8", "shirt": "#4DA3F5", "shorts": "#FFB400",
    "red": "#FF5A5F", "red_dark": "#D63D45", "yellow": "#FFD23F",
    "orange": "#FF9F1C", "green": "#5CCB5F", "green_dark": "#3A9E46",
    "blue": "#3FA9F5", "navy": "#2D4E8A", "purple": "#A66CFF",
    "pink": "#FF8FB1", "cyan": "#43D9E8", "brown": "#8B5A2B",
    "white": "#FFFFFF", "ink": "#4A3428", "grey": "#B8C2CC",
    "sky": "#BFE9FF", "sky2": "#E6F7FF", "wall": "#DDF1FB", "floor": "#F7DFB2",
    "tooth": "#FFFFFF", "tooth_shade": "#E3ECF5", "gum": "#FF7F96",
    "mouth": "#9E2F47", "tongue": "#FF7D8E", "organ": "#FF8FA3",
    "liver": "#C8553D", "stomach": "#FF9E80", "lung": "#FF7B9C",
    "heart": "#E63946", "bone": "#F4F1E6", "xray": "#1E3A5F",
    "gold": "#FFC530", "gold_dark": "#D99A00", "choco": "#7B4A2B",
    "germ1": "#7ED957", "germ2": "#B07CE8", "wood": "#B07A45",
    "plaster": "#FFE3B8", "cotton": "#FFFFFF",
}

OUTLINE_W = 4.0


def clamp(v, lo=0, hi=255):
    return max(lo, min(hi, v))


def _rgb(hexcol):
    h = hexcol.lstrip("#")
    return int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)


def _hex(r, g, b):
    return "#%02X%02X%02X" % (clamp(int(r)), clamp(int(g)), clamp(int(b)))


def darker(col, f=0.35):
    """The outline shade of a fill: the same hue, darker."""
    r, g, b = _rgb(PAL.get(col, col))
    return _hex(r * (1 - f), g * (1 - f), b * (1 - f))


def lighter(col, f=0.35):
    r, g, b = _rgb(PAL.get(col, col))
    return _hex(r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f)


def c(col):
    """Resolve a palette name or pass a literal colour through."""
    if col is None:
        return "none"
    return PAL.get(col, col)


def _style(fill, stroke="auto", sw=OUTLINE_W, opacity=None, extra=""):
    f = c(fill)
    if stroke == "auto":
        s = darker(f) if f not in ("none",) and not f.startswith("url") else "#4A3428"
    else:
        s = c(stroke)
    out = 'fill="%s" stroke="%s"' % (f, s)
    if s != "none":
        out += ' stroke-width="%.2f" stroke-linejoin="round" stroke-linecap="round"' % sw
    if opacity is not None:
        out += ' opacity="%.3f"' % opacity
    return out + extra


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- shapes
def circle(cx, cy, r, fill, stroke="auto", sw=OUTLINE_W, opacity=None):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r),
                                                   _style(fill, stroke, sw, opacity))


def ellipse(cx, cy, rx, ry, fill, stroke="auto", sw=OUTLINE_W, opacity=None, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s%s/>' % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry), _style(fill, stroke, sw, opacity), t)


def rect(x, y, w, h, fill, rx=0, stroke="auto", sw=OUTLINE_W, opacity=None, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(x + w / 2), fmt(y + h / 2)) if rot else ""
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s%s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), _style(fill, stroke, sw, opacity), t)


def crect(cx, cy, w, h, fill, rx=0, **kw):
    """Rectangle given by its centre."""
    return rect(cx - w / 2, cy - h / 2, w, h, fill, rx, **kw)


def path(d, fill, stroke="auto", sw=OUTLINE_W, opacity=None, rule=None):
    r = ' fill-rule="%s"' % rule if rule else ""
    return '<path d="%s" %s%s/>' % (d, _style(fill, stroke, sw, opacity), r)


def poly(points, fill, stroke="auto", sw=OUTLINE_W, opacity=None):
    pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, _style(fill, stroke, sw, opacity))


def polyline(points, stroke, sw=OUTLINE_W, opacity=None, fill="none"):
    pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    return '<polyline points="%s" %s/>' % (pts, _style(fill, stroke, sw, opacity))


def line(x1, y1, x2, y2, stroke, sw=OUTLINE_W, opacity=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
        fmt(x1), fmt(y1), fmt(x2), fmt(y2), _style("none", stroke, sw, opacity))


def stroke_path(d, stroke, sw=OUTLINE_W, opacity=None, dash=None):
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    return '<path d="%s" %s/>' % (d, _style("none", stroke, sw, opacity, extra))


def smooth(points, closed=True):
    """Catmull-Rom spline through points, as an SVG path string."""
    n = len(points)
    if n < 3:
        return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    d = "M%s %s" % (fmt(points[0][0]), fmt(points[0][1]))
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]),
                                     fmt(p2[0]), fmt(p2[1]))
    return d + (" Z" if closed else "")


def blob(points, fill, **kw):
    return path(smooth(points), fill, **kw)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, fill, r_in=None, n=5, rot=-90, **kw):
    return poly(star_points(cx, cy, r_out, r_in or r_out * 0.45, n, rot), fill, **kw)


def heart_path(cx, cy, s):
    """Heart of width about 2s centred at (cx, cy)."""
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy + s * 0.9),
        fmt(cx - s * 1.3), fmt(cy + s * 0.1), fmt(cx - s * 0.9), fmt(cy - s * 1.0),
        fmt(cx), fmt(cy - s * 0.4),
        fmt(cx + s * 0.9), fmt(cy - s * 1.0), fmt(cx + s * 1.3), fmt(cy + s * 0.1),
        fmt(cx), fmt(cy + s * 0.9)))


def heart(cx, cy, s, fill="heart", **kw):
    return path(heart_path(cx, cy, s), fill, **kw)


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def gear_points(cx, cy, r, teeth=8, depth=0.18):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * (1 - depth)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def text(x, y, s, size, fill="white", font="Noto Sans", weight="bold", anchor="middle",
         stroke=None, sw=6, rot=0, opacity=None):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    st = ""
    if stroke:
        st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (
            c(stroke), fmt(sw))
    t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(x), fmt(y)) if rot else ""
    o = ' opacity="%.3f"' % opacity if opacity is not None else ""
    return ('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" '
            'text-anchor="%s" dominant-baseline="central" fill="%s"%s%s%s>%s</text>' % (
                fmt(x), fmt(y), font, weight, fmt(size), anchor, c(fill), st, t, o, s))


def g(items, transform=None, opacity=None, clip=None):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%.3f"' % opacity
    if clip:
        attrs += ' clip-path="url(#%s)"' % clip
    body = "".join(items) if isinstance(items, (list, tuple)) else items
    return "<g%s>%s</g>" % (attrs, body)


def at(x, y, items, rot=0, sx=1, sy=None):
    """Place local drawing items at (x, y), rotated (degrees clockwise) and scaled."""
    sy = sx if sy is None else sy
    t = "translate(%s %s)" % (fmt(x), fmt(y))
    if rot:
        t += " rotate(%s)" % fmt(rot)
    if sx != 1 or sy != 1:
        t += " scale(%s %s)" % (fmt(sx), fmt(sy))
    return g(items, t)


def lin_grad(gid, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (gid, x2, y2, c(c1), c(c2)))


def rad_grad(gid, c1, c2, o1=1.0, o2=0.0):
    return ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>' % (
                gid, c(c1), fmt(o1), c(c2), fmt(o2)))


def clip_path(cid, items):
    return '<clipPath id="%s">%s</clipPath>' % (cid, "".join(items))


def doc(w, h, items, defs=()):
    body = "".join(items)
    d = "<defs>%s</defs>" % "".join(defs) if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s%s</svg>\n' % (w, h, w, h, d, body))


def shine(cx, cy, rx, ry, opacity=0.45):
    """Soft white highlight used on round things."""
    return ellipse(cx, cy, rx, ry, "white", stroke="none", opacity=opacity)
