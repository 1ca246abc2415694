"""Cleaning and bandaging scenes: graze, cotton, bandaids, leg, syringe."""

import svgkit as S
import figures as F
import shapes as SH
from registry import pic, add, body

LEG = "LegBandaidViewSergery.plist"

# ------------------------------------------------------------ red scrape
GRAZE_W, GRAZE_H = 300, 150


def graze(heal):
    """Bandaid-shaped graze; heal 0 (fresh) .. 4 (healed, sparkling)."""
    def draw():
        a = 1.0 - heal * 0.22
        out = [S.crect(150, 75, 260, 110, "#FFB8A8", rx=50, stroke="#F08C7A", sw=4, opacity=a)]
        for k in range(5):
            out.append(S.line(70 + k * 38, 50, 90 + k * 38, 100, "#E05A4E", sw=5, opacity=a))
        if heal >= 2:
            out += F.sparkle(60 + heal * 30, 40, 10 + heal * 4)
        if heal >= 4:
            out += F.sparkle(230, 110, 18) + F.sparkle(110, 115, 12)
        return out
    return draw


PIMPLES = [(82, 66, 22), (150, 52, 26), (218, 70, 21), (118, 104, 17), (190, 102, 19)]


def pimples(heal):
    """The cleaned wound's pimples going down: red bumps with white heads on an
    irritated patch; heal 0 (angry) .. 4 (gone, the skin sparkling)."""
    def draw():
        left = 1.0 - heal / 4.0
        out = [S.crect(150, 78, 250, 116, "#FFB8A8", rx=56, stroke="none", opacity=0.25 + 0.5 * left)]
        for x, y, r in PIMPLES:
            if left <= 0:
                break
            rr = r * (0.45 + 0.55 * left)
            out += [S.circle(x, y, rr * 1.45, "#FF8A80", stroke="none", opacity=0.45 * left),
                    S.circle(x, y, rr, "#F2545B", stroke="#C73A43", sw=3, opacity=0.5 + 0.5 * left),
                    S.circle(x - rr * 0.15, y - rr * 0.2, rr * 0.42, "#FFF7E6", stroke="#F5D9A8", sw=2,
                             opacity=left),
                    S.circle(x - rr * 0.3, y - rr * 0.35, rr * 0.14, "white", stroke="none", opacity=left)]
        if heal >= 2:
            out += F.sparkle(60 + heal * 30, 36, 10 + heal * 4)
        if heal >= 4:
            out += F.sparkle(232, 112, 18) + F.sparkle(104, 116, 12)
        return out
    return draw


add("Zuli_RedInjury_Bandaids_injuries.png", GRAZE_W, GRAZE_H, graze(0))
for _k in range(5):
    add("Pimple_Anim_%d.png" % (_k + 1), GRAZE_W, GRAZE_H, pimples(_k))


@pic("Zuli_RedInjury_read-injuries.png", 270, 150)
def red_scrape():
    pts = [(20, 70), (50, 20), (130, 12), (220, 22), (255, 70), (230, 125), (140, 138), (50, 128)]
    return [S.blob(pts, "#E63946", stroke="#B02A35", sw=4, opacity=0.92),
            S.circle(90, 60, 12, "#B02A35", stroke="none", opacity=0.6),
            S.circle(170, 90, 16, "#B02A35", stroke="none", opacity=0.6)]


BANDAID1 = (300, 110)


def red_bandaid(shiny):
    def draw():
        out = F.bandaid(150, 55, 280, 90)
        if shiny:
            out += F.sparkle(40, 24, 16) + F.sparkle(262, 86, 12) + [S.shine(150, 30, 90, 10, 0.5)]
        return out
    return draw


add("Zuli_RedInjury_Bandaids1.png", *BANDAID1, red_bandaid(False))
add("Zuli_RedInjury_Bandaids2.png", *BANDAID1, red_bandaid(True))
body(LEG, "Zuli_RedInjury_Bandaids1", polygons=[SH.stadium_poly(0, 0, 280, 90)], friction=0.6, density=1.0,
     restitution=0.1)

add("Zuli_RedInjury_cotton.png", 100, 80, lambda: F.cotton(50, 40, 92, 70))
body(LEG, "Zuli_RedInjury_cotton", polygons=[SH.ellipse_poly(0, 0, 44, 33)], friction=0.6, density=1.0,
     restitution=0.1)

# ------------------------------------------------------------ leg with three cuts
LEG_C = (397.99408, 513.080627)
LEG_W, LEG_H = 520, 1000
CUTS = [(480.878021, 510.054871), (280.205994, 645.781372), (471.908813, 800.526794)]
# bandaid k: size and colour (all three are numbered so the child can match them)
LEG_BANDAIDS = {1: ((170, 64), "#F7C28E"), 2: ((130, 100), "#8FD3FF"), 3: ((150, 76), "#FFB3D1")}


@pic("Zuli_Leg.png", LEG_W, LEG_H)
def leg():
    def s(x, y):
        return (LEG_W / 2 + x - LEG_C[0], LEG_H / 2 - (y - LEG_C[1]))
    # the toes stay inside the canvas's left side (design x 138), which a tall screen shows
    def toes_in(x):
        return x if x >= 235 else 235 - (235 - x) * 0.55
    outline = [(200, 1013), (590, 1013), (600, 800), (580, 600), (560, 380), (545, 200), (560, 90),
               (520, 35), (300, 30), (toes_in(120), 40), (toes_in(80), 80), (toes_in(120), 120), (235, 170),
               (225, 380), (210, 600), (200, 800)]
    out = [S.path("M%s %s " % s(*outline[0]) + " ".join("L%s %s" % s(*p) for p in outline[1:]) + " Z", "skin",
                  sw=6),
           S.ellipse(*s(390, 620), 70, 40, "skin_dark", stroke="none", opacity=0.4),
           S.rect(*s(196, 1013), 398, 53, "shorts")]
    for k in range(5):
        out.append(S.circle(*s(toes_in(96 + k * 26), 62 - k * 3), 15 - k, "skin"))
    return out


def leg_cut(k):
    def draw():
        return [S.blob([(10, 40), (30, 12), (70, 10), (100, 30), (96, 60), (60, 72), (20, 66)], "#E63946",
                       stroke="#B02A35", sw=4),
                S.line(30, 30, 80, 50, "#8E1F28", sw=4), S.line(40, 50, 70, 30, "#8E1F28", sw=3)]
    return draw


def leg_bandaid(k, shadow):
    (w, h), col = LEG_BANDAIDS[k]

    def draw():
        if shadow:
            return [S.crect(w / 2 + 5, h / 2 + 5, w, h, "#6B4A3A", rx=h / 2, stroke="white", sw=4, opacity=0.45),
                    S.text(w / 2 + 5, h / 2 + 5, str(k), h * 0.5, fill="white", opacity=0.9)]
        return F.bandaid(w / 2 + 5, h / 2 + 5, w, h, col, number=k)
    return draw


for _k in (1, 2, 3):
    add("Zuli_Leg_Bandaid_Injury_%d.png" % _k, 110, 80, leg_cut(_k))
    (_w, _h), _ = LEG_BANDAIDS[_k]
    add("Zuli_Leg_Bandaid_Shadow_%d.png" % _k, _w + 10, _h + 10, leg_bandaid(_k, True))
    add("Zuli_Leg_Bandaid_%d.png" % _k, _w + 10, _h + 10, leg_bandaid(_k, False))
    body(LEG, "Zuli_Leg_Bandaid_%d" % _k, polygons=[SH.stadium_poly(0, 0, _w, _h)], friction=0.6, density=1.0,
         restitution=0.1)

# ------------------------------------------------------------ pimple and syringe


@pic("Zuli_InjectionView_skin.png", 768, 300)
def arm_skin():
    # the arm's underside is drawn, rounded, inside the canvas: the canvas ends a few points
    # above the screen's bottom
    return [S.rect(-20, 40, 808, 254, "skin", rx=120, sw=6),
            S.ellipse(200, 200, 80, 30, "skin_dark", stroke="none", opacity=0.3),
            S.path("M-20 40 L70 40 L70 294 L-20 294 Z", "shirt", stroke="none")]


add("Zuli_InjectionView_dote.png", 36, 36, lambda: [S.circle(18, 18, 12, "#E05A4E", stroke="#B02A35", sw=3)])


@pic("Zuli_InjectionView_pimple.png", 96, 80)
def pimple():
    # anchored at (0.5, 0.15): the bump rises from near its bottom edge
    return [S.path("M6 70 Q20 10 48 8 Q76 10 90 70 Z", "#FF8A80", stroke="#E05A4E", sw=4),
            S.circle(48, 30, 12, "#FFF3B0", stroke="#E0B84E", sw=3)]


add("Zuli_InjectionView_Bandaids3.png", 90, 90, lambda: F.bandaid(45, 45, 80, 80, "#F7C28E", dots=False) +
    [S.heart(45, 45, 14, "#FF8FB1")])
body(LEG, "Zuli_InjectionView_Bandaids3", polygons=[SH.ellipse_poly(0, 0, 40, 40)], friction=0.6, density=1.0,
     restitution=0.1)

# Syringe parts, all in the holder's frame; the needle tip ends 54 points above
# the holder's origin, the plunger's rubber sits on the barrel's bottom.


@pic("Zuli_InjectionView_Part_1.png", 110, 330)
def barrel():
    out = [S.rect(21, 40, 68, 250, "#E8F6FF", rx=10, stroke="#6D8196", sw=4, opacity=0.95),
           S.rect(2, 60, 106, 16, "#B8C2CC", rx=6),
           S.rect(43, 290, 24, 30, "#B8C2CC", rx=5)]
    for k in range(7):
        out.append(S.line(24, 110 + k * 26, 44, 110 + k * 26, "#6D8196", sw=2.5))
    return out


@pic("Zuli_InjectionView_Part_2.png", 60, 326)
def liquid():
    # anchored at (0.5, 0.2), grown from scale 0: the wide top part fills the
    # barrel up to the rubber, the thin bottom part is the stream in the hub
    return [S.rect(4, 0, 52, 200, "#FFE27A", rx=6, stroke="none", opacity=0.9),
            S.rect(24, 196, 12, 130, "#FFE27A", rx=3, stroke="none", opacity=0.9)]


@pic("Zuli_InjectionView_Part_3.png", 20, 450)
def needle():
    # anchored at (0.5, 0.2): the visible needle is the bottom fifth
    return [S.rect(7, 360, 6, 84, "#9AA7B5", rx=2, stroke="#6D8196", sw=1.5),
            S.poly([(7, 444), (13, 444), (10, 450)], "#6D8196", stroke="none")]


@pic("Zuli_InjectionView_Part_4.png", 100, 226)
def plunger():
    # anchored at its top (0.5, 1): thumb pad, rod, rubber resting on the barrel bottom
    return [S.rect(8, 4, 84, 16, "#9AA7B5", rx=6), S.rect(42, 18, 16, 186, "#B8C2CC", rx=4),
            S.rect(24, 200, 52, 22, "#4A4A5A", rx=6)]
