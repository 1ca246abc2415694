#!/usr/bin/env python3
"""Checks that the mini-game script generators reach their targets on other seeds than 1.

A generator plays by what the dump shows, so the script it grows for one seed should reach the
target on any: for each game and seed asked for, the generator grows a script for that seed, and
the script is then played again on that seed from the start (shop mode, 768 x 1024, the fixed
clock), as the replay check plays the committed ones. It passes when the best score stored is at
least the target and the 50 coins were paid. A generator that gives up (the clock ran out) fails
its seed with what it said.

    tools/play/seed_check.py build/release/desktop/wellbo [--games A,B] [--seeds 1-5] [--jobs 4]
"""

import argparse
import multiprocessing
import os
import subprocess
import sys

from child_player import GAMES, outcome, seed_range
from playrunner import run

GENERATORS = {
    "Matching": "matching_script.py",
    "Boo_Slide": "boo_slide_script.py",
    "Bubblel_Shooter": "bubble_shooter_script.py",
    "Bicycle_Playarea": "bicycle_script.py",
    "SumOn_Playarea": "sumon_script.py",
    "ShootTheJelly_Playarea": "jelly_script.py",
}
HERE = os.path.dirname(os.path.abspath(__file__))


def check(args):
    """Grows and replays one game's script on one seed: (game, seed, score or None, what happened)."""
    wellbo, game, seed = args
    grown = subprocess.run([sys.executable, os.path.join(HERE, GENERATORS[game]), wellbo, str(seed)],
                           capture_output=True, text=True)
    if grown.returncode != 0:
        return game, seed, None, "the generator gave up: " + (grown.stderr.strip().splitlines() or ["?"])[-1]
    lines = [line for line in grown.stdout.splitlines() if line.strip()]
    score, paid = outcome(game, run(wellbo, game, lines, seed=seed))
    target = GAMES[game][0]
    if score < target:
        return game, seed, score, f"scored {score}, below the target {target}"
    if paid != 50:
        return game, seed, score, f"scored {score} but was paid {paid}"
    return game, seed, score, "reached"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wellbo", nargs="?", default="build/release/desktop/wellbo")
    parser.add_argument("--games", default=",".join(GENERATORS))
    parser.add_argument("--seeds", default="1-5")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    wellbo = os.path.abspath(args.wellbo)
    work = [(wellbo, g, seed) for g in args.games.split(",") for seed in seed_range(args.seeds)]
    with multiprocessing.Pool(args.jobs) as pool:
        results = sorted(pool.map(check, work))
    failed = 0
    for game, seed, score, what in results:
        failed += what != "reached"
        print(f"{game} seed {seed}: {what}" + (f" ({score})" if what == "reached" else ""))
    print(f"{len(results) - failed} of {len(results)} reached the target")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
