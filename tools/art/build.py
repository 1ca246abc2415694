#!/usr/bin/env python3
"""Build the game's pictures, physics shape files and the contact sheet.

    build.py [--out-images DIR] [--out-data DIR] [--work DIR] [--jobs N]
             [--force] [--only NAME ...] [--no-sheet] [--scale N]

Every picture is generated as SVG text by the picture modules; a picture is
rendered to PNG with rsvg-convert only when its SVG text (hashed) changed or
its PNG is missing.  Shape files are rewritten only when their text changed.

--scale 2 renders the double-size set the large tablets draw instead:
"Name@2x.png" at twice each picture's size, into --out-images only (the
build makes it in its own folder); shape files, checks and the contact sheet
belong to the design-size set and are left alone.  A picture of one flat
colour over its whole canvas (the popups' dims) gets no double-size copy: it
would look the same and take four times the memory.  Files of pictures that
are gone, or flat now, are removed from that folder.
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import registry  # noqa: E402
import shapes  # noqa: E402
import svgkit  # noqa: E402
import pictures  # noqa: E402,F401  (registers everything)
import contact  # noqa: E402
import checks  # noqa: E402
import edges  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
SHAPE_FILES = ("BrainShape.plist", "LegBandaidViewSergery.plist", "Stomach_Puzzle.plist",
               "TissuePaper.plist", "Zuli_Doctor_Sheet.plist")


def svg_of(name):
    w, h, fn = registry.PICTURES[name]
    res = fn()
    if isinstance(res, tuple):
        items, defs = res
    else:
        items, defs = res, ()
    return svgkit.doc(w, h, items, defs)


# One rectangle of one colour over the whole canvas, as svgkit writes it.
FLAT = re.compile(r'<svg [^>]* width="(\d+)" height="(\d+)" [^>]*>(?:<defs></defs>)?'
                  r'<rect x="0" y="0" width="(\d+)" height="(\d+)" rx="0" fill="#[0-9A-Fa-f]{6}" '
                  r'stroke="none"(?: opacity="[0-9.]+")?/></svg>\s*$')


def is_flat(svg_text):
    """Whether a picture is one flat colour over its whole canvas."""
    m = FLAT.match(svg_text)
    return bool(m) and m.group(1) == m.group(3) and m.group(2) == m.group(4)


def scaled_name(name, scale):
    """The file name of a picture's copy at `scale` times its size."""
    return name if scale == 1 else "%s@%dx.png" % (name[:-4], scale)


def render(job):
    svg_path, png_path, w, h = job
    tmp = png_path + ".tmp"
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", tmp, svg_path],
                   check=True)
    os.replace(tmp, png_path)
    return png_path


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def render_pictures(names, out_images, work, scale, force, jobs):
    """Writes each picture's SVG and renders the PNGs whose SVG changed.

    Returns the render jobs that ran and the (name, svg, w, h, digest) probes
    the edge check reads."""
    svg_dir = os.path.join(work, "svg")
    os.makedirs(svg_dir, exist_ok=True)
    os.makedirs(out_images, exist_ok=True)
    suffix = "" if scale == 1 else "_%dx" % scale
    manifest_path = os.path.join(work, "manifest%s.json" % suffix)
    manifest = {}
    if os.path.exists(manifest_path) and not force:
        with open(manifest_path) as f:
            manifest = json.load(f)
    todo = []
    probes = []
    for name in names:
        w, h, _ = registry.PICTURES[name]
        text = svg_of(name)
        if scale != 1 and is_flat(text):
            continue
        digest = hashlib.sha256(text.encode("utf-8")).hexdigest()
        png = os.path.join(out_images, scaled_name(name, scale))
        svg_path = os.path.join(svg_dir, name[:-4] + ".svg")
        probes.append((name, svg_path, w, h, digest))
        if manifest.get(name) == digest and os.path.exists(png) and os.path.exists(svg_path):
            continue
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(text)
        todo.append((svg_path, png, w * scale, h * scale))
        manifest[name] = digest
    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for _ in pool.map(render, todo):
            pass
    with open(manifest_path, "w") as f:
        json.dump(manifest, f, indent=0, sort_keys=True)
    return todo, probes


def remove_stale(out_images, scale):
    """Removes the scaled copies of pictures no module draws any more, or flat now."""
    wanted = {scaled_name(n, scale) for n in registry.PICTURES if not is_flat(svg_of(n))}
    tag = "@%dx.png" % scale
    for f in os.listdir(out_images):
        if f.endswith(tag) and f not in wanted:
            os.remove(os.path.join(out_images, f))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out-images", default=os.path.join(REPO, "assets", "images"))
    ap.add_argument("--out-data", default=os.path.join(REPO, "assets", "data"))
    ap.add_argument("--work", default=os.path.join(HERE, "out"))
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--force", action="store_true")
    ap.add_argument("--only", nargs="*")
    ap.add_argument("--no-sheet", action="store_true")
    ap.add_argument("--scale", type=int, default=1, choices=(1, 2))
    args = ap.parse_args()

    t0 = time.time()
    names = sorted(registry.PICTURES)
    if args.only:
        names = [n for n in names if n in args.only]
    if args.scale != 1:
        jobs, _ = render_pictures(names, args.out_images, args.work, args.scale, args.force, args.jobs)
        remove_stale(args.out_images, args.scale)
        print("art: %d of %d pictures rendered at %dx, %.1f s"
              % (len(jobs), len(registry.PICTURES), args.scale, time.time() - t0))
        return
    os.makedirs(args.out_data, exist_ok=True)
    jobs, probes = render_pictures(names, args.out_images, args.work, 1, args.force, args.jobs)

    changed_shapes = 0
    for sf in SHAPE_FILES:
        bodies = registry.BODIES.get(sf, {})
        if write_if_changed(os.path.join(args.out_data, sf), shapes.plist_text(bodies)):
            changed_shapes += 1

    problems = checks.run()
    for p in problems:
        print("art: shape check: " + p, file=sys.stderr)
    cut = edges.run(probes, args.work, args.jobs)
    for p in cut:
        print("art: edge check: " + p, file=sys.stderr)
    if problems or cut:
        sys.exit(1)

    sheets = 0
    sheet = os.path.join(args.work, "contact_1.png")
    stale = not os.path.exists(sheet) or any(
        os.path.getmtime(os.path.join(args.out_images, n)) > os.path.getmtime(sheet) for n in registry.PICTURES)
    if not args.no_sheet and (jobs or stale):
        sheets = contact.build(sorted(registry.PICTURES), args.out_images, args.work, args.jobs)
    print("art: %d of %d pictures rendered, %d shape files written, %d contact pages, %.1f s"
          % (len(jobs), len(registry.PICTURES), changed_shapes, sheets, time.time() - t0))


if __name__ == "__main__":
    main()
