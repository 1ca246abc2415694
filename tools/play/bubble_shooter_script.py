#!/usr/bin/env python3
"""Writes tests/play/Bubblel_Shooter.txt: the balloon shooter played through taps alone.

The script is grown shot by shot. The runner plays the script so far (headless, 768 x 1024,
seed 1, the fixed clock) and dumps the node tree twice, 0.1 s apart, which gives every balloon's
hit box and its speed. For each direction of the bow the arrow's straight flight (from the loaded
arrow's tip to the aim marker, 2 s) is checked against each balloon's straight rise; the tap that
pops a balloon soonest is added, then a wait for the bow to reload. Once the score is past the
target it waits for the clock to end and the coin award to be paid.

    tools/play/bubble_shooter_script.py build/release/desktop/wellbo > tests/play/Bubblel_Shooter.txt
"""

import json
import math
import os
import subprocess
import sys
import tempfile

TARGET = 45
MARGIN = 3
CLOCK = 60.0
BOW = (128.0, 217.0)            # the bow sprite, where the aim is measured from
PIVOT = (138.24, 225.28)        # the bow layer turns about here
TIP = (134.0, 221.0)            # the loaded arrow's centre, in the bow layer
AIM = (1200.0, 830.0)           # the aim marker, in the bow layer
FLIGHT = 2.0
RELOAD = 0.6
REACH = 300.0                   # taps this far from the bow
HALF_X, HALF_Y = 50.0, 40.0     # a hit: the shot marker this near the hit box's centre
PARKED = 64564


def turned(point, degrees):
    a = math.radians(degrees)
    x, y = point[0] - PIVOT[0], point[1] - PIVOT[1]
    return (PIVOT[0] + x * math.cos(a) + y * math.sin(a), PIVOT[1] - x * math.sin(a) + y * math.cos(a))


def look(wellbo, lines):
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "s.txt")
        trace = os.path.join(tmp, "t.jsonl")
        with open(script, "w") as f:
            f.write("\n".join(lines + ["dump", "wait 0.1", "dump", "quit"]) + "\n")
        subprocess.run([wellbo, "--headless", "--surface", "768x1024", "--seed", "1", "--now",
                        "2027-03-01 10:00:00", "--temp-data", "--open", "Bubblel_Shooter", "--shop-mode",
                        "--script", script, "--trace", trace],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        dumps = [json.loads(l) for l in open(trace) if '"ev":"dump"' in l][-2:]

    def boxes(dump):
        out = {}

        def walk(node):
            if node.get("picture") == "minigames_InterSect57.png":
                out[node["tag"]] = node["world"]
            for child in node.get("children", []):
                walk(child)

        walk(dump["nodes"][0])
        return out

    before, after = boxes(dumps[0]), boxes(dumps[1])
    popped = sum(1 for p in after.values() if p[0] == PARKED)
    moving = {}
    for tag, p in before.items():
        q = after.get(tag)
        if q and p[0] != PARKED and q[0] != PARKED:
            moving[tag] = (p, ((q[0] - p[0]) / 0.1, (q[1] - p[1]) / 0.1))
    return popped, moving


def best_shot(moving, claimed):
    best = None
    for step in range(0, 441):
        phi = step * 0.25
        start, end = turned(TIP, phi - 65), turned(AIM, phi - 65)
        for tag, ((x, y), (vx, vy)) in moving.items():
            if tag in claimed or vy <= 0:
                continue
            for i in range(1, 121):
                t = FLIGHT * i / 120
                sx = start[0] + (end[0] - start[0]) * t / FLIGHT
                sy = start[1] + (end[1] - start[1]) * t / FLIGHT
                bx, by = x + vx * t, y + vy * t
                if by >= 1000:
                    break
                if abs(sx - bx) < HALF_X and abs(sy - by) < HALF_Y and 0 < sx < 768:
                    if best is None or t < best[0]:
                        best = (t, phi, tag)
                    break
    return best


def main():
    wellbo = sys.argv[1] if len(sys.argv) > 1 else "build/release/desktop/wellbo"
    lines = [
        "# Bubblel_Shooter: run with --open Bubblel_Shooter --shop-mode; reaches the target 45 before the clock ends.",
        "# Written by tools/play/bubble_shooter_script.py: each tap aims the bow at the balloon it pops soonest.",
        "wait 0.5",
        "# the hint card",
        "tap 384 512",
        "# the 3-2-1-Go countdown",
        "wait 4.3",
    ]
    played = 0.3
    claimed = {}
    while True:
        popped, moving = look(wellbo, lines)
        if popped >= TARGET + MARGIN:
            break
        if played > CLOCK - 2:
            sys.exit(f"the clock ran out with {popped} balloons popped")
        claimed = {tag: until for tag, until in claimed.items() if until > played}
        shot = best_shot(moving, claimed)
        if not shot:
            lines.append("wait 0.1")
            played += 0.1
            continue
        t, phi, tag = shot
        claimed[tag] = played + t + 0.2
        x = BOW[0] + REACH * math.sin(math.radians(phi))
        y = BOW[1] + REACH * math.cos(math.radians(phi))
        lines += [f"tap {x:.1f} {y:.1f}", f"wait {RELOAD}"]
        played += RELOAD + 2 / 60
    lines += ["# the target is made: the clock runs out, the +50 flies to the coin panel and is paid",
              f"wait {CLOCK - played + 6:.1f}"]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
