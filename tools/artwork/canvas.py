"""The surface that shapes are painted on, with smooth edges where a picture asks for them."""

from functools import cache

from . import shapes

_UNPAINTED = -1


def average(colors) -> int:
    count = len(colors)
    return sum(
        (sum(color >> shift & 0xFF for color in colors) + count // 2) // count << shift
        for shift in (0, 8, 16)
    )


@cache
def _resolve(samples: tuple[int, ...], paper: int, matte: int) -> int:
    """One pixel's colour. An edge never blends with the paper, which may be a key colour."""
    if samples.count(_UNPAINTED) > len(samples) * 3 // 4:
        return paper
    return average([matte if sample == _UNPAINTED else sample for sample in samples])


class Canvas:
    def __init__(self, width: int, height: int, samples: int):
        """Each pixel is painted as a square of `samples` by `samples` points."""
        self.width, self.height = width, height
        self._samples = samples
        self._rows = [[_UNPAINTED] * (width * samples) for _ in range(height * samples)]

    def fill(self, polygon: shapes.Polygon, color: int) -> None:
        for y, left, right in shapes.spans([point * self._samples for point in polygon]):
            left, right = max(left, 0), min(right, len(self._rows[0]))
            if 0 <= y < len(self._rows) and left < right:
                self._rows[y][left:right] = [color] * (right - left)

    def pixels(self, paper: int, matte: int) -> list[list[int]]:
        n = self._samples
        if n == 1:
            return [[paper if color == _UNPAINTED else color for color in row] for row in self._rows]
        result = []
        for top in range(0, len(self._rows), n):
            columns = [row[offset::n] for row in self._rows[top : top + n] for offset in range(n)]
            result.append([_resolve(samples, paper, matte) for samples in zip(*columns)])
        return result
