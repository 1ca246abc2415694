"""Carry-to-the-goal treatments and nose wiping: tracks, maze, head, plate.

Every obstacle is a channel or a wall drawn from the same centre lines that
make its physics outline (shapes.tube_walls), so what the child sees is what
the pieces bump into.
"""

import math

import svgkit as S
import figures as F
import common as C
import shapes as SH
from registry import pic, add, body

LEG = "LegBandaidViewSergery.plist"


class Placed:
    """Picture of size w x h shown centred at design point (cx, cy)."""

    def __init__(self, cx, cy, w, h):
        self.cx, self.cy, self.w, self.h = cx, cy, w, h

    def svg(self, p):
        return (self.w / 2 + p[0] - self.cx, self.h / 2 - (p[1] - self.cy))

    def rel(self, p):
        return (p[0] - self.cx, p[1] - self.cy)

    def d(self, pts):
        return "M" + " L".join("%s %s" % tuple(S.fmt(v) for v in self.svg(p)) for p in pts)


def tube_art(pl, centre, width, thick, organ, channel, wall, bulge=0):
    d = pl.d(centre)
    out = []
    if bulge:
        out.append(S.stroke_path(d, S.darker(organ, 0.25), sw=width + 2 * thick + bulge + 8))
        out.append(S.stroke_path(d, organ, sw=width + 2 * thick + bulge))
    out.append(S.stroke_path(d, wall, sw=width + 2 * thick))
    out.append(S.stroke_path(d, channel, sw=width))
    return out


def tube_body(name, pl, centre, width, thick, close_start=True, friction=0.4):
    rel = [pl.rel(p) for p in centre]
    polys, circles = SH.tube_walls(rel, width, thick, close_start)
    body(LEG, name, polygons=polys, circles=circles, friction=friction, density=0.0, restitution=0.2)


# ------------------------------------------------------------ sweets track
CANDY_TRACK = Placed(395.024902, 550.888977, 740, 1000)
CANDY_PATH = [(455, 120), (460, 250), (580, 320), (615, 450), (560, 590), (420, 660), (270, 720), (150, 790),
              (30, 800)]
CANDY_W, CANDY_T = 110, 18


def tube_mouth(pl, end, towards, width, thick, wall, channel):
    """An open tube end drawn as its round rim, the channel's dark opening in it: where the
    canvas stops a tube short of the screen edge, it ends in a mouth, not a cut."""
    ex, ey = pl.svg(end)
    tx, ty = pl.svg(towards)
    angle = math.degrees(math.atan2(ty - ey, tx - ex))
    rx, ry = width * 0.18, width / 2 + thick
    t = "rotate(%s %s %s)" % (S.fmt(angle), S.fmt(ex), S.fmt(ey))
    return [S.g([S.ellipse(ex, ey, rx + thick * 0.5, ry, wall, stroke="none"),
                 S.ellipse(ex, ey, rx, width / 2, S.darker(channel, 0.25), stroke="none")], t)]


def trimmed(points, at_start=0.0, at_end=0.0):
    """`points` with the first segment shortened by `at_start` and the last by `at_end` points."""
    pts = list(points)

    def cut(a, b, by):
        d = math.hypot(b[0] - a[0], b[1] - a[1])
        k = by / d
        return (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k)

    if at_start:
        pts[0] = cut(pts[0], pts[1], at_start)
    if at_end:
        pts[-1] = cut(pts[-1], pts[-2], at_end)
    return pts


def butt(item):
    """A stroke that ends flat where its path ends (the tube's mouth or round end goes on it)."""
    return item.replace('stroke-linecap="round"', 'stroke-linecap="butt"')


def candy_track(frame):
    def draw():
        pl = CANDY_TRACK
        squeeze = [0, 14, 26][frame]
        organ, channel, wall = "#FF9E80", "#FFE1D6", "#F47C5C"
        outer, edge = CANDY_W + 2 * CANDY_T, S.darker(organ, 0.25)
        # The U's closed bottom (design y 120) lies 69 points above the canvas's bottom: the
        # swollen body starts higher up the tube and the bottom's round end is a little flatter
        # than the tube is wide, so it is drawn whole. The open end (design x 30) stops at a
        # mouth clear of the canvas's left edge.
        mouth_at = trimmed(CANDY_PATH, at_end=36)
        tube = pl.d(mouth_at)
        body_path = pl.d(trimmed(CANDY_PATH[1:-1], at_end=10))
        bulge = 70 + squeeze
        bx, by = pl.svg(CANDY_PATH[0])
        out = [S.stroke_path(body_path, edge, sw=outer + bulge + 8), S.stroke_path(body_path, organ, sw=outer + bulge),
               butt(S.stroke_path(tube, edge, sw=outer + 8)), S.ellipse(bx, by, outer / 2 + 4, outer / 2 - 8, edge,
                                                                       stroke="none"),
               butt(S.stroke_path(tube, wall, sw=outer)), S.ellipse(bx, by, outer / 2, outer / 2 - 11, wall,
                                                                   stroke="none"),
               butt(S.stroke_path(tube, channel, sw=CANDY_W)), S.circle(bx, by, CANDY_W / 2, channel,
                                                                       stroke="none")]
        out += tube_mouth(pl, mouth_at[-1], CANDY_PATH[-2], CANDY_W, CANDY_T, wall, channel)
        fx, fy = pl.svg((640, 430))
        out += F.eyes(fx, fy - 20, 40, 10, "closed" if frame == 2 else "open")
        out += F.smile(fx, fy + 10, 30 + squeeze, open_=frame > 0)
        return out
    return draw


for _k in range(3):
    add("Zuli_stomach_Track_%d.png" % (_k + 1), CANDY_TRACK.w, CANDY_TRACK.h, candy_track(_k))
tube_body("Zuli_stomach_Track_1", CANDY_TRACK, CANDY_PATH, CANDY_W, CANDY_T)


@pic("Zuli_Stomach_candy.png", 64, 40)
def candy():
    return [S.poly([(4, 6), (18, 20), (4, 34)], "#FFD23F"), S.poly([(60, 6), (46, 20), (60, 34)], "#FFD23F"),
            S.circle(32, 20, 17, "#FF5A5F"), S.stroke_path("M20 14 Q32 24 44 14", "white", sw=3),
            S.stroke_path("M20 24 Q32 34 44 24", "white", sw=3)]


body(LEG, "Zuli_Stomach_candy", circles=[(0, 0, 17)], friction=0.3, density=1.0, restitution=0.2)


def torso(extra=()):
    """The patient's body filling the screen, the whole head (hair clear of
    the top edge) drawn last so the chin sits over the shoulders."""
    out = [S.path("M150 1024 L160 350 Q170 272 384 264 Q598 272 608 350 L618 1024 Z", "skin"),
           S.path("M150 350 Q100 440 80 700 L140 710 L170 440 Z", "skin"),
           S.path("M618 350 Q668 440 688 700 L628 710 L598 440 Z", "skin"),
           S.path("M150 940 L618 940 L618 1024 L150 1024 Z", "shorts")]
    return out + list(extra) + F.kid_head(384, 160, 118)


add("Zuli_Stomach_Candy_characters.png", 768, 1024,
    lambda: torso([S.rect(170, 240, 428, 640, "#FFEDE6", rx=150, stroke="#F4B7A5", sw=5)]))

# ------------------------------------------------------------ toy maze
MAZE = Placed(384.024902, 512.888977, 768, 1024)
MAZE_PATH = [(430, 975), (430, 860), (660, 860), (660, 680), (110, 680), (110, 480), (660, 480),
             (660, 290), (496, 290), (496, -130)]
MAZE_W, MAZE_T = 118, 22


@pic("Stomach_Path.png", 768, 1024)
def maze():
    # The pale panel is wide enough for the tube's outer bends (design x 6 to 764). The
    # swollen walls are wide enough that neighbouring runs overlap (200 points apart, 102 to
    # each side): no slit of the panel or the outline shows between them. The tube's closed top end is drawn
    # as a flattened round end below the screen's top (the path's end lies at design y 975).
    organ, channel, wall = "#FF8FB1", "#FFF0F5", "#E76F97"
    bulge = 42
    outer = MAZE_W + 2 * MAZE_T
    edge = S.darker(organ, 0.25)
    tube = MAZE.d(MAZE_PATH)
    sx, sy = MAZE.svg(MAZE_PATH[0])
    out = [S.rect(4, 20, 760, 1000, "#FFE3EC", rx=80, stroke="#F4A7BE", sw=4)]
    for width, colour, ry in ((outer + bulge + 4, edge, 40), (outer + bulge, organ, 36), (outer, wall, 30),
                              (MAZE_W, channel, 20)):
        out.append(butt(S.stroke_path(tube, colour, sw=width)))
        out.append(S.ellipse(sx, sy, width / 2, ry, colour, stroke="none"))
    x, y = MAZE.svg((496, 60))
    out.append(S.poly([(x - 30, y - 20), (x + 30, y - 20), (x, y + 25)], "#5CCB5F"))
    return out


tube_body("Stomach_Path", MAZE, MAZE_PATH, MAZE_W, MAZE_T, friction=0.2)


def toy(kind):
    def draw():
        if kind == 1:      # toy car
            return [S.rect(6, 22, 52, 24, "#FF5A5F", rx=8), S.rect(16, 10, 30, 18, "#FF8A8E", rx=6),
                    S.rect(20, 13, 10, 10, "#BFE9FF", rx=2, sw=2), S.rect(33, 13, 10, 10, "#BFE9FF", rx=2, sw=2),
                    S.circle(18, 48, 9, "#4A4A4A"), S.circle(46, 48, 9, "#4A4A4A")]
        if kind == 2:      # ball
            return [S.circle(32, 32, 26, "#3FA9F5"), S.path("M6 32 Q32 10 58 32", "#FFD23F", stroke="none"),
                    S.stroke_path("M6 32 Q32 54 58 32", "white", sw=5), S.shine(22, 20, 8, 5)]
        if kind == 3:      # rubber duck
            return [S.ellipse(32, 40, 26, 18, "#FFD23F"), S.circle(40, 20, 14, "#FFD23F"),
                    S.poly([(52, 20), (62, 24), (52, 28)], "#FF9F1C"), S.circle(43, 17, 3, "#4A3428", stroke="none")]
        # toy racing car seen from the side, on its 48 x 48 body box
        return [S.path("M8 40 L8 30 Q10 24 18 23 L24 14 Q26 11 31 11 L42 11 Q46 11 48 15 L52 23 Q57 24 57 30 "
                       "L57 40 Z", "#3FA9F5", stroke="#1F6FB5", sw=3),
                S.path("M27 15 L33 15 L33 23 L22 23 Z", "#BFE9FF", stroke="#1F6FB5", sw=2),
                S.path("M36 15 L44 15 L48 23 L36 23 Z", "#BFE9FF", stroke="#1F6FB5", sw=2),
                S.circle(32, 32, 5.5, "white", stroke="#1F6FB5", sw=2),
                S.rect(10, 32, 6, 4, "#FFD23F", rx=1.5, stroke="none"),
                S.circle(19, 44, 8, "#4A4A4A", stroke="#2A2A2A", sw=3), S.circle(19, 44, 3, "#C8C8C8", stroke="none"),
                S.circle(46, 44, 8, "#4A4A4A", stroke="#2A2A2A", sw=3), S.circle(46, 44, 3, "#C8C8C8", stroke="none")]
    return draw


TOY_SHAPES = {1: [SH.box_poly(0, -4, 52, 40)], 2: [], 3: [SH.ellipse_poly(0, -4, 26, 22)],
              4: [SH.box_poly(0, 0, 48, 48)]}
for _k in range(1, 5):
    add("Zuli_Move_Object_%d.png" % _k, 64, 64, toy(_k))
    body(LEG, "Zuli_Move_Object_%d" % _k, polygons=TOY_SHAPES[_k],
         circles=[(0, 0, 26)] if _k == 2 else [], friction=0.3, density=1.0, restitution=0.3)

# ------------------------------------------------------------ heart track
HEART_TRACK = Placed(382.108917, 540.919373, 720, 1000)
HEART_PATH = [(684, 1045), (690, 860), (620, 740), (500, 690), (390, 745), (270, 765), (150, 690),
              (110, 560), (160, 430), (260, 330), (330, 240), (332, 40)]
HEART_W, HEART_T = 80, 18


@pic("Zuli_Stomach_heart_Track.png", HEART_TRACK.w, HEART_TRACK.h)
def heart_track():
    # The tube's top runs down from above the screen close to the canvas's right edge: there
    # it is wall and channel only (the swollen body starts at the first bend), the wall kept
    # inside the canvas. Its lower end stops short of the canvas's bottom in an open mouth, so
    # on a tall screen, where the canvas ends above the floor, it is not cut in mid-air.
    organ, channel, wall = "#FF8FA3", "#FFE5EA", "#E5506A"
    end = 30
    tube = HEART_TRACK.d(trimmed(HEART_PATH, at_end=end))
    body_path = HEART_TRACK.d(trimmed(HEART_PATH[2:], at_end=end + 60))
    clip = '<clipPath id="heartcanvas"><rect x="0" y="0" width="%d" height="%d"/></clipPath>' % (
        HEART_TRACK.w - 4, HEART_TRACK.h)
    out = [S.stroke_path(body_path, S.darker(organ, 0.25), sw=HEART_W + 2 * HEART_T + 48),
           S.stroke_path(body_path, organ, sw=HEART_W + 2 * HEART_T + 40),
           '<g clip-path="url(#heartcanvas)">',
           butt(S.stroke_path(tube, wall, sw=HEART_W + 2 * HEART_T)),
           butt(S.stroke_path(tube, channel, sw=HEART_W)),
           '</g>']
    out += tube_mouth(HEART_TRACK, trimmed(HEART_PATH, at_end=end)[-1], HEART_PATH[-2], HEART_W, HEART_T, wall,
                      channel)
    return out, [clip]


tube_body("Zuli_Stomach_heart_Track", HEART_TRACK, HEART_PATH, HEART_W, HEART_T)


@pic("Zuli_Stomach_smile1.png", 44, 44)
def heart_germ():
    return F.germ(2, 22, 24, 15, mood="smile")


body(LEG, "Zuli_Stomach_smile1", circles=[(0, 0, 19)], friction=0.3, density=1.0, restitution=0.2)


@pic("Zuli_Stomach_heart.png", 150, 130)
def heart_big():
    return [S.heart(75, 62, 58, "heart", sw=5), S.shine(50, 40, 14, 8, 0.5)] + F.eyes(60, 52, 36, 8)


add("Zuli_Stomach_smile4.png", 60, 36, lambda: F.smile(30, 10, 40, open_=True))
add("Zuli_Stomach_smile2.png", 54, 50, lambda: [S.heart(27, 24, 20, "#FF8FB1")] + F.smile(27, 26, 16, sw=2.5))

# ------------------------------------------------------------ bug in the head
HEAD_BRAIN = Placed(371.144775, 472.981018, 820, 680)
RING_R, RING_T = 250, 22
RING = [(371.144775 + RING_R * math.cos(math.radians(a)), 472.981018 + RING_R * math.sin(math.radians(a)))
        for a in range(-20, 301, 20)]
CHUTE = [(470, 262), (768, 140)]


@pic("Zuli_faceView_Brain.png", HEAD_BRAIN.w, HEAD_BRAIN.h)
def head_brain():
    pl = HEAD_BRAIN
    cx, cy = pl.svg((371.144775, 472.981018))
    out = [S.circle(cx, cy, RING_R, "#FFE6F0", stroke="none", opacity=0.8),
           S.stroke_path(pl.d(RING), "#E0679A", sw=RING_T + 26),
           S.stroke_path(pl.d(RING), "#FF9EC4", sw=RING_T + 16)]
    for a in range(-10, 300, 40):
        x, y = cx + (RING_R + 2) * math.cos(math.radians(-a)), cy + (RING_R + 2) * math.sin(math.radians(-a))
        out.append(S.circle(x, y, 10, "#E0679A", stroke="none"))
    # the chute's drawing ends round just short of the screen's right edge, above the
    # canvas's bottom (its body runs on to CHUTE's end)
    out.append(S.stroke_path(pl.d([CHUTE[0], (746, 149)]), "#B07A45", sw=RING_T + 4))
    return out


def _brain_body():
    rel = [HEAD_BRAIN.rel(p) for p in RING]
    polys = [SH.segment_quad(a, b, RING_T) for a, b in zip(rel, rel[1:])]
    circles = [(p[0], p[1], RING_T / 2) for p in rel]
    c1, c2 = (HEAD_BRAIN.rel(p) for p in CHUTE)
    polys.append(SH.segment_quad(c1, c2, RING_T))
    body(LEG, "Zuli_faceView_Brain", polygons=polys, circles=circles, friction=0.4, density=0.0,
         restitution=0.2)


_brain_body()


@pic("Zuli_faceView_Face.png", 768, 1024)
def head_profile():
    # big head in profile looking right; the brain chamber sits over the skull
    out = [S.path(S.smooth([(60, 560), (90, 250), (300, 110), (520, 130), (680, 300), (700, 470),
                            (740, 560), (700, 600), (720, 700), (650, 760), (560, 880), (300, 900),
                            (120, 800)]), "skin", sw=6),
           S.path("M60 560 Q50 200 320 100 Q600 90 690 300 Q560 200 400 210 Q200 240 60 560 Z", "hair"),
           S.ellipse(160, 560, 40, 60, "skin"),
           S.stroke_path("M600 760 Q650 790 690 740", "#4A3428", sw=5)]
    return out


@pic("Zuli_faceView_eye.png", 70, 60)
def profile_eye():
    return [S.ellipse(35, 30, 22, 25, "white", stroke="#4A3428", sw=4), S.circle(42, 32, 11, "#4A3428", stroke="none"),
            S.circle(46, 27, 4, "white", stroke="none")]


@pic("Zuli_faceView_goodsmell.png", 64, 52)
def ladybug():
    out = [S.circle(50, 26, 12, "#4A3428"), S.ellipse(30, 28, 24, 20, "#FF5A5F"),
           S.line(30, 8, 30, 48, "#4A3428", sw=3)]
    for x, y in ((20, 20), (38, 18), (22, 36), (40, 38)):
        out.append(S.circle(x, y, 4, "#4A3428", stroke="none"))
    out += [S.circle(53, 22, 3, "white", stroke="none"), S.line(56, 16, 62, 6, "#4A3428", sw=2)]
    return out


body(LEG, "Zuli_faceView_goodsmell", circles=[(0, 0, 22)], friction=0.3, density=1.0, restitution=0.2)

# ------------------------------------------------------------ eating vegetables
NOSE = Placed(389.024902, 582.888977, 420, 280)
NOSE_OUTLINE = [(389, 690), (440, 560), (450, 520), (420, 500), (358, 500), (328, 520), (338, 560)]


@pic("Zuli_Vegetable_nose.png", NOSE.w, NOSE.h)
def veg_face():
    out = F.eyes(210, 70, 250, 34, look=(4, 10))
    out += F.cheeks(210, 200, 330, 30)
    out.append(S.path(S.smooth([NOSE.svg(p) for p in NOSE_OUTLINE]), "skin", stroke="#E29B72", sw=6))
    x1, y1 = NOSE.svg((365, 515))
    x2, y2 = NOSE.svg((413, 515))
    out += [S.ellipse(x1, y1, 9, 6, "#C27A5A", stroke="none"), S.ellipse(x2, y2, 9, 6, "#C27A5A", stroke="none")]
    return out


body(LEG, "Zuli_Vegetable_nose", polygons=[[NOSE.rel(p) for p in NOSE_OUTLINE]], friction=0.5, density=0.0,
     restitution=0.2)

PLATE = Placed(557.710449, 840.509949, 330, 80)
PLATE_OUTLINE = [(397, 860), (412, 860), (440, 828), (675, 828), (703, 860), (718, 860), (690, 812), (425, 812)]


@pic("Zuli_Vegetable_plate.png", PLATE.w, PLATE.h)
def plate():
    return [S.path(S.smooth([PLATE.svg(p) for p in PLATE_OUTLINE]), "white", stroke="#9FB3C8", sw=5),
            S.ellipse(165, 44, 110, 8, "#E3ECF5", stroke="none")]


body(LEG, "Zuli_Vegetable_plate", polygons=[[PLATE.rel(p) for p in PLATE_OUTLINE]], friction=0.8, density=0.0,
     restitution=0.1)


def veg(kind):
    def draw():
        if kind == 1:    # carrot
            return [S.poly([(14, 22), (50, 22), (32, 66)], "#FF9F1C"), S.ellipse(26, 12, 6, 12, "green", rot=-20),
                    S.ellipse(38, 12, 6, 12, "green", rot=20), S.line(24, 34, 32, 36, "#D97A00", sw=3)]
        if kind == 2:    # broccoli
            return [S.rect(26, 36, 12, 26, "#9BD770", rx=4), S.circle(20, 28, 14, "green"), S.circle(44, 28, 14, "green"),
                    S.circle(32, 18, 15, "green")]
        if kind == 3:    # tomato
            return [S.circle(32, 36, 24, "red"), S.star(32, 14, 10, "green", r_in=4), S.shine(24, 28, 6, 4)]
        return [S.ellipse(32, 36, 14, 26, "#F2D14A"), S.ellipse(32, 36, 9, 20, "#FFE57A", stroke="none"),
                S.path("M18 60 Q10 30 28 10", "green", stroke="#3A9E46", sw=3)]  # corn
    return draw


VEG_SHAPES = {1: [[(-18, 10), (18, 10), (0, -34)]], 2: [SH.ellipse_poly(0, 2, 26, 28)],
              3: [SH.ellipse_poly(0, -4, 24, 24)], 4: [SH.ellipse_poly(0, -4, 14, 26)]}
for _k in range(1, 5):
    add("Zuli_Vegetable_%d.png" % _k, 64, 72, veg(_k))
    body(LEG, "Zuli_Vegetable_%d" % _k, polygons=VEG_SHAPES[_k], friction=0.6, density=1.0, restitution=0.2)


def veg_mouth(k):
    def draw():
        w, h = 280, 150
        if k == 3:       # wide open, waiting for food
            return [S.ellipse(140, 75, 120, 62, "#9E2F47", stroke="#6E1E30", sw=6),
                    S.rect(70, 20, 140, 22, "white", rx=8, stroke="#B8C2CC", sw=2),
                    S.ellipse(140, 108, 70, 24, "tongue", stroke="none")]
        if k == 2:       # chewing
            return [S.ellipse(140, 75, 100, 34, "#9E2F47", stroke="#6E1E30", sw=6),
                    S.ellipse(140, 88, 50, 12, "tongue", stroke="none")]
        return F.smile(140, 55, 170, sw=8) + [S.ellipse(40, 70, 20, 12, "blush", stroke="none", opacity=0.6),
                                               S.ellipse(240, 70, 20, 12, "blush", stroke="none", opacity=0.6)]
    return draw


for _k in (1, 2, 3):
    add("Zuli_Vegetable_mouth_%d.png" % _k, 280, 150, veg_mouth(_k))

# ------------------------------------------------------------ nose wiping


@pic("Zuli_Nose_nose.png", 768, 1024)
def big_nose():
    # the patient's face close up; nostrils at (305, 421) and (459, 421)
    out = [S.ellipse(384, 480, 380, 470, "skin", sw=6)]
    out += F.eyes(384, 200, 330, 60, look=(0, 16))
    # a round nose, not a wedge: a narrow bridge, a ball of a tip and two
    # wings round the nostrils; drawn outlined first and then filled again
    # on top, so only the outside line of the joined shapes shows
    col, line = "#FFC39E", "#E29B72"
    bridge = "M356 230 Q384 214 412 230 Q424 380 452 470 L316 470 Q344 380 356 230 Z"
    parts = [("path", bridge), ("circle", (292, 576, 66)), ("circle", (476, 576, 66)), ("circle", (384, 548, 96))]

    def shape(kind, v, stroke, sw):
        if kind == "path":
            return S.path(v, col, stroke=stroke, sw=sw)
        return S.circle(v[0], v[1], v[2], col, stroke=stroke, sw=sw)
    out += [shape(k, v, line, 12) for k, v in parts]
    out += [shape(k, v, "none", 0) for k, v in parts]
    out += [S.stroke_path("M262 536 Q238 584 268 622", S.darker(col, 0.12), sw=6),
            S.stroke_path("M506 536 Q530 584 500 622", S.darker(col, 0.12), sw=6),
            S.shine(356, 500, 34, 22, 0.55), S.shine(376, 330, 10, 40, 0.35)]
    out += [S.ellipse(305, 598, 30, 20, "#8E3F32", stroke="none", rot=20),
            S.ellipse(459, 598, 30, 20, "#8E3F32", stroke="none", rot=-20)]
    out += F.smile(384, 820, 180, sw=8)
    out += F.cheeks(384, 700, 520, 50)
    return out


@pic("Nose_Bubble.png", 70, 110)
def nose_drop():
    return [S.path("M35 4 Q62 60 58 80 Q54 106 35 106 Q16 106 12 80 Q8 60 35 4 Z", "#E63946", stroke="#B02A35", sw=4),
            S.shine(26, 72, 6, 10, 0.5)]


@pic("Zuli_Nose_cotton.png", 150, 120)
def tissue():
    return [S.path("M10 30 L70 8 L140 26 L130 100 L70 112 L16 96 Z", "white", stroke="#9FB3C8", sw=4),
            S.stroke_path("M70 8 L70 112", "#DCE8F2", sw=3), S.circle(40, 60, 6, "#BFE9FF", stroke="none"),
            S.circle(100, 70, 6, "#FFD6E5", stroke="none")]


body("TissuePaper.plist", "tissue1",
     polygons=[[(10 - 75, 60 - 30), (70 - 75, 60 - 8), (140 - 75, 60 - 26), (130 - 75, 60 - 100),
                (70 - 75, 60 - 112), (16 - 75, 60 - 96)]], friction=0.6, density=1.0, restitution=0.1)
