"""Shapes as polygons. A point is a complex number: x to the right, y downwards."""

import cmath
import math
from itertools import pairwise

Polygon = list[complex]

_DEGREES_PER_ARC_STEP = 4


def turn(degrees: float) -> complex:
    """The factor that turns a point clockwise."""
    return cmath.rect(1, math.radians(degrees))


def arc(center: complex, radius: float, start: float, end: float) -> list[complex]:
    steps = max(1, math.ceil(abs(end - start) / _DEGREES_PER_ARC_STEP))
    return [center + radius * turn(start + (end - start) * i / steps) for i in range(steps + 1)]


def disc(center: complex, radius: float) -> Polygon:
    return arc(center, radius, 0, 360)


def box(first: complex, second: complex, radius: float = 0) -> Polygon:
    """The rectangle from its top-left to its bottom-right corner, with rounded corners."""
    left, top = first.real + radius, first.imag + radius
    right, bottom = second.real - radius, second.imag - radius
    centers = complex(right, bottom), complex(left, bottom), complex(left, top), complex(right, top)
    return [p for i, center in enumerate(centers) for p in arc(center, radius, 90 * i, 90 * i + 90)]


def stroke(path: list[complex], width: float) -> Polygon:
    """The outline of a pen's trace, with flat ends and mitred corners."""
    path = path[:1] + [b for a, b in pairwise(path) if abs(b - a) > 1e-6]
    normals = [1j * (b - a) / abs(b - a) for a, b in pairwise(path)]
    offsets = [
        width * (before + after) / abs(before + after) ** 2
        for before, after in pairwise(normals[:1] + normals + normals[-1:])
    ]
    one_side = [point + offset for point, offset in zip(path, offsets)]
    other_side = [point - offset for point, offset in zip(path, offsets)]
    return one_side + other_side[::-1]


def spans(polygon: Polygon):
    """Yields (y, left, right) for each run of pixels whose centres lie inside the polygon."""
    crossings = {}
    for a, b in pairwise(polygon + polygon[:1]):
        top, bottom = sorted((a.imag, b.imag))
        for y in range(math.ceil(top - 0.5), math.ceil(bottom - 0.5)):
            x = a.real + (b.real - a.real) * (y + 0.5 - a.imag) / (b.imag - a.imag)
            crossings.setdefault(y, []).append((math.ceil(x - 0.5), 1 if b.imag > a.imag else -1))
    for y, row in crossings.items():
        winding = 0
        for (left, direction), (right, _) in pairwise(sorted(row)):
            winding += direction
            if winding:
                yield y, left, right
