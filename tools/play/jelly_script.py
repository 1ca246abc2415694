#!/usr/bin/env python3
"""Writes tests/play/ShootTheJelly_Playarea.txt: the jelly shooter played through taps alone.

Every jelly must be popped before it comes down to y = 350, or the game ends at once. The script
is grown shot by shot: the runner plays the script so far (headless, 768 x 1024, seed 1 unless
told otherwise, the fixed clock) and dumps the node tree twice, 0.1 s apart, which gives every
jelly and its speed and the last ball. Once the last ball has left the lower part of the screen,
the lowest jelly a ball can meet in time is aimed at: for each turn of the character the ball's
straight flight (from the gun's muzzle to the aim marker, 2 s) is checked against the jelly's
straight fall, and a tap in that direction is added. Once the score is past the target it waits
for the clock to end and the coin award to be paid.

    tools/play/jelly_script.py build/release/desktop/wellbo [SEED] > tests/play/ShootTheJelly_Playarea.txt
"""

import sys

from playrunner import TARGET_MADE, aimed_tap, finish, flight, nodes, opening, play_twice, runner_path, seed_arg, tracks, turned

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
LAST_CHANCE = 365.0


def look(wellbo, lines, seed):
    def pieces(dump):
        jellies, balls = {}, {}
        for node in nodes(dump):
            picture = node.get("picture") or ""
            if picture.startswith("jellie_"):
                jellies[node["tag"]] = node["world"]
            elif picture == "Phase2_ball.png":
                balls[node["tag"]] = node["world"]
        return jellies, balls

    first, second = play_twice(wellbo, "ShootTheJelly_Playarea", lines, seed=seed)
    (before, _), (after, balls) = pieces(first), pieces(second)
    popped, falling = tracks(before, after)
    last_ball = balls[max(balls)] if balls else None
    return popped, falling, last_ball


def aim_for(jelly):
    (x, y), (vx, vy) = jelly
    best = None
    for step in range(-280, 281):
        phi = step * 0.25
        start, end = turned(MUZZLE, phi, PIVOT), turned(AIM, phi, PIVOT)
        for t, sx, sy in flight(start, end, FLIGHT):
            jx, jy = x + vx * t, y + vy * t
            if jy <= LAST_CHANCE:
                break
            if abs(sx - jx) < HALF_X and abs(sy - jy) < HALF_Y and jy < 890:
                if best is None or t < best[0]:
                    best = (t, phi)
                break
    return best


def main():
    wellbo, seed = runner_path(), seed_arg()
    lines = opening("ShootTheJelly_Playarea", TARGET, "jelly_script.py",
                    "each tap turns the gun to the lowest jelly a ball can still meet.")
    played = 0.3
    claimed = {}
    while True:
        popped, falling, last_ball = look(wellbo, lines, seed)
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
        lines += [aimed_tap(HAIR, REACH, phi), "wait 0.05"]
        played += 0.05 + 2 / 60
    lines += [TARGET_MADE, f"wait {CLOCK - played + 6:.1f}"]
    finish(lines)


if __name__ == "__main__":
    main()
