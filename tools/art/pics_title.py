"""Title screen: background, logo in eleven languages, buttons and props."""

import math

import svgkit as S
import figures as F
import icons as I
import common as C
from registry import pic, add


@pic("Wellbo_Main_Bg.png", 768, 1024)
def main_bg():
    items, defs = C.sky(768, 1024, "#7FD0FF", "#E8F8FF", "tsky")
    items.append(S.circle(660, 120, 70, "#FFE27A", stroke="none", opacity=0.8))
    items += C.clouds([(130, 150, 1.1), (600, 260, 0.9), (330, 80, 0.7), (700, 470, 0.8), (90, 520, 0.7)])
    # hills and a small clinic far away
    items.append(S.path("M0 820 Q200 720 420 800 T768 780 V1024 H0 Z", "#8EDB7B", stroke="#6DBF5C"))
    items.append(S.path("M0 900 Q260 830 520 900 T768 880 V1024 H0 Z", "#6FCB63", stroke="#55AE4B"))
    items += C.dots_pattern(768, 640, "white", step=140, r=9, opacity=0.3)
    return items, defs


@pic("Wellbo_Title-back.png", 620, 300)
def title_back():
    pts = [(40, 170), (70, 90), (170, 50), (310, 30), (450, 50), (560, 95), (590, 175), (540, 250),
           (400, 275), (230, 278), (90, 250)]
    return [S.path(S.smooth(pts), "#000000", stroke="none", opacity=0.15),
            S.g([S.path(S.smooth(pts), "white", stroke="#FF9F1C", sw=10)], "translate(-6 -8)"),
            S.g([S.path(S.smooth(pts), "none", stroke="#FFD23F", sw=4)], "translate(-6 -8) scale(1)")]


# Logo words: the game's name (Latin brand) and "Little Doctor" in each language.
LOGOS = [
    ("Chinese.png", "小醫生", "Noto Sans CJK TC", "cjk"),
    ("French.png", "Petit Docteur", "Noto Sans", "latin"),
    ("German.png", "Kleiner Doktor", "Noto Sans", "latin"),
    ("Spanish.png", "Pequeño Doctor", "Noto Sans", "latin"),
    ("Russian.png", "Маленький доктор", "Noto Sans", "cyr"),
    ("Korian.png", "꼬마 의사", "Noto Sans CJK KR", "hangul"),
    ("Japanese.png", "ちびっこドクター", "Noto Sans CJK JP", "cjk"),
    ("Dutch.png", "Kleine Dokter", "Noto Sans", "latin"),
    ("Arabic.png", "الطبيب الصغير", "Noto Sans Arabic", "arabic"),
    ("Hindi.png", "नन्हा डॉक्टर", "Noto Sans Devanagari", "deva"),
]
LOGO_W, LOGO_H = 560, 250
LOGO_COLS = ["#FF5A5F", "#FF9F1C", "#3FA9F5", "#5CCB5F", "#A66CFF", "#FF5A5F"]


def _brand(y, size):
    """The brand word with one colour per letter (tspans keep the spacing)."""
    spans = "".join('<tspan fill="%s">%s</tspan>' % (LOGO_COLS[i], ch) for i, ch in enumerate("Wellbo"))
    base = ('<text x="%d" y="%d" font-family="Noto Sans" font-weight="900" font-size="%d" '
            'text-anchor="middle" dominant-baseline="central" stroke="%s" stroke-width="%d" '
            'stroke-linejoin="round" paint-order="stroke"%s>%s</text>')
    return [base % (LOGO_W / 2, y, size, "#4A3428", 16, ' fill="#4A3428"', "Wellbo"),
            base % (LOGO_W / 2, y, size, "white", 8, "", spans)]


def _cross(cx, cy, s):
    return [S.crect(cx, cy, s, s * 0.36, "red", rx=4, stroke="white", sw=3),
            S.crect(cx, cy, s * 0.36, s, "red", rx=4, stroke="white", sw=3),
            S.crect(cx, cy, s * 0.98, s * 0.34, "red", stroke="none"),
            S.crect(cx, cy, s * 0.34, s * 0.98, "red", stroke="none")]


def make_logo(words, font, script):
    def draw():
        out = _brand(84, 90)
        size = C.fit_size(words, LOGO_W - 60, 74, script)
        out += C.title_text(LOGO_W / 2, 182, words, size, "#FFD23F", font=font, ow=14, iw=7)
        out += _cross(48, 70, 46)
        out += [S.star(515, 60, 20, "yellow"), S.star(530, 200, 12, "#FF8FB1")]
        return out
    return draw


for _name, _words, _font, _script in LOGOS:
    add(_name, LOGO_W, LOGO_H, make_logo(_words, _font, _script))


@pic("Wellbo_Title.png", LOGO_W, LOGO_H)
def logo_english():
    out = _brand(100, 112)
    out += C.title_text(LOGO_W / 2, 196, "Little Doctor", 56, "#FFD23F", ow=12, iw=6)
    out += _cross(40, 60, 46)
    out += [S.star(522, 48, 20, "yellow"), S.star(530, 206, 12, "#FF8FB1")]
    return out


@pic("Wellbo_play-button.png", 250, 230)
def play_button():
    # anchor (0.5, 0.7): the button sits in the upper part, a shadow below
    cx, cy, r = 125, 95, 88
    return [S.ellipse(cx, 205, 90, 16, "#000000", stroke="none", opacity=0.18),
            S.circle(cx, cy + 6, r, "#2E8B3A", stroke="none"),
            S.circle(cx, cy, r, "green", sw=6),
            S.circle(cx, cy, r * 0.8, "#7BE07D", stroke="none"),
            S.ellipse(cx, cy - r * 0.48, r * 0.55, r * 0.25, "white", stroke="none", opacity=0.4)] + \
        I.icon("play", cx + 8, cy, 110)


@pic("Wellbo_multi-lang.png", 120, 120)
def multi_lang():
    return I.round_button(120, 120, "#3FA9F5", "globe")


@pic("Zuli_Doctor_Sound-on.png", 120, 120)
def sound_on():
    return I.round_button(120, 120, "#FF9F1C", "sound_on")


@pic("Zuli_Doctor_Sound-off.png", 120, 120)
def sound_off():
    return I.round_button(120, 120, "#9AA7B5", "sound_off")


@pic("Wellbo_Main_minigames.png", 130, 130)
def main_minigames():
    # the untried-games count is written at a quarter of the height from the bottom
    return I.round_button(130, 130, "#A66CFF", "gamepad", badge=(65, 130 * 0.75))


def balloon_deco(pivot_x, col, shape):
    def draw():
        bx, by = 40, 48
        out = [S.stroke_path("M%s 146 Q%s 110 %s %s" % (S.fmt(pivot_x), S.fmt((pivot_x + bx) / 2 + 8),
                                                        S.fmt(bx), S.fmt(by + 38)), "#6D8196", sw=3)]
        if shape == "heart":
            out.append(S.heart(bx, by, 34, col))
        else:
            out.append(S.star(bx, by, 36, col, r_in=18))
        out.append(S.shine(bx - 12, by - 14, 8, 5, 0.7))
        return out
    return draw


add("Title_Animate_Obj_1.png", 80, 150, balloon_deco(8, "#FF5A5F", "heart"))
add("Title_Animate_Obj_2.png", 80, 150, balloon_deco(72, "#3FA9F5", "star"))


def syringe_icon(angle):
    def draw():
        w, h = 110, 260
        g = [S.rect(40, 60, 30, 140, "#E8F6FF", rx=6, stroke="#6D8196"),
             S.rect(43, 120, 24, 77, "#4FC3F7", rx=4, stroke="none"),
             S.rect(28, 52, 54, 12, "#B8C2CC", rx=5),
             S.rect(50, 12, 10, 42, "#B8C2CC", rx=3),
             S.rect(36, 6, 38, 10, "#9AA7B5", rx=4),
             S.rect(49, 200, 12, 12, "#B8C2CC", rx=2),
             S.line(55, 212, 55, 252, "#8A98A8", sw=4)]
        for k in range(5):
            g.append(S.line(44, 80 + k * 22, 56, 80 + k * 22, "#6D8196", sw=2))
        return [S.g(g, "rotate(%s 55 130)" % angle)]
    return draw


add("injection-icon-1.png", 110, 260, syringe_icon(-12))
add("injection-icon-2.png", 110, 260, syringe_icon(14))


def wheel(r, col):
    def draw():
        c = r + 6
        return [S.poly(S.gear_points(c, c, r, teeth=10, depth=0.16), col),
                S.circle(c, c, r * 0.55, S.lighter(col, 0.3), stroke=S.darker(col)),
                S.circle(c, c, r * 0.18, S.darker(col, 0.2), stroke="none")] + \
            [S.circle(c + r * 0.36 * math.cos(a), c + r * 0.36 * math.sin(a), r * 0.08, "white", stroke="none")
             for a in (0, 2.1, 4.2)]
    return draw


add("wheel-1.png", 152, 152, wheel(70, "#FFD23F"))
add("wheel-2.png", 122, 122, wheel(55, "#5CCB5F"))


# Title doctor: head and upper body rising from behind the logo; the lamp
# frames overlay it. The picture is centred where the doctor stands, so it
# grows by TD_DROP at the bottom and the top alike (the top row stays empty):
# the coat then runs down behind the logo's letters instead of ending in a
# straight cut above the logo.
TD_DROP = 50
TD_W, TD_H = 240, 220 + 2 * TD_DROP


def title_doctor(eyes_state):
    def draw():
        body = F.doctor("front", eyes_state, arm_l=30, arm_r=-30)
        return [S.g(body, "translate(0 %d) scale(1.5)" % (TD_DROP - 8))]
    return draw


def title_lamp(col):
    def draw():
        return F.glow(F.MIRROR[0] * 1.5, F.MIRROR[1] * 1.5 - 8 + TD_DROP, 24, col)
    return draw


add("doctor_eye_opan.png", TD_W, TD_H, title_doctor("open"))
add("doctor_eye_close.png", TD_W, TD_H, title_doctor("closed"))
add("red_color.png", TD_W, TD_H, title_lamp("#FF4D4D"))
add("red_yellow.png", TD_W, TD_H, title_lamp("#FFD23F"))


# The three tools stand at the screen's edges with part of their canvas off
# screen (the stethoscope's right 72 points, the bag's left 190, the pill
# bottle's right 52); each is drawn whole inside the part the screen shows,
# with room for its idle rocking.
@pic("tool-1.png", 270, 200)
def tool_stethoscope():
    return [S.stroke_path("M30 34 Q16 124 84 152 Q150 164 158 96 L164 70", "#3B5BA8", sw=12),
            S.stroke_path("M30 34 Q62 104 84 152", "#3B5BA8", sw=12),
            S.circle(30, 30, 10, "#9AA7B5"), S.circle(166, 52, 26, "#B8C2CC", sw=5),
            S.circle(166, 52, 15, "#DDE6EE", stroke="#6D8196", sw=3)]


@pic("tool-2.png", 320, 220)
def tool_bag():
    return [S.rect(200, 104, 110, 100, "#C0392B", rx=18, stroke="#8E2B20", sw=5),
            S.stroke_path("M232 104 V82 Q255 68 278 82 V104", "#8E2B20", sw=9),
            S.rect(200, 130, 110, 10, "#8E2B20", stroke="none")] + _cross(255, 170, 38)


@pic("tool-3.png", 150, 190)
def tool_pills():
    return [S.rect(16, 56, 70, 120, "#FF9F1C", rx=12),
            S.rect(11, 28, 80, 34, "white", rx=9, stroke="#B8C2CC"),
            S.rect(26, 92, 50, 50, "white", rx=7, stroke="none")] + _cross(51, 117, 28) + [
            S.ellipse(66, 180, 11, 6, "#FF8FB1", rot=-20)]
