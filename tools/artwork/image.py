"""A finished picture, and its BMP and PNG files. A colour is the number 0xRRGGBB."""

import struct
import zlib
from dataclasses import dataclass

BLACK = 0x000000
WHITE = 0xFFFFFF


@dataclass
class Image:
    rows: list[list[int]]  # Top to bottom.
    depth: int = 24  # Bits per pixel of the BMP file.
    key: int | None = None  # The colour that the module draws transparent.

    @property
    def width(self) -> int:
        return len(self.rows[0])

    @property
    def height(self) -> int:
        return len(self.rows)

    def tiled(self, count: int) -> "Image":
        return Image([row * count for row in self.rows] * count, self.depth, self.key)

    def palette(self) -> list[int]:
        """The BMP colour table. One bit always means 0 black and 1 white, as in a GDI mask."""
        if self.depth == 24:
            return []
        colors = set().union(*self.rows)
        if self.depth == 1:
            colors |= {BLACK, WHITE}
        if len(colors) > 1 << self.depth:
            raise ValueError(f"{len(colors)} colours do not fit a depth of {self.depth}")
        return sorted(colors)


def _pack_indexes(row: list[int], digits: dict[int, str]) -> bytes:
    bits = "".join(map(digits.get, row))
    bits += "0" * (-len(bits) % 8)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")


def encode_bmp(image: Image) -> bytes:
    """An uncompressed bottom-up BMP file with a full colour table."""
    if palette := image.palette():
        digits = {color: f"{index:0{image.depth}b}" for index, color in enumerate(palette)}
        lines = [_pack_indexes(row, digits) for row in image.rows]
        table = struct.pack(f"<{len(palette)}I", *palette).ljust(4 << image.depth, b"\0")
    else:
        lines = [b"".join(color.to_bytes(3, "little") for color in row) for row in image.rows]
        table = b""
    bits = b"".join(line + bytes(-len(line) % 4) for line in reversed(lines))
    info = struct.pack("<IiiHHII16x", 40, image.width, image.height, 1, image.depth, 0, len(bits))
    offset = 14 + len(info) + len(table)
    return struct.pack("<2sI4xI", b"BM", offset + len(bits), offset) + info + table + bits


def _png_chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def encode_png(image: Image) -> bytes:
    """An opaque 24-bit PNG file."""
    lines = (b"\0" + b"".join(color.to_bytes(3, "big") for color in row) for row in image.rows)
    return (
        b"\x89PNG\r\n\x1a\n"
        + _png_chunk(b"IHDR", struct.pack(">IIBB3x", image.width, image.height, 8, 2))
        + _png_chunk(b"IDAT", zlib.compress(b"".join(lines)))
        + _png_chunk(b"IEND", b"")
    )
