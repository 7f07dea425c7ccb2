#!/usr/bin/env python3
"""Makes the tractors' paint (content/textures/tractor_*.png): one texture per tractor of the
shop, laid over every face of the tractor's body, so the three read apart at a glance: a base
colour, a band of trim across the middle and a darker rim.

The files it writes are committed, so the game never needs Python. Run it again after
changing a colour.

Usage: scripts/make-tractor-paint.py [content folder, default ./content]
"""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32

# name: (base, trim, rim) as RGB
PAINTS = {
    "tractor_green": ((46, 140, 63), (240, 200, 40), (24, 80, 34)),
    "tractor_red": ((196, 38, 34), (245, 245, 240), (110, 18, 16)),
    "tractor_blue": ((34, 84, 190), (200, 205, 215), (16, 40, 100)),
}


def write_png(path, rgb_at):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            row += bytes(rgb_at(x, y))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def paint(base, trim, rim):
    def rgb_at(x, y):
        if x < 2 or y < 2 or x >= SIZE - 2 or y >= SIZE - 2:
            return rim
        if 13 <= y < 19:
            return trim
        return base

    return rgb_at


def main():
    content = Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    for name, colours in PAINTS.items():
        write_png(content / "textures" / (name + ".png"), paint(*colours))


if __name__ == "__main__":
    main()
