#!/usr/bin/env python3
"""Runs the art build's shape checks (convex pieces, start clearances, the
stomach puzzle's organs) on the picture sources, without rendering anything.
Prints each problem and exits 1 when there is one; the test suite runs it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures  # noqa: E402,F401  (registers every picture and body)
import checks  # noqa: E402


def main():
    problems = checks.run()
    for p in problems:
        print("art: shape check: " + p, file=sys.stderr)
    print("art: %d shape problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
