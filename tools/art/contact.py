"""Contact sheet: pages showing every picture with its name and pixel size."""

import base64
import os
import struct
import subprocess
from concurrent.futures import ThreadPoolExecutor

import svgkit as S

COLS, ROWS = 6, 6
CELL_W, CELL_H = 230, 250
THUMB = 200


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def _cell(x, y, name, path):
    w, h = png_size(path)
    k = min(THUMB / w, THUMB / h, 1.0)
    tw, th = w * k, h * k
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    ix, iy = x + (CELL_W - tw) / 2, y + 8 + (THUMB - th) / 2
    items = [
        '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chk)" stroke="#888"/>' % (
            x + (CELL_W - THUMB) / 2, y + 8, THUMB, THUMB),
        '<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" preserveAspectRatio="none" '
        'xlink:href="data:image/png;base64,%s"/>' % (ix, iy, tw, th, data),
        S.text(x + CELL_W / 2, y + THUMB + 20, name if len(name) < 34 else name[:32] + "…",
               11, fill="#222", weight="normal"),
        S.text(x + CELL_W / 2, y + THUMB + 34, "%d x %d" % (w, h), 11, fill="#555",
               weight="normal"),
    ]
    return items


def _page(names, folder, out_svg):
    items = ['<rect width="100%" height="100%" fill="#fff"/>']
    for i, n in enumerate(names):
        x, y = (i % COLS) * CELL_W, (i // COLS) * CELL_H
        items += _cell(x, y, n, os.path.join(folder, n))
    defs = ['<pattern id="chk" width="20" height="20" patternUnits="userSpaceOnUse">'
            '<rect width="20" height="20" fill="#ddd"/><rect width="10" height="10" fill="#f4f4f4"/>'
            '<rect x="10" y="10" width="10" height="10" fill="#f4f4f4"/></pattern>']
    with open(out_svg, "w", encoding="utf-8") as f:
        f.write(S.doc(COLS * CELL_W, ROWS * CELL_H, items, defs))


def build(names, folder, work, jobs=2):
    per = COLS * ROWS
    pages = [names[i:i + per] for i in range(0, len(names), per)]
    tasks = []
    for k, chunk in enumerate(pages, 1):
        svg = os.path.join(work, "contact_%d.svg" % k)
        _page(chunk, folder, svg)
        tasks.append((svg, os.path.join(work, "contact_%d.png" % k)))

    def run(t):
        subprocess.run(["rsvg-convert", "-o", t[1], t[0]], check=True)
        os.remove(t[0])

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(run, tasks))
    return len(tasks)
