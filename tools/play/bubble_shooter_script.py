#!/usr/bin/env python3
"""Writes tests/play/Bubblel_Shooter.txt: the balloon shooter played through taps alone.

The script is grown shot by shot. The runner plays the script so far (headless, 768 x 1024, seed
1 unless told otherwise, the fixed clock) and dumps the node tree twice, 0.1 s apart, which
gives every balloon's hit box and its speed. For each direction of the bow the arrow's straight
flight (from the loaded arrow's tip to the aim marker, 2 s) is checked against each balloon's
straight rise; the tap that pops a balloon soonest is added, then a wait for the bow to reload.
Once the score is past the target it waits for the clock to end and the coin award to be paid.

    tools/play/bubble_shooter_script.py build/release/desktop/wellbo [SEED] > tests/play/Bubblel_Shooter.txt
"""

import sys

from playrunner import TARGET_MADE, aimed_tap, finish, flight, nodes, opening, play_twice, runner_path, seed_arg, tracks, turned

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


def look(wellbo, lines, seed):
    def boxes(dump):
        return {n["tag"]: n["world"] for n in nodes(dump) if n.get("picture") == "minigames_InterSect57.png"}

    before, after = play_twice(wellbo, "Bubblel_Shooter", lines, seed=seed)
    return tracks(boxes(before), boxes(after))


def best_shot(moving, claimed):
    best = None
    for step in range(0, 441):
        phi = step * 0.25
        start, end = turned(TIP, phi - 65, PIVOT), turned(AIM, phi - 65, PIVOT)
        for tag, ((x, y), (vx, vy)) in moving.items():
            if tag in claimed or vy <= 0:
                continue
            for t, sx, sy in flight(start, end, FLIGHT):
                bx, by = x + vx * t, y + vy * t
                if by >= 1000:
                    break
                if abs(sx - bx) < HALF_X and abs(sy - by) < HALF_Y and 0 < sx < 768:
                    if best is None or t < best[0]:
                        best = (t, phi, tag)
                    break
    return best


def main():
    wellbo, seed = runner_path(), seed_arg()
    lines = opening("Bubblel_Shooter", TARGET, "bubble_shooter_script.py",
                    "each tap aims the bow at the balloon it pops soonest.")
    played = 0.3
    claimed = {}
    while True:
        popped, moving = look(wellbo, lines, seed)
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
        lines += [aimed_tap(BOW, REACH, phi), f"wait {RELOAD}"]
        played += RELOAD + 2 / 60
    lines += [TARGET_MADE, f"wait {CLOCK - played + 6:.1f}"]
    finish(lines)


if __name__ == "__main__":
    main()
