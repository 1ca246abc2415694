"""What the mini-game play-script generators share.

A generator grows tests/play/<Class>.txt step by step: it has the runner play the lines so far
(headless, 768 x 1024, seed 1 unless told otherwise, the fixed clock, a throw-away data folder,
shop mode), reads the
node-tree dumps the runner traces at the end, and adds the next input lines from what it sees.
This module holds that round trip, the walk over a dump, the opening every mini-game script
starts with (the hint card and the countdown) and the closing wait for the coin award.
"""

import json
import math
import os
import subprocess
import sys
import tempfile

# Where the games park a sprite they have done with (popped balloons, jellies): far off screen.
PARKED = 64564

TARGET_MADE = "# the target is made: the clock runs out, the +50 flies to the coin panel and is paid"


def runner_path():
    """The runner named on the command line, or the release build's."""
    return sys.argv[1] if len(sys.argv) > 1 else "build/release/desktop/wellbo"


def seed_arg():
    """The seed named after the runner on the command line (the committed scripts use 1)."""
    return int(sys.argv[2]) if len(sys.argv) > 2 else 1


def centre(node):
    """The middle of a dumped node's box, in window design points (where a tap on it lands)."""
    x, y, w, h = node["box"]
    return x + w / 2, y + h / 2


def run(wellbo, screen, lines, surface="768x1024", seed=1, shop_mode=True):
    """Plays `lines` and a quit on `surface` with `seed`; returns every event of the trace.
    Without shop mode a treatment opens as its hub spot opens it."""
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "s.txt")
        trace = os.path.join(tmp, "t.jsonl")
        with open(script, "w") as f:
            f.write("\n".join(list(lines) + ["quit"]) + "\n")
        subprocess.run([wellbo, "--headless", "--surface", surface, "--seed", str(seed), "--now",
                        "2027-03-01 10:00:00", "--temp-data", "--open", screen]
                       + (["--shop-mode"] if shop_mode else []) + ["--script", script, "--trace", trace],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(trace) as f:
            return [json.loads(l) for l in f]


def play(wellbo, screen, lines, tail=("dump",), surface="768x1024", seed=1, shop_mode=True):
    """Plays `lines`, then `tail` and a quit, on `surface`; returns the dumps the trace holds."""
    return [e for e in run(wellbo, screen, list(lines) + list(tail), surface, seed, shop_mode)
            if e.get("ev") == "dump"]


def play_twice(wellbo, screen, lines, gap=0.1, seed=1):
    """Plays `lines` with `seed` and dumps the tree twice, `gap` seconds apart: (before, after)."""
    dumps = play(wellbo, screen, lines, ["dump", f"wait {gap}", "dump"], seed=seed)
    return dumps[-2], dumps[-1]


def nodes(dump):
    """Every node of a dump, each parent before its children (the order the tree is drawn in)."""
    out = []

    def walk(node):
        out.append(node)
        for child in node.get("children", []):
            walk(child)

    walk(dump["nodes"][0])
    return out


def tracks(before, after, gap=0.1):
    """From two {tag: world position} maps `gap` s apart: how many are parked in the second, and
    {tag: (position, velocity)} for the ones on screen in both."""
    parked = sum(1 for p in after.values() if p[0] == PARKED)
    moving = {}
    for tag, p in before.items():
        q = after.get(tag)
        if q and p[0] != PARKED and q[0] != PARKED:
            moving[tag] = (p, ((q[0] - p[0]) / gap, (q[1] - p[1]) / gap))
    return parked, moving


def turned(point, degrees, pivot):
    """`point` turned by `degrees` about `pivot` (clockwise on screen, as a node's rotation)."""
    a = math.radians(degrees)
    x, y = point[0] - pivot[0], point[1] - pivot[1]
    return (pivot[0] + x * math.cos(a) + y * math.sin(a), pivot[1] - x * math.sin(a) + y * math.cos(a))


def flight(start, end, seconds, samples=120):
    """A straight shot from `start` to `end` in `seconds`: (t, x, y) at each of `samples` steps."""
    for i in range(1, samples + 1):
        t = seconds * i / samples
        yield (t, start[0] + (end[0] - start[0]) * t / seconds,
               start[1] + (end[1] - start[1]) * t / seconds)


def aimed_tap(origin, reach, degrees):
    """A tap `reach` points from `origin` in the direction `degrees` (0 = straight up)."""
    x = origin[0] + reach * math.sin(math.radians(degrees))
    y = origin[1] + reach * math.cos(math.radians(degrees))
    return f"tap {x:.1f} {y:.1f}"


def opening(screen, target, generator, how, countdown="# the 3-2-1-Go countdown", wait=4.3):
    """A mini-game script's first lines: what it is, then the hint card and the countdown."""
    return [
        f"# {screen}: run with --open {screen} --shop-mode; reaches the target {target} before the clock ends.",
        f"# Written by tools/play/{generator}: {how}",
        "wait 0.5",
        "# the hint card",
        "tap 384 512",
        countdown,
        f"wait {wait}",
    ]


def finish(lines):
    """Writes the script to standard output."""
    print("\n".join(lines))
