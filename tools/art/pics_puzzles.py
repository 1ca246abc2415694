"""Drag-into-place puzzles: brain gears, doctor's bag, body organs, ear pieces.

Outlines and pieces share one table per scene, so a piece, its hole and its
physics body always have the same size.
"""

import math

import svgkit as S
import figures as F
import icons as I
import common as C
import shapes as SH
from registry import pic, add, body

# ------------------------------------------------------------ backgrounds


def treat_bg(top, bottom, floor, gid, extra=()):
    def draw():
        items, defs = C.room(top, bottom, floor, floor_y=860, gid=gid)
        items += list(extra)
        return items, defs
    return draw


add("Zuli_Brain_backgrounds_ipad.png", 768, 1024, treat_bg("#C9B8FF", "#F1ECFF", "#E9C39A", "bgb"))
add("Zuli_Vegetable_bg_IPad.png", 768, 1024, treat_bg("#A8E6CF", "#EAFBF3", "#F3C98B", "bgv"))
add("Zuli_LegView_backgrounds_ipad.png", 768, 1024, treat_bg("#FFD3B6", "#FFF4EC", "#E9B98A", "bgl"))

# ------------------------------------------------------------ brain
# disc: hole centre (design points), radius, colour
GEARS = {1: (328, 589, 60, "#FF5A5F"), 2: (189, 557, 55, "#3FA9F5"), 3: (188.000015, 706, 55, "#5CCB5F"),
         4: (370, 751, 46, "#FFD23F"), 5: (461, 695, 46, "#A66CFF")}


def gear_piece(i):
    x, y, r, col = GEARS[i]
    s = 2 * r + 8

    def draw():
        c = s / 2
        out = [S.poly(S.gear_points(c, c, r, teeth=9, depth=0.17), col, sw=4),
               S.circle(c, c, r * 0.6, S.lighter(col, 0.35), stroke=S.darker(col, 0.25), sw=3)]
        out += F.eyes(c, c - r * 0.08, r * 0.5, r * 0.13)
        out += F.smile(c, c + r * 0.22, r * 0.4, sw=3)
        return out
    add("Zuli_Brain_Rotate_Circle_Color_%d.png" % i, s, s, draw)
    body("BrainShape.plist", "Zuli_Brain_Rotate_Circle_Color_%d" % i, circles=[(0, 0, r * 0.92)],
         friction=0.6, density=1.0, restitution=0.3)


def gear_hole(i):
    x, y, r, col = GEARS[i]
    s = 2 * r + 16

    def draw():
        c = s / 2
        return [S.poly(S.gear_points(c, c, r + 2, teeth=9, depth=0.17), "#7A3050", stroke="none", opacity=0.55),
                S.poly(S.gear_points(c, c, r + 2, teeth=9, depth=0.17), "none", stroke=col, sw=3)]
    add("Zuli_Brain_Rotate_Circle_%d.png" % i, s, s, draw)


for _i in GEARS:
    gear_piece(_i)
    gear_hole(_i)

BR_X, BR_Y, BR_W, BR_H = 324.187408, 659.829468, 450, 350


@pic("Zuli_Brain_Rotate_Circle_6.png", BR_W, BR_H)
def brain():
    pts = [(20, 190), (30, 90), (110, 22), (230, 8), (350, 25), (430, 110), (438, 220), (390, 310),
           (250, 340), (110, 330), (40, 280)]
    out = [S.blob(pts, "#FF9EC4", sw=5)]
    for d in ("M70 150 Q120 110 160 160", "M230 60 Q260 110 300 80", "M320 200 Q360 250 400 220",
              "M120 260 Q170 230 210 280", "M250 180 Q280 220 240 260", "M340 120 Q380 140 400 110",
              "M60 220 Q80 250 60 270"):
        out.append(S.stroke_path(d, "#E0679A", sw=5))
    return out


@pic("Zuli_Brain_characters.png", 700, 900)
def brain_patient():
    # patient's head seen from the front, the top of the head opened up; the
    # sprite is centred at (386, 497)
    cx, cy = 350, 420
    # The shirt's hem is rounded off above the canvas's bottom row (on a tall screen the
    # canvas ends in the floor strip), and the ears stay inside the canvas's sides.
    out = [S.path("M90 870 Q110 720 350 700 Q590 720 610 870 Q612 892 586 892 L114 892 Q88 892 90 870 Z", "shirt"),
           S.stroke_path("M112 872 L588 872", S.darker("shirt"), sw=4),
           S.rect(300, 640, 100, 90, "skin", rx=20),
           S.circle(cx - 296, cy + 140, 44, "skin"), S.circle(cx + 296, cy + 140, 44, "skin"),
           S.ellipse(cx, cy, 310, 330, "skin"),
           S.path("M50 330 Q60 60 350 40 Q640 60 650 330 Q600 190 350 180 Q100 190 50 330 Z", "hair"),
           S.ellipse(cx - 26, 330, 258, 190, "#FFE6F0", stroke="#E8A9C2", sw=5)]
    out += F.eyes(cx, cy + 150, 180, 34, look=(0, -6))
    out += F.cheeks(cx, cy + 230, 330, 36)
    out += F.smile(cx, cy + 250, 120, open_=True)
    return out


# ------------------------------------------------------------ doctor's bag
BAG_X, BAG_Y, BAG_W, BAG_H = 354.120728, 859.312805, 620, 640


@pic("Zuli_Prokit_Bag_Open.png", BAG_W, BAG_H)
def bag_open():
    """The doctor's bag opened wide, seen from above: the back half folded
    up with its handles lying on it, the metal jaws along the opening, and the
    light lining inside where the tools' shadows lie.  The scene puts the
    canvas's top 156 rows above a 4:3 screen, so the flap and its handles are
    drawn below row 170 and the whole bag shows."""
    leather, dark = "#C0392B", "#8E2B20"
    defs = [S.lin_grad("baglining", "#EDB9AE", "#FFF4EA")]
    out = [
        # back half, folded up, seen from inside: leather rim, lining, cross
        S.path("M70 246 L90 184 Q310 160 530 184 L550 246 Z", leather, stroke=dark, sw=8),
        S.path("M104 238 L118 198 Q310 180 502 198 L516 238 Z", "#F6C7BC", stroke="#D98E80", sw=4),
    ]
    out += [S.crect(310, 212, 40, 14, "#E74C3C", rx=3, stroke="none"),
            S.crect(310, 212, 14, 40, "#E74C3C", rx=3, stroke="none")]
    # the two handles lying back over the flap
    for hx in (200, 420):
        out.append(S.stroke_path("M%d 246 Q%d 190 %d 246" % (hx - 42, hx, hx + 42), "#6E2A1E", sw=16))
        out.append(S.stroke_path("M%d 246 Q%d 194 %d 246" % (hx - 42, hx, hx + 42), "#A0463A", sw=7))
    out += [
        # front half: the bag's body, stitched, with the opening
        S.rect(10, 236, 600, 398, leather, rx=56, stroke=dark, sw=8),
        S.rect(26, 252, 568, 366, "none", rx=44, stroke="#E57462", sw=3),
        S.rect(40, 262, 540, 336, "url(#baglining)", rx=34, stroke="#B9695C", sw=5),
        # the metal jaws along the opening's edge, with their clasp
        S.rect(30, 238, 560, 22, "#C9D2DB", rx=10, stroke="#6D8196", sw=4),
        S.rect(282, 228, 56, 40, "#FFC530", rx=8, stroke="#B8860B", sw=4),
        S.circle(310, 248, 6, "#B8860B", stroke="none"),
    ]
    for x in (70, 550):
        out.append(S.circle(x, 249, 5, "#6D8196", stroke="none"))
    # stitching of the lining's pockets
    out.append(S.path("M60 560 H560", "none", stroke="#E9C2B2", sw=3))
    return out, defs


def _thermo(w, h):
    cx, cy = w / 2, h / 2
    return [S.rect(14, cy - 10, w - 44, 20, "white", rx=10, stroke="#6D8196", sw=3),
            S.rect(20, cy - 4, w * 0.5, 8, "red", rx=4, stroke="none"),
            S.circle(w - 24, cy, 17, "red", stroke="#B02A2A", sw=3)]


def _syringe(w, h):
    cy = h / 2
    return [S.rect(40, cy - 16, 100, 32, "#E8F6FF", rx=6, stroke="#6D8196", sw=3),
            S.rect(44, cy - 11, 60, 22, "#4FC3F7", rx=4, stroke="none"),
            S.rect(6, cy - 5, 36, 10, "#B8C2CC", rx=3), S.rect(4, cy - 18, 10, 36, "#9AA7B5", rx=3),
            S.line(140, cy, w - 4, cy, "#8A98A8", sw=4)]


def _stetho(w, h):
    return [S.stroke_path("M25 15 Q10 80 55 95 Q95 100 98 60", "#3B5BA8", sw=8),
            S.stroke_path("M45 12 Q50 70 55 95", "#3B5BA8", sw=8),
            S.circle(98, 52, 17, "#B8C2CC", sw=4), S.circle(98, 52, 9, "#DDE6EE", stroke="none"),
            S.circle(25, 12, 7, "#9AA7B5"), S.circle(45, 10, 7, "#9AA7B5")]


def _scissors(w, h):
    return [S.line(50, 10, 56, 88, "#9AA7B5", sw=10), S.line(70, 10, 44, 88, "#B8C2CC", sw=10),
            S.circle(38, 108, 16, "none", stroke="#FF5A5F", sw=8),
            S.circle(66, 108, 16, "none", stroke="#FF5A5F", sw=8), S.circle(52, 64, 5, "#6D8196")]


def _roll(w, h):
    cx, cy = w / 2, h / 2
    return [S.rect(10, cy - 30, w - 40, 60, "white", rx=8, stroke="#B9C7D6", sw=3),
            S.ellipse(w - 30, cy, 22, 38, "white", stroke="#B9C7D6", sw=3),
            S.ellipse(w - 30, cy, 8, 14, "#E8EEF5", stroke="#B9C7D6", sw=2),
            S.line(20, cy - 10, w - 40, cy - 10, "#E3ECF5", sw=3),
            S.line(20, cy + 10, w - 40, cy + 10, "#E3ECF5", sw=3)]


def _bottle(w, h):
    return [S.rect(10, 30, w - 20, h - 36, "#FF9F1C", rx=12, sw=4),
            S.rect(6, 6, w - 12, 28, "white", rx=8, stroke="#B8C2CC", sw=3),
            S.rect(18, 52, w - 36, 40, "white", rx=6, stroke="none"),
            S.crect(w / 2, 72, 26, 9, "red", stroke="none"), S.crect(w / 2, 72, 9, 26, "red", stroke="none")]


# tool: (shadow centre, picture size, drawing, outline in picture points around the centre, y up)
TOOLS = {
    1: ((121.570282, 760.543701), (124, 124), _stetho, SH.ellipse_poly(0, 0, 58, 58)),
    2: ((521.833679, 717.750977), (104, 132), _scissors, SH.box_poly(0, 0, 70, 124)),
    3: ((284.204315, 847.425903), (160, 44), _thermo, SH.box_poly(0, 0, 150, 36)),
    4: ((496.871246, 901.241028), (176, 44), _syringe, SH.box_poly(0, 0, 170, 36)),
    5: ((360.064148, 760.543701), (110, 80), _roll, SH.box_poly(0, 0, 104, 72)),
    6: ((205.426758, 612.930359), (84, 112), _bottle, SH.box_poly(0, 0, 70, 106)),
}


SIL = ('<filter id="sil"><feColorMatrix type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.2  '
       '0 0 0 0 0.15  0 0 0 0.45 0"/></filter>')


def _tool_pictures(i):
    (_, _), (w, h), fn, outline = TOOLS[i]
    add("Zuli_Prokit_Original_%d.png" % i, w, h, lambda: fn(w, h))
    add("Zuli_Prokit_Shadow_%d.png" % i, w, h,
        lambda: (['<g filter="url(#sil)">' + "".join(fn(w, h)) + "</g>"], [SIL]))
    body("LegBandaidViewSergery.plist", "Zuli_Prokit_Original_%d" % i, polygons=[outline],
         friction=0.6, density=1.0, restitution=0.2)


for _i in TOOLS:
    _tool_pictures(_i)

# ------------------------------------------------------------ stomach puzzle
# organ outlines in picture points around the picture centre (SVG, y down)
LUNG = [(-20, -95), (20, -88), (48, -55), (58, 0), (55, 60), (35, 92), (-5, 95), (-40, 80),
        (-55, 40), (-30, 0), (-25, -40), (-40, -70)]
LIVER = [(-75, -20), (-40, -48), (20, -50), (72, -38), (70, -10), (30, 20), (-20, 45), (-65, 30)]
STOMACH = [(-30, -58), (0, -56), (10, -30), (45, -10), (52, 25), (30, 55), (-10, 58), (-45, 40),
           (-20, 15), (-25, -10), (-42, -40)]
HEART_SIZE = 46
ORGANS = {1: (STOMACH, (112, 124), "stomach"), 2: (LIVER, (156, 104), "liver"), 3: (LUNG, (124, 198), "lung")}
# Where each organ is drawn inside its canvas: scale and offset (picture
# points, y down) of the outline around the canvas centre.  The canvases sit
# at fixed places on the body and overlap, so the drawings are made a little
# smaller than the physics outline and pushed apart: the lungs up and outwards
# (the flipped copy of the lung mirrors the offset), the liver down to the
# left, the stomach down to the right.  The outline picture and the organ use
# the same numbers, so a placed organ covers its outline exactly, and every
# drawing stays inside the organ's physics outline.
ORGAN_DRAW = {1: (0.82, 8, 6), 2: (0.82, -8, 8), 3: (0.88, 4, -10)}


def organ_points(i):
    """Outline points of organ i as drawn in its canvas (SVG, y down)."""
    pts, (w, h), _ = ORGANS[i]
    k, dx, dy = ORGAN_DRAW[i]
    return [(w / 2 + dx + k * x, h / 2 + dy + k * y) for x, y in pts]


# Where the puzzle places the outlines (design points, y up; the fourth is the
# lung's mirror image), for the art build's check that placed organs stay apart.
ORGAN_PLACES = [(1, (429.980591, 428.143524), False), (2, (327.105103, 448.027008), False),
                (3, (477.852264, 590.88562), False), (3, (277.2883, 591.966248), True)]


def placed_organ(i, at, flipped, drawn=True):
    """Outline of organ i placed at `at` (design points, y up): as drawn, along
    the curve the picture uses, or (drawn=False) its physics polygon."""
    pts, (w, h), _ = ORGANS[i]
    loc = _spline(organ_points(i), 6) if drawn else [(w / 2 + x, h / 2 + y) for x, y in pts]
    return [(at[0] + ((w / 2 - x) if flipped else (x - w / 2)), at[1] + h / 2 - y) for x, y in loc]


def organ_draw(i, outline_only=False):
    _, (w, h), col = ORGANS[i]
    k, dx, dy = ORGAN_DRAW[i]

    def draw():
        loc = organ_points(i)
        if outline_only:
            return [S.path(S.smooth(loc), "#6B2B3A", stroke="none", opacity=0.3),
                    S.stroke_path(S.smooth(loc), "white", sw=4, dash="10 8")]
        cx, cy = w / 2 + dx, h / 2 + dy
        out = [S.path(S.smooth(loc), col, sw=4)]
        out.append(S.shine(cx - 10 * k, cy - 15 * k, w * 0.15 * k, h * 0.08 * k, 0.4))
        out += F.eyes(cx, cy - 5 * k, 26 * k, 6 * k)
        out += F.smile(cx, cy + 10 * k, 18 * k, sw=3)
        return out
    return draw


for _i in ORGANS:
    _pts, (_w, _h), _ = ORGANS[_i]
    add("Zuli_Stomach_kidney%d.png" % _i, _w, _h, organ_draw(_i, outline_only=True))
    add("Zuli_stomach_kidney_Orig_%d.png" % _i, _w, _h, organ_draw(_i))
    body("Stomach_Puzzle.plist", "Zuli_stomach_kidney_Orig_%d" % _i,
         polygons=[[(x, -y) for x, y in _pts]], friction=0.6, density=1.0, restitution=0.2)


@pic("Zuli_stomach_kidney_Orig_4.png", 112, 100)
def heart_organ():
    out = [S.heart(56, 48, HEART_SIZE, "heart", sw=4), S.shine(38, 30, 10, 6, 0.5)]
    out += F.eyes(56, 44, 28, 6) + F.smile(56, 60, 20, sw=3)
    return out


body("Stomach_Puzzle.plist", "Zuli_stomach_kidney_Orig_4", polygons=[SH.ellipse_poly(0, 0, 50, 44)],
     friction=0.6, density=1.0, restitution=0.2)


@pic("Zuli_Stomach_characters.png", 768, 1024)
def stomach_patient():
    # torso filling the screen, the whole head above it (its hair clear of
    # the top edge); the organ holes are separate sprites
    out = [S.path("M150 1024 L160 350 Q170 272 384 264 Q598 272 608 350 L618 1024 Z", "skin"),
           S.path("M150 350 Q100 440 80 700 L140 710 L170 440 Z", "skin"),
           S.path("M618 350 Q668 440 688 700 L628 710 L598 440 Z", "skin"),
           S.rect(220, 310, 328, 490, "#FFE9EE", rx=110, stroke="#F4B7C5", sw=5),
           S.circle(384, 880, 8, "skin_dark", stroke="none"),
           S.path("M150 940 L618 940 L618 1024 L150 1024 Z", "shorts")]
    out += F.kid_head(384, 160, 118)
    return out


# ------------------------------------------------------------ ear
EAR_TARGETS = {1: (470.936249, 211.586319 - 10), 2: (490.819763, 400.263397 - 10),
               3: (462.939636, 583.969604 - 10)}
# ear outline in design points (y up), clockwise from the top
EAR = [(470, 690), (545, 672), (595, 612), (608, 520), (590, 420), (600, 330), (582, 236),
       (540, 150), (480, 112), (425, 125), (402, 180), (420, 236), (448, 290), (430, 360),
       (400, 450), (392, 540), (410, 630)]
EAR_BANDS = {1: (100, 297), 2: (297, 486), 3: (486, 700)}


def _spline(points, per=4):
    """Points along the closed Catmull-Rom curve through `points` (the curve
    the drawing uses), so the clipped pieces and their outlines are round."""
    out = []
    n = len(points)
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for k in range(per):
            t = k / float(per)
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    return out


EAR_SMOOTH = _spline(EAR)


def clip_band(poly, y0, y1):
    def clip(pts, keep, ix):
        out = []
        for k in range(len(pts)):
            a, b = pts[k - 1], pts[k]
            ka, kb = keep(a), keep(b)
            if kb:
                if not ka:
                    out.append(ix(a, b))
                out.append(b)
            elif ka:
                out.append(ix(a, b))
        return out

    def at_y(yv):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (yv - a[1]) / (b[1] - a[1]), yv)
    p = clip(poly, lambda q: q[1] >= y0, at_y(y0))
    return clip(p, lambda q: q[1] <= y1, at_y(y1))


def ear_piece(n, outline):
    tx, ty = EAR_TARGETS[n]
    band = clip_band(EAR_SMOOTH, *EAR_BANDS[n])
    hw = max(abs(x - tx) for x, _ in band) + 8
    hh = max(abs(y - ty) for _, y in band) + 8
    w, h = int(2 * hw), int(2 * hh)

    def to_svg(p):
        return (w / 2 + p[0] - tx, h / 2 - (p[1] - ty))

    def draw():
        full = [to_svg(p) for p in EAR]
        clip_pts = [to_svg(p) for p in band]
        cid = "band%d" % n
        if outline:
            return [S.poly(clip_pts, "#9C5B3B", stroke="none", opacity=0.35),
                    S.stroke_path("M" + " L".join("%s %s" % (S.fmt(x), S.fmt(y)) for x, y in clip_pts) + " Z",
                                  "white", sw=4, dash="10 8")]
        inner = [to_svg(p) for p in [(470, 610), (530, 590), (550, 520), (530, 430), (540, 330),
                                     (520, 250), (480, 210)]]
        # a deeper, warmer tone than the head's skin and a strong dark outline,
        # so each piece stands out from the head and from the wall behind
        piece = "#FFAE85"
        art = [S.path(S.smooth(full), piece, sw=5),
               S.stroke_path(S.smooth(inner, closed=False), "#E07B55", sw=12),
               S.stroke_path(S.smooth(inner, closed=False), "#FFC9A8", sw=5)]
        art.append(S.stroke_path("M" + " L".join("%s %s" % (S.fmt(x), S.fmt(y)) for x, y in clip_pts) + " Z",
                                 "#7A3B22", sw=10))
        return [S.g(art, clip=cid)], [S.clip_path(cid, [S.poly(clip_pts, "black", stroke="none")])]
    if outline:
        add("Zuli_Earview_Object_%d.png" % n, w, h, draw)
    else:
        add("Zuli_Earview_Object_%d_Orignal.png" % n, w, h, draw)
        body("Zuli_Doctor_Sheet.plist", "Zuli_Earview_Object_%d_Orignal" % n,
             polygons=[[(x - tx, y - ty) for x, y in band]], friction=0.6, density=1.0, restitution=0.2)


for _n in EAR_TARGETS:
    ear_piece(_n, True)
    ear_piece(_n, False)


@pic("Zuli_ear_bg.png", 768, 1024)
def ear_bg():
    # side of the patient's head; the ear goes in the hollow on the right
    out = [S.ellipse(300, 520, 420, 490, "skin", sw=6),
           S.path("M-120 440 Q-60 40 320 34 Q640 36 702 290 Q560 180 420 200 Q200 230 -120 440 Z", "hair"),
           S.ellipse(500, 613, 130, 310, "#F2AE86", stroke="none", opacity=0.6),
           S.circle(470, 600, 26, "#C27A5A", stroke="none")]
    out += [S.ellipse(150, 600, 60, 40, "blush", stroke="none", opacity=0.5)]
    return out
