#!/usr/bin/env python3
"""Runs the art build's edge check on every picture's source: no drawing may
run into its canvas edge unless edges.py lists that picture and side. Writes
the SVG texts to a temporary folder and probes them with rsvg-convert (nothing
in the repository changes). Prints each problem and exits 1 when there is one;
the test suite runs it."""

import hashlib
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import registry  # noqa: E402
import pictures  # noqa: E402,F401  (registers every picture)
import edges  # noqa: E402
from build import svg_of  # noqa: E402


def main():
    with tempfile.TemporaryDirectory(prefix="wellbo-edges-") as work:
        probes = []
        for name in sorted(registry.PICTURES):
            w, h, _ = registry.PICTURES[name]
            text = svg_of(name)
            path = os.path.join(work, name[:-4] + ".svg")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            probes.append((name, path, w, h, hashlib.sha256(text.encode("utf-8")).hexdigest()))
        problems = edges.run(probes, work, 2)
    for p in problems:
        print("art: edge check: " + p, file=sys.stderr)
    print("art: %d pictures probed, %d edge problems" % (len(probes), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
