"""Reads the artwork's text sources and carries out their drawing commands."""

import random
import re
from dataclasses import dataclass, replace
from itertools import pairwise
from pathlib import Path

from . import shapes
from .canvas import Canvas
from .image import BLACK, WHITE, Image


class SourceError(Exception):
    pass


@dataclass
class Command:
    place: str  # "file:line", for messages.
    words: list[str]


@dataclass
class Pen:
    """What a part inherits from the section that uses it, and cannot change for that section."""

    color: int = BLACK
    origin: complex = 0
    factor: complex = 1  # Scale and turn.
    grid_row: int = 0


def _point(word: str) -> complex:
    x, y = word.split(",")
    return complex(float(x), float(y))


def _path(words: tuple[str, ...]) -> list[complex]:
    path = []
    for word in words:
        if word.startswith("arc:"):
            x, y, radius, start, end = map(float, word.removeprefix("arc:").split(","))
            path += shapes.arc(complex(x, y), radius, start, end)
        else:
            path.append(_point(word))
    return path


class Drawing:
    """One picture being drawn. The method `do_x` is the command `x`."""

    def __init__(self, sections: dict[str, list[Command]]):
        self._sections = sections
        self._pen = Pen()
        self._canvas = None
        self._depth = 24
        self._samples = 1
        self._paper = self._matte = WHITE
        self._key = None

    def run(self, commands: list[Command]) -> None:
        for command in commands:
            name, *arguments = command.words
            try:
                getattr(self, "do_" + name)(*arguments)
            except (AttributeError, LookupError, TypeError, ValueError) as error:
                raise SourceError(f"{command.place}: cannot draw '{name}': {error}") from error

    def image(self) -> Image:
        if not self._canvas:
            raise ValueError("the picture has no size")
        image = Image(self._canvas.pixels(self._paper, self._matte), self._depth, self._key)
        image.palette()  # Refuses more colours than the depth holds.
        return image

    def _fill(self, polygon: shapes.Polygon) -> None:
        placed = [self._pen.origin + self._pen.factor * point for point in polygon]
        self._canvas.fill(placed, self._pen.color)

    def _fill_pixel(self, x: int, y: int) -> None:
        self._fill([complex(x, y) + corner for corner in (0, 1, 1 + 1j, 1j)])

    def do_size(self, width, height):
        self._canvas = Canvas(int(width), int(height), self._samples)

    def do_depth(self, bits):
        if bits not in ("1", "4", "8", "24"):
            raise ValueError("the depth is 1, 4, 8 or 24")
        self._depth = int(bits)

    def do_smooth(self):
        self._samples = 4

    def do_paper(self, color):
        self._paper = self._matte = int(color, 16)

    def do_transparent(self, key, matte=None):
        self._paper = self._key = int(key, 16)
        self._matte = int(matte or key, 16)

    def do_color(self, color):
        self._pen.color = int(color, 16)

    def do_row(self, letters):
        if len(letters) != self._canvas.width or self._pen.grid_row >= self._canvas.height:
            raise ValueError("the grid does not match the picture's size")
        if letters.strip(".#"):
            raise ValueError("a grid holds only '.' and '#'")
        for x, letter in enumerate(letters):
            if letter == "#":
                self._fill_pixel(x, self._pen.grid_row)
        self._pen.grid_row += 1

    def do_box(self, first, second, radius="0"):
        self._fill(shapes.box(_point(first), _point(second), float(radius)))

    def do_disc(self, center, radius):
        self._fill(shapes.disc(_point(center), float(radius)))

    def do_polygon(self, *path):
        self._fill(_path(path))

    def do_stroke(self, width, *path):
        self._fill(shapes.stroke(_path(path), float(width)))

    def do_line(self, width, *path):
        points = _path(path)
        for segment in pairwise(points):
            self._fill(shapes.stroke(list(segment), float(width)))
        for point in points:
            self._fill(shapes.disc(point, float(width) / 2))

    def do_dots(self, pitch, play):
        # Dots on a strict grid would show bands once the picture is stretched.
        pitch, play = int(pitch), int(play)
        chance = random.Random(1)  # Of its methods only random() is the same in every Python.
        for row, y in enumerate(range(0, self._canvas.height, pitch)):
            for x in range(row % 2 * pitch // 2, self._canvas.width, pitch):
                self._fill_pixel(x + int(chance.random() * play), y + int(chance.random() * play))

    def do_checker(self):
        for y in range(self._canvas.height):
            for x in range(y % 2, self._canvas.width, 2):
                self._fill_pixel(x, y)

    def do_use(self, name, position="0,0", scale="1", degrees="0"):
        outer = self._pen
        self._pen = replace(
            outer,
            origin=outer.origin + outer.factor * _point(position),
            factor=outer.factor * float(scale) * shapes.turn(float(degrees)),
            grid_row=0,
        )
        self.run(self._sections[name])
        self._pen = outer


def _read(file: Path) -> tuple[list[Command], dict[str, list[Command]]]:
    """The commands ahead of the file's first section, and its sections by name."""
    preamble, sections = [], {}
    commands = preamble
    for number, line in enumerate(file.read_text("utf-8").splitlines(), start=1):
        place = f"{file}:{number}"
        line = line.partition("//")[0].strip()
        if heading := re.match(r"\[([\w-]+)\]", line):
            if heading[1] in sections:
                raise SourceError(f"{place}: a second section named {heading[1]}")
            commands = sections[heading[1]] = []
            line = line[heading.end() :]
        if line.startswith("|"):
            commands.append(Command(place, ["row", line.strip("|")]))
        else:
            commands.extend(Command(place, text.split()) for text in line.split(";") if text.strip())
    return preamble, sections


def draw_folder(folder: Path) -> dict[str, Image]:
    """Every picture of a folder's sources, by name."""
    pictures = {}
    for file in sorted(folder.glob("*.txt")):
        preamble, sections = _read(file)
        for name in filter(str.isupper, sections):
            if name in pictures:
                raise SourceError(f"{file}: a second picture named {name}")
            drawing = Drawing(sections)
            drawing.run(preamble + sections[name])
            try:
                pictures[name] = drawing.image()
            except ValueError as error:
                raise SourceError(f"{file}: {name}: {error}") from error
    return pictures
