#!/usr/bin/env python3
"""Contact sheet of every screen: the runner's screenshots at each screen's start, middle and end,
on several surfaces and in several languages, laid out a few screens a page for a person to look
over (nothing is checked here: the tests do that).

    screen_sheet.py [--wellbo build/release/desktop/wellbo] [--assets assets] [--out DIR]
                    [--surfaces 768x1024,1080x1920,1536x2048] [--langs en,ar,ja]
                    [--screens NAME,...] [--jobs 4] [--per-page 4]

Every screen with a play script in tests/play/ (its moments as the screen-cuts check takes them:
after the script's first wait, after half its input lines, at its end, here 2.5 s later so the
completion popup's tap cue shows), and the front screens no script opens: the title with the
daily bonus, the hub, the language popup and the mini-game chooser. Pages land in
OUT/sheet_<lang>_<n>.png (rendered with rsvg-convert, as the art tool's contact sheet is); the
screenshots stay in OUT/shots/<lang>/<surface>/<screen>/.
"""

import argparse
import base64
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
MOMENTS = ("start", "middle", "end")
# The game's language numbers: a language is set as the app's own language popup sets it (Arabic
# has no device code of its own in the game).
LANGUAGE_IDS = {"zh": 0, "fr": 1, "de": 2, "es": 3, "ru": 4, "ko": 5, "ja": 6, "nl": 7, "ar": 8, "hi": 9,
                "en": 10}
INPUTS = ("tap", "drag", "down", "move", "up", "tilt", "back")

# The screens no --open reaches, played from the title through input alone (design points).
FRONT = {
    # the daily bonus over the title, the title once it is closed, the hub after the play button
    "Title": ["wait 1.5", "@start", "tap 127 415", "wait 2", "tap 682 823", "wait 1.5", "@middle",
              "tap 390 295", "wait 3"],
    # the language popup, then the mini-game chooser
    "Menus": ["wait 1.5", "back", "wait 1", "tap 81 958", "wait 1.5", "@start", "back", "wait 1",
              "tap 685 958", "wait 1.5", "@middle", "wait 1.5"],
}


def with_moments(lines, end_wait=2.5):
    """The script with a shot at each moment and a quit; front scripts mark their own moments."""
    shot = lambda name: ["shot " + name]
    if any(l.startswith("@") for l in lines):
        out = []
        for l in lines:
            out += shot(l[1:]) if l.startswith("@") else [l]
        return out + ["wait %s" % end_wait] + shot("end") + ["quit"]
    inputs = sum(1 for l in lines if l.split()[:1] and l.split()[0] in INPUTS)
    first_wait = next((i for i, l in enumerate(lines) if l.startswith("wait")), None)
    out, seen, middle = [], 0, False
    for i, l in enumerate(lines):
        out.append(l)
        if i == first_wait:
            out += shot("start")
        if l.split()[:1] and l.split()[0] in INPUTS:
            seen += 1
            if seen == (inputs + 1) // 2 and not middle:
                out += ["wait 0.5"] + shot("middle")
                middle = True
    if not middle:
        out += shot("middle")
    return out + ["wait %s" % end_wait] + shot("end") + ["quit"]


def play_scripts():
    folder = os.path.join(REPO, "tests", "play")
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".txt") and "." not in n[:-4])
    out, games = {}, set()
    for name in names:
        with open(os.path.join(folder, name + ".txt")) as f:
            raw = f.read()
        out[name] = [l for l in raw.split("\n") if l.strip() and not l.startswith("#")]
        if "--shop-mode" in raw or "hint card" in raw:
            games.add(name)  # a mini-game: opened as the tools shop opens it
    return out, games


def shoot(args, lang, surface, screen, lines, shop_mode):
    folder = os.path.join(args.out, "shots", lang, surface, screen)
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "run.txt")
    with open(script, "w") as f:
        f.write("\n".join(with_moments(lines)) + "\n")
    with tempfile.TemporaryDirectory() as data:
        seed_language(data, lang)
        cmd = [args.wellbo, "--headless", "--surface", surface, "--lang", lang, "--seed", "1", "--now",
               "2027-03-01 10:00:00", "--data-dir", data, "--script", script, "--screenshot-dir", folder]
        if screen not in FRONT:
            cmd += ["--open", screen] + (["--shop-mode"] if shop_mode else [])
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy", WELLBO_ASSET_DIR=args.assets)
        run = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        print("%s %s %s: the runner exited with %d" % (screen, surface, lang, run.returncode), file=sys.stderr)
    return folder


def seed_language(data_dir, lang):
    """A fresh store holding the language as the app's Java side writes it before the game starts."""
    db = sqlite3.connect(os.path.join(data_dir, "wellbo.db"))
    db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value INTEGER NOT NULL)")
    db.executemany("INSERT INTO settings VALUES (?, 'int', ?)",
                   [("IsSeTLanguageManually", 1), ("LanguageTag", LANGUAGE_IDS[lang])])
    db.commit()
    db.close()


def png_size(path):
    with open(path, "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])


def thumbnail(path, height):
    """A small copy of a screenshot (rsvg-convert scales an SVG that holds it)."""
    w, h = png_size(path)
    tw = round(w * height / h)
    out = path[:-4] + ".thumb.png"
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d"><image width="%d" height="%d" preserveAspectRatio="none" '
           'xlink:href="data:image/png;base64,%s"/></svg>' % (tw, height, tw, height, data))
    subprocess.run(["rsvg-convert", "-o", out], input=svg.encode(), check=True)
    return out


def text(x, y, s, size=14, anchor="start", weight="bold"):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return ('<text x="%d" y="%d" font-family="Noto Sans" font-size="%d" font-weight="%s" '
            'text-anchor="%s" fill="#222">%s</text>' % (x, y, size, weight, anchor, s))


def page(thumbs, screens, lang, surfaces, out_png, thumb_h):
    """One page: a row per screen, a column per surface and moment."""
    gap, label_h, head_h = 10, 20, 50
    widths = {s: round(int(s.split("x")[0]) * thumb_h / int(s.split("x")[1])) for s in surfaces}
    row_w = sum(3 * widths[s] + 2 * gap for s in surfaces) + gap * (len(surfaces) + 1)
    row_h = thumb_h + label_h * 2 + gap
    items = ['<rect width="100%" height="100%" fill="#fff"/>',
             text(gap, 32, "Language %s" % lang, 24)]
    y = head_h
    for screen in screens:
        items.append(text(gap, y + 16, screen, 16))
        x = gap
        for s in surfaces:
            for k, moment in enumerate(MOMENTS):
                path = thumbs.get((s, screen, moment))
                cx = x + k * (widths[s] + gap)
                items.append(text(cx + widths[s] / 2, y + label_h + thumb_h + 16, "%s %s" % (s, moment), 12,
                                  "middle", "normal"))
                if path:
                    with open(path, "rb") as f:
                        data = base64.b64encode(f.read()).decode("ascii")
                    items.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="data:image/png;base64,%s"/>'
                                 % (cx, y + label_h, widths[s], thumb_h, data))
                else:
                    items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#f0c0c0"/>'
                                 % (cx, y + label_h, widths[s], thumb_h))
                items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#888"/>'
                             % (cx, y + label_h, widths[s], thumb_h))
            x += 3 * widths[s] + 3 * gap
        y += row_h
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d">%s</svg>' % (row_w, y + gap, "".join(items)))
    svg_path = out_png[:-4] + ".svg"
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", out_png, svg_path], check=True)
    os.remove(svg_path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--wellbo", default=os.path.join(REPO, "build", "release", "desktop", "wellbo"))
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"))
    ap.add_argument("--out", default=os.path.join(REPO, "build", "screen_sheet"))
    ap.add_argument("--surfaces", default="768x1024,1080x1920,1536x2048")
    ap.add_argument("--langs", default="en,ar,ja")
    ap.add_argument("--screens", default="")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--per-page", type=int, default=4)
    ap.add_argument("--thumb-height", type=int, default=300)
    args = ap.parse_args()
    args.assets = os.path.abspath(args.assets)

    scripts = dict(FRONT)
    played, games = play_scripts()
    scripts.update(played)
    wanted = [s for s in args.screens.split(",") if s]
    screens = [s for s in scripts if not wanted or s in wanted]
    surfaces = args.surfaces.split(",")
    langs = args.langs.split(",")
    jobs = [(lang, surface, screen) for lang in langs for surface in surfaces for screen in screens]
    with ThreadPoolExecutor(args.jobs) as pool:
        folders = list(pool.map(lambda j: shoot(args, j[0], j[1], j[2], scripts[j[2]],
                                                j[2] in games), jobs))
        shots = [(j, m, os.path.join(f, m + ".png")) for j, f in zip(jobs, folders) for m in MOMENTS]
        shots = [s for s in shots if os.path.exists(s[2])]
        made = list(pool.map(lambda s: thumbnail(s[2], args.thumb_height), shots))
    thumbs = {}
    for ((lang, surface, screen), moment, _), path in zip(shots, made):
        thumbs.setdefault(lang, {})[(surface, screen, moment)] = path
    pages = []
    for lang in langs:
        for n, first in enumerate(range(0, len(screens), args.per_page), 1):
            out_png = os.path.join(args.out, "sheet_%s_%d.png" % (lang, n))
            page(thumbs.get(lang, {}), screens[first:first + args.per_page], lang, surfaces, out_png,
                 args.thumb_height)
            pages.append(out_png)
    print("%d screenshots of %d screens on %d pages in %s" % (len(shots), len(screens), len(pages), args.out))


if __name__ == "__main__":
    main()
