#!/usr/bin/env python3
"""Compose screens from the built pictures at the game's placements, to check
that the pieces of a scene fit together (writes PNGs into the work folder).

    preview.py [--work DIR] [SCREEN ...]
"""

import argparse
import base64
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import contact  # noqa: E402
import svgkit as S  # noqa: E402

IMG = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "images")

# name, x, y (design points, y up), optional dict(anchor, scale, sx, sy, rot, flip)
SCREENS = {
    "title": [
        ("Wellbo_Main_Bg.png", 384, 512), ("Wellbo_Title-back.png", 384, 645),
        ("Title_Animate_Obj_1.png", 357, 792, dict(anchor=(0.1, 0))),
        ("Title_Animate_Obj_2.png", 459, 778, dict(anchor=(0.9, 0))),
        ("wheel-1.png", 552, 656), ("wheel-2.png", 129, 800),
        ("Wellbo_Title.png", 384, 645),
        ("Wellbo_play-button.png", 388, 341, dict(anchor=(0.5, 0.7))),
        ("Wellbo_multi-lang.png", 80, 958), ("Zuli_Doctor_Sound-on.png", 655, 379),
        ("Wellbo_Main_minigames.png", 685, 958),
        ("injection-icon-1.png", 107, 624, dict(anchor=(1, 0.02))),
        ("injection-icon-2.png", 590, 704, dict(anchor=(0, 0))),
        ("doctor_eye_opan.png", 269, 903), ("red_color.png", 269, 903),
        ("tool-1.png", 840, 94, dict(anchor=(1, 0))), ("tool-2.png", -30, 107, dict(anchor=(0.5, 0))),
        ("tool-3.png", 820, 520, dict(anchor=(1, 0))),
        ("Minigame_store.png", 540, 988), ("TotalCoin.png", 450, 988),
    ],
    "hub": [
        ("Zuli_Level_Ipad_Bg.png", 384, 512), ("Zuli_Level_characters.png", 413, 546),
        ("Zuli_Level_eye.png", 475.9, 821.5), ("Zuli_Level_Eyebrow_happy.png", 506.8, 719.7),
        ("Zuli_Level_ear.png", 320.2, 789.5),
    ] + [("Zuli_Level_Circle.png", x, y) for x, y in (
        (223, 427), (522, 721), (497, 249), (292, 912), (376, 566), (413, 665), (353, 376), (481, 391),
        (246, 867), (493, 596), (346, 238), (364, 380), (307, 966), (296, 607), (539, 773), (308, 142),
        (327, 796), (477, 349), (505, 706), (487, 822))] + [
        ("Zuli_doctor_eye_close_1.png", 90.6, 700), ("Zuli_Light_1.png", 90.6, 700),
        ("Zuli_Level_curtains.png", 0, 512, dict(anchor=(1, 0.5))),
        ("Zuli_Level_curtains.png", 768, 512, dict(anchor=(0, 0.5))),
        ("Zuli_Prokit_Bag_Close.png", 671, 345, dict(scale=0.3)),
        ("Zuli_Doctor_Home.png", 64, 961), ("Zuli_Doctor_Multy.png", 181, 961),
        ("Zuli_Doctor_Mini-game.png", 702, 961),
    ],
}


def _embed(name):
    with open(os.path.join(IMG, name), "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


def compose(items, out_png, work):
    parts = ['<rect width="768" height="1024" fill="#444"/>']
    for it in items:
        name, x, y = it[:3]
        o = it[3] if len(it) > 3 else {}
        w, h = contact.png_size(os.path.join(IMG, name))
        ax, ay = o.get("anchor", (0.5, 0.5))
        sc = o.get("scale", 1.0)
        sx, sy = o.get("sx", sc), o.get("sy", sc)
        if o.get("flip"):
            sx = -sx
        rot = o.get("rot", 0)
        t = "translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)" % (
            S.fmt(x), S.fmt(1024 - y), S.fmt(rot), S.fmt(sx), S.fmt(sy), S.fmt(-ax * w), S.fmt(-(1 - ay) * h))
        parts.append('<image transform="%s" width="%d" height="%d" xlink:href="data:image/png;base64,%s"/>'
                     % (t, w, h, _embed(name)))
    svg = out_png[:-4] + ".svg"
    with open(svg, "w") as f:
        f.write(S.doc(768, 1024, parts))
    subprocess.run(["rsvg-convert", "-o", out_png, svg], check=True)
    os.remove(svg)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--work", default=os.path.join(HERE, "out"))
    ap.add_argument("screens", nargs="*")
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    import screens  # treatment and mini-game screens
    SCREENS.update(screens.MORE)
    names = a.screens or sorted(SCREENS)
    for name in names:
        compose(SCREENS[name], os.path.join(a.work, "preview_%s.png" % name), a.work)
    montage(names, a.work)


def montage(names, work):
    """All previews of this run side by side at half size, four to a row."""
    parts = []
    for i, n in enumerate(names):
        with open(os.path.join(work, "preview_%s.png" % n), "rb") as f:
            d = base64.b64encode(f.read()).decode("ascii")
        parts.append('<image x="%d" y="%d" width="384" height="512" xlink:href="data:image/png;base64,%s"/>'
                     % ((i % 4) * 388, (i // 4) * 516, d))
    rows = (len(names) + 3) // 4
    svg = os.path.join(work, "preview_montage.svg")
    with open(svg, "w") as f:
        f.write(S.doc(min(4, len(names)) * 388, rows * 516, parts))
    subprocess.run(["rsvg-convert", "-o", svg[:-4] + ".png", svg], check=True)
    os.remove(svg)


if __name__ == "__main__":
    main()
