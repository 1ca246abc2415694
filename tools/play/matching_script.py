#!/usr/bin/env python3
"""Writes tests/play/Matching.txt: the matching game played through taps alone.

The script is grown tap by tap. The runner plays the script so far (headless, 768 x 1024, the
fixed clock) and dumps the node tree, where every character shows where it is drawn and its
tint. The characters are grouped as the eye groups them (same colour, touching side by side or
one above the other), and the next tap goes to the largest group of three or more; with none
in sight the script waits a little for falling characters to land (a heap that comes to rest
with no group of three is given one). The score is followed from the game's log of each
tapped group. Once it is past the target it waits for the game-over popup and the coin award.

    tools/play/matching_script.py build/release/desktop/wellbo [SEED] > tests/play/Matching.txt
"""

import sys
from collections import deque

from playrunner import TARGET_MADE, finish, nodes, opening, run, runner_path, seed_arg

TARGET = 400
MARGIN = 20
CLOCK = 60.0
TAP_GAP = 0.1          # after a tap, before the next look
PICTURE = "TapGameCharacter.png"
TOP = 880              # above this a character is still falling in, under the HUD and its pause icon


# Characters touch side by side when their centres are a box's width apart (98 + 2.5 of slack),
# and one above the other when they are a box's height apart (88 + 2.4) in one column.
SIDE, ABOVE = 100.5, 90.4


def touching(a, b):
    """Two characters (position, tint) that show as one group: same colour, touching side by
    side or one above the other (only touching corners do not count)."""
    (ax, ay), at = a
    (bx, by), bt = b
    d = ((ax - bx) ** 2 + (ay - by) ** 2) ** 0.5
    return at == bt and (ABOVE < d < SIDE or (d < ABOVE and abs(ax - bx) < 10))


def groups(pieces):
    """The groups of `pieces` [(position, tint)], as lists of indices, largest first."""
    out, taken = [], set()
    for i in range(len(pieces)):
        if i in taken:
            continue
        group, queue = [i], deque([i])
        taken.add(i)
        while queue:
            j = queue.popleft()
            for k in range(len(pieces)):
                if k not in taken and touching(pieces[j], pieces[k]):
                    taken.add(k)
                    group.append(k)
                    queue.append(k)
        out.append(group)
    return sorted(out, key=len, reverse=True)


def pieces_of(dump):
    """The characters on the heap: where they are drawn and their tint (popping ones too)."""
    return [(tuple(n["world"]), tuple(n.get("tint", (255, 255, 255)))) for n in nodes(dump)
            if n.get("picture") == PICTURE and n["visible"] and n["scale"][0] > 0.9 and n["world"][1] < TOP]


def look(wellbo, lines, seed):
    events = run(wellbo, "Matching", lines + ["dump"], seed=seed)
    dump = [e for e in events if e.get("ev") == "dump"][-1]
    score = 0
    for e in events:
        text = e.get("text", "") if e.get("ev") == "log" else ""
        if text.startswith("Tapped_Items") and int(text[len("Tapped_Items"):]) >= 3:
            score += int(text[len("Tapped_Items"):])
    return pieces_of(dump), score


def main():
    wellbo, seed = runner_path(), seed_arg()
    lines = opening("Matching", TARGET, "matching_script.py",
                    "each tap goes to the largest group of three or more the dump shows.", wait=4.2)
    played = 0.0
    while True:
        pieces, score = look(wellbo, lines, seed)
        if score >= TARGET + MARGIN:
            break
        if played > CLOCK - 1:
            sys.exit(f"the clock ran out at {score}")
        big = [g for g in groups(pieces) if len(g) >= 3]
        if not big:
            lines.append("wait 0.2")
            played += 0.2
            continue
        (x, y), _ = pieces[big[0][len(big[0]) // 2]]
        lines += [f"tap {x:.0f} {y:.0f}", f"wait {TAP_GAP}"]
        played += 2 / 60 + TAP_GAP
    lines += [TARGET_MADE, f"wait {CLOCK - played + 4:.1f}"]
    finish(lines)


if __name__ == "__main__":
    main()
