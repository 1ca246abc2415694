#!/usr/bin/env python3
"""Writes tests/play/Bicycle_Playarea.txt: the bicycle runner played through its two buttons.

Every hurdle that scrolls past the left edge scores, so the score follows the road's length: the
minute alone brings some 45 to 55, and the watches' extra seconds make sure of the target. The
script is grown step by step: the runner plays the script so far (headless, 768 x 1024, seed 1, the
fixed clock) and dumps the node tree; the cyclist is sent to the lane of the nearest watch ahead
(or, with none in sight, the nearest arrow for a boost) with taps on the Up and Down buttons, then
the road runs on for a moment. Once enough hurdles have passed it waits for the game-over popup
and the coin award.

    tools/play/bicycle_script.py build/release/desktop/wellbo [SEED] > tests/play/Bicycle_Playarea.txt
"""

import sys

from playrunner import finish, nodes, opening, play, runner_path, seed_arg

FIRST_HURDLE_TAG = 10000
TARGET = 45
MARGIN = 3
STEP = 0.4
UP, DOWN = (634, 205), (160, 205)


def lane_of(y):
    if 299 < y < 355:
        return 1
    if 454 < y <= 505:
        return 2
    if 604 < y < 656:
        return 3
    return 0


def look(wellbo, lines, seed=1):
    dump = play(wellbo, "Bicycle_Playarea", lines, seed=seed)[-1]
    seen = {"passed": 0, "watches": [], "arrows": [], "lane": 1, "over": False}
    # Hurdles far past the left edge are taken off the road; their tags count on from
    # FIRST_HURDLE_TAG, so the newest tag still there says how many there ever were.
    hurdle_tags = []
    for node in nodes(dump):
        picture = node.get("picture") or ""
        x, y = node["world"]
        if picture.startswith("L10_Hurdle_"):
            hurdle_tags.append(node["tag"])
            seen["passed"] += 1 if x < 0 else 0
        elif picture == "L10_Watch.png" and node["visible"] and 150 < x < 1100:
            seen["watches"].append((x, lane_of(y)))
        elif picture == "L10_aRROW.png" and node["visible"] and 150 < x < 1100:
            seen["arrows"].append((x, lane_of(y)))
        elif picture == "char_ani_1.png":
            seen["lane"] = round((y - 420) / 140) + 1
        elif picture == "GameOver_Score.png" and node["visible"]:
            seen["over"] = True
    if hurdle_tags:
        seen["passed"] += max(hurdle_tags) - FIRST_HURDLE_TAG + 1 - len(hurdle_tags)
    return seen


def main():
    wellbo, seed = runner_path(), seed_arg()
    lines = opening("Bicycle_Playarea", TARGET, "bicycle_script.py",
                    "the cyclist rides in the lane of the next watch (or arrow).")
    while True:
        seen = look(wellbo, lines, seed)
        if seen["over"]:
            if seen["passed"] < TARGET:
                sys.exit(f"the clock ran out with {seen['passed']} hurdles passed")
            break
        if seen["passed"] >= TARGET + MARGIN:
            lines.append("# enough hurdles have passed: ride on until the clock runs out")
            lines.append("wait 1.0")
            continue
        goals = sorted(seen["watches"]) or sorted(seen["arrows"])
        goals = [g for g in goals if g[1]]
        if goals:
            lane = goals[0][1]
            while seen["lane"] != lane:
                button = UP if lane > seen["lane"] else DOWN
                lines += [f"tap {button[0]} {button[1]}", "wait 0.05"]
                seen["lane"] += 1 if lane > seen["lane"] else -1
        lines.append(f"wait {STEP}")
    lines += ["# the +50 flies to the coin panel and is paid", "wait 4"]
    finish(lines)


if __name__ == "__main__":
    main()
