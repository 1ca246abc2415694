#!/usr/bin/env python3
"""Writes tests/play/ShootTheJelly_Playarea.txt: the jelly shooter played through taps alone.

Every jelly must be popped before it comes down to y = 350, or the game ends at once. The script
is grown shot by shot: the runner plays the script so far (headless, 768 x 1024, seed 1, the fixed
clock) and dumps the node tree twice, 0.1 s apart, which gives every jelly and its speed and the
last ball. Once the last ball has left the lower part of the screen, the lowest jelly a ball can
meet in time is aimed at: for each turn of the character the ball's straight flight (from the
gun's muzzle to the aim marker, 2 s) is checked against the jelly's straight fall, and a tap in
that direction is added. Once the score is past the target it waits for the clock to end and the
coin award to be paid.

    tools/play/jelly_script.py build/release/desktop/wellbo > tests/play/ShootTheJelly_Playarea.txt
"""

import json
import math
import os
import subprocess
import sys
import tempfile

TARGET = 60
MARGIN = 4
CLOCK = 60.0
HAIR = (388.05, 205.53)     # the aim is measured from here
PIVOT = (384.0, 102.4)      # the character turns about here
MUZZLE = (430.0, 353.18)    # in the character layer
AIM = (384.0, 1500.0)
FLIGHT = 2.0
REACH = 400.0
HALF_X, HALF_Y = 45.0, 40.0
PARKED = 64564
LAST_CHANCE = 365.0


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
                        "2027-03-01 10:00:00", "--temp-data", "--open", "ShootTheJelly_Playarea", "--shop-mode",
                        "--script", script, "--trace", trace],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        dumps = [json.loads(l) for l in open(trace) if '"ev":"dump"' in l][-2:]

    def nodes(dump):
        jellies, balls = {}, {}

        def walk(node):
            picture = node.get("picture") or ""
            if picture.startswith("jellie_"):
                jellies[node["tag"]] = node["world"]
            elif picture == "Phase2_ball.png":
                balls[node["tag"]] = node["world"]
            for child in node.get("children", []):
                walk(child)

        walk(dump["nodes"][0])
        return jellies, balls

    (before, _), (after, balls) = nodes(dumps[0]), nodes(dumps[1])
    popped = sum(1 for p in after.values() if p[0] == PARKED)
    falling = {}
    for tag, p in before.items():
        q = after.get(tag)
        if q and p[0] != PARKED and q[0] != PARKED:
            falling[tag] = (p, ((q[0] - p[0]) / 0.1, (q[1] - p[1]) / 0.1))
    last_ball = balls[max(balls)] if balls else None
    return popped, falling, last_ball


def aim_for(jelly):
    (x, y), (vx, vy) = jelly
    best = None
    for step in range(-280, 281):
        phi = step * 0.25
        start, end = turned(MUZZLE, phi), turned(AIM, phi)
        for i in range(1, 121):
            t = FLIGHT * i / 120
            sx = start[0] + (end[0] - start[0]) * t / FLIGHT
            sy = start[1] + (end[1] - start[1]) * t / FLIGHT
            jx, jy = x + vx * t, y + vy * t
            if jy <= LAST_CHANCE:
                break
            if abs(sx - jx) < HALF_X and abs(sy - jy) < HALF_Y and jy < 890:
                if best is None or t < best[0]:
                    best = (t, phi)
                break
    return best


def main():
    wellbo = sys.argv[1] if len(sys.argv) > 1 else "build/release/desktop/wellbo"
    lines = [
        "# ShootTheJelly_Playarea: run with --open ShootTheJelly_Playarea --shop-mode; reaches the target 60 before the clock ends.",
        "# Written by tools/play/jelly_script.py: each tap turns the gun to the lowest jelly a ball can still meet.",
        "wait 0.5",
        "# the hint card",
        "tap 384 512",
        "# the 3-2-1-Go countdown",
        "wait 4.3",
    ]
    played = 0.3
    claimed = {}
    while True:
        popped, falling, last_ball = look(wellbo, lines)
        if 2 * popped >= TARGET + MARGIN:
            break
        if played > CLOCK - 2:
            sys.exit(f"the clock ran out with {popped} jellies popped")
        claimed = {tag: until for tag, until in claimed.items() if until > played}
        ready = last_ball is None or last_ball[1] >= 612
        shot = None
        if ready:
            for tag, jelly in sorted(falling.items(), key=lambda kv: kv[1][0][1]):
                if tag in claimed:
                    continue
                shot = aim_for(jelly)
                if shot:
                    claimed[tag] = played + shot[0] + 0.2
                    break
        if not shot:
            lines.append("wait 0.05")
            played += 0.05
            continue
        phi = shot[1]
        x = HAIR[0] + REACH * math.sin(math.radians(phi))
        y = HAIR[1] + REACH * math.cos(math.radians(phi))
        lines += [f"tap {x:.1f} {y:.1f}", "wait 0.05"]
        played += 0.05 + 2 / 60
    lines += ["# the target is made: the clock runs out, the +50 flies to the coin panel and is paid",
              f"wait {CLOCK - played + 6:.1f}"]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
