#!/usr/bin/env python3
"""Converts the UTF-8 sources in resources/strings into the module's STRINGS resources."""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE_DIR = ROOT / "resources" / "strings"
TABLE_PREFIX = "IDR_STRINGS_"

LATIN1 = "iso-8859-1"
UTF16 = "utf-16-le"

# The id in resources/resource.h, source file, encoding.
TABLES = [
    ("IDR_STRINGS_ENGLISH", "english.txt", LATIN1),
    ("IDR_STRINGS_DUTCH", "dutch.txt", LATIN1),
    ("IDR_STRINGS_FRENCH", "french.txt", LATIN1),
    ("IDR_STRINGS_GERMAN", "german.txt", LATIN1),
    ("IDR_STRINGS_ITALIAN", "italian.txt", LATIN1),
    ("IDR_STRINGS_PORTUGUESE_BRAZIL", "portuguese_brazil.txt", LATIN1),
    ("IDR_STRINGS_SPANISH", "spanish.txt", LATIN1),
    ("IDR_STRINGS_PORTUGUESE_PORTUGAL", "portuguese_portugal.txt", LATIN1),
    ("IDR_STRINGS_SPANISH_SPARE", "spanish.txt", LATIN1),
    ("IDR_STRINGS_FRENCH_SPARE", "french.txt", LATIN1),
    ("IDR_STRINGS_DANISH", "danish.txt", LATIN1),
    ("IDR_STRINGS_FINNISH", "finnish.txt", LATIN1),
    ("IDR_STRINGS_NORWEGIAN", "norwegian.txt", LATIN1),
    ("IDR_STRINGS_JAPANESE", "japanese.txt", UTF16),
    ("IDR_STRINGS_CZECH", "czech.txt", UTF16),
    ("IDR_STRINGS_KOREAN", "korean.txt", UTF16),
    ("IDR_STRINGS_CHINESE_SIMPLIFIED", "chinese_simplified.txt", UTF16),
    ("IDR_STRINGS_CHINESE_TRADITIONAL", "chinese_traditional.txt", UTF16),
    ("IDR_STRINGS_TURKISH", "turkish.txt", UTF16),
    ("IDR_STRINGS_THAI", "thai.txt", UTF16),
    ("IDR_STRINGS_GREEK", "greek.txt", UTF16),
    ("IDR_STRINGS_FARSI", "farsi.txt", UTF16),
    ("IDR_STRINGS_LITHUANIAN", "lithuanian.txt", UTF16),
    ("IDR_STRINGS_ROMANIAN", "romanian.txt", UTF16),
    ("IDR_STRINGS_BULGARIAN", "bulgarian.txt", UTF16),
    ("IDR_STRINGS_RUSSIAN", "russian.txt", UTF16),
    ("IDR_STRINGS_ARABIC", "arabic.txt", UTF16),
    ("IDR_STRINGS_HUNGARIAN", "hungarian.txt", UTF16),
    ("IDR_STRINGS_SWEDISH", "swedish.txt", UTF16),
    ("IDR_STRINGS_POLISH", "polish.txt", UTF16),
    ("IDR_STRINGS_HEBREW", "hebrew.txt", UTF16),
    ("IDR_STRINGS_CATALAN", "catalan.txt", LATIN1),
    ("IDR_STRINGS_VIETNAMESE", "vietnamese.txt", UTF16),
    ("IDR_STRINGS_SLOVAK", "slovak.txt", UTF16),
]

# The lookup counts double quotes in comments too, so an odd one would hide the entries after it.
COMMENT = re.compile(r'//[^"]*("[^"]*"[^"]*)*')
HEADER = re.compile(r"\[[0-9a-f]{4}\]")
ENTRY = re.compile(r'([1-9][0-9]*) "[^"]*"')
C1_CONTROL = re.compile("[\x80-\x9f]")


class SourceError(Exception):
    def __init__(self, path, line_number, problem):
        super().__init__(f"{path}:{line_number}: {problem}" if line_number else f"{path}: {problem}")


def read_lines(path):
    data = path.read_bytes()
    try:
        return re.split(r"\r?\n", data.decode("utf-8-sig").rstrip("\r\n"))
    except UnicodeDecodeError as error:
        raise SourceError(path, data.count(b"\n", 0, error.start) + 1, "not UTF-8") from None


def check_syntax(path, lines):
    # The lookup finds a section header only after a line end.
    if not COMMENT.fullmatch(lines[0]):
        raise SourceError(path, 1, "the first line must be a // comment")
    in_section = False
    ids = set()
    for number, line in enumerate(lines, 1):
        if not line or COMMENT.fullmatch(line):
            continue
        if line.startswith("//"):
            raise SourceError(path, number, "unpaired double quote in a comment")
        if not in_section:
            if not HEADER.fullmatch(line):
                raise SourceError(path, number, "expected a lower-case header such as [000c]")
            in_section = True
        elif not (entry := ENTRY.fullmatch(line)):
            raise SourceError(path, number, 'expected an entry such as 8000 "text"')
        elif entry[1] in ids:
            raise SourceError(path, number, f"string {entry[1]} is defined twice")
        else:
            ids.add(entry[1])


def convert(path, encoding):
    lines = read_lines(path)
    check_syntax(path, lines)
    text = "".join(line + "\r\n" for line in lines)
    # ISO 8859-1 leaves these to control codes, and no font shows them; a mistyped Windows-1252 text has them.
    if encoding == LATIN1 and (control := C1_CONTROL.search(text)):
        problem = f"U+{ord(control[0]):04X} is a control code, not a character of {encoding}"
        raise SourceError(path, text.count("\n", 0, control.start()) + 1, problem)
    try:
        return ("\ufeff" + text if encoding == UTF16 else text).encode(encoding)
    except UnicodeEncodeError as error:
        character = text[error.start]
        problem = f"{encoding} lacks the character {character} (U+{ord(character):04X})"
        raise SourceError(path, text.count("\n", 0, error.start) + 1, problem) from None


def read_ids(header):
    """The ids of the string tables, by name."""
    defines = re.findall(rf"^#define\s+({TABLE_PREFIX}\w+)\s+(\d+)", header.read_text("utf-8"), re.M)
    return {name: int(number) for name, number in defines}


def write_tables(out_dir):
    header = ROOT / "resources" / "resource.h"
    ids = read_ids(header)
    if unmatched := sorted(ids.keys() ^ {name for name, _, _ in TABLES}):
        raise SourceError(header, None, "an id needs a table, and a table an id: " + ", ".join(unmatched))
    out_dir.mkdir(parents=True, exist_ok=True)
    script = ""
    for name, source, encoding in TABLES:
        table_id = ids[name]
        table = out_dir / f"{table_id}.bin"
        table.write_bytes(convert(SOURCE_DIR / source, encoding))
        script += f'{table_id} STRINGS "{table.as_posix()}"\n'
    (out_dir / "strings.rc").write_text(script, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, help="receives the tables and strings.rc")
    try:
        write_tables(parser.parse_args().out_dir.resolve())
    except (SourceError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
