#!/usr/bin/env python3
"""Makes, from Noto, the two font files with which scripts/languages takes its pictures.

A dialog's size follows from its font's line height. Noto's lines are far higher than those of Windows'
faces, which would make the pages larger and hide the texts that do not fit, so they are lowered.
Wine does not shape a script that it finds in a linked font, so the alphabets are merged into one.
"""

import argparse
from pathlib import Path

from fontTools.merge import Merger
from fontTools.ttLib import TTCollection

ALPHABETS = ["NotoSans", "NotoSansArabicUI", "NotoSansHebrew", "NotoSansThaiUI"]


def set_line(font, ascent, descent):
    """In thousandths of an em."""
    font["hhea"].ascent, font["hhea"].descent, font["hhea"].lineGap = ascent, -descent, 0
    font["OS/2"].usWinAscent, font["OS/2"].usWinDescent = ascent, descent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path, help="holds Debian's opentype and truetype folders")
    parser.add_argument("out_dir", type=Path)
    arguments = parser.parse_args()
    source, out = arguments.source_dir, arguments.out_dir
    out.mkdir(parents=True, exist_ok=True)

    merged = Merger().merge([source / "truetype/noto" / f"{name}-Regular.ttf" for name in ALPHABETS])
    set_line(merged, 910, 270)  # 13 pixels at 8 points.
    merged.save(out / "alphabets.ttf")

    collection = TTCollection(source / "opentype/noto/NotoSansCJK-Regular.ttc", recalcBBoxes=False)
    for font in collection:
        set_line(font, 860, 140)  # 12 pixels at 9 points.
    collection.save(out / "east_asian.ttc")


if __name__ == "__main__":
    main()
