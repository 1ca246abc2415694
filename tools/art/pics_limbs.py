"""Splinter pulling (hand, foot), bone setting and eye drops."""

import svgkit as S
import figures as F
from pics_carry import Placed
from registry import pic, add

# ------------------------------------------------------------ hand
HAND = Placed(372.059082, 620.827332, 700, 760)


@pic("Zuli_HandView_hand.png", HAND.w, HAND.h)
def hand():
    # The canvas ends 23 points under the screen's top and a little above the fingertips'
    # reach: the sleeve is a rounded cuff and every fingertip a round end inside the canvas.
    s = HAND.svg
    out = [S.rect(*s((354, 965)), 232, 200, "skin", sw=4),
           S.rect(*s((340, 995)), 260, 56, "shirt", rx=24)]
    fingers = [(345, 292), (455, 288), (563, 292), (645, 350)]
    for fx, tip in fingers:
        out.append(S.stroke_path(HAND.d([(fx, 560), (fx, tip)]), S.darker("skin"), sw=92))
    out.append(S.stroke_path(HAND.d([(330, 640), (100, 540)]), S.darker("skin"), sw=96))
    out.append(S.ellipse(*s((465, 660)), 178, 200, "skin", sw=4))
    for fx, tip in fingers:
        out.append(S.stroke_path(HAND.d([(fx, 560), (fx, tip)]), "skin", sw=84))
        x, y = s((fx, tip + 12))
        out.append(S.ellipse(x, y + 4, 22, 16, "#FFE4D2", stroke="none"))
    out.append(S.stroke_path(HAND.d([(330, 640), (100, 540)]), "skin", sw=88))
    for fx, _ in fingers[:3]:
        out.append(S.stroke_path(HAND.d([(fx - 20, 470), (fx + 20, 470)]), "skin_dark", sw=4))
    return out


@pic("Zuli_HandView_ring.png", 96, 60)
def ring():
    return [S.ellipse(48, 36, 42, 16, "none", stroke="#D99A00", sw=12), S.ellipse(48, 36, 42, 16, "none",
                                                                                 stroke="#FFC530", sw=7),
            S.poly([(36, 18), (48, 4), (60, 18), (48, 30)], "#43D9E8", stroke="#1E9FB0", sw=3),
            S.shine(44, 14, 4, 3, 0.9)]


# the splinter's broken top clear of the canvas's top row, its point narrowing to the bottom row
add("Zuli_HandView_twigStick.png", 24, 106, lambda: F.twig(12, 53, 98, thick=14, point=0.08))
add("Zuli_HandView_skin.png", 36, 30, lambda: [S.path("M2 30 Q8 4 18 2 Q28 4 34 30 Z", "skin", stroke="#E29B72",
                                                       sw=3)])

# ------------------------------------------------------------ foot
FOOT = Placed(375, 632, 680, 800)
# the sole and the toes' undersides stay above the canvas's bottom row (design y 232)
FOOT_OUTLINE = [(440, 1040), (650, 1040), (640, 560), (660, 420), (640, 300), (560, 250), (380, 244), (220, 242),
                (160, 250), (110, 280), (95, 340), (100, 392), (140, 422), (250, 472), (380, 500), (445, 560)]
NAILS = [(186.999985, 259), (155.000015, 294), (138, 320), (123, 349), (119, 376)]


@pic("Zuli_TwigStick_leg.png", FOOT.w, FOOT.h)
def foot():
    out = [S.path(S.smooth([FOOT.svg(p) for p in FOOT_OUTLINE]), "skin", sw=6)]
    for (x, y), r in zip(NAILS, (24, 22, 21, 20, 18)):    # the big toe clear of the bottom row
        out.append(S.circle(*FOOT.svg((x - 8, y)), r, "skin", sw=4))
    out.append(S.rect(*FOOT.svg((430, 1040)), 230, 60, "#5CCB5F", rx=10))
    return out


NAIL_COLS = ["#FF5A5F", "#FF9F1C", "#FFD23F", "#5CCB5F", "#3FA9F5"]
for _k, _r in enumerate((15, 12, 11, 10, 9)):
    add("Zuli_TwigStick_Nail_%d.png" % (_k + 1), 2 * _r + 8, 2 * _r + 8,
        (lambda r, col: lambda: [S.ellipse(r + 4, r + 4, r, r * 0.85, col, sw=3), S.shine(r, r - 1, r * 0.35, r * 0.2)])(
            _r, NAIL_COLS[_k]))

# ------------------------------------------------------------ x-ray leg
XR = Placed(403.073029, 558.899109, 300, 900)


@pic("Zuli_LegView_leg_Back.png", 320, 860)
def xray_leg():
    return [S.path("M40 0 L280 0 Q290 300 250 430 Q240 700 220 760 Q300 790 300 840 L60 850 Q50 700 70 430 "
                   "Q30 300 40 0 Z", "#9ED8FF", stroke="#5AAFE0", sw=5, opacity=0.55)]


@pic("Zuli_LegView_lag_skeletal.png", XR.w, XR.h)
def skeleton():
    def bone(p, q, w):
        return [S.stroke_path(XR.d([p, q]), "#A3A891", sw=w + 8), S.stroke_path(XR.d([p, q]), "bone", sw=w)]
    # thigh bone from above the screen to the knee, the thin calf bone beside
    # the broken shin bone (its two pieces are sprites of their own), the
    # ankle, and the foot's bones pointing to the toes on the right
    out = bone((432, 690), (428, 300), 14)
    out += bone((400, 968), (402, 730), 56)
    # the thigh bone's top ends in its round head below the canvas's top (design y 1009)
    out += [S.circle(*XR.svg((384, 972)), 28, "bone", stroke="#A3A891"),
            S.circle(*XR.svg((418, 976)), 26, "bone", stroke="#A3A891")]
    out += [S.circle(*XR.svg((382, 724)), 34, "bone", stroke="#A3A891"), S.circle(*XR.svg((424, 724)), 34, "bone",
                                                                                  stroke="#A3A891")]
    out += [S.ellipse(*XR.svg((404, 700)), 26, 18, "#FFFDF2", stroke="#A3A891", sw=4)]
    out += [S.ellipse(*XR.svg((404, 236)), 22, 30, "bone", stroke="#A3A891", sw=4),     # ankle bone
            S.ellipse(*XR.svg((392, 176)), 32, 20, "bone", stroke="#A3A891", sw=4),     # heel
            S.ellipse(*XR.svg((438, 200)), 28, 22, "bone", stroke="#A3A891", sw=4)]     # middle of the foot
    for k in range(4):
        out += bone((454, 210 - k * 9), (514 + k * 4, 176 - k * 5), 9)
        out.append(S.circle(*XR.svg((523 + k * 4, 172 - k * 5)), 6, "bone", stroke="#A3A891", sw=3))
    out += [S.circle(*XR.svg((392, 282)), 26, "bone", stroke="#A3A891"), S.circle(*XR.svg((420, 282)), 26, "bone",
                                                                                  stroke="#A3A891")]
    return out


def bone_piece(upper):
    def draw():
        w, h = 60, 200
        # the joint ends are rounded and every end stays inside the canvas: where the joint
        # bones do not cover them the pieces show whole, not cut
        if upper:    # hangs from its top; jagged break at the bottom
            d = "M8 16 Q8 4 20 4 L40 4 Q52 4 52 16 L52 180 L42 192 L32 182 L22 194 L8 184 Z"
        else:        # stands on its bottom; jagged break at the top
            d = "M8 184 Q8 196 20 196 L40 196 Q52 196 52 184 L52 18 L40 6 L30 16 L20 5 L8 14 Z"
        return [S.path(d, "bone", stroke="#A3A891", sw=5), S.line(30, 30 if upper else 60, 30, 150 if upper else 180,
                                                                    "#E6E1CF", sw=6)]
    return draw


add("Zuli_LegView_crack_up_part.png", 60, 200, bone_piece(True))
add("Zuli_LegView_crack_dwon_part.png", 60, 200, bone_piece(False))


@pic("Zuli_LegView_plaster.png", 320, 460)
def plaster():
    # the cast wraps the shin at x = 402; the sprite is centred at (462, 663)
    out = [S.rect(25, 10, 170, 440, "white", rx=40, stroke="#B9C7D6", sw=6)]
    for k in range(6):
        out.append(S.line(30, 60 + k * 70, 190, 40 + k * 70, "#E3ECF5", sw=5))
    out += [S.star(70, 330, 18, "#FFD23F"), S.circle(150, 120, 12, "#8FD3FF", stroke="none")]
    return out


add("Zuli_LegView_heart.png", 70, 62, lambda: [S.heart(35, 30, 26, "#FF5A5F")])


@pic("love.png", 96, 62)
def kiss():
    return [S.path("M8 28 Q26 4 48 20 Q70 4 88 28 Q70 40 48 32 Q26 40 8 28 Z", "#FF4D7A", stroke="none", opacity=0.9),
            S.path("M10 32 Q30 58 48 50 Q66 58 86 32 Q66 40 48 36 Q30 40 10 32 Z", "#E6306A", stroke="none",
                   opacity=0.9)]


add("Zuli_Leg_arrow.png", 120, 70, lambda: [S.poly([(6, 35), (56, 6), (56, 22), (112, 22), (112, 48), (56, 48),
                                                     (56, 64)], "#FFD23F", sw=5)])

# ------------------------------------------------------------ red eye
EYE_W, EYE_H = 420, 280
ALMOND = "M60 140 Q210 20 360 140 Q210 260 60 140 Z"


@pic("Zuli_Redeye_backgrounds.png", EYE_W, EYE_H)
def eye_bg():
    return [S.rect(10, 10, 400, 260, "skin", rx=120, stroke="none"),
            S.path("M40 70 Q210 -10 380 70", "none", stroke="hair_dark", sw=16),
            S.path(ALMOND, "white", stroke="#E29B72", sw=6)]


add("Zuli_Red_read.png", EYE_W, EYE_H, lambda: [S.path(ALMOND, "#FF4D4D", stroke="none", opacity=0.55)])
add("Zuli_Red_eye_boll.png", EYE_W, EYE_H, lambda: [S.circle(210, 140, 62, "#4DA3F5", stroke="#2D6FB8", sw=5),
                                                     S.circle(210, 140, 30, "#2A2A33", stroke="none"),
                                                     S.circle(228, 120, 12, "white", stroke="none")])


@pic("Zuli_Red_eye_lash.png", EYE_W, EYE_H)
def eye_lash():
    out = [S.stroke_path("M56 142 Q210 18 364 142", "#4A3428", sw=8)]
    for k in range(7):
        t = (k + 1) / 8.0
        x = 56 + 308 * t
        y = 142 - 4 * 124 * t * (1 - t) * 0.96
        # the middle lashes end (round) below the canvas's top
        out.append(S.line(x, y, x + (k - 3) * 6, max(y - 28, 6), "#4A3428", sw=5))
    return out


@pic("Zuli_Red_line_injuries.png", EYE_W, EYE_H)
def eye_veins():
    out = []
    for d in ("M70 140 Q110 130 140 150", "M100 110 Q130 120 150 110", "M350 140 Q310 150 280 130",
              "M320 110 Q290 120 270 112", "M110 170 Q140 160 160 172", "M310 172 Q280 160 262 170"):
        out.append(S.stroke_path(d, "#E0262E", sw=3.5))
    return out


# The blink after the drops: the upper lid comes down over the eye (its lashes
# hanging from its edge), closes, and opens again; a happy tear runs from the
# outer corner as it opens, and the last frame leaves the eye sparkling. The
# lid's crease stays above the eye in every frame.
BLINK = [0, 0.25, 0.5, 0.72, 0.9, 1.0, 0.9, 0.72, 0.5, 0.25, 0]
TEAR_FROM = 6                     # first frame with the tear (0-based)


def _lid_point(t, ctrl):
    """Point on the lid's edge, the curve (56, 140) .. (364, 140) through ctrl."""
    x = (1 - t) ** 2 * 56 + 2 * t * (1 - t) * 210 + t * t * 364
    y = (1 - t) ** 2 * 140 + 2 * t * (1 - t) * ctrl + t * t * 140
    return x, y


def blink(k):
    def draw():
        cover = BLINK[k]
        ox, oy = 15, -3     # this sprite is centred at (409, 781), the eye at (424, 778)
        out = [S.g([S.stroke_path("M70 96 Q210 4 350 96", S.darker("skin", 0.12), sw=5)],
                   "translate(%d %d)" % (ox, oy))]
        lid = []
        if cover > 0:
            ctrl = 140 + cover * 132
            lid.append(S.path("M56 140 Q210 10 364 140 Q210 %s 56 140 Z" % S.fmt(ctrl), "skin",
                              stroke="#E29B72", sw=6))
            lid.append(S.path("M80 118 Q210 30 340 118 Q210 %s 80 118 Z" % S.fmt(118 + cover * 70),
                              S.lighter("skin", 0.35), stroke="none", opacity=0.6))
            lid.append(S.stroke_path("M60 140 Q210 %s 360 140" % S.fmt(ctrl - 4), "#4A3428", sw=7))
            if cover >= 0.5:
                for i in range(7):
                    t = (i + 1) / 8.0
                    x, y = _lid_point(t, ctrl - 4)
                    lid.append(S.line(x, y, x + (t - 0.5) * 36, y + 20 * cover, "#4A3428", sw=5))
        if k >= TEAR_FROM:
            step = k - TEAR_FROM
            tx, ty, r = 356 - step * 4, 156 + step * 22, 9 + step
            lid.append(S.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(S.fmt(v) for v in (
                tx, ty - 2.2 * r, tx + 1.3 * r, ty, tx, ty + r, tx - 1.3 * r, ty, tx, ty - 2.2 * r)),
                "#BDE6FF", stroke="#3FA9F5", sw=3))
            lid.append(S.circle(tx - r * 0.35, ty - r * 0.2, r * 0.3, "white", stroke="none"))
        if k == len(BLINK) - 1:
            lid += F.sparkle(300, 70, 20) + F.sparkle(120, 210, 14) + F.sparkle(250, 214, 10)
        out.append(S.g(lid, "translate(%d %d)" % (ox, oy)))
        return out
    return draw


for _k in range(11):
    add("eye_ani_%d.png" % (_k + 1), EYE_W, EYE_H, blink(_k))


def drop_bottle(squeezed):
    def draw():
        g = [S.rect(40, 90, 70 - (10 if squeezed else 0), 150, "#FFFFFF", rx=20, stroke="#9FB3C8", sw=5),
             S.rect(46, 130, 58 - (10 if squeezed else 0), 60, "#3FA9F5", rx=8, stroke="none"),
             S.poly([(48, 92), (102 - (10 if squeezed else 0), 92), (80, 30), (70, 30)], "#FFFFFF", stroke="#9FB3C8",
                    sw=5),
             S.rect(68, 14, 14, 20, "#FF5A5F", rx=4, stroke="none")]
        if squeezed:
            g.append(S.path("M75 -8 Q84 6 75 12 Q66 6 75 -8 Z", "#8FD3FF", stroke="#3FA9F5", sw=2))
        # tilted, the bottle's foot and shoulder stay inside the canvas
        return [S.g(g, "translate(20 8) rotate(20 75 130)")]
    return draw


add("Zuli_Red_eye_drops1.png", 150, 260, drop_bottle(False))
add("Zuli_Red_eye_drops2.png", 150, 260, drop_bottle(True))
