"""All pictures on one sheet, for looking at after a change."""

from .canvas import average
from .image import Image

_WIDTH = 1640
_GAP = 10
_BACKGROUND = 0xD8D8D8  # Shows through a key colour, and sets off white.


def _enlarged(rows: list[list[int]], factor: int) -> list[list[int]]:
    return [[color for color in row for _ in range(factor)] for row in rows for _ in range(factor)]


def _reduced(rows: list[list[int]], factor: int) -> list[list[int]]:
    return [
        [
            average([color for row in rows[y : y + factor] for color in row[x : x + factor]])
            for x in range(0, len(rows[0]), factor)
        ]
        for y in range(0, len(rows), factor)
    ]


def _shown(image: Image) -> list[list[int]]:
    rows = [[_BACKGROUND if color == image.key else color for color in row] for row in image.rows]
    if image.width > _WIDTH:
        return _reduced(rows, 5)
    return _enlarged(rows, 4 if image.width <= 32 else 2 if image.width <= 64 else 1)


def contact_sheet(images: list[Image]) -> Image:
    sheet = []
    left = top = _GAP
    for rows in map(_shown, images):
        width = len(rows[0])
        if left + width + _GAP > _WIDTH:
            left, top = _GAP, len(sheet)
        while len(sheet) < top + len(rows) + _GAP:
            sheet.append([_BACKGROUND] * _WIDTH)
        for y, row in enumerate(rows, start=top):
            sheet[y][left : left + width] = row
        left += width + _GAP
    return Image(sheet)
