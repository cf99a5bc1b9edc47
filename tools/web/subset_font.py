#!/usr/bin/python3
"""Makes the page's card face: the Japanese Gothic cut down to the characters the program writes.

usage: subset_font.py FACE OUT.woff2 SOURCE...

Keeps every character found in the SOURCE files, printable ASCII, the hiragana, katakana and
half-width katakana blocks and the full-width digits. The subset is named NumbarioGothic, so it is
never taken for the original face. Its glyphs and advances are the original's; its ascent and
descent are the face's Windows ones in every table, the cell the desktop program sizes its fonts by,
so a browser on any system measures the same cell and text fits as on the desktop.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "NumbarioGothic"

BLOCKS = [
    (0x20, 0x7E),      # printable ASCII
    (0x3000, 0x3003),  # ideographic space and punctuation
    (0x3040, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0xFF61, 0xFF9F),  # half-width katakana
    (0xFF10, 0xFF19),  # full-width digits
]


def characters(sources):
    chars = set()
    for first, last in BLOCKS:
        chars.update(range(first, last + 1))
    for path in sources:
        with open(path, encoding="utf-8", errors="ignore") as f:
            chars.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    return chars


def rename(font):
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 21):
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = FAMILY + "-Regular"
        elif record.nameID == 3:
            record.string = FAMILY + " subset"


def windows_cell(font):
    os2, hhea = font["OS/2"], font["hhea"]
    hhea.ascent, hhea.descent, hhea.lineGap = os2.usWinAscent, -os2.usWinDescent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = os2.usWinAscent, -os2.usWinDescent, 0


def main(argv):
    if len(argv) < 3 or not argv[1].endswith(".woff2"):
        sys.exit(__doc__)
    face, out, sources = argv[0], argv[1], argv[2:]
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 7, 13, 14]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = TTFont(face, lazy=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters(sources))
    subsetter.subset(font)
    rename(font)
    windows_cell(font)
    font.flavor = options.flavor
    font.save(out)


if __name__ == "__main__":
    main(sys.argv[1:])
