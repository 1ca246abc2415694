"""Grows tests/play/HairViewGerms.txt: each germ tapped where the runner's dump shows it.

Usage: python3 tools/play/hair_germs_script.py [path/to/wellbo] > tests/play/HairViewGerms.txt

The lice hop all the time, so each tap is aimed from a dump taken with the script so far
replayed: germ k is tapped at its centre right after the dump, and dies (the newest under the
finger goes first, and the germs are tapped newest last, each alone under the finger).
"""

import playrunner

SCREEN = "HairViewGerms"
GERMS = 8


def germ_at(dump, tag):
    for node in playrunner.nodes(dump):
        if node.get("tag") == tag and (node.get("picture") or "").startswith("Zuli_Germs"):
            return node["world"]
    return None


def main():
    wellbo = playrunner.runner_path()
    lines = [
        "# HairViewGerms: every germ tapped where it is drawn (the newest under the finger dies), then the popup.",
        "# Written by tools/play/hair_germs_script.py from the runner's dumps.",
        "# The treatment is pushed 2 s after --open.",
        "wait 2.6",
    ]
    for tag in range(1, GERMS + 1):
        dump = playrunner.play(wellbo, SCREEN, lines, shop_mode=False)[-1]
        at = germ_at(dump, tag)
        if at is None:
            raise SystemExit("germ %d is not in the dump" % tag)
        lines += ["# germ %d" % tag, "tap %.1f %.1f" % (at[0], at[1]), "wait 0.1"]
    lines += ["# the lift after the last kill brings the hat; the popup 3 s later", "wait 3.5"]
    playrunner.finish(lines)


if __name__ == "__main__":
    main()
