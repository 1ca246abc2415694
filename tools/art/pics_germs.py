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

MB_W, MB_H = 490, 640


@pic("Zuli_MouthView_mouth_backgrounds.png", MB_W, MB_H)
def mouth_inside():
    def s(p):
        return (MB_W / 2 + p[0] - MOUTH_C[0], MB_H / 2 - (p[1] - MOUTH_C[1]))
    out = [S.ellipse(MB_W / 2, MB_H / 2, 235, 310, "#9E2F47", stroke="#6E1E30", sw=6),
           S.ellipse(MB_W / 2 + 40, MB_H / 2, 150, 250, "#7E2238", stroke="none", opacity=0.6)]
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


LIPS_W, LIPS_H = 560, 720


@pic("Zuli_MouthView_lips.png", LIPS_W, LIPS_H)
def lips():
    cx, cy = LIPS_W / 2, LIPS_H / 2
    d = ("M%s %s a270 350 0 1 0 540 0 a270 350 0 1 0 -540 0 Z M%s %s a232 306 0 1 1 464 0 a232 306 0 1 1 -464 0 Z"
         % (S.fmt(cx - 270), S.fmt(cy), S.fmt(cx - 232), S.fmt(cy)))
    return [S.path(d, "#FF6F86", stroke="#D9465F", sw=5, rule="evenodd"),
            S.ellipse(cx - 180, cy - 200, 30, 60, "white", stroke="none", opacity=0.3, rot=30)]


# The lips body keeps the germs inside the screen: a lid along the top edge
# (the walls of the scene leave the top open).
body(LEG, "Zuli_MouthView_lips", polygons=[SH.box_poly(0, 1024 + 20 - 534.044739, 800, 40)],
     friction=0.3, density=0.0, restitution=0.6)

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

HAIR_W, HAIR_H = 760, 700


@pic("Zuli_hair.png", HAIR_W, HAIR_H)
def hair():
    out = [S.ellipse(380, 640, 300, 200, "skin")]
    out += F.eyes(380, 610, 220, 36, look=(0, -14))
    pts = [(40, 520), (60, 300), (160, 120), (380, 40), (600, 120), (700, 300), (720, 520), (600, 480),
           (520, 520), (440, 470), (380, 520), (320, 470), (240, 520), (160, 480)]
    out.append(S.blob(pts, "hair", sw=6))
    for k in range(14):
        x = 90 + k * 44
        out.append(S.stroke_path("M%d 470 Q%d 300 %d 120" % (x, x + (30 if k % 2 else -30), 380 + (x - 380) * 0.5),
                                 "hair_dark", sw=4))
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

MG_W, MG_H = 768, 800
LENS = (398, 357, 300)


@pic("magnifying_glass.png", MG_W, MG_H)
def magnifier():
    x, y, r = LENS
    hx, hy = x + r * 0.72, y + r * 0.72
    return [S.line(hx, hy, hx + 160, hy + 160, "#8B5A2B", sw=54), S.line(hx, hy, hx + 160, hy + 160, "#B07A45", sw=40),
            S.circle(x, y, r, "#BFE9FF", stroke="none", opacity=0.12),
            S.circle(x, y, r, "none", stroke="#5A6E84", sw=30), S.circle(x, y, r, "none", stroke="#9FB3C8", sw=18),
            S.stroke_path("M%s %s A%s %s 0 0 1 %s %s" % (S.fmt(x - r * 0.75), S.fmt(y - r * 0.2), S.fmt(r * 0.78),
                                                        S.fmt(r * 0.78), S.fmt(x - r * 0.2), S.fmt(y - r * 0.75)),
                          "white", sw=12, opacity=0.6)]


@pic("Zuli_injuries_chocolate.png", 60, 52)
def chocolate():
    return [S.blob([(8, 20), (20, 6), (40, 8), (54, 22), (50, 42), (30, 48), (12, 40)], "choco"),
            S.circle(22, 20, 5, "#A0673F", stroke="none"), S.circle(38, 32, 4, "#A0673F", stroke="none")]
