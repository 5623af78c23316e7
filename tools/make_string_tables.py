#!/usr/bin/env python3
"""Converts the UTF-8 sources in resources/strings into the module's STRINGS resources."""

import argparse
import re
import sys
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parent.parent / "resources" / "strings"

LATIN1 = "iso-8859-1"
UTF16 = "utf-16-le"

# Resource id, source file, encoding. No language selects 10008, 10009, 10021, 10022, 10024 or 10034.
TABLES = [
    (10000, "english.txt", LATIN1),
    (10001, "dutch.txt", LATIN1),
    (10002, "french.txt", LATIN1),
    (10003, "german.txt", LATIN1),
    (10004, "italian.txt", LATIN1),
    (10005, "portuguese_brazil.txt", LATIN1),
    (10006, "spanish.txt", LATIN1),
    (10007, "portuguese_portugal.txt", LATIN1),
    (10008, "spanish.txt", LATIN1),
    (10009, "french.txt", LATIN1),
    (10010, "danish.txt", LATIN1),
    (10011, "finnish.txt", LATIN1),
    (10012, "norwegian.txt", LATIN1),
    (10013, "japanese.txt", UTF16),
    (10014, "czech.txt", UTF16),
    (10015, "korean.txt", UTF16),
    (10016, "chinese_simplified.txt", UTF16),
    (10017, "chinese_traditional.txt", UTF16),
    (10018, "turkish.txt", UTF16),
    (10019, "thai.txt", UTF16),
    (10020, "greek.txt", UTF16),
    (10021, "farsi.txt", UTF16),
    (10022, "lithuanian.txt", UTF16),
    (10023, "romanian.txt", UTF16),
    (10024, "bulgarian.txt", UTF16),
    (10025, "russian.txt", UTF16),
    (10026, "arabic.txt", UTF16),
    (10027, "hungarian.txt", UTF16),
    (10028, "swedish.txt", UTF16),
    (10030, "polish.txt", UTF16),
    (10031, "hebrew.txt", UTF16),
    (10032, "catalan.txt", LATIN1),
    (10033, "vietnamese.txt", UTF16),
    (10034, "slovak.txt", UTF16),
]

# The lookup counts double quotes in comments too, so an odd one would hide the entries after it.
COMMENT = re.compile(r'//[^"]*("[^"]*"[^"]*)*')
HEADER = re.compile(r"\[[0-9a-f]{4}\]")
ENTRY = re.compile(r'([1-9][0-9]*) "[^"]*"')
C1_CONTROL = re.compile("[\x80-\x9f]")


class SourceError(Exception):
    def __init__(self, path, line_number, problem):
        super().__init__(f"{path}:{line_number}: {problem}")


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


def write_tables(out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    script = ""
    for table_id, source, encoding in TABLES:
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
