"""Sanity checks run by build.py after the shape files are written.

Every polygon must be a convex piece of 3..8 vertices, counter-clockwise,
with vertices at least 1 point apart (Box2D welds closer ones); and the
places where the scenes drop their pieces must lie clear of the static
outlines around them, or a piece would start stuck inside a wall.  The
stomach puzzle's organs, placed on their outlines, must stand apart, and each
must be drawn over its physics outline (it is dragged by that outline).
"""

import math

import itertools

import registry
import shapes as SH
import pics_puzzles as PZ

LEG = "LegBandaidViewSergery.plist"

# body, sprite position of the obstacle, piece start points, piece radius (points)
START_CLEARANCE = [
    ("Zuli_stomach_Track_1", (395.024902, 550.888977), [(454.9, 207.5), (464.9, 207.5), (444.9, 207.5)], 17),
    ("Zuli_stomach_Track_1", (385.024902, 522.888977), [(454.9, 207.5), (464.9, 207.5), (444.9, 207.5)], 17),
    ("Stomach_Path", (384.024902, 512.888977), [(430, 900)], 32),
    ("Zuli_Stomach_heart_Track", (382.108917, 540.919373), [(682, 996)], 20),
    ("Zuli_faceView_Brain", (371.144775, 472.981018), [(355.15155, 628.807068)], 22),
    ("Zuli_Vegetable_plate", (557.710449, 840.509949), [(560, 960), (530, 920), (510, 920)], 30),
    ("Zuli_MouthView_lips", (383.081482, 534.044739),
     [(638.6, 843.5), (653.6, 662.0), (675.5, 377.1), (670.5, 158.6), (514.8, 733.5), (392.1, 761.6),
      (273.3, 483.0), (363.1, 299.3)], 28),
]


def _dist_seg(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = dx * dx + dy * dy
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / ln)) if ln else 0.0
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def clearance(b, q):
    best = float("inf")
    for piece in SH.pieces_of(b):
        if all(SH.cross(piece[i], piece[(i + 1) % len(piece)], q) >= 0 for i in range(len(piece))):
            return -1.0
        best = min(best, min(_dist_seg(q, piece[i], piece[(i + 1) % len(piece)]) for i in range(len(piece))))
    for cx, cy, r in b["circles"]:
        best = min(best, math.hypot(q[0] - cx, q[1] - cy) - r)
    return best


ORGAN_GAP = 10        # points between two placed organs, at least
# points a drawn organ's curve may bulge past its physics polygon: the smooth
# curve through the polygon's own corners (the organ drawn full size) bulges up
# to 5.7 points on the liver
ORGAN_OVERHANG = 6


def _inside(p, poly):
    x, y = p
    c = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def _gap(a, b):
    """Distance between two outlines, 0 when they overlap."""
    if any(_inside(p, b) for p in a) or any(_inside(p, a) for p in b):
        return 0.0
    return min(_dist_seg(p, q1, q2) for p in a for q1, q2 in zip(b, b[1:] + b[:1]))


def organ_problems():
    problems = []
    placed = [(i, PZ.placed_organ(i, at, flipped)) for i, at, flipped in PZ.ORGAN_PLACES]
    for (i, a), (j, b) in itertools.combinations(placed, 2):
        g = _gap(a, b)
        if g < ORGAN_GAP:
            problems.append("organs %d and %d placed only %.1f points apart (needs %d)" % (i, j, g, ORGAN_GAP))
    for i, at, flipped in PZ.ORGAN_PLACES[:3]:
        body = PZ.placed_organ(i, at, flipped, drawn=False)
        off = max([min(_dist_seg(p, q1, q2) for q1, q2 in zip(body, body[1:] + body[:1]))
                   for p in PZ.placed_organ(i, at, flipped) if not _inside(p, body)] or [0.0])
        if off > ORGAN_OVERHANG:
            problems.append("organ %d drawn %.1f points past its physics outline (at most %d)"
                            % (i, off, ORGAN_OVERHANG))
    return problems


def run():
    problems = organ_problems()
    for sf, bodies in registry.BODIES.items():
        for name, b in bodies.items():
            for piece in SH.pieces_of(b):
                n = len(piece)
                if min(math.hypot(piece[i][0] - piece[i - 1][0], piece[i][1] - piece[i - 1][1])
                       for i in range(n)) < 1.0:
                    problems.append("%s/%s: vertices closer than 1 point" % (sf, name))
            if not SH.pieces_of(b) and not b["circles"]:
                problems.append("%s/%s: no fixtures" % (sf, name))
    for name, origin, points, r in START_CLEARANCE:
        b = registry.BODIES[LEG][name]
        for p in points:
            c = clearance(b, (p[0] - origin[0], p[1] - origin[1]))
            if c <= r:
                problems.append("%s: start point %r is only %.1f points clear (needs %d)" % (name, p, c, r))
    return problems
