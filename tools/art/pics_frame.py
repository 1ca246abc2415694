"""Shared popups: completion popup, settings panel, language chooser."""

import math

import svgkit as S
import figures as F
import icons as I
import common as C
from registry import pic, add

# The popups' backdrops: see-through dims that swallow every touch on the screen. Popups sit in
# layers squeezed to as little as 0.75 of the height, so the picture is drawn larger than the
# design surface (a third more each way) to reach every edge of the surface from the centre.
BACKDROP_W, BACKDROP_H = 1024, 1536


def backdrop_dim(col="#1B2A49", opacity=0.6):
    return [S.rect(0, 0, BACKDROP_W, BACKDROP_H, col, stroke="none", opacity=opacity)]


add("Complete_PopupBg.png", BACKDROP_W, BACKDROP_H, backdrop_dim)
add("PopUp_Bg.png", BACKDROP_W, BACKDROP_H, backdrop_dim)


@pic("Zuli_levels-completed.png", 1000, 1000)
def rays():
    """Light rays that fade out radially well inside the canvas, so the turning
    square never shows its edges or corners, and that stay see-through enough
    for the finished scene behind to read."""
    defs = ['<radialGradient id="rayfade" gradientUnits="userSpaceOnUse" cx="500" cy="500" r="490">'
            '<stop offset="0" stop-color="white" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="white" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="white" stop-opacity="0"/></radialGradient>',
            '<mask id="raymask" maskUnits="userSpaceOnUse" x="0" y="0" width="1000" height="1000">'
            '<rect x="0" y="0" width="1000" height="1000" fill="url(#rayfade)"/></mask>']
    out = []
    n = 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        pts = [(500, 500), (500 + 520 * math.cos(a0), 500 + 520 * math.sin(a0)),
               (500 + 520 * math.cos(a1), 500 + 520 * math.sin(a1))]
        out.append(S.poly(pts, "#FFE27A" if i % 2 else "#FFF3B0", stroke="none", opacity=0.34))
    out.append(S.circle(500, 500, 150, "#FFF8D6", stroke="none", opacity=0.3))
    return ['<g mask="url(#raymask)">%s</g>' % "".join(out)], defs


# Dancing doctor: six poses, played 1..6..1, so neighbours differ a little.
DANCE = [  # (left arm, right arm, lean, step, mouth)
    (30, -30, 0, 0, "smile"),
    (40, -140, -3, 1, "smile"),
    (150, -150, 0, 1, "open"),
    (160, -160, 0, 0, "open"),
    (150, -150, 0, -1, "open"),
    (140, -40, 3, -1, "smile"),
]
DD_W, DD_H = 300, 420


def dance_frame(k):
    def draw():
        al, ar, lean, step, mouth = DANCE[k]
        body = F.doctor("front", "open" if k != 3 else "closed", arm_l=-al, arm_r=-ar, step=step,
                        mouth=mouth, lean=lean)
        return [S.ellipse(150, 405, 100, 12, "#000000", stroke="none", opacity=0.15),
                S.g(body, "translate(38 9) scale(1.4)")]
    return draw


for _k in range(6):
    add("Zuli_LevelCompleted_Doctor_%d.png" % (_k + 1), DD_W, DD_H, dance_frame(_k))


# The light string is a child of the dancer, centred at (width / 2, height / 3.2)
# of his picture: it is drawn as a garland slung across his coat at the hips,
# from one side of the coat to the other, so it visibly hangs on him and
# moves with him.
LIGHTS_W, LIGHTS_H = 360, 90
COAT_L, COAT_R = 112, 248        # the coat's sides in the garland's canvas


def lights(phase):
    """Party lights on the dancer's coat (blink between two frames)."""
    def draw():
        x0, x1, top, sag = COAT_L, COAT_R, 18, 34
        out = [S.stroke_path("M%d %d Q%d %d %d %d" % (x0, top, (x0 + x1) / 2, top + 2 * sag, x1, top),
                             "#4A3428", sw=3)]
        cols = ["#FF5A5F", "#FFD23F", "#3FA9F5", "#5CCB5F", "#A66CFF", "#FF9F1C", "#FF8FB1"]
        n = 6
        for i in range(n):
            t = (i + 0.5) / n
            x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * (x0 + x1) / 2 + t * t * x1
            y = top + 2 * sag * 2 * t * (1 - t)
            col = cols[(i + phase) % len(cols)]
            on = (i + phase) % 2 == 0
            if on:
                out += [S.circle(x, y + 12, 15, col, stroke="none", opacity=0.35)]
            out.append(S.ellipse(x, y + 12, 7, 10, col if on else S.darker(col, 0.35)))
            out.append(S.rect(x - 4, y, 8, 5, "#6D8196", rx=2, stroke="none"))
        return out
    return draw


add("Zuli_LevelCompleted_light_1.png", LIGHTS_W, LIGHTS_H, lights(0))
add("Zuli_LevelCompleted_light_2.png", LIGHTS_W, LIGHTS_H, lights(1))


# The cue to tap the completion popup: a hand pointing up, its fingertip at TAP_TIP of the
# canvas (from the top left), and the ring that spreads from under the fingertip.
TAP_HAND_W, TAP_HAND_H = 150, 190
TAP_TIP = (58, 16)


def _tap_hand_shapes(fill, stroke, sw):
    """The hand's silhouette: index finger, three curled fingers, thumb, palm and cuff."""
    return [S.rect(42, 8, 32, 104, fill, rx=16, stroke=stroke, sw=sw),
            S.rect(68, 66, 28, 54, fill, rx=14, stroke=stroke, sw=sw),
            S.rect(90, 74, 26, 50, fill, rx=13, stroke=stroke, sw=sw),
            S.rect(110, 84, 24, 44, fill, rx=12, stroke=stroke, sw=sw),
            S.ellipse(36, 118, 16, 28, fill, stroke=stroke, sw=sw, rot=-35),
            S.rect(38, 92, 96, 72, fill, rx=30, stroke=stroke, sw=sw),
            S.rect(44, 148, 84, 30, "white" if fill != stroke else fill, rx=10, stroke=stroke, sw=sw)]


@pic("Complete_TapHand.png", TAP_HAND_W, TAP_HAND_H)
def tap_hand():
    ink = "#7A4A2E"
    out = [S.g(_tap_hand_shapes("#000000", "#000000", 12), "translate(3 4)", opacity=0.2)]
    out += _tap_hand_shapes(ink, ink, 9)
    out += _tap_hand_shapes("skin", "none", 0)
    # the curled fingers' creases, the nail and the cuff's seam
    out += [S.line(x, y0, x, y1, S.darker(S.c("skin"), 0.3), sw=3) for x, y0, y1 in
            ((70, 72, 112), (92, 80, 116), (112, 90, 120))]
    out += [S.ellipse(58, 24, 9, 7, "#FFE9DA", stroke="none"),
            S.line(48, 162, 124, 162, "coat_shade", sw=3)]
    return out


@pic("Complete_TapRing.png", 120, 120)
def tap_ring():
    return [S.circle(60, 60, 50, "none", stroke="white", sw=9, opacity=0.9),
            S.circle(60, 60, 50, "none", stroke="#FFD23F", sw=4)]


@pic("Setting_PopupBox.png", 480, 460)
def setting_box():
    out = F.panel(6, 6, 466, 444, "#FFF6E0", "#37BDB8")
    out += F.ribbon(240, 40, 200, 56, "#FF9F1C")
    out += I.icon("gear", 240, 40, 40)
    return out


@pic("PopUp_Box.png", 660, 860)
def language_box():
    out = F.panel(6, 6, 646, 846, "#FFF6E0", "#3FA9F5")
    out += F.ribbon(330, 60, 260, 70, "#FF5A5F")
    out += I.icon("globe", 330, 60, 56)
    return out


add("PopUp_Close.png", 90, 90, lambda: I.round_button(90, 90, "#FF5A5F", "close"))

LANG_NAMES = [("中文", "Noto Sans CJK TC", "cjk"), ("Français", "Noto Sans", "latin"),
              ("Deutsch", "Noto Sans", "latin"), ("Español", "Noto Sans", "latin"),
              ("Русский", "Noto Sans", "cyr"), ("한국어", "Noto Sans CJK KR", "hangul"),
              ("日本語", "Noto Sans CJK JP", "cjk"), ("Nederlands", "Noto Sans", "latin"),
              ("العربية", "Noto Sans Arabic", "arabic"), ("हिन्दी", "Noto Sans Devanagari", "deva"),
              ("English", "Noto Sans", "latin")]
LANG_COLS = ["#FF5A5F", "#3FA9F5", "#FFB400", "#FF9F1C", "#5CCB5F", "#A66CFF", "#FF8FB1",
             "#37BDB8", "#2EAD6B", "#FF7A45", "#4D7CFE"]


def lang_button(k):
    def draw():
        name, font, script = LANG_NAMES[k]
        col = LANG_COLS[k]
        size = C.fit_size(name, 250, 64, script)
        out = [S.rect(10, 16, 280, 210, "#000000", rx=40, stroke="none", opacity=0.18),
               S.rect(6, 6, 280, 210, col, rx=40, sw=6),
               S.rect(22, 20, 248, 70, "white", rx=30, stroke="none", opacity=0.25),
               S.circle(146, 74, 38, "white", stroke=S.darker(col, 0.2), sw=4)]
        out += I.icon("globe", 146, 74, 56, S.darker(col, 0.1))
        out.append(S.text(146, 162, name, size, font=font, stroke=S.darker(col, 0.45), sw=8))
        return out
    return draw


for _k in range(11):
    add("Language_%d.png" % _k, 300, 240, lang_button(_k))
