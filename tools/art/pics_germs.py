"""Germ tapping scenes and the tooth brushing scene: mouth, teeth, germs,
hair, hat, magnifying glass, stars."""

import math

import svgkit as S
import figures as F
import shapes as SH
from registry import pic, add, body

LEG = "LegBandaidViewSergery.plist"

# ------------------------------------------------------------ mouth layout
MOUTH_C = (387.079773, 535.989868)
LOWER = [(202.401016, 584.834106), (209.317017, 539.880127), (209.317017, 492.981018), (202.401016, 454.078522)]
UPPER = [(461.967072, 730.718445), (442.94809, 692.680481), (431.92572, 650.752197), (412.042206, 601.907959),
         (399.074707, 550.037964), (399.074707, 489.090759), (413.014771, 433.11438), (429.980591, 389.241028),
         (443.920654, 347.312805), (459.913879, 306.249054)]
TOOTH_BOX = 64


def _tangent_angle(row, i):
    a = row[max(0, i - 1)]
    b = row[min(len(row) - 1, i + 1)]
    # angle of the row direction measured from straight down (design y up)
    return math.degrees(math.atan2(b[0] - a[0], -(b[1] - a[1])))


def tooth_pic(row, i, crown_dir):
    rot = crown_dir - _tangent_angle(row, i)

    def draw():
        c = TOOTH_BOX / 2
        return F.tooth(c, c, 44, 50, rot=rot)
    return draw


for _i in range(4):
    add("Zuli_Mouth_dent_down%d.png" % (_i + 1), TOOTH_BOX, TOOTH_BOX, tooth_pic(LOWER, _i, 90))
for _i in range(10):
    add("Zuli_Mouth_dent_up_%d.png" % (_i + 1), TOOTH_BOX, TOOTH_BOX, tooth_pic(UPPER, _i, -90))

# The open mouth is a rounded opening framed by the lips.  Germs bounce inside
# it, so the opening has to hold every germ start point with room to spare
# (some start far to the right of the teeth, one near the bottom edge); the
# lips body is the same ring the lips picture draws, so what the child sees
# is what the germs bounce off.  Numbers are design points relative to the
# lips centre, y up.
LIPS_C = (383.081482, 534.044739)
OPENING = (-340.0, -430.0, 340.0, 366.0)   # left, bottom, right, top of the opening
OPENING_R = 72.0                           # corner radius of the opening
LIP_T = 30.0                               # thickness of the lips ring
CORNER_STEPS = 6


def rounded_rect_outline(box, r, steps=CORNER_STEPS):
    """Counter-clockwise outline of a rounded rectangle (y up), `steps`
    segments per corner, starting at the lower right corner."""
    l, b, rt, t = box
    centres = [(rt - r, b + r, -90), (rt - r, t - r, 0), (l + r, t - r, 90), (l + r, b + r, 180)]
    out = []
    for cx, cy, a0 in centres:
        for k in range(steps + 1):
            a = math.radians(a0 + 90.0 * k / steps)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def lips_ring_pieces():
    """The lips ring as convex quads between the opening and its outer edge."""
    inner = rounded_rect_outline(OPENING, OPENING_R)
    l, b, rt, t = OPENING
    outer = rounded_rect_outline((l - LIP_T, b - LIP_T, rt + LIP_T, t + LIP_T), OPENING_R + LIP_T)
    n = len(inner)
    quads = []
    for i in range(n):
        j = (i + 1) % n
        quad = [inner[i], outer[i], outer[j], inner[j]]
        if SH.area2(quad) < 0:
            quad.reverse()
        if abs(SH.area2(quad)) > 2.0:  # the joins between corners are bare lines
            quads.append(quad)
    return quads


MB_W, MB_H = 700, 880
MB_C = (387.079773, 535.989868)


def _mouth_svg(p):
    """Design point -> point in the mouth picture (y down)."""
    return (MB_W / 2 + p[0] - MB_C[0], MB_H / 2 - (p[1] - MB_C[1]))


@pic("Zuli_MouthView_mouth_backgrounds.png", MB_W, MB_H)
def mouth_inside():
    s = _mouth_svg
    l, b, rt, t = OPENING
    x0, y0 = s((LIPS_C[0] + l - 6, LIPS_C[1] + t + 6))
    x1, y1 = s((LIPS_C[0] + rt + 6, LIPS_C[1] + b - 6))
    out = [S.rect(x0, y0, x1 - x0, y1 - y0, "#9E2F47", rx=OPENING_R + 6, stroke="#6E1E30", sw=6),
           S.ellipse(*s((LIPS_C[0] + 60, LIPS_C[1] - 20)), 250, 330, "#7E2238", stroke="none", opacity=0.6)]
    # gums behind the teeth
    out.append(S.stroke_path("M" + " L".join("%s %s" % tuple(S.fmt(v) for v in s((x - 22, y))) for x, y in LOWER),
                             "gum", sw=46))
    out.append(S.stroke_path(S.smooth([s((x + 22, y)) for x, y in UPPER], closed=False), "gum", sw=46))
    return out


@pic("Zuli_MouthView_toung.png", 240, 320)
def tongue():
    return [S.path("M70 20 Q160 10 180 100 Q200 200 170 280 Q120 320 70 280 Q30 220 40 150 Q40 60 70 20 Z",
                   "tongue", stroke="#E0566C", sw=5),
            S.stroke_path("M110 60 Q130 160 110 260", "#E0566C", sw=4)]


LIPS_W, LIPS_H = 2 * int(OPENING[2] + LIP_T + 10), 2 * int(-OPENING[1] + LIP_T + 10)


def _lips_svg(p):
    return (LIPS_W / 2 + p[0], LIPS_H / 2 - p[1])


def _outline_d(points):
    return "M" + " L".join("%s %s" % (S.fmt(x), S.fmt(y)) for x, y in (_lips_svg(p) for p in points)) + " Z"


@pic("Zuli_MouthView_lips.png", LIPS_W, LIPS_H)
def lips():
    l, b, rt, t = OPENING
    inner = rounded_rect_outline(OPENING, OPENING_R, steps=12)
    outer = rounded_rect_outline((l - LIP_T, b - LIP_T, rt + LIP_T, t + LIP_T), OPENING_R + LIP_T, steps=12)
    d = _outline_d(outer) + " " + _outline_d(list(reversed(inner)))
    hx, hy = _lips_svg((l + 40, t + LIP_T * 0.5))
    return [S.path(d, "#FF6F86", stroke="#D9465F", sw=5, rule="evenodd"),
            S.stroke_path("M%s %s L%s %s" % (S.fmt(hx), S.fmt(hy), S.fmt(hx + 220), S.fmt(hy)), "white", sw=8,
                          opacity=0.35)]


# The lips body is the lips ring itself, closed all round: with no pull
# upwards, a germ kicked up must bounce back down.
body(LEG, "Zuli_MouthView_lips", polygons=lips_ring_pieces(), friction=0.3, density=0.0, restitution=0.6)

for _k in (1, 2):
    add("Zuli_Mouth_Germs%d.png" % _k, 70, 70, (lambda k: lambda: F.germ(k, 35, 37, 26))(_k))
    body(LEG, "Zuli_Mouth_Germs%d" % _k, circles=[(0, -2, 26)], friction=0.2, density=1.0, restitution=0.8)

# ------------------------------------------------------------ hair and lice
for _k, _f in ((1, 0), (1, 1), (2, 0)):
    add("Zuli_Germs%d_ani_%d.png" % (_k, _f + 1), 64, 64,
        (lambda k, f: lambda: F.germ(k, 32, 34, 22, frame=f * 2, eyes_state="closed"))(_k, _f))
for _k in (1, 2):
    body(LEG, "Zuli_Germs%d_ani_1" % _k, circles=[(0, -2, 22)], friction=0.3, density=1.0, restitution=0.4)
    add("Zuli_Germ%d_eye.png" % _k, 64, 64, (lambda: lambda: F.eyes(32, 34 - 22 * 0.12, 22 * 0.7, 22 * 0.22))())

HAIR_W, HAIR_H = 820, 1060
# The picture's centre sits at design (384, 492): design x = px - 26, design y = 1022 - py.


# The head seen from behind, filling the lice's room: the room (design x 10..758 between the
# side walls, y 110..690 between the floor and the bar) lies wholly on the hair, its corners
# included, so a louse is always in the hair wherever it hops; the crown rises above the bar
# (the hat lands on it) and the ends curl round below the floor's top.
@pic("Zuli_hair.png", HAIR_W, HAIR_H)
def hair():
    out = []
    # the ends curl round above the canvas's bottom row, in the floor strip on every screen
    ends = [(796 - k * 78, 968 if k % 2 else 992) for k in range(1, 10)]
    dome = ([(24, 960), (20, 640), (22, 330), (44, 238), (120, 150), (260, 100), (410, 88), (560, 100),
             (700, 150), (776, 238), (798, 330), (800, 640), (796, 960)] + ends)
    out.append(S.blob(dome, "hair", sw=6))
    crown = (410, 230)
    for k in range(15):
        x = 60 + k * 50
        bend = 30 if k % 2 else -30
        out.append(S.stroke_path("M%d %d Q%d %d %d %d" % (crown[0] + (x - 410) * 0.15, crown[1],
                                                        (crown[0] + x) / 2 + bend, 560, x, 950),
                                 "hair_dark", sw=4))
    out.append(S.circle(crown[0], crown[1], 10, "hair_dark", stroke="none"))
    return out


@pic("Zuli_hat.png", 360, 220)
def hat():
    return [S.ellipse(180, 180, 170, 34, "#3FA9F5"),
            S.path("M60 180 Q60 30 180 24 Q300 30 300 180 Z", "#3FA9F5"),
            S.rect(60, 130, 240, 34, "#FFD23F", stroke="#D9A800"), S.star(180, 90, 30, "#FFD23F")]


add("Zuli_GermKilling_star.png", 120, 120, lambda: [S.star(60, 60, 56, "#FFE14D", r_in=24, stroke="#FF9F1C", sw=5),
                                                    S.star(60, 60, 24, "white", r_in=10, stroke="none")])
add("Zuli_Black_Star.png", 120, 120, lambda: [S.star(60, 60, 54, "#4A4A5A", r_in=22, stroke="#2A2A33", sw=5)])

# ------------------------------------------------------------ magnifier
for _k in (1, 2):
    for _f in range(3):
        add("Germs%d_ani_%d.png" % (_k, _f + 1), 72, 72, (lambda k, f: lambda: F.germ(k, 36, 38, 26, frame=f))(_k, _f))

MG_W, MG_H = 768, 820
# The lens holds all twenty germs (the farthest sits 301 points from its centre) with room
# for their size and the rim.
LENS = (398, 367, 345)  # centre at design (398, 405) with the picture at (384, 362)


@pic("magnifying_glass.png", MG_W, MG_H)
def magnifier():
    x, y, r = LENS
    hx, hy = x + r * 0.72, y + r * 0.72
    return [S.line(hx, hy, hx + 90, hy + 90, "#8B5A2B", sw=54), S.line(hx, hy, hx + 90, hy + 90, "#B07A45", sw=40),
            S.circle(x, y, r, "#BFE9FF", stroke="none", opacity=0.12),
            S.circle(x, y, r, "none", stroke="#5A6E84", sw=30), S.circle(x, y, r, "none", stroke="#9FB3C8", sw=18),
            S.stroke_path("M%s %s A%s %s 0 0 1 %s %s" % (S.fmt(x - r * 0.75), S.fmt(y - r * 0.2), S.fmt(r * 0.78),
                                                        S.fmt(r * 0.78), S.fmt(x - r * 0.2), S.fmt(y - r * 0.75)),
                          "white", sw=12, opacity=0.6)]


@pic("Zuli_injuries_chocolate.png", 60, 52)
def chocolate():
    return [S.blob([(8, 20), (20, 6), (40, 8), (54, 22), (50, 42), (30, 48), (12, 40)], "choco"),
            S.circle(22, 20, 5, "#A0673F", stroke="none"), S.circle(38, 32, 4, "#A0673F", stroke="none")]
