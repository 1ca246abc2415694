#!/usr/bin/python3
"""Cuts the game's TrueType and OpenType faces down to the characters it can draw.

The library reads its fonts only from the asset folder (a phone has no system fonts), so the
faces it lays text out with ship in assets/fonts, each cut down to the characters the game's
texts use: every string literal under Classes/ (the language tables: bonus, shop and heading
texts in all eleven languages), every word of the word table Level.plist, and whole small
blocks (printable ASCII, Latin-1 and Latin Extended-A, Greek, Cyrillic, Arabic, Devanagari,
kana, CJK punctuation and full-width forms) so digits, "+", punctuation and counters are always
there. The CJK faces keep only what the texts use, which is what keeps them small.

Glyph outlines, hinting programs, metrics and every layout feature stay as they are (Arabic
joining and Devanagari conjuncts are GSUB features, kerning GPOS or 'kern'), so a cut face
draws exactly the glyphs the whole face drew.

usage: subset_fonts.py CLASSES_DIR LEVEL_PLIST OUT_DIR
Needs Debian's python3-fonttools and the font packages fonts-comfortaa, fonts-noto-core and
fonts-noto-cjk.
"""

import html
import io
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# (output file, source file, face index in a collection or None)
FACES = [
    ("Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", None),
    ("NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", None),
    ("NotoSansArabic-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", None),
    ("NotoSansDevanagari-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", None),
    # The CJK collection's Japanese, Korean and traditional Chinese faces.
    ("NotoSansCJKjp-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0),
    ("NotoSansCJKkr-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1),
    ("NotoSansCJKtc-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 3),
]

# Whole blocks every face keeps (where it has them): small, and they cover any counter,
# price, award or punctuation mark, and the scripts the fallback chain serves.
BLOCKS = [
    (0x0020, 0x007E),  # printable ASCII
    (0x00A0, 0x017F),  # Latin-1 supplement, Latin Extended-A
    (0x0370, 0x03FF),  # Greek
    (0x0400, 0x045F),  # Cyrillic
    (0x0600, 0x06FF),  # Arabic
    (0x0900, 0x097F),  # Devanagari
    (0x2000, 0x206F),  # general punctuation
    (0x3000, 0x303F),  # CJK punctuation
    (0x3040, 0x30FF),  # hiragana, katakana
    (0xFF00, 0xFF5E),  # full-width forms
]

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
PLIST_STRING = re.compile(r"<(?:string|key)>(.*?)</(?:string|key)>", re.S)


def literal_text(body):
    # \n, \" and \\ are the only escapes the game's texts use; drop the backslashes.
    return re.sub(r"\\(.)", r"\1", body)


def game_texts(classes_dir, level_plist):
    chars = set()
    for root, _, files in os.walk(classes_dir):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    for body in LITERAL.findall(f.read()):
                        chars.update(literal_text(body))
    with open(level_plist, encoding="utf-8") as f:
        for body in PLIST_STRING.findall(f.read()):
            chars.update(html.unescape(body))
    for first, last in BLOCKS:
        chars.update(chr(c) for c in range(first, last + 1))
    return {c for c in chars if ord(c) >= 0x20}


def load_face(source, index):
    if index is None:
        return TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    collection = TTCollection(source, recalcBBoxes=False, recalcTimestamp=False)
    return collection.fonts[index]


def cut(face, chars):
    options = subset.Options()
    options.layout_features = ["*"]  # joining, conjuncts, kerning, locale forms
    options.layout_scripts = ["*"]
    options.legacy_kern = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_glyph = True
    options.notdef_outline = True  # a missing character still draws the face's box
    options.recalc_bounds = False
    options.recalc_timestamp = False
    options.prune_unicode_ranges = False
    options.hinting = True
    options.desubroutinize = False
    subsetter = subset.Subsetter(options=options)
    subsetter.populate(unicodes=[ord(c) for c in sorted(chars)])
    subsetter.subset(face)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    classes_dir, level_plist, out_dir = argv[1:]
    chars = game_texts(classes_dir, level_plist)
    os.makedirs(out_dir, exist_ok=True)
    for out_name, source, index in FACES:
        if not os.path.exists(source):
            sys.stderr.write(f"subset_fonts: {source} is missing; {out_name} is not rebuilt\n")
            continue
        face = load_face(source, index)
        cut(face, chars)
        data = io.BytesIO()
        face.save(data)
        path = os.path.join(out_dir, out_name)
        # Only a changed face is rewritten, so the committed files stay put.
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old != data.getvalue():
            with open(path, "wb") as f:
                f.write(data.getvalue())
        print(f"{out_name}: {len(data.getvalue()) // 1024} KB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
