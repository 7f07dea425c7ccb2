#!/usr/bin/env python3
"""Draws the page's home-screen icons (web/icon-192.png, web/icon-512.png): a red tractor on a
green field under a blue sky. Plain Python, no image library; run it again after a change."""
import math
import struct
import zlib
from pathlib import Path


def colour_at(x, y):
    """The icon's colour at (x, y), both 0..1 from the top left."""
    sky_top, sky_bottom = (110, 180, 230), (200, 230, 245)
    field, furrow = (70, 140, 50), (55, 115, 40)
    red, dark, tyre, hub = (200, 45, 35), (150, 30, 25), (35, 35, 35), (230, 190, 60)
    colour = tuple(int(a + (b - a) * y / 0.62) for a, b in zip(sky_top, sky_bottom))
    if y > 0.62:
        colour = furrow if int((y - 0.62) * 40) % 2 else field
    sun = math.hypot(x - 0.78, y - 0.2)
    if sun < 0.09:
        colour = (250, 215, 80)
    if 0.22 < x < 0.62 and 0.42 < y < 0.62:  # body
        colour = red
    if 0.44 < x < 0.62 and 0.26 < y < 0.44:  # cab
        colour = dark if 0.47 < x < 0.59 and 0.29 < y < 0.40 else red
    if 0.16 < x < 0.24 and 0.34 < y < 0.44:  # exhaust
        colour = tyre
    for cx, cy, r in ((0.58, 0.66, 0.17), (0.28, 0.70, 0.11)):
        d = math.hypot(x - cx, y - cy)
        if d < r:
            colour = hub if d < r * 0.4 else tyre
    return colour


def png(size):
    rows = bytearray()
    for j in range(size):
        rows.append(0)
        for i in range(size):
            rows.extend(colour_at((i + 0.5) / size, (j + 0.5) / size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


web = Path(__file__).resolve().parent.parent / "web"
for size in (192, 512):
    (web / f"icon-{size}.png").write_bytes(png(size))
