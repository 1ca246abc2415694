"""Physics outline writer: turns the registered bodies into shape files.

A shape file is an XML property list (format 1, 32 points per metre) with one
entry per body; each polygon fixture holds convex polygons of 3..8 vertices in
counter-clockwise order, coordinates in points relative to the picture centre.
Concave outlines are triangulated (ear clipping) and the triangles merged back
into convex pieces of at most 8 vertices.
"""

import math
from xml.sax.saxutils import escape

PTM_RATIO = 32.0
MAX_VERTS = 8
EPS = 1e-6


# ------------------------------------------------------------ geometry
def area2(poly):
    s = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        s += x1 * y2 - x2 * y1
    return s


def ccw(poly):
    return list(poly) if area2(poly) > 0 else list(reversed(poly))


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def dedupe(poly, tol=0.5):
    out = []
    for p in poly:
        if not out or math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) > tol:
            out.append(p)
    while len(out) > 1 and math.hypot(out[0][0] - out[-1][0], out[0][1] - out[-1][1]) <= tol:
        out.pop()
    # drop collinear points
    changed = True
    while changed and len(out) > 3:
        changed = False
        for i in range(len(out)):
            a, b, d = out[i - 1], out[i], out[(i + 1) % len(out)]
            if abs(cross(a, b, d)) < 1e-3:
                out.pop(i)
                changed = True
                break
    return out


def is_convex(poly):
    n = len(poly)
    if n < 3:
        return False
    for i in range(n):
        if cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -EPS:
            return False
    return area2(poly) > 1.0


def valid_piece(poly):
    return 3 <= len(poly) <= MAX_VERTS and is_convex(poly)


def _inside_tri(p, a, b, c_):
    return cross(a, b, p) >= -EPS and cross(b, c_, p) >= -EPS and cross(c_, a, p) >= -EPS


def triangulate(poly):
    pts = ccw(dedupe(poly))
    idx = list(range(len(pts)))
    tris = []
    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        n = len(idx)
        cut = False
        for k in range(n):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % n]
            a, b, c_ = pts[i0], pts[i1], pts[i2]
            if cross(a, b, c_) <= EPS:
                continue
            if any(_inside_tri(pts[j], a, b, c_) for j in idx if j not in (i0, i1, i2)):
                continue
            tris.append([i0, i1, i2])
            idx.pop(k)
            cut = True
            break
        if not cut:
            raise ValueError("outline cannot be triangulated (self-intersecting?)")
    tris.append(idx[:])
    return pts, tris


def _merge(a, b):
    """Merge two index polygons sharing an edge, or return None."""
    na, nb = len(a), len(b)
    for i in range(na):
        u, v = a[i], a[(i + 1) % na]
        for j in range(nb):
            if b[j] == v and b[(j + 1) % nb] == u:
                # walk a from v .. u, then b from u .. v (exclusive ends)
                out = [a[(i + 1 + k) % na] for k in range(na)]
                rest = [b[(j + 2 + k) % nb] for k in range(nb - 2)]
                return out + rest
    return None


def convex_pieces(poly):
    """Split an outline into convex polygons of 3..8 vertices (CCW)."""
    p = ccw(dedupe(poly))
    if valid_piece(p):
        return [p]
    pts, pieces = triangulate(p)
    merged = True
    while merged:
        merged = False
        for i in range(len(pieces)):
            for j in range(i + 1, len(pieces)):
                m = _merge(pieces[i], pieces[j])
                if m is None or len(m) > MAX_VERTS:
                    continue
                cand = dedupe([pts[k] for k in m], tol=0.01)
                if valid_piece(cand):
                    pieces[i] = m
                    pieces.pop(j)
                    merged = True
                    break
            if merged:
                break
    out = []
    for piece in pieces:
        q = dedupe([pts[k] for k in piece], tol=0.01)
        if valid_piece(q):
            out.append(ccw(q))
    return out


def ellipse_poly(cx, cy, rx, ry, n=8, rot=0.0):
    return [(cx + rx * math.cos(2 * math.pi * i / n + rot),
             cy + ry * math.sin(2 * math.pi * i / n + rot)) for i in range(n)]


def box_poly(cx, cy, w, h, angle_deg=0.0):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + dx * ca - dy * sa, cy + dx * sa + dy * ca))
    return pts


def stadium_poly(cx, cy, w, h):
    """A capsule (a rectangle with half-round ends across its short side) as one convex
    octagon: the long sides exact, each round end cut at +-90 and +-30 degrees."""
    if w < h:
        # the tall capsule is the wide one mirrored about the diagonal (order reversed: CCW)
        return [(cx + y, cy + x) for x, y in reversed(stadium_poly(0, 0, h, w))]
    r = h / 2.0
    e = w / 2.0 - r
    k = r * math.cos(math.radians(30))
    return [(cx - e, cy - r), (cx + e, cy - r), (cx + e + k, cy - r / 2), (cx + e + k, cy + r / 2),
            (cx + e, cy + r), (cx - e, cy + r), (cx - e - k, cy + r / 2), (cx - e - k, cy - r / 2)]


def segment_quad(p, q, thick):
    """A thick segment from p to q as a convex quad (both ends square)."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    ln = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / ln * thick / 2, dx / ln * thick / 2
    return [(p[0] + nx, p[1] + ny), (p[0] - nx, p[1] - ny),
            (q[0] - nx, q[1] - ny), (q[0] + nx, q[1] + ny)]


def offset_line(points, d):
    """Offset a polyline sideways by d (left of travel for d > 0), mitred."""
    out = []
    n = len(points)
    for i in range(n):
        if i == 0:
            dx, dy = points[1][0] - points[0][0], points[1][1] - points[0][1]
            ln = math.hypot(dx, dy)
            nx, ny = -dy / ln, dx / ln
            out.append((points[0][0] + nx * d, points[0][1] + ny * d))
            continue
        if i == n - 1:
            dx, dy = points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1]
            ln = math.hypot(dx, dy)
            nx, ny = -dy / ln, dx / ln
            out.append((points[i][0] + nx * d, points[i][1] + ny * d))
            continue
        d1x, d1y = points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1]
        d2x, d2y = points[i + 1][0] - points[i][0], points[i + 1][1] - points[i][1]
        l1, l2 = math.hypot(d1x, d1y), math.hypot(d2x, d2y)
        n1 = (-d1y / l1, d1x / l1)
        n2 = (-d2y / l2, d2x / l2)
        mx, my = n1[0] + n2[0], n1[1] + n2[1]
        ml = math.hypot(mx, my) or 1.0
        mx, my = mx / ml, my / ml
        cosh = mx * n1[0] + my * n1[1]
        k = d / max(cosh, 0.35)
        out.append((points[i][0] + mx * k, points[i][1] + my * k))
    return out


def tube_walls(centre, width, thick, close_start=True):
    """Wall pieces along both sides of a channel following `centre`.

    Returns (polygons, circles): thick segments along the two side lines,
    round joints at the bends, and a cap across the start when asked."""
    polys, circles = [], []
    for side in (1, -1):
        line_ = offset_line(centre, side * (width / 2 + thick / 2))
        for a, b in zip(line_, line_[1:]):
            polys.append(segment_quad(a, b, thick))
        for p in line_[1:-1]:
            circles.append((p[0], p[1], thick / 2))
    if close_start:
        l = offset_line(centre, width / 2 + thick / 2)[0]
        r = offset_line(centre, -(width / 2 + thick / 2))[0]
        dx, dy = centre[1][0] - centre[0][0], centre[1][1] - centre[0][1]
        ln = math.hypot(dx, dy)
        bx, by = -dx / ln * thick / 2, -dy / ln * thick / 2
        polys.append(segment_quad((l[0] + bx, l[1] + by), (r[0] + bx, r[1] + by), thick))
    return polys, circles


# ------------------------------------------------------------ plist output
def _num(v):
    return ("%.3f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def _pt(p):
    return "{%s,%s}" % (_num(round(p[0], 3)), _num(round(p[1], 3)))


def check_piece(poly):
    if not valid_piece(poly):
        raise ValueError("bad convex piece: %r" % (poly,))


def fixture_xml(b, kind, payload, ind):
    i = ind
    out = [i + "<dict>"]
    items = [
        ("density", "real", b["density"]), ("filter_categoryBits", "integer", b["category"]),
        ("filter_groupIndex", "integer", b["group"]), ("filter_maskBits", "integer", b["mask"]),
        ("friction", "real", b["friction"]), ("isSensor", "integer", 1 if b["sensor"] else 0),
        ("restitution", "real", b["restitution"]), ("userdataCbValue", "integer", 0),
    ]
    for k, t, v in items:
        out.append(i + "\t<key>%s</key>\n%s\t<%s>%s</%s>" % (k, i, t, _num(float(v) if t == "real" else v), t))
    out.append(i + "\t<key>fixture_type</key>\n%s\t<string>%s</string>" % (i, kind))
    if kind == "POLYGON":
        out.append(i + "\t<key>polygons</key>")
        out.append(i + "\t<array>")
        for poly in payload:
            out.append(i + "\t\t<array>")
            for p in poly:
                out.append(i + "\t\t\t<string>%s</string>" % _pt(p))
            out.append(i + "\t\t</array>")
        out.append(i + "\t</array>")
    else:
        x, y, r = payload
        out.append(i + "\t<key>circle</key>\n%s\t<dict>" % i)
        out.append(i + "\t\t<key>radius</key>\n%s\t\t<real>%s</real>" % (i, _num(float(r))))
        out.append(i + "\t\t<key>position</key>\n%s\t\t<string>%s</string>" % (i, _pt((x, y))))
        out.append(i + "\t</dict>")
    out.append(i + "</dict>")
    return "\n".join(out)


def pieces_of(b):
    pieces = []
    for poly in b["polygons"]:
        for piece in convex_pieces(poly):
            check_piece(piece)
            pieces.append(piece)
    return pieces


def plist_text(bodies):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", "\t<key>bodies</key>", "\t<dict>"]
    for name in sorted(bodies):
        b = bodies[name]
        lines.append("\t\t<key>%s</key>" % escape(name))
        lines.append("\t\t<dict>")
        lines.append("\t\t\t<key>anchorpoint</key>")
        lines.append("\t\t\t<string>%s</string>" % _pt(b["anchor"]))
        lines.append("\t\t\t<key>fixtures</key>")
        lines.append("\t\t\t<array>")
        pieces = pieces_of(b)
        if pieces:
            lines.append(fixture_xml(b, "POLYGON", pieces, "\t\t\t\t"))
        for circ in b["circles"]:
            lines.append(fixture_xml(b, "CIRCLE", circ, "\t\t\t\t"))
        lines.append("\t\t\t</array>")
        lines.append("\t\t</dict>")
    lines += ["\t</dict>", "\t<key>metadata</key>", "\t<dict>",
              "\t\t<key>format</key>", "\t\t<integer>1</integer>",
              "\t\t<key>ptm_ratio</key>", "\t\t<real>%s</real>" % _num(PTM_RATIO),
              "\t</dict>", "</dict>", "</plist>", ""]
    return "\n".join(lines)
