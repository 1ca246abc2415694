"""Mini-games: chooser, play frame, and the six games' pictures."""

import math

import svgkit as S
import figures as F
import icons as I
import common as C
from registry import pic, add
from pics_frame import BACKDROP_W, BACKDROP_H, backdrop_dim

# ------------------------------------------------------------ chooser and frame
# The chooser's, hint card's, pause and game-over backdrop: a see-through dim
# like the popups' (no opacity is set on it, so it is darker), as large as
# theirs so it reaches every edge of the surface when the chooser opens in the
# title's squeezed layer.
add("Pausegame_Bg.png", BACKDROP_W, BACKDROP_H, lambda: backdrop_dim(opacity=0.8))
add("SemiBackground.png", 768, 1024, lambda: C.dim("#000000"))


@pic("MiniGameLevel_minigame_levelscreen.png", 680, 940)
def chooser_panel():
    out = F.panel(6, 6, 666, 926, "#FFF6E0", "#A66CFF")
    out += F.ribbon(340, 50, 280, 70, "#FF5A5F")
    out += I.icon("gamepad", 340, 50, 70)
    return out


add("MiniGameLevel_close.png", 90, 90, lambda: I.round_button(90, 90, "#FF5A5F", "close"))


def pointer(x, y, s=1.0):
    """A pointing finger (the child's tap) with its tip at (x, y)."""
    g = [S.rect(-14, 10, 28, 60, "skin", rx=14), S.rect(-26, 40, 52, 56, "skin", rx=18),
         S.circle(0, 6, 14, "skin")]
    return [S.g(g, "translate(%s %s) scale(%s) rotate(-20)" % (S.fmt(x), S.fmt(y), S.fmt(s)))]


def thumb(col, draw_fn):
    def draw():
        out = [S.rect(10, 16, 244, 208, "#000000", rx=36, stroke="none", opacity=0.2),
               S.rect(6, 6, 244, 208, col, rx=36, sw=6),
               S.rect(22, 22, 212, 176, "white", rx=26, stroke="none", opacity=0.9)]
        out += draw_fn(128, 110)
        return out
    return draw


def _t_slide(cx, cy):
    return _cart(cx - 40, cy + 20, 0.9) + [S.star(cx + 55, cy - 30, 30, "#FFD23F"),
                                           S.stroke_path("M%s %s L%s %s" % (cx - 10, cy + 20, cx + 30, cy + 20),
                                                         "#3FA9F5", sw=8)]


def _t_match(cx, cy):
    out = []
    for k, col in enumerate(("#FF5A5F", "#FF5A5F", "#FF5A5F", "#5CCB5F")):
        out += _monster(cx - 70 + k * 46, cy + 10, 0.45, col)
    return out + pointer(cx - 20, cy + 20, 0.7)


def _t_cycle(cx, cy):
    return [S.g(_rider(True), "translate(%s %s) scale(0.8)" % (S.fmt(cx - 68), S.fmt(cy - 86)))]


def _t_balloon(cx, cy):
    return _balloon(cx - 30, cy, "#FF5A5F", 0.6) + _balloon(cx + 40, cy - 10, "#3FA9F5", 0.6) + [
        S.line(cx - 90, cy + 70, cx - 20, cy + 30, "#8B5A2B", sw=6)]


def _t_sum(cx, cy):
    out = []
    for k, n in enumerate((2, 3)):
        out.append(S.crect(cx - 60 + k * 70, cy, 56, 64, "#FFB74D", rx=10))
        out.append(S.text(cx - 60 + k * 70, cy, str(n), 38, stroke="#B25E00", sw=5))
    out.append(S.text(cx + 75, cy, "=5", 40, fill="#3FA9F5", stroke="white", sw=5))
    return out


def _t_jelly(cx, cy):
    return _jelly(cx + 30, cy - 20, "#A66CFF", 0.6) + [S.rect(cx - 70, cy, 24, 70, "#5A6E84", rx=6),
                                                       S.circle(cx - 58, cy - 20, 10, "#8FD3FF")]


THUMBS = [("MiniGameLevel_boo_slide.png", "#37BDB8", _t_slide), ("MiniGameLevel_Matching.png", "#FF5A5F", _t_match),
          ("MiniGameLevel_cycle.png", "#5CCB5F", _t_cycle), ("MiniGameLevel_shoot-balloon.png", "#3FA9F5", _t_balloon),
          ("MiniGameLevel_sumon].png", "#FF9F1C", _t_sum), ("MiniGameLevel_shoot-jelly.png", "#A66CFF", _t_jelly)]

# HUD and pause popup
# The bar runs up under the screen's top edge, so the "Target" and "Score" headings (design
# y 995) stand on it, above their plates.
add("Panel_penal.png", 768, 150, lambda: [S.rect(-10, -40, 788, 180, "#5A3E9B", rx=30, stroke="#3B2870", sw=6),
                                          S.rect(10, 30, 748, 30, "white", rx=15, stroke="none", opacity=0.15)])
add("FallDown_Pause.png", 64, 64, lambda: I.round_button(64, 64, "#FF9F1C", "pause", icon_scale=0.6))


@pic("Panel_clock.png", 90, 90)
def clock():
    return [S.circle(45, 48, 38, "white", stroke="#FF5A5F", sw=7), S.rect(38, 2, 14, 10, "#FF5A5F", rx=3),
            S.line(45, 48, 45, 24, "#4A3428", sw=5), S.line(45, 48, 62, 56, "#4A3428", sw=5),
            S.circle(45, 48, 4, "#4A3428")]


# the plate holds the number only; its heading stands on the bar above it
add("Panel_score.png", 210, 100, lambda: [S.rect(5, 36, 200, 59, "#FFD23F", rx=20, stroke="#D99A00", sw=5),
                                          S.rect(18, 43, 174, 45, "#FFF6D0", rx=16, stroke="none")])


@pic("Pausegame_Box.png", 520, 600)
def pause_box():
    return F.panel(6, 6, 506, 586, "#FFF6E0", "#3FA9F5")


add("Pausegame_Close.png", 84, 84, lambda: I.round_button(84, 84, "#FF5A5F", "close"))
add("Pausegame_Button.png", 300, 96, lambda: I.pill_button(300, 96, "#5CCB5F"))
# Back to play: as big as the other buttons, with the play sign a child knows from any player.
add("Pausegame_Resume.png", 300, 96, lambda: I.pill_button(300, 96, "#5CCB5F", name="play", icon_col="#1B2A49"))
add("GameOver_Score.png", 300, 90, lambda: [S.rect(5, 5, 290, 80, "#FFF1B3", rx=20, stroke="#FFB400", sw=5)])


@pic("coin-panel.png", 190, 70)
def coin_panel():
    return [S.rect(4, 8, 182, 56, "#5A3E9B", rx=28, stroke="#3B2870", sw=4)] + F.coin(40, 36, 24)


def count(label, col):
    def draw():
        return [S.circle(150, 150, 130, col, sw=8), S.circle(150, 150, 104, S.lighter(col, 0.2), stroke="none")] + \
            C.title_text(150, 150, label, 150 if len(label) == 1 else 92, "white", outer=S.darker(col, 0.45),
                         inner=S.darker(col, 0.2), ow=18, iw=8)
    return draw


add("Count_3.png", 300, 300, count("3", "#FF5A5F"))
add("Count_2.png", 300, 300, count("2", "#FF9F1C"))
add("Count_1.png", 300, 300, count("1", "#3FA9F5"))
add("go.png", 300, 300, count("GO!", "#5CCB5F"))


def hint(col, draw_fn):
    def draw():
        out = F.panel(6, 6, 588, 468, "#FFFFFF", col)
        out += draw_fn()
        return out
    return draw


# ------------------------------------------------------------ matching
@pic("Boo_Sky.png", 768, 1024)
def boo_sky():
    items, defs = C.sky(768, 1024, "#7FD0FF", "#FFF3D6", "bsky")
    items += C.clouds([(140, 120, 1.0), (600, 90, 0.8), (420, 200, 0.6)])
    items.append(S.rect(0, 120, 768, 30, "#C9A26B", stroke="none"))
    return items, defs


def _monster(cx, cy, s, col="white"):
    g = [S.ellipse(0, 0, 48, 42, col, stroke="#4A4A5A", sw=4), S.ellipse(-24, 38, 12, 8, col, stroke="#4A4A5A", sw=3),
         S.ellipse(24, 38, 12, 8, col, stroke="#4A4A5A", sw=3)]
    g += F.eyes(0, -6, 36, 11) + F.smile(0, 14, 26, sw=3)
    return [S.g(g, "translate(%s %s) scale(%s)" % (S.fmt(cx), S.fmt(cy), S.fmt(s)))]


add("TapGameCharacter.png", 100, 90, lambda: _monster(50, 42, 1.0, "#FFFFFF"))

# ------------------------------------------------------------ sum game


@pic("sumon_minigame_bg.png", 768, 1024)
def sum_bg():
    out = [S.rect(0, 0, 768, 1024, "#FFE9C7", stroke="none")]
    out += C.dots_pattern(768, 1024, "#FF9F1C", step=110, r=12, opacity=0.18, plus=False)
    out.append(S.rect(0, 724, 768, 300, "#C9A26B", stroke="none"))
    out.append(S.rect(0, 720, 768, 10, "#8B5A2B", stroke="none"))
    for k, n in enumerate("123456789"):
        out.append(S.text(60 + k * 82, 60, n, 44, fill="#FFB74D", opacity=0.5))
    return out


@pic("sumon_target.png", 320, 130)
def sum_target():
    return [S.rect(6, 6, 308, 118, "#3FA9F5", rx=30, stroke="#2D6FB8", sw=6),
            S.circle(70, 65, 40, "white", stroke="#FF5A5F", sw=8), S.circle(70, 65, 22, "#FF5A5F", stroke="none"),
            S.circle(70, 65, 8, "white", stroke="none"), S.rect(130, 22, 170, 86, "#2D6FB8", rx=20, stroke="none")]


add("Color_box1.png", 128, 150, lambda: [S.rect(6, 6, 116, 138, "#FFB74D", rx=22, stroke="#B25E00", sw=6),
                                         S.rect(18, 16, 92, 30, "white", rx=12, stroke="none", opacity=0.35)])

# ------------------------------------------------------------ sliding star


@pic("Boo_BG_slide_Top.png", 768, 1024)
def slide_bg():
    items, defs = C.sky(768, 1024, "#4B3B8F", "#8E7CD6", "ssky")
    for k in range(24):
        items.append(S.star((k * 137) % 768, (k * 251) % 1024, 6 + k % 4, "#FFF3B0", stroke="none"))
    return items, defs


@pic("Boo_BG_slide_box1.png", 768, 1024)
def slide_board():
    out = [S.rect(34, 1019 - 902, 702, 796, "#8B5A2B", rx=30, stroke="#5E3A17", sw=6)]
    for r in range(7):
        for c in range(6):
            x, y = 98 + 115 * c, 1019 - (840 - 112 * r)
            out.append(S.crect(x, y, 108, 104, "#F7E2B5" if (r + c) % 2 else "#EFD29A", rx=14, stroke="#C9A26B", sw=3))
    return out


def _cart(cx, cy, s=1.0):
    g = [S.path("M-34 -14 L34 -14 L26 18 L-26 18 Z", "#F2F2F2", stroke="#555", sw=4),
         S.rect(-38, -20, 76, 10, "#FFFFFF", rx=4, stroke="#555", sw=3),
         S.circle(-16, 22, 9, "#555555"), S.circle(16, 22, 9, "#555555")]
    return [S.g(g, "translate(%s %s) scale(%s)" % (S.fmt(cx), S.fmt(cy), S.fmt(s)))]


add("collecting chart.png", 80, 70, lambda: _cart(40, 30))


def corner(walls):
    def draw():
        out = [S.rect(6, 6, 108, 108, "#C9E7FF", rx=14, stroke="#7FB3DB", sw=3, opacity=0.6)]
        t = 22
        spec = {"top": (6, 6, 108, t), "bottom": (6, 114 - t, 108, t), "left": (6, 6, t, 108),
                "right": (114 - t, 6, t, 108)}
        for w in walls:
            out.append(S.rect(*spec[w], "#B07A45", rx=8, stroke="#6E4A24", sw=4))
        return out
    return draw


add("Boo_Stop_1.png", 120, 120, corner(("bottom", "right")))
add("Boo_Stop_2.png", 120, 120, corner(("top", "right")))
add("Boo_Stop_3.png", 120, 120, corner(("bottom", "left")))
add("Boo_Stop_4.png", 120, 120, corner(("top", "left")))


@pic("Boo_Stop_Drum.png", 120, 120)
def drum():
    return [S.ellipse(60, 88, 46, 18, "#C62839"), S.rect(14, 30, 92, 58, "#E2475A", stroke="#A81E2E", sw=4),
            S.ellipse(60, 30, 46, 18, "#FFF3D6", stroke="#A81E2E", sw=4),
            S.stroke_path("M14 40 L40 86 L66 40 L92 86", "#FFD23F", sw=4)]


add("Boo_Star_1.png", 100, 100, lambda: [S.star(50, 52, 46, "#FFD23F", r_in=20, sw=5), S.shine(40, 38, 8, 5)] +
    F.eyes(50, 52, 20, 5))

# ------------------------------------------------------------ balloon shooter
AIM = -29.7      # the bow aims 29.7 degrees above the horizontal at rotation 0


@pic("Baloon_bg.png", 768, 1024)
def balloon_bg():
    items, defs = C.sky(768, 1024, "#8FD8FF", "#FFF6E0", "bbsky")
    items += C.clouds([(200, 200, 1.1), (560, 320, 0.9), (380, 120, 0.7)])
    items.append(S.path("M0 860 Q380 780 768 860 V1024 H0 Z", "#8EDB7B", stroke="#6DBF5C"))
    return items, defs


def _aim(items, cx=100, cy=100):
    return [S.g(items, "translate(%s %s) rotate(%s)" % (S.fmt(cx), S.fmt(cy), S.fmt(AIM)))]


add("Baloon_bow-1.png", 200, 200, lambda: _aim([S.stroke_path("M-20 -90 Q50 0 -20 90", "#8B5A2B", sw=14),
                                                S.stroke_path("M-20 -90 Q50 0 -20 90", "#B07A45", sw=8),
                                                S.rect(4, -14, 16, 28, "#FF5A5F", rx=5)]))
add("Baloong_rop.png", 200, 200, lambda: _aim([S.line(-14, -86, -14, 86, "#4A4A5A", sw=3)], 106, 101))
add("Arroow.png", 160, 160, lambda: _aim([S.line(-70, 0, 60, 0, "#8B5A2B", sw=6),
                                          S.poly([(72, 0), (52, -12), (52, 12)], "#9AA7B5"),
                                          S.poly([(-70, 0), (-82, -12), (-60, -12), (-52, 0), (-60, 12), (-82, 12)],
                                                 "#FF5A5F", sw=2)], 80, 80))


def _balloon(cx, cy, col, s=1.0):
    g = [S.stroke_path("M0 58 Q10 80 -4 110", "#6D8196", sw=3), S.ellipse(0, 0, 40, 52, col, sw=4),
         S.poly([(-8, 60), (8, 60), (0, 50)], col, sw=3), S.shine(-14, -20, 10, 16, 0.5)]
    return [S.g(g, "translate(%s %s) scale(%s)" % (S.fmt(cx), S.fmt(cy), S.fmt(s)))]


for _k, _col in enumerate(("#FF5A5F", "#3FA9F5", "#FFD23F"), 1):
    add("balloon%d.png" % _k, 96, 180, (lambda col: lambda: _balloon(48, 60, col))(_col))

add("minigames_InterSect.png", 20, 20, lambda: [S.circle(10, 10, 8, "#FF5A5F", stroke="none", opacity=0.5)])
add("minigames_InterSect57.png", 150, 150, lambda: [S.rect(4, 4, 142, 142, "#FF5A5F", rx=10, stroke="none",
                                                           opacity=0.3)])

# ------------------------------------------------------------ jelly shooter


@pic("shootjelly_bg.png", 768, 1024)
def jelly_bg():
    items, defs = C.sky(768, 1024, "#FFB3D1", "#FFF0F6", "jsky")
    items += C.dots_pattern(768, 900, "white", step=120, r=12, opacity=0.5, plus=False)
    items.append(S.rect(0, 880, 768, 144, "#A66CFF", stroke="none"))
    return items, defs


@pic("shootjelly_cloth.png", 200, 220)
def jelly_player():
    """The player seen from behind: a striped T-shirt with its sleeves and
    collar, the neck, ears and the back of a tousled head of hair."""
    out = [S.path("M40 220 L40 160 L8 178 L4 150 Q30 118 72 112 L128 112 Q170 118 196 150 L192 178 L160 160 "
                  "L160 220 Z", "#3FA9F5", stroke="#2B7CC0", sw=4),
           S.rect(40, 170, 120, 14, "white", stroke="none", opacity=0.85),
           S.rect(40, 196, 120, 10, "white", stroke="none", opacity=0.85),
           S.path("M76 112 Q100 128 124 112", "none", stroke="#2B7CC0", sw=6),
           S.rect(86, 96, 28, 22, "skin", rx=8),
           S.circle(44, 70, 12, "skin"), S.circle(156, 70, 12, "skin"),
           S.circle(100, 62, 54, "hair")]
    for a, b in (((62, 40), (74, 20)), ((88, 30), (94, 10)), ((112, 30), (108, 10)), ((136, 40), (128, 20)),
                 ((70, 80), (84, 60)), ((100, 86), (100, 64)), ((130, 80), (118, 60))):
        out.append(S.stroke_path("M%d %d Q%d %d %d %d" % (a[0], a[1], (a[0] + b[0]) / 2 + 6, (a[1] + b[1]) / 2,
                                                          b[0], b[1]), "hair_dark", sw=4))
    out.append(S.stroke_path("M98 8 Q110 -2 116 10", "hair_dark", sw=5))
    return out
add("shootjelly_hair.png", 130, 120, lambda: [S.circle(65, 60, 55, "hair")])
add("shootjelly_left_hand.png", 48, 48, lambda: [S.circle(24, 24, 18, "skin")])
add("shootjelly_right_hand.png", 48, 48, lambda: [S.circle(24, 24, 18, "skin")])


@pic("shootjelly_gun.png", 60, 130)
def water_gun():
    # the muzzle (where shots leave) is at the top: (width / 2, height / 1.1) from the bottom
    return [S.rect(16, 8, 28, 90, "#5CCB5F", rx=10), S.rect(22, 2, 16, 14, "#FFD23F", rx=4),
            S.rect(10, 80, 40, 44, "#FF9F1C", rx=10), S.circle(30, 50, 8, "#8FD3FF", stroke="none")]


def _jelly(cx, cy, col, s=1.0):
    g = [S.path("M-34 30 Q-40 -34 0 -36 Q40 -34 34 30 Q24 24 16 32 Q8 24 0 32 Q-8 24 -16 32 Q-24 24 -34 30 Z",
                col, sw=4), S.shine(-14, -16, 10, 8, 0.55)]
    g += F.eyes(0, -4, 26, 8) + F.smile(0, 10, 16, sw=3)
    return [S.g(g, "translate(%s %s) scale(%s)" % (S.fmt(cx), S.fmt(cy), S.fmt(s)))]


JELLY_COLS = ["#FF5A5F", "#FF9F1C", "#FFD23F", "#5CCB5F", "#37BDB8", "#3FA9F5", "#4D7CFE", "#A66CFF",
              "#FF8FB1", "#8B5A2B", "#43D9E8"]
for _k, _col in enumerate(JELLY_COLS, 1):
    add("jellie_%d.png" % _k, 84, 84, (lambda col: lambda: _jelly(42, 44, col))(_col))

add("Phase2_ball.png", 32, 32, lambda: [S.circle(16, 16, 12, "#BFE9FF", stroke="#3FA9F5", sw=3),
                                        S.shine(12, 11, 4, 3, 0.9)])

# ------------------------------------------------------------ bicycle runner
LANES = (350, 505, 655)


@pic("Bicycle_bg.png", 768, 1024)
def road():
    out = [S.rect(0, 0, 768, 1024, "#BFE9FF", stroke="none")]
    out += C.clouds([(150, 120, 0.9), (520, 80, 0.7)])
    out.append(S.rect(0, 1024 - 800, 768, 100, "#8EDB7B", stroke="none"))
    for k in range(6):
        out.append(S.circle(60 + k * 130, 1024 - 790, 40, "#5CCB5F", stroke="none"))
    out.append(S.rect(0, 1024 - 720, 768, 440, "#7D8A99", stroke="none"))
    out.append(S.rect(0, 1024 - 730, 768, 14, "#FFFFFF", stroke="none"))
    out.append(S.rect(0, 1024 - 294, 768, 14, "#FFFFFF", stroke="none"))
    for y in (430, 580):
        for x in range(24, 768, 96):
            out.append(S.rect(x, 1024 - y - 5, 48, 10, "#FFE27A", rx=3, stroke="none"))
    out.append(S.rect(0, 1024 - 280, 768, 280, "#8EDB7B", stroke="none"))
    return out


def _tyre(cx, cy):
    return [S.circle(cx, cy, 32, "#3A3A44", sw=4), S.circle(cx, cy, 20, "#B8C2CC", stroke="#5A5A66", sw=3)] + \
        [S.line(cx, cy, cx + 20 * math.cos(a), cy + 20 * math.sin(a), "#5A5A66", sw=3) for a in (0, 1.57, 3.14, 4.71)]


def _rider(wheels=False):
    # bike frame and child; in the game the wheels are separate sprites at (49, 170) and (128, 170)
    out = (_tyre(49, 170) + _tyre(128, 170)) if wheels else []
    out += [S.stroke_path("M49 170 L88 120 L128 170 M88 120 L70 80 M110 95 L128 170 M60 80 L80 80", "#FF5A5F", sw=8),
           S.stroke_path("M104 92 L118 84", "#4A4A5A", sw=6),
           S.path("M66 90 Q60 50 80 40 Q100 50 100 90 Z", "#3FA9F5"),
           S.stroke_path("M84 60 L112 88", "skin", sw=12), S.stroke_path("M74 88 L92 126", "#2D4E8A", sw=12)]
    out += F.kid_head(86, 26, 22)
    out.append(S.path("M62 18 Q86 -8 110 18 Z", "#FF5A5F", stroke="#B02A35", sw=3))
    return out


add("char_ani_1.png", 170, 180, _rider)
add("tyre.png", 72, 72, lambda: _tyre(36, 36))
add("L10_Up.png", 130, 130, lambda: I.round_button(130, 130, "#5CCB5F", "up"))
add("L10_Down.png", 130, 130, lambda: I.round_button(130, 130, "#FF9F1C", "down"))


def hurdle(k):
    def draw():
        if k == 1:     # traffic cone
            return [S.poly([(40, 8), (66, 96), (14, 96)], "#FF7A1C"), S.rect(6, 94, 68, 12, "#FF7A1C", rx=3),
                    S.poly([(30, 44), (50, 44), (55, 62), (25, 62)], "white", stroke="none")]
        if k == 2:     # striped barrier
            return [S.rect(4, 30, 72, 26, "white", rx=4, stroke="#B02A35"), S.line(18, 32, 10, 54, "red", sw=8),
                    S.line(42, 32, 34, 54, "red", sw=8), S.line(66, 32, 58, 54, "red", sw=8),
                    S.rect(12, 54, 10, 50, "#9AA7B5"), S.rect(58, 54, 10, 50, "#9AA7B5")]
        if k == 3:     # wooden crate
            return [S.rect(8, 26, 64, 78, "#B07A45", rx=6), S.line(8, 26, 72, 104, "#8B5A2B", sw=6),
                    S.line(72, 26, 8, 104, "#8B5A2B", sw=6)]
        return [S.circle(40, 76, 30, "#FF5A5F"), S.circle(40, 76, 12, "#FFE3E3", stroke="none"),
                S.circle(40, 34, 24, "#3FA9F5"), S.circle(40, 34, 9, "#DDEFFF", stroke="none")]
    return draw


for _k in range(1, 5):
    add("L10_Hurdle_%d.png" % _k, 80, 110, hurdle(_k))


@pic("L10_Watch.png", 64, 70)
def stopwatch():
    return [S.rect(26, 4, 12, 9, "#FF9F1C", rx=3), S.circle(32, 40, 26, "white", stroke="#FF9F1C", sw=6),
            S.line(32, 40, 32, 24, "#4A3428", sw=4), S.line(32, 40, 44, 46, "#4A3428", sw=4),
            S.text(32, 58, "+3", 12, fill="#5CCB5F")]


add("L10_aRROW.png", 84, 54, lambda: [S.poly([(6, 6), (36, 27), (6, 48), (18, 27)], "#FFD23F", sw=4),
                                      S.poly([(40, 6), (76, 27), (40, 48), (52, 27)], "#FF9F1C", sw=4)])

# ------------------------------------------------------------ thumbnails and hints
for _name, _col, _fn in THUMBS:
    add(_name, 256, 224, thumb(_col, _fn))


def _hint_match():
    out = []
    for k, col in enumerate(("#FF5A5F", "#FF5A5F", "#FF5A5F")):
        out += _monster(170 + k * 90, 260, 0.9, col)
    out += _monster(440, 260, 0.9, "#5CCB5F") + pointer(260, 270, 1.2)
    out.append(S.text(300, 110, "+3", 80, fill="#FF5A5F", stroke="white", sw=8))
    return out


def _hint_sum():
    out = []
    for k, n in enumerate((4, 1)):
        out.append(S.crect(170 + k * 120, 270, 100, 118, "#FFB74D", rx=16))
        out.append(S.text(170 + k * 120, 270, str(n), 64, stroke="#B25E00", sw=6))
    out += [S.text(450, 270, "= 5", 72, fill="#3FA9F5", stroke="white", sw=8)] + pointer(180, 290, 1.1)
    return out


def _hint_slide():
    out = _cart(160, 260, 1.4) + [S.star(460, 260, 50, "#FFD23F")]
    out.append(S.stroke_path("M230 260 L380 260", "#3FA9F5", sw=14, dash="24 14"))
    out.append(S.poly([(380, 236), (420, 260), (380, 284)], "#3FA9F5", stroke="none"))
    return out + pointer(230, 330, 1.1)


def _hint_balloon():
    out = _balloon(380, 170, "#FF5A5F", 1.1) + _balloon(480, 250, "#3FA9F5", 0.9)
    out += [S.stroke_path("M120 260 Q190 330 120 400", "#8B5A2B", sw=12),
            S.line(120, 330, 330, 230, "#8B5A2B", sw=6), S.poly([(340, 226), (318, 226), (326, 246)], "#9AA7B5")]
    return out + pointer(200, 350, 1.1)    # the whole finger on the card


def _hint_jelly():
    out = _jelly(400, 160, "#A66CFF", 1.3) + _jelly(220, 130, "#5CCB5F", 1.0)
    out += [S.rect(290, 300, 40, 120, "#5CCB5F", rx=12), S.circle(310, 280, 10, "#8FD3FF"),
            S.stroke_path("M310 270 L390 190", "#3FA9F5", sw=6, dash="12 10")]
    return out + pointer(420, 330, 1.1)


def _hint_bike():
    out = [S.g(_rider(True), "translate(120 110) scale(1.3)")] + [S.g(hurdle(1)(), "translate(430 200) scale(1.2)")]
    # the buttons where the game has them: Down on the left (x 160 of 768), Up on the right (x 634)
    out += [S.g(I.round_button(100, 100, "#FF9F1C", "down"), "translate(80 350) scale(0.9)"),
            S.g(I.round_button(100, 100, "#5CCB5F", "up"), "translate(450 350) scale(0.9)")]
    return out


for _name, _col, _fn in (("Hint_Matching.png", "#FF5A5F", _hint_match), ("Hint_Sumon.png", "#FF9F1C", _hint_sum),
                         ("Hint_BooSlide.png", "#37BDB8", _hint_slide), ("Hint_BaloonHit.png", "#3FA9F5", _hint_balloon),
                         ("Hint_ShootTheJellys.png", "#A66CFF", _hint_jelly), ("Hint_Bycicle.png", "#5CCB5F", _hint_bike)):
    add(_name, 600, 480, hint(_col, _fn))
