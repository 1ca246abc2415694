#!/usr/bin/env python3
"""Writes tests/play/Boo_Slide.txt: the sliding game played through swipes alone.

The star always stands on a cell the cart can stop on. The script is grown star by star: the
runner plays the script so far (headless, 768 x 1024, seed 1, the fixed clock) and dumps the node
tree; the cart, the star and the twelve obstacles are read from it, a breadth-first search over
the slides finds the shortest way to the star, and one swipe per slide is added (a 100-point
drag in 0.1 s, then a pause while the cart slides). Once the score is past the target it waits
for the clock to end and the coin award to be paid.

    tools/play/boo_slide_script.py build/release/desktop/wellbo [SEED] > tests/play/Boo_Slide.txt
"""

import sys
from collections import deque

from playrunner import TARGET_MADE, finish, nodes, opening, play, runner_path, seed_arg

TARGET = 15
MARGIN = 2
CLOCK = 60.0
ROWS, COLS = 7, 6
SWIPE = {"U": (0, 100), "D": (0, -100), "L": (-100, 0), "R": (100, 0)}
# Per kind: the directions the cart on it cannot leave by (the same directions enter it).
CLOSED = {1: "DR", 2: "UR", 3: "DL", 4: "UL", 5: ""}


def point(cell):
    return 98 + 115 * cell[1], 840 - 112 * cell[0]


def cell_of(x, y):
    col = min(range(COLS), key=lambda c: abs(x - (98 + 115 * c)))
    row = min(range(ROWS), key=lambda r: abs(y - (840 - 112 * r)))
    return row, col


def slide(obstacles, cell, d):
    row, col = cell
    kind_here = obstacles.get(cell, 0)
    vertical = d in "UD"
    step = -1 if d in "UL" else 1
    pos = row if vertical else col
    last = 0 if step < 0 else (ROWS - 1 if vertical else COLS - 1)
    if pos == last or (kind_here and d in CLOSED[kind_here]):
        return None
    ahead = [(c, k) for c, k in obstacles.items()
             if (c[1] == col if vertical else c[0] == row) and ((c[0] if vertical else c[1]) - pos) * step > 0]
    if not ahead:
        end = last
    else:
        c, k = min(ahead, key=lambda ck: ((ck[0][0] if vertical else ck[0][1]) - pos) * step)
        dist = ((c[0] if vertical else c[1]) - pos) * step
        end = pos + step * (dist if k != 5 and d in CLOSED[k] else dist - 1)
    return (end, col) if vertical else (row, end)


def path(obstacles, start, goal):
    seen = {start: ""}
    queue = deque([start])
    while queue:
        cell = queue.popleft()
        if cell == goal:
            return seen[cell]
        for d in "UDLR":
            end = slide(obstacles, cell, d)
            if end is not None and end not in seen:
                seen[end] = seen[cell] + d
                queue.append(end)
    return None


def look(wellbo, lines, seed=1):
    dump = play(wellbo, "Boo_Slide", lines, seed=seed)[-1]
    obstacles, cart, star = {}, None, None
    for n in nodes(dump):
        picture = n.get("picture") or ""
        x, y = n["world"]
        if picture.startswith("Boo_Stop_"):
            kind = 5 if "Drum" in picture else int(picture[len("Boo_Stop_"):-4])
            obstacles[cell_of(x, y)] = kind
        elif picture == "collecting chart.png":
            cart = cell_of(x, y)
        elif picture == "Boo_Star_1.png" and n["visible"] and 0 <= x <= 768 and 0 <= y <= 1024:
            star = cell_of(x, y)
    return obstacles, cart, star


def main():
    wellbo, seed = runner_path(), seed_arg()
    lines = opening("Boo_Slide", TARGET, "boo_slide_script.py", "the shortest run of slides to each star.")
    played = 0.3
    stars = 0
    while stars < TARGET + MARGIN:
        obstacles, cart, star = look(wellbo, lines, seed)
        route = path(obstacles, cart, star) if star else None
        if not route:
            lines.append("wait 0.5")
            played += 0.5
            continue
        stars += 1
        lines.append(f"# star {stars} at row {star[0]}, column {star[1]}: {route}")
        for d in route:
            dx, dy = SWIPE[d]
            lines += [f"drag 384 500 {384 + dx} {500 + dy} 0.1", "wait 0.12"]
            played += 0.1 + 0.12 + 2 / 60
        lines.append("wait 0.2")
        played += 0.2
        if played > CLOCK - 2:
            sys.exit("the clock ran out before the target")
    lines += [TARGET_MADE, f"wait {CLOCK - played + 6:.1f}"]
    finish(lines)


if __name__ == "__main__":
    main()
