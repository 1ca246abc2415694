#!/usr/bin/env python3
"""Plays the six mini-games as a small child would and says how often each reaches its target.

The child acts only on what is drawn: it looks at the screen (the runner's node dump, where it
is drawn on the window), takes 0.3 to 0.8 s to act, and then looks again. Each game is played
in tools-shop mode from its hint card to its game-over popup, on every seed and surface asked
for; a game reaches its target when the score it stored is at least the target (the 50 coins
are paid then too, and the player checks that they were). The play is grown by replaying the
input so far with the headless runner, as the script generators do (playrunner.py).

What the child does, per game:
  Matching                taps the largest group of three or more same-coloured characters it
                          sees touching (one tap per look); with none in sight it looks again.
  SumOn_Playarea          reads the target and taps, one after another, the first three boxes
                          still standing (their numbers make the target: the dump holds no text,
                          so it relies on that rule for what it reads), then waits out the gate.
  Boo_Slide               swipes the cart towards the star by the fewest slides it can see
                          (one swipe per look).
  Bubblel_Shooter         taps the balloon nearest the bow where it is drawn (no leading).
  ShootTheJelly_Playarea  taps the lowest jelly where it is drawn.
  Bicycle_Playarea        steers to the lane of the nearest watch ahead, else of the nearest
                          arrow, else out of the lane of a hurdle coming close.

With --follow the child's eyes follow a moving balloon or jelly while its finger comes down:
the tap lands where the balloon or jelly is drawn then (its speed read from a second look 0.1 s
after the first), not where it was seen 0.3 to 0.8 s before. It still never leads a shot.

    tools/play/child_player.py build/release/desktop/wellbo [--games A,B] [--seeds 2-24]
        [--surfaces 768x1024,...] [--jobs 6] [--target Game=N] [--follow] [--json out.json]
"""

import argparse
import json
import math
import multiprocessing
import random
import sys

import boo_slide_script
import matching_script
from playrunner import centre, nodes, play, run

GAMES = {  # class: (target, best-score key)
    "Boo_Slide": (15, "Boo_SlideHighScore"),
    "Matching": (400, "MatchingHighScore"),
    "Bicycle_Playarea": (45, "PlayareaHighScore"),
    "Bubblel_Shooter": (45, "BubbleShooterHighScore"),
    "SumOn_Playarea": (60, "SumOn_PlayareaHighScore"),
    "ShootTheJelly_Playarea": (60, "ShootTheJellyHighScore"),
}
SURFACES = ["768x1024", "1080x1920", "1080x2400", "1536x2048"]
REACTION = (0.3, 0.8)
LOOK_AGAIN = 0.3      # nothing to do: the child looks again this much later
PAUSE_ICON = (700, 970)
MAX_LOOKS = 400


def visible(dump):
    """The nodes a child can see: shown, under a shown parent, on the window."""
    out = []

    def walk(node, shown):
        shown = shown and node["visible"] and node["opacity"] > 0
        if shown:
            x, y = node["world"]
            if -50 < x < 818 and -50 < y < 1074:
                out.append(node)
        for child in node.get("children", []):
            walk(child, shown)

    walk(dump["nodes"][0], True)
    return out


def game_over(dump):
    return any(n.get("picture") == "GameOver_Score.png" for n in visible(dump))


def tap(x, y):
    # Never on the pause icon: a child keeps its fingers on the play.
    if math.hypot(x - PAUSE_ICON[0], y - PAUSE_ICON[1]) < 70:
        y -= 80
    return [f"tap {x:.0f} {y:.0f}"]


# --- the games ---------------------------------------------------------------------------

def matching(seen, memory, rng):
    pieces = [(tuple(n["world"]), tuple(n.get("tint", (255, 255, 255)))) for n in seen
              if n.get("picture") == matching_script.PICTURE and n["scale"][0] > 0.9
              and n["world"][1] < matching_script.TOP]
    big = [g for g in matching_script.groups(pieces) if len(g) >= 3]
    if not big:
        return None
    x, y = pieces[rng.choice(big[0])][0]
    return tap(x, y)


def sumon(seen, memory, rng):
    boxes = sorted((n["tag"], centre(n)) for n in seen if n["class"] == "AddBox" and n["opacity"] == 255)
    if len(boxes) < 1:
        return None
    lines = []
    for i, (tag, (x, y)) in enumerate(boxes[:3]):
        if i:
            lines.append(f"wait {rng.uniform(*REACTION):.2f}")
        lines += tap(x, y)
    lines.append("wait 1.5")  # the tap gate after a match
    return lines


def boo_slide(seen, memory, rng):
    obstacles, cart, star = {}, None, None
    for n in seen:
        picture = n.get("picture") or ""
        x, y = n["pos"]  # children of the game layer: board points
        if picture.startswith("Boo_Stop_"):
            kind = 5 if "Drum" in picture else int(picture[len("Boo_Stop_"):-4])
            obstacles[boo_slide_script.cell_of(x, y)] = kind
        elif picture == "collecting chart.png":
            cart = boo_slide_script.cell_of(x, y)
        elif picture == "Boo_Star_1.png":
            star = boo_slide_script.cell_of(x, y)
    if cart is None or star is None:
        return None
    route = boo_slide_script.path(obstacles, cart, star)
    if not route:
        return None
    dx, dy = {"U": (0, 150), "D": (0, -150), "L": (-150, 0), "R": (150, 0)}[route[0]]
    return [f"drag 384 500 {384 + dx} {500 + dy} 0.15", "wait 0.2"]


BOW = (128, 217)


def when_tapped(node, memory, low, high):
    """Where `node` is drawn when the finger lands: where it was seen, or with --follow where its
    speed has taken it by then (kept between `low` and `high`, the part of the screen played on)."""
    x, y = node["world"]
    vx, vy = memory.get("speeds", {}).get(node["tag"], (0, 0))
    t = memory.get("reaction", 0)
    return x + vx * t, min(max(y + vy * t, low), high)


def balloons(seen, memory, rng):
    shown = [n for n in seen if (n.get("picture") or "").startswith("balloon") and 150 < n["world"][1] < 950]
    if not shown:
        return None
    nearest = min(shown, key=lambda n: math.hypot(n["world"][0] - BOW[0], n["world"][1] - BOW[1]))
    return tap(*when_tapped(nearest, memory, 150, 950))


def jelly(seen, memory, rng):
    shown = [n for n in seen if (n.get("picture") or "").startswith("jellie_") and 330 < n["world"][1] < 900]
    if not shown:
        return None
    return tap(*when_tapped(min(shown, key=lambda n: n["world"][1]), memory, 330, 900))


def lane_of(y):
    return min((1, 2, 3), key=lambda k: abs(y - (350, 505, 655)[k - 1]))


def bicycle(seen, memory, rng):
    rider = next((n for n in seen if n.get("picture") == "char_ani_1.png"), None)
    if rider is None:
        return None
    lane = round((rider["pos"][1] - 420) / 140) + 1
    rider_x = rider["world"][0]
    ahead = lambda picture: sorted((n["world"][0], lane_of(n["world"][1])) for n in seen
                                   if n.get("picture") == picture and rider_x + 20 < n["world"][0] < 768)
    hurdles = [(x, k) for x, k in
                           ((n["world"][0], lane_of(n["world"][1])) for n in seen
                            if (n.get("picture") or "").startswith("L10_Hurdle_"))
                           if rider_x < x < rider_x + 350]
    goal = None
    for x, k in ahead("L10_Watch.png") + ahead("L10_aRROW.png"):
        goal = k
        break
    if goal is None and any(k == lane for _, k in hurdles):
        free = [k for k in (1, 2, 3) if all(h != k for _, h in hurdles)]
        if free:
            goal = min(free, key=lambda k: abs(k - lane))
    if goal is None or goal == lane:
        return None
    button = "L10_Up.png" if goal > lane else "L10_Down.png"
    node = next((n for n in seen if n.get("picture") == button), None)
    if node is None:
        return None
    return tap(*centre(node))


POLICIES = {
    "Matching": matching,
    "SumOn_Playarea": sumon,
    "Boo_Slide": boo_slide,
    "Bubblel_Shooter": balloons,
    "ShootTheJelly_Playarea": jelly,
    "Bicycle_Playarea": bicycle,
}


# --- one play ----------------------------------------------------------------------------

MOVING = {"Bubblel_Shooter", "ShootTheJelly_Playarea"}  # what --follow follows
FOLLOW_LOOK = 0.1


def speeds(first, second):
    """{tag: (vx, vy)} of the nodes seen in both looks, FOLLOW_LOOK s apart."""
    then = {n["tag"]: n["world"] for n in first}
    return {n["tag"]: ((n["world"][0] - then[n["tag"]][0]) / FOLLOW_LOOK,
                       (n["world"][1] - then[n["tag"]][1]) / FOLLOW_LOOK)
            for n in second if n["tag"] in then}


def child_play(wellbo, game, surface, seed, follow=False):
    """Plays one game to its end; returns (score stored, coins paid)."""
    rng = random.Random(f"{game} {surface} {seed}")
    policy = POLICIES[game]
    follow = follow and game in MOVING
    lines = ["wait 0.5", "# the hint card", "tap 384 512", "wait 4.0"]
    memory = {}
    for _ in range(MAX_LOOKS):
        tail = ("dump", f"wait {FOLLOW_LOOK}", "dump") if follow else ("dump",)
        dumps = play(wellbo, game, lines, tail, surface=surface, seed=seed)
        if game_over(dumps[0]):
            break
        if follow:
            memory = {"reaction": round(rng.uniform(*REACTION), 2),
                      "speeds": speeds(visible(dumps[0]), visible(dumps[1]))}
        action = policy(visible(dumps[0]), memory, rng)
        if action is None:
            lines.append(f"wait {LOOK_AGAIN}")
            continue
        reaction = memory["reaction"] if follow else rng.uniform(*REACTION)
        lines += [f"wait {reaction:.2f}"] + action
    return outcome(game, run(wellbo, game, lines + ["wait 4"], surface=surface, seed=seed))


def outcome(game, events):
    """From a whole play's trace: (the best score stored, the coins paid on top of the 800)."""
    key = GAMES[game][1]
    score = max([e["value"] for e in events if e.get("ev") == "store" and e.get("key") == key] or [0])
    coins = [e["value"] for e in events if e.get("ev") == "store" and e.get("key") == "TotalCoins"]
    return score, (coins[-1] - 800) if coins else 0


def job(args):
    wellbo, game, surface, seed, follow = args
    score, paid = child_play(wellbo, game, surface, seed, follow)
    return game, surface, seed, score, paid


def seed_range(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def summary(results, games, surfaces, targets):
    out = []
    for game in games:
        rows = [r for r in results if r["game"] == game]
        if not rows:
            continue
        made = [r for r in rows if r["score"] >= targets[game]]
        scores = sorted(r["score"] for r in rows)
        half = len(scores) // 2
        median = scores[half] if len(scores) % 2 else (scores[half - 1] + scores[half]) / 2
        unpaid = [r for r in made if r["paid"] != 50]
        out.append(f"{game}: target {targets[game]} reached in {len(made)} of {len(rows)} plays; "
                   f"scores {scores[0]}..{scores[-1]}, median {median}"
                   + (f"; {len(unpaid)} reached but not paid" if unpaid else ""))
        for surface in surfaces:
            part = sorted((r for r in rows if r["surface"] == surface), key=lambda r: r["seed"])
            if part:
                out.append(f"    {surface}: {sum(1 for r in part if r['score'] >= targets[game])} of {len(part)}: "
                           + " ".join(str(r["score"]) for r in part))
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wellbo", nargs="?", default="build/release/desktop/wellbo")
    parser.add_argument("--games", default=",".join(GAMES))
    parser.add_argument("--seeds", default="2-24")
    parser.add_argument("--surfaces", default=",".join(SURFACES))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--target", action="append", default=[], help="Game=N: judge Game against N")
    parser.add_argument("--follow", action="store_true", help="the eyes follow a moving balloon or jelly to the tap")
    parser.add_argument("--json", help="add every play's score to this file, one line each, as it ends")
    parser.add_argument("--summarise", help="only sum up the plays of this file")
    args = parser.parse_args()
    targets = {g: t for g, (t, _) in GAMES.items()}
    for item in args.target:
        g, _, n = item.partition("=")
        targets[g] = int(n)
    games, surfaces = args.games.split(","), args.surfaces.split(",")
    if args.summarise:
        with open(args.summarise) as f:
            results = [json.loads(line) for line in f if line.strip()]
        print(summary(results, games, surfaces, targets))
        return 0
    work = [(args.wellbo, g, s, seed, args.follow) for g in games for s in surfaces
            for seed in seed_range(args.seeds)]
    results = []
    with multiprocessing.Pool(args.jobs) as pool:
        for r in pool.imap_unordered(job, work):
            row = dict(zip(("game", "surface", "seed", "score", "paid"), r))
            results.append(row)
            if args.json:
                with open(args.json, "a") as f:
                    f.write(json.dumps(row) + "\n")
    print(summary(results, games, surfaces, targets))
    return 0


if __name__ == "__main__":
    sys.exit(main())
