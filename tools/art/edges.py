"""Edge check: a picture's drawing must not run into its canvas edge.

A shape drawn past the canvas is sliced flat where the canvas ends (a head
with its hair cut straight, raised arms cut off).  For every picture the
outermost row or column on each side is rendered on its own (rsvg-convert
with a one-pixel page) and read back; a side where some pixel is more than
half opaque "touches".  Pictures that are meant to reach an edge
(backgrounds, full-width bars, pieces the screen edge cuts on purpose) are
listed in MAY_TOUCH with the sides they may touch.

Results are cached by the picture's SVG digest in the work folder, so only
changed pictures are probed again.
"""

import json
import os
import struct
import subprocess
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor

import registry

ALPHA_LIMIT = 128
ALL = frozenset(("top", "bottom", "left", "right"))
H_BAR = frozenset(("left", "right"))


def _sides(*names):
    return frozenset(names)


# Pictures whose drawing may reach the canvas edge on every side: full-screen
# backgrounds, dims and the completion rays.
MAY_TOUCH_ALL = frozenset((
    "Baloon_bg.png", "Bicycle_bg.png", "Boo_BG_slide_Top.png", "Boo_Sky.png",
    "Complete_PopupBg.png", "PopUp_Bg.png", "Pausegame_Bg.png", "SemiBackground.png",
    "Wellbo_Main_Bg.png", "Zuli_Brain_backgrounds_ipad.png", "Zuli_LegView_backgrounds_ipad.png",
    "Zuli_Level_Ipad_Bg.png", "Zuli_Level_curtains.png", "Zuli_Vegetable_bg_IPad.png",
    "shootjelly_bg.png", "sumon_minigame_bg.png",
))

# Pictures that may reach some sides, and which.
MAY_TOUCH = {
    # full-width bars and tracks whose ends run on under the screen edge
    "Panel_penal.png": _sides("left", "right", "top"),
    "Stomach_Path.png": _sides("bottom", "top"),
    "Zuli_Stomach_heart_Track.png": _sides("top"),
    # bodies and limbs that come in from the screen edge (the canvas edge lies
    # on it), or whose cut end hides under a neighbouring picture
    "Zuli_Stomach_characters.png": _sides("bottom"),
    "Zuli_Stomach_Candy_characters.png": _sides("bottom"),
    "Zuli_ear_bg.png": _sides("left"),
    "Zuli_Leg.png": _sides("top"),
    "Zuli_LegView_leg_Back.png": _sides("top"),
    "Zuli_TwigStick_leg.png": _sides("top"),
    "Zuli_HandView_skin.png": _sides("bottom"),
    "Zuli_InjectionView_skin.png": _sides("left", "right"),
    "Zuli_InjectionView_Part_2.png": _sides("bottom", "top"),
    "Zuli_MouthView_mouth_backgrounds.png": _sides("bottom"),   # under the lips
    # the title doctor's coat runs on behind the logo's letters
    "doctor_eye_opan.png": _sides("bottom"),
    "doctor_eye_close.png": _sides("bottom"),
    # pieces drawn to the exact size of their physics outline (the shape
    # files and the puzzles' recorded runs depend on these sizes)
    "Zuli_Stomach_smile1.png": _sides("bottom"),
    "Zuli_Move_Object_3.png": _sides("right"),
    "Zuli_HandView_ring.png": H_BAR,
    # small sprites filling their canvas (hit areas and layout use the size)
    "collecting chart.png": H_BAR,
}


def allowed(name):
    if name in MAY_TOUCH_ALL:
        return ALL
    return MAY_TOUCH.get(name, frozenset())


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_alpha(path):
    """Alpha values of an 8-bit RGBA or RGB PNG, row after row (small strips only).
    rsvg-convert writes RGB when every pixel is opaque."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("%s: not 8-bit RGB or RGBA" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    bpp = 4 if colour == 6 else 3
    stride = w * bpp
    prev = bytearray(stride)
    alphas = []
    for y in range(h):
        ft = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ft == 1:
                row[i] = (row[i] + a) & 255
            elif ft == 2:
                row[i] = (row[i] + b) & 255
            elif ft == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif ft == 4:
                row[i] = (row[i] + _paeth(a, b, c)) & 255
        alphas.extend(row[3::4] if bpp == 4 else [255] * w)
        prev = row
    return alphas


def _strip(svg_path, w, h, side, out):
    page = {"top": (w, 1, 0, 0), "bottom": (w, 1, 0, -(h - 1)),
            "left": (1, h, 0, 0), "right": (1, h, -(w - 1), 0)}[side]
    pw, ph, left, top = page
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h),
                    "--page-width=%d" % pw, "--page-height=%d" % ph,
                    "--left=%d" % left, "--top=%d" % top, "-o", out, svg_path], check=True)
    return max(read_alpha(out)) >= ALPHA_LIMIT


def touched_sides(svg_path, w, h):
    fd, tmp = tempfile.mkstemp(suffix=".png")
    os.close(fd)
    try:
        return sorted(s for s in ("top", "bottom", "left", "right") if _strip(svg_path, w, h, s, tmp))
    finally:
        os.remove(tmp)


def run(pictures, work, jobs):
    """pictures: list of (name, svg path, w, h, digest). Returns problem lines."""
    cache_path = os.path.join(work, "edges.json")
    cache = {}
    if os.path.exists(cache_path):
        with open(cache_path) as f:
            cache = json.load(f)
    todo = [p for p in pictures if cache.get(p[0], [None])[0] != p[4]]

    def probe(p):
        return p[0], p[4], touched_sides(p[1], p[2], p[3])

    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for name, digest, sides in pool.map(probe, todo):
            cache[name] = [digest, sides]
    with open(cache_path, "w") as f:
        json.dump(cache, f, indent=0, sort_keys=True)
    problems = []
    known = {p[0] for p in pictures}
    if len(known) == len(registry.PICTURES):
        for name in sorted((MAY_TOUCH_ALL | set(MAY_TOUCH)) - known):
            problems.append("%s: listed as meant to touch its edge, but there is no such picture" % name)
    for name, *_ in pictures:
        bad = sorted(set(cache[name][1]) - allowed(name))
        if bad:
            problems.append("%s: drawing runs into the canvas edge (%s)" % (name, ", ".join(bad)))
    return problems
