"""Characters and props drawn the same way on every screen.

Each function returns a list of SVG fragments in its own local coordinates
(documented per function); place them with svgkit.at().
"""

import math

import svgkit as S
from svgkit import PAL

INK = PAL["ink"]


# ---------------------------------------------------------------- faces
def eyes(cx, cy, gap, r, state="open", look=(0, 0)):
    """Pair of cartoon eyes centred at (cx, cy)."""
    out = []
    for sx in (-1, 1):
        x = cx + sx * gap / 2
        if state == "closed":
            out.append(S.stroke_path("M%s %s Q%s %s %s %s" % (
                S.fmt(x - r), S.fmt(cy), S.fmt(x), S.fmt(cy + r * 0.9), S.fmt(x + r), S.fmt(cy)),
                INK, sw=max(2.5, r * 0.45)))
        elif state == "half":
            out.append(S.ellipse(x, cy, r, r * 0.45, "white", stroke=INK, sw=2.5))
            out.append(S.circle(x + look[0], cy + look[1] * 0.3, r * 0.4, INK, stroke="none"))
        else:
            out.append(S.ellipse(x, cy, r, r * 1.15, "white", stroke=INK, sw=max(2, r * 0.22)))
            out.append(S.circle(x + look[0], cy + look[1] + r * 0.1, r * 0.55, INK, stroke="none"))
            out.append(S.circle(x + look[0] + r * 0.2, cy + look[1] - r * 0.2, r * 0.18, "white",
                                stroke="none"))
    return out


def smile(cx, cy, w, open_=False, sw=3.5):
    if open_:
        d = "M%s %s Q%s %s %s %s Z" % (S.fmt(cx - w / 2), S.fmt(cy), S.fmt(cx), S.fmt(cy + w * 0.8),
                                      S.fmt(cx + w / 2), S.fmt(cy))
        return [S.path(d, "#B5384F", stroke=INK, sw=sw),
                S.ellipse(cx, cy + w * 0.28, w * 0.18, w * 0.1, "tongue", stroke="none")]
    return [S.stroke_path("M%s %s Q%s %s %s %s" % (
        S.fmt(cx - w / 2), S.fmt(cy), S.fmt(cx), S.fmt(cy + w * 0.55), S.fmt(cx + w / 2), S.fmt(cy)),
        INK, sw=sw)]


def frown(cx, cy, w, sw=3.5):
    return [S.stroke_path("M%s %s Q%s %s %s %s" % (
        S.fmt(cx - w / 2), S.fmt(cy + w * 0.2), S.fmt(cx), S.fmt(cy - w * 0.25),
        S.fmt(cx + w / 2), S.fmt(cy + w * 0.2)), INK, sw=sw)]


def cheeks(cx, cy, gap, r):
    return [S.ellipse(cx - gap / 2, cy, r, r * 0.6, "blush", stroke="none", opacity=0.55),
            S.ellipse(cx + gap / 2, cy, r, r * 0.6, "blush", stroke="none", opacity=0.55)]


# ---------------------------------------------------------------- doctor
# Local design box of the doctor: 160 x 290, y down, feet at the bottom.
DOC_W, DOC_H = 160, 290
MIRROR = (80, 40)          # head mirror centre in the design box


def _arm(x, y, angle, length=70, coat=True, hand=True):
    """Arm hanging from a shoulder at (x, y); angle in degrees from straight down
    (positive = towards +x)."""
    a = math.radians(angle)
    ex, ey = x + math.sin(a) * length, y + math.cos(a) * length
    out = [S.line(x, y, ex, ey, S.darker("coat_shade", 0.2), sw=26),
           S.line(x, y, ex, ey, "coat" if coat else "skin", sw=20)]
    if hand:
        out.append(S.circle(ex, ey, 12, "skin"))
    return out


def doctor(view="front", eyes_state="open", arm_l=18, arm_r=-18, step=0, mirror_glow=None,
           mouth="smile", lean=0):
    """The doctor in his 160 x 290 box. view: front or back; step: -1, 0, 1
    (which leg is forward); mirror_glow: None or a colour for the lamp."""
    out = []
    # legs
    for i, lx in enumerate((62, 98)):
        dy = 0
        if step:
            dy = -8 if (i == 0) == (step > 0) else 0
        out.append(S.rect(lx - 12, 222, 24, 52 + dy, "navy", rx=8))
        out.append(S.ellipse(lx + (-4 if i == 0 else 4), 276 + dy, 18, 10, "#5A4A42"))
    # arms behind the coat when seen from the back
    if view == "back":
        out += _arm(36, 150, arm_l)
        out += _arm(124, 150, arm_r)
    # coat
    coat = "M40 138 Q80 126 120 138 L134 236 Q80 248 26 236 Z"
    out.append(S.path(coat, "coat", stroke=S.darker("coat_shade", 0.25)))
    if view == "front":
        out.append(S.poly([(66, 136), (94, 136), (80, 170)], "scrubs"))
        out.append(S.line(80, 170, 80, 236, S.darker("coat_shade", 0.25), sw=3))
        out.append(S.rect(96, 186, 22, 18, "coat_shade", rx=3))      # pocket
        out.append(S.line(101, 186, 101, 178, "blue", sw=4))         # pen
        # stethoscope
        out.append(S.stroke_path("M62 138 Q56 196 80 200 Q104 196 98 138", "#3B5BA8", sw=5))
        out.append(S.circle(80, 204, 9, "#9FB3C8"))
        out += _arm(36, 150, arm_l)
        out += _arm(124, 150, arm_r)
    else:
        out.append(S.line(80, 150, 80, 236, S.darker("coat_shade", 0.25), sw=3))
    # neck and head
    out.append(S.rect(70, 118, 20, 20, "skin", rx=6))
    out.append(S.circle(80, 82, 52, "skin"))
    if view == "front":
        out.append(S.circle(29, 86, 10, "skin"))
        out.append(S.circle(131, 86, 10, "skin"))
        hair = "M30 70 Q34 24 80 24 Q126 24 130 70 Q112 50 84 54 Q60 46 30 70 Z"
        out.append(S.path(hair, "doc_hair"))
        out += eyes(80, 88, 36, 9, eyes_state)
        out += cheeks(80, 104, 62, 9)
        out.append(S.ellipse(80, 98, 6, 5, "skin_dark", stroke="none"))
        if mouth == "open":
            out += smile(80, 110, 28, open_=True)
        else:
            out += smile(80, 110, 26)
        # head band and mirror
        out.append(S.stroke_path("M30 58 Q80 36 130 58", "#5A6E84", sw=6))
        out.append(S.circle(MIRROR[0], MIRROR[1], 17, "#DDE6EE", stroke="#6D8196", sw=3))
        out.append(S.circle(MIRROR[0], MIRROR[1], 6, "#6D8196", stroke="none"))
    else:
        out.append(S.circle(80, 80, 50, "doc_hair"))
        out.append(S.stroke_path("M32 62 Q80 40 128 62", "#5A6E84", sw=6))
        out.append(S.circle(29, 88, 10, "skin"))
        out.append(S.circle(131, 88, 10, "skin"))
    if mirror_glow:
        out += glow(MIRROR[0], MIRROR[1], 26, mirror_glow)
    if lean:
        return [S.g(out, "rotate(%s 80 270)" % S.fmt(lean))]
    return out


def glow(cx, cy, r, col):
    return [S.circle(cx, cy, r * 1.6, col, stroke="none", opacity=0.25),
            S.circle(cx, cy, r, col, stroke="none", opacity=0.55),
            S.circle(cx, cy, r * 0.55, "white", stroke="none", opacity=0.9)]


# ---------------------------------------------------------------- patient
def kid_head(cx, cy, r, mood="happy", eyes_state="open", hair=True, ears=True):
    """Round head of the patient centred at (cx, cy)."""
    out = []
    if ears:
        out += [S.circle(cx - r * 0.98, cy + r * 0.1, r * 0.2, "skin"),
                S.circle(cx + r * 0.98, cy + r * 0.1, r * 0.2, "skin")]
    out.append(S.circle(cx, cy, r, "skin"))
    if hair:
        d = S.smooth([(cx - r * 1.02, cy - r * 0.05), (cx - r * 0.9, cy - r * 0.75),
                      (cx - r * 0.3, cy - r * 1.12), (cx + r * 0.5, cy - r * 1.05),
                      (cx + r * 1.02, cy - r * 0.45), (cx + r * 0.95, cy - r * 0.15),
                      (cx + r * 0.45, cy - r * 0.5), (cx, cy - r * 0.38),
                      (cx - r * 0.55, cy - r * 0.55)])
        out.append(S.path(d, "hair"))
    out += eyes(cx, cy + r * 0.05, r * 0.7, r * 0.16, eyes_state)
    out += cheeks(cx, cy + r * 0.35, r * 1.1, r * 0.16)
    if mood == "sad":
        out += frown(cx, cy + r * 0.55, r * 0.45)
    elif mood == "open":
        out += smile(cx, cy + r * 0.45, r * 0.5, open_=True)
    else:
        out += smile(cx, cy + r * 0.45, r * 0.5)
    return out


# ---------------------------------------------------------------- germs
GERM_COL = {1: "germ1", 2: "germ2"}


def germ(kind, cx, cy, r, frame=0, eyes_state="open", mood="grin"):
    """A germ of kind 1 (green, spiky blob) or 2 (purple, round with little legs).
    frame 0..2 changes the wriggle."""
    col = GERM_COL.get(kind, kind)
    out = []
    wob = [0, 1, -1][frame % 3]
    if kind == 1:
        pts = []
        n = 14
        for i in range(n):
            a = 2 * math.pi * i / n
            rr = r * (1.0 if i % 2 == 0 else 0.78) * (1 + 0.06 * wob * math.sin(3 * a))
            pts.append((cx + rr * math.cos(a + wob * 0.08), cy + rr * math.sin(a + wob * 0.08) * (1 - 0.05 * wob)))
        out.append(S.blob(pts, col))
        out.append(S.circle(cx - r * 0.35, cy + r * 0.4, r * 0.12, S.darker(col, 0.15), stroke="none"))
        out.append(S.circle(cx + r * 0.45, cy + r * 0.25, r * 0.09, S.darker(col, 0.15), stroke="none"))
    else:
        for i in range(6):
            a = math.radians(200 + i * 28 + wob * 6)
            x1, y1 = cx + r * 0.8 * math.cos(a), cy - r * 0.8 * math.sin(a)
            x2, y2 = cx + r * 1.25 * math.cos(a), cy - r * 1.25 * math.sin(a) + wob * 2
            out.append(S.line(x1, y1, x2, y2, S.darker(col), sw=max(3, r * 0.12)))
        for sx in (-1, 1):
            out.append(S.line(cx + sx * r * 0.3, cy - r * 0.8, cx + sx * r * 0.55, cy - r * 1.2 + wob * 2,
                              S.darker(col), sw=max(2.5, r * 0.09)))
            out.append(S.circle(cx + sx * r * 0.55, cy - r * 1.2 + wob * 2, r * 0.12, "yellow"))
        out.append(S.ellipse(cx, cy, r * (1 + 0.04 * wob), r * (0.9 - 0.04 * wob), col))
        out.append(S.circle(cx - r * 0.45, cy + r * 0.35, r * 0.13, S.lighter(col, 0.4), stroke="none"))
    if eyes_state != "none":
        out += eyes(cx, cy - r * 0.12, r * 0.7, r * 0.22, eyes_state)
    if mood == "grin":
        out += smile(cx, cy + r * 0.32, r * 0.6, open_=True, sw=max(2, r * 0.08))
    elif mood == "smile":
        out += smile(cx, cy + r * 0.3, r * 0.5, sw=max(2, r * 0.08))
    return out


# ---------------------------------------------------------------- props
def coin(cx, cy, r, edge=False):
    out = [S.circle(cx, cy, r, "gold", stroke="gold_dark", sw=max(2, r * 0.1)),
           S.circle(cx, cy, r * 0.72, "#FFD95A", stroke="gold_dark", sw=max(1.5, r * 0.06))]
    out.append(S.star(cx, cy, r * 0.45, "#FFF1B3", stroke="gold_dark", sw=max(1.2, r * 0.05)))
    out.append(S.shine(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.14, 0.6))
    return out


def tooth(cx, cy, w, h, rot=0, shade=True):
    """A molar-ish tooth pointing up (crown up, roots down) in a w x h box."""
    d = S.smooth([(cx - w * 0.5, cy - h * 0.25), (cx - w * 0.3, cy - h * 0.5),
                  (cx, cy - h * 0.42), (cx + w * 0.3, cy - h * 0.5), (cx + w * 0.5, cy - h * 0.25),
                  (cx + w * 0.4, cy + h * 0.2), (cx + w * 0.25, cy + h * 0.5),
                  (cx, cy + h * 0.25), (cx - w * 0.25, cy + h * 0.5), (cx - w * 0.4, cy + h * 0.2)])
    out = [S.path(d, "tooth", stroke="#9FB0C2", sw=3)]
    if shade:
        out.append(S.shine(cx - w * 0.18, cy - h * 0.15, w * 0.1, h * 0.18, 0.9))
    if rot:
        return [S.g(out, "rotate(%s %s %s)" % (S.fmt(rot), S.fmt(cx), S.fmt(cy)))]
    return out


def bandaid(cx, cy, w, h, col="#F7C28E", rot=0, number=None, dots=True):
    out = [S.crect(cx, cy, w, h, col, rx=h / 2)]
    out.append(S.crect(cx, cy, w * 0.36, h * 0.8, S.lighter(col, 0.45), rx=h * 0.2,
                       stroke=S.darker(col, 0.2), sw=2.5))
    if dots:
        for sx in (-1, 1):
            for k in range(3):
                out.append(S.circle(cx + sx * (w * 0.3 + (k % 2) * w * 0.06), cy + (k - 1) * h * 0.22,
                                    max(1.5, h * 0.05), S.darker(col, 0.2), stroke="none"))
    if number is not None:
        out.append(S.text(cx, cy + 1, str(number), h * 0.55, fill="red", stroke="white", sw=3))
    if rot:
        return [S.g(out, "rotate(%s %s %s)" % (S.fmt(rot), S.fmt(cx), S.fmt(cy)))]
    return out


def cotton(cx, cy, w, h):
    pts = []
    n = 12
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1.0 if i % 2 == 0 else 0.82
        pts.append((cx + w / 2 * k * math.cos(a), cy + h / 2 * k * math.sin(a)))
    return [S.blob(pts, "cotton", stroke="#B9C7D6"),
            S.ellipse(cx + w * 0.08, cy + h * 0.1, w * 0.25, h * 0.18, "#EEF3F8", stroke="none"),
            S.shine(cx - w * 0.15, cy - h * 0.18, w * 0.12, h * 0.08, 0.9)]


def twig(cx, cy, length, rot=0, thick=14, point=0.2):
    """A splinter standing up, its top at cy - length/2, its bottom `point` x thick wide."""
    x0, y0, y1 = cx, cy - length / 2, cy + length / 2
    out = [S.path("M%s %s L%s %s L%s %s L%s %s Z" % (
        S.fmt(x0 - thick / 2), S.fmt(y0 + 4), S.fmt(x0 + thick / 2), S.fmt(y0),
        S.fmt(x0 + thick * point), S.fmt(y1), S.fmt(x0 - thick * point), S.fmt(y1)), "wood"),
        S.line(x0 + thick * 0.1, y0 + 10, x0 + thick * 0.45, y0 + 2, S.darker("wood"), sw=3),
        S.line(x0 - 2, y0 + length * 0.35, x0 - thick * 0.6, y0 + length * 0.28, "wood", sw=5)]
    if rot:
        return [S.g(out, "rotate(%s %s %s)" % (S.fmt(rot), S.fmt(cx), S.fmt(cy)))]
    return out


def sparkle(cx, cy, r, col="yellow"):
    return [S.star(cx, cy, r, col, r_in=r * 0.3, n=4, rot=0, stroke=S.darker(col, 0.25), sw=2)]


def panel(x, y, w, h, col="#FFF6E0", border="#FF9F1C", rx=36, bw=10):
    """Popup board: thick coloured frame, light inside, soft shadow."""
    return [S.rect(x + 6, y + 10, w, h, "#000000", rx=rx, stroke="none", opacity=0.18),
            S.rect(x, y, w, h, border, rx=rx, stroke=S.darker(border, 0.3), sw=4),
            S.rect(x + bw, y + bw, w - 2 * bw, h - 2 * bw, col, rx=rx - bw * 0.6,
                   stroke=S.darker(border, 0.15), sw=3)]


def ribbon(cx, cy, w, h, col="red", label=None, size=None):
    out = [S.poly([(cx - w / 2 - h * 0.5, cy - h * 0.3), (cx - w / 2 + h * 0.2, cy - h * 0.3),
                   (cx - w / 2 + h * 0.2, cy + h * 0.6), (cx - w / 2 - h * 0.5, cy + h * 0.6),
                   (cx - w / 2 - h * 0.25, cy + h * 0.15)], S.darker(col, 0.2)),
           S.poly([(cx + w / 2 + h * 0.5, cy - h * 0.3), (cx + w / 2 - h * 0.2, cy - h * 0.3),
                   (cx + w / 2 - h * 0.2, cy + h * 0.6), (cx + w / 2 + h * 0.5, cy + h * 0.6),
                   (cx + w / 2 + h * 0.25, cy + h * 0.15)], S.darker(col, 0.2)),
           S.crect(cx, cy, w, h, col, rx=h * 0.2)]
    if label:
        out.append(S.text(cx, cy, label, size or h * 0.55, stroke=S.darker(col, 0.4), sw=4))
    return out
