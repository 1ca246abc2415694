#!/usr/bin/env python3
"""Writes tests/play/Matching.txt: the matching game played through taps alone.

The heap settles into seven columns of eight characters, 98.5 x 104 points apart, the lowest
row centred at y = 126.1 (768 x 1024 window points). The script taps the hint card away, waits out the countdown, then
sweeps the heap column by column, bottom to top, one tap every 0.05 s, for the whole minute:
every tap on a group of three or more scores it, and cleared characters drop back into their
columns for the next sweep. Then it waits for the game-over popup and the coin award.

    tools/play/matching_script.py > tests/play/Matching.txt
"""

from playrunner import finish, opening

TARGET = 400
TAP_GAP = 0.05          # seconds between taps (a tap itself takes two frames)
PLAY_SECONDS = 59.5     # the clock's minute, less a little
ROWS, COLS = 8, 7
LEFT_X, BOTTOM_Y = 87.0, 126.1
STEP_X, STEP_Y = 98.5, 104.0


def main():
    lines = opening("Matching", TARGET, "matching_script.py", "a sweep of taps over the heap, column by column.",
                    wait=4.2)
    cells = [(row, col) for col in range(COLS) for row in range(ROWS)]
    played = 0.0
    sweep = 0
    while played < PLAY_SECONDS:
        sweep += 1
        lines.append(f"# sweep {sweep}")
        for row, col in cells:
            lines.append(f"tap {LEFT_X + STEP_X * col:.0f} {BOTTOM_Y + STEP_Y * row:.1f}")
            lines.append(f"wait {TAP_GAP}")
            played += 2 / 60 + TAP_GAP
            if played >= PLAY_SECONDS:
                break
    lines += ["# game over, the +50 flies to the coin panel and is paid", "wait 3"]
    finish(lines)


if __name__ == "__main__":
    main()
