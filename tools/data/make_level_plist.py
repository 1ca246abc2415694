#!/usr/bin/env python3
"""Writes "Level.plist", the mini-games' word table, from level_words.tsv.

Usage: make_level_plist.py WORDS.tsv OUT.plist

The plist is a dictionary: each English key maps to an array of the eleven
translations in the game's language order (the .tsv's columns).
"""
import plistlib
import sys

LANGUAGES = ["zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"]


def read_table(path):
    table, header = {}, None
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                if header[1:] != LANGUAGES:
                    raise SystemExit(f"{path}:{number}: columns must be key + {LANGUAGES}")
                continue
            if len(cells) != len(header) or any(not c.strip() for c in cells):
                raise SystemExit(f"{path}:{number}: every word needs {len(LANGUAGES)} translations")
            table[cells[0]] = cells[1:]
    return table


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: make_level_plist.py WORDS.tsv OUT.plist")
    data = plistlib.dumps(read_table(sys.argv[1]), sort_keys=True)
    with open(sys.argv[2], "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
