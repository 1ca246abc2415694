#!/usr/bin/env python3
"""Writes tests/play/SumOn_Playarea.txt: the sum game played through taps alone.

The target is always the sum of the first three boxes still standing (in the order they were
made), so tapping those three in turn always makes it exactly. Where the boxes stand depends on
how the stack fell, so the script is grown step by step: the runner plays the script so far
(headless, 768 x 1024, seed 1 unless told otherwise, the fixed clock), dumps the node tree, and
the next three taps go to the centres of the three lowest-tagged boxes still showing. After each
match it waits out the 1.5-s tap gate (and, once a stack is cleared, the fresh stack's fall).
Once the score is past the target it waits for the clock to end (each cleared box restarts the
clock's second, so that takes longer than the minute) and the coin award to be paid.

    tools/play/sumon_script.py build/release/desktop/wellbo [SEED] > tests/play/SumOn_Playarea.txt
"""

import sys

from playrunner import TARGET_MADE, finish, nodes, opening, play, runner_path, seed_arg

TARGET = 60
MARGIN = 6            # a match more than the target needs
SETTLE = 2.0          # after a match: the tap gate, the next target, falling boxes
CLOCK = 60.0


def run(wellbo, lines, seed):
    dump = play(wellbo, "SumOn_Playarea", lines, seed=seed)[-1]
    boxes = sorted((n["tag"], n["world"]) for n in nodes(dump)
                   if n["class"] == "AddBox" and n["visible"] and n["opacity"] == 255)
    return boxes


def main():
    wellbo, seed = runner_path(), seed_arg()
    lines = opening("SumOn_Playarea", TARGET, "sumon_script.py",
                    "the first three boxes left, tapped in turn, make every target.",
                    countdown="# the 3-2-1-Go countdown, then the stack falls", wait=5.5)
    played = 1.5  # seconds of the clock used by the time the first taps land
    score = 0
    match = 0
    while score < TARGET + MARGIN:
        boxes = run(wellbo, lines, seed)
        if not boxes:
            lines += ["wait 1.5"]
            played += 1.5
            continue
        match += 1
        lines.append(f"# match {match}")
        for tag, (x, y) in boxes[:3]:
            lines += [f"tap {x:.0f} {y:.0f}", "wait 0.1"]
            played += 0.1 + 2 / 60
        score += 2 * len(boxes[:3])
        lines.append(f"wait {SETTLE}")
        played += SETTLE
        if played > CLOCK - 3:
            sys.exit("the clock ran out before the target")
    # Every box cleared starts the clock's second again, so the clock needs up to a second more
    # per box to run out.
    lines += [TARGET_MADE, f"wait {CLOCK + score // 2 - played + 4:.1f}"]
    finish(lines)


if __name__ == "__main__":
    main()
