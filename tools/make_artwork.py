#!/usr/bin/env python3
"""Draws the module's bitmaps and icons, and those of the stand-ins, from their text sources.

resources/artwork/README.md describes the sources.
"""

import argparse
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # A build leaves nothing in the source tree.

from artwork.contact_sheet import contact_sheet
from artwork.image import Image, encode_bmp, encode_png
from artwork.source import SourceError, draw_folder

ROOT = Path(__file__).resolve().parent.parent
PATTERN_PREFIX = "IDB_PATTERN_"
# The bitmap of the pattern list that is no motif of the pattern library.
PATTERN_SYMBOL = "IDB_PATTERN_CUSTOM"


def read_ids(header: Path) -> dict[str, int]:
    """The ids of the bitmaps (IDB_) and PNG icons (IDP_), in the header's order."""
    defines = re.findall(r"^#define\s+(ID[BP]_\w+)\s+(\d+)", header.read_text("utf-8"), re.M)
    return {name: int(number) for name, number in defines}


def write_script(path: Path, resources: list[tuple[int, str, Path]]) -> None:
    lines = [f'{number} {kind} "{file.as_posix()}"\n' for number, kind, file in resources]
    path.write_text("// Written by tools/make_artwork.py.\n" + "".join(lines), "utf-8")


def write_module_artwork(folder: Path, ids: dict[str, int], pictures: dict[str, Image]) -> None:
    resources = []
    for name, number in ids.items():
        is_png = name.startswith("IDP_")
        file = folder / (name[4:].lower() + (".png" if is_png else ".bmp"))
        file.write_bytes(encode_png(pictures[name]) if is_png else encode_bmp(pictures[name]))
        resources.append((number, "PNGS" if is_png else "BITMAP", file))
    write_script(folder / "artwork.rc", resources)


def write_standin_artwork(folder: Path, pictures: dict[str, Image]) -> None:
    (folder / "driver.bmp").write_bytes(encode_bmp(pictures["DRIVER"]))
    (folder / "driver.png").write_bytes(encode_png(pictures["DRIVER"]))
    (folder / "confidential.qie").write_bytes(encode_bmp(pictures["CONFIDENTIAL"]))
    (folder / "nocopy.qie").write_bytes(encode_bmp(pictures["NO_COPY"]))


def write_library_patterns(folder: Path, ids: dict[str, int], pictures: dict[str, Image]) -> None:
    """The stand-in pattern library's motifs: 1 to 20 by their pattern codes, and 21 the guard pattern."""
    motifs = [name for name in ids if name.startswith(PATTERN_PREFIX) and name != PATTERN_SYMBOL]
    resources = []
    for number, name in enumerate(sorted(motifs, key=ids.get), start=1):
        file = folder / f"{name[4:].lower()}.bmp"
        motif = [[0xFFFFFF if color else 0 for color in row] for row in pictures[name].rows]
        file.write_bytes(encode_bmp(Image(motif, depth=1)))
        resources.append((number, "BITMAP", file))
    write_script(folder / "patterns.rc", resources)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", nargs="?", type=Path, help="where the pictures and scripts go")
    parser.add_argument("--contact-sheet", type=Path, metavar="FILE.png", help="all on one sheet")
    arguments = parser.parse_args()
    if not arguments.out_dir and not arguments.contact_sheet:
        parser.error("give an output folder, --contact-sheet, or both")

    ids = read_ids(ROOT / "resources/resource.h")
    pictures = draw_folder(ROOT / "resources/artwork")
    standins = draw_folder(ROOT / "standins/artwork")
    if unmatched := sorted(ids.keys() ^ pictures.keys()):
        raise SourceError("an id needs a picture, and a picture an id: " + ", ".join(unmatched))

    if arguments.out_dir:
        folder = arguments.out_dir.resolve()
        (folder / "standins").mkdir(parents=True, exist_ok=True)
        write_module_artwork(folder, ids, pictures)
        write_standin_artwork(folder / "standins", standins)
        write_library_patterns(folder / "standins", ids, pictures)
    if arguments.contact_sheet:
        shown = [
            pictures[name].tiled(4) if name.startswith(PATTERN_PREFIX) else pictures[name]
            for name in ids
        ]
        arguments.contact_sheet.write_bytes(encode_png(contact_sheet(shown + [*standins.values()])))


if __name__ == "__main__":
    try:
        main()
    except (SourceError, OSError) as error:
        sys.exit(f"make_artwork: {error}")
