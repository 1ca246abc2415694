"""Clinic hub: stage, patient, spots, walking doctor, curtains, hub buttons."""

import math

import svgkit as S
import figures as F
import icons as I
import common as C
from registry import pic, add

# The patient sprite is centred at (413, 546) and 420 x 940 big; helpers to
# draw at hub design coordinates.
PX, PY, PW, PH = 413.0, 546.0, 420, 940


def P(x, y):
    return x - (PX - PW / 2), (PY + PH / 2) - y


def Pp(points):
    return [P(x, y) for x, y in points]


@pic("Zuli_Level_Ipad_Bg.png", 768, 1024)
def hub_bg():
    items, defs = C.room("#9EDCF7", "#E4F6FD", "#F3C98B", floor_y=800, gid="hubwall")
    # framed pictures and a window
    items.append(S.rect(630, 420, 110, 130, "#FFF6E0", rx=8, stroke="#C9A26B", sw=8))
    items.append(S.heart(685, 485, 30))
    # spotlight on the stage and the stage edge
    items.append(S.ellipse(400, 900, 300, 70, "#FFF3C4", stroke="none", opacity=0.8))
    items.append(S.rect(0, 960, 768, 64, "#B5552E", stroke="none"))
    items.append(S.rect(0, 956, 768, 10, "#FFC530", stroke="none"))
    return items, defs


def patient_body():
    out = []
    skin = "skin"
    # legs and shoes
    for lx, foot_dx in ((345, -40), (485, 25)):
        out.append(S.path("M%s %s L%s %s L%s %s L%s %s Z" % (
            *P(lx - 38, 330), *P(lx + 38, 330), *P(lx + 30, 150), *P(lx - 30, 150)), skin))
        fx, fy = P(lx + foot_dx * 0.6, 128)
        out.append(S.ellipse(fx, fy, 62, 30, "#FF5A5F"))
        out.append(S.ellipse(fx, fy + 14, 60, 12, "white", stroke="#B8C2CC", sw=3))
    # shorts
    out.append(S.path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        *P(298, 420), *P(532, 420), *P(540, 300), *P(425, 295), *P(410, 330), *P(290, 300)), "shorts"))
    # arms (behind the shirt at the shoulders)
    out.append(S.stroke_path("M%s %s Q%s %s %s %s" % (*P(312, 625), *P(262, 560), *P(248, 455)),
                             S.darker(skin), sw=50))
    out.append(S.stroke_path("M%s %s Q%s %s %s %s" % (*P(312, 625), *P(262, 560), *P(248, 455)),
                             skin, sw=42))
    out.append(S.stroke_path("M%s %s Q%s %s %s %s" % (*P(520, 625), *P(570, 560), *P(582, 455)),
                             S.darker(skin), sw=50))
    out.append(S.stroke_path("M%s %s Q%s %s %s %s" % (*P(520, 625), *P(570, 560), *P(582, 455)),
                             skin, sw=42))
    out.append(S.circle(*P(246, 428), 32, skin))
    out.append(S.circle(*P(584, 430), 32, skin))
    # shirt
    shirt = S.smooth(Pp([(300, 650), (415, 672), (530, 650), (560, 600), (538, 560), (535, 420),
                         (415, 405), (295, 420), (292, 560), (270, 600)]))
    out.append(S.ellipse(*P(292, 600), 42, 48, "shirt", rot=25))
    out.append(S.ellipse(*P(540, 600), 42, 48, "shirt", rot=-25))
    out.append(S.path(shirt, "shirt"))
    out.append(S.star(*P(415, 520), 40, "yellow", r_in=18))
    # neck and head
    out.append(S.rect(P(392, 0)[0], P(0, 690)[1], 46, 40, skin, rx=10))
    hx, hy = P(430, 818)
    out.append(S.circle(hx, hy, 150, skin))
    hair = S.smooth(Pp([(282, 820), (290, 920), (360, 985), (460, 992), (552, 945), (585, 860),
                        (570, 870), (540, 905), (470, 918), (420, 900), (380, 915), (340, 880), (310, 830)]))
    out.append(S.path(hair, "hair"))
    # one blush on each cheek, inside the face; the nose between the eyes and
    # the mouth (off to the side it read as a second blush)
    out += F.cheeks(*P(497, 760), 110, 22)
    nx, ny = P(494, 784)
    out.append(S.ellipse(nx, ny, 11, 8, "skin_dark", stroke=S.darker("skin_dark", 0.2), sw=2))
    # open happy mouth below the nose
    out += F.smile(*P(506.8, 731.7), 80, open_=True)
    return out


@pic("Zuli_Level_characters.png", PW, PH)
def patient():
    return patient_body()


@pic("Zuli_Level_eye.png", 140, 70)
def hub_eyes():
    # both eyes of the face turned a little to the right
    return F.eyes(70, 35, 70, 19, look=(5, 0))


@pic("Zuli_Level_ear.png", 50, 80)
def hub_ear():
    return [S.ellipse(25, 40, 20, 34, "skin"),
            S.stroke_path("M22 20 Q34 40 22 60", "skin_dark", sw=5)]


# The brows' picture is centred at (506.8, 719.7), below the eyes; its canvas
# is tall enough to reach above them and holds the two raised brows in its
# top part (the rest is transparent).  The mouth is the patient's own.
BROW_X, BROW_Y, BROW_W, BROW_H = 506.8, 719.7, 200, 340
EYE_X, EYE_Y, EYE_GAP, EYE_R = 475.9, 821.5, 70, 19


def brow_point(x, y):
    """Hub design point -> point in the brows' canvas."""
    return x - (BROW_X - BROW_W / 2), (BROW_Y + BROW_H / 2) - y


@pic("Zuli_Level_Eyebrow_happy.png", BROW_W, BROW_H)
def hub_brows():
    out = []
    for sx in (-1, 1):
        ex = EYE_X + sx * EYE_GAP / 2
        x0, y0 = brow_point(ex - 22, EYE_Y + EYE_R + 16)
        xm, ym = brow_point(ex + 1, EYE_Y + EYE_R + 38)
        x1, y1 = brow_point(ex + 22, EYE_Y + EYE_R + 18)
        out.append(S.stroke_path("M%s %s Q%s %s %s %s" % (
            S.fmt(x0), S.fmt(y0), S.fmt(xm), S.fmt(ym), S.fmt(x1), S.fmt(y1)), "hair_dark", sw=9))
    return out


@pic("Zuli_Level_Circle.png", 76, 76)
def spot_circle():
    return [S.circle(38, 38, 33, "#FFFFFF", stroke="#FF5A5F", sw=6, opacity=0.85),
            S.circle(38, 38, 24, "none", stroke="#FF5A5F", sw=3),
            S.crect(38, 38, 26, 8, "red", rx=2, stroke="none"),
            S.crect(38, 38, 8, 26, "red", rx=2, stroke="none")]


@pic("Zuli_Level_Right.png", 76, 76)
def spot_tick():
    return [S.circle(38, 38, 33, "green", sw=5),
            S.stroke_path("M22 39 L34 52 L56 26", "white", sw=9)]


# ---------------------------------------------------------------- doctor
HUB_DOC = (F.DOC_W, F.DOC_H)
add("Zuli_doctor_eye_close_1.png", *HUB_DOC, lambda: F.doctor("front", "open"))
add("Zuli_doctor_eye_close_2.png", *HUB_DOC, lambda: F.doctor("front", "closed"))
add("Zuli_doctor_back1.png", *HUB_DOC, lambda: F.doctor("back", arm_l=25, arm_r=-5, step=1))
add("Zuli_doctor_back2.png", *HUB_DOC, lambda: F.doctor("back", arm_l=5, arm_r=-25, step=-1))
add("Zuli_Light_1.png", *HUB_DOC, lambda: F.glow(F.MIRROR[0], F.MIRROR[1], 22, "#FFE45C"))
add("Zuli_Light_2.png", *HUB_DOC, lambda: F.glow(F.MIRROR[0], F.MIRROR[1], 15, "#FF9F1C"))


@pic("Lock.png", 70, 84)
def lock():
    return [S.stroke_path("M18 40 V26 A17 17 0 0 1 52 26 V40", "#8A98A8", sw=9),
            S.rect(8, 36, 54, 42, "#FFC530", rx=8, stroke="#D99A00"),
            S.circle(35, 54, 6, "#8A5A00", stroke="none"),
            S.rect(32, 56, 6, 12, "#8A5A00", stroke="none")]


@pic("Zuli_Level_curtains.png", 430, 1024)
def curtains():
    out = [S.rect(0, 0, 430, 1024, "#C62839", stroke="none")]
    for k in range(9):
        x = 12 + k * 48
        out.append(S.rect(x, 0, 22, 1024, "#A81E2E", stroke="none", opacity=0.8))
        out.append(S.rect(x + 26, 0, 8, 1024, "#E2475A", stroke="none", opacity=0.7))
    out.append(S.rect(0, 0, 430, 50, "#FFC530", stroke="#D99A00"))
    for k in range(0, 430, 36):
        out.append(S.circle(k + 18, 60, 12, "#FFC530", stroke="#D99A00", sw=3))
    out.append(S.rect(0, 985, 430, 39, "#FFC530", stroke="#D99A00"))
    return out


# ---------------------------------------------------------------- buttons
add("Zuli_Doctor_Home.png", 110, 110, lambda: I.round_button(110, 110, "#5CCB5F", "home"))
add("Zuli_Doctor_Multy.png", 110, 110, lambda: I.round_button(110, 110, "#3FA9F5", "globe"))
add("Zuli_Doctor_Mini-game.png", 120, 120,
    lambda: I.round_button(120, 120, "#A66CFF", "gamepad", badge=(60, 120 * 2 / 3)))
add("Zuli_Doctor_Setting.png", 110, 110, lambda: I.round_button(110, 110, "#FF9F1C", "gear"))
add("Zuli_Doctor_Close.png", 90, 90, lambda: I.round_button(90, 90, "#FF5A5F", "close"))
add("Zuli_Doctor_Menu.png", 120, 120, lambda: I.round_button(120, 120, "#37BDB8", "home"))


def doctor_bag(open_):
    """Doctor's bag; the closed one is shown small (scale 0.3) in the hub."""
    def draw():
        out = [S.rect(20, 90, 360, 230, "#C0392B", rx=40, stroke="#8E2B20", sw=8),
               S.stroke_path("M140 90 V45 Q200 10 260 45 V90", "#8E2B20", sw=22),
               S.rect(20, 160, 360, 22, "#8E2B20", stroke="none"),
               S.crect(200, 240, 90, 32, "white", rx=6, stroke="none"),
               S.crect(200, 240, 32, 90, "white", rx=6, stroke="none"),
               S.rect(180, 150, 40, 40, "#FFC530", rx=6, stroke="#D99A00")]
        return out
    return draw


add("Zuli_Prokit_Bag_Close.png", 400, 330, doctor_bag(False))
