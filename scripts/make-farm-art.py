#!/usr/bin/env python3
"""Makes the farm's low-poly meshes (content/meshes/*.obj) and HUD sprites (content/sprites/*.png).

Everything is built from boxes, pyramids, prisms and cones so the shapes stay readable from the
tractor's camera and cheap to draw. Run it again after changing a shape; the files it writes are
committed, so the game and `farm check` never need Python.

Coordinates here are the game's (x right, y up, z forward, left-handed). OBJ files count z the
other way, so z is mirrored on the way out and every face is wound to face outwards there.

Usage: scripts/make-farm-art.py [content folder, default ./content]
"""
import math
import struct
import sys
import zlib
from pathlib import Path

# ---------------------------------------------------------------------------------------------
# Meshes


class Mesh:
    def __init__(self, comment):
        self.comment = comment
        self.vertices = []
        self.faces = []

    def face(self, points, inside):
        """A flat face through `points` (game coordinates), turned away from `inside`."""
        start = len(self.vertices)
        self.vertices.extend(points)
        indices = list(range(start + 1, start + 1 + len(points)))
        a, b, c = (obj_space(p) for p in points[:3])
        normal = cross(sub(b, a), sub(c, a))
        centre = obj_space(tuple(sum(p[i] for p in points) / len(points) for i in range(3)))
        if dot(normal, sub(centre, obj_space(inside))) < 0:
            indices.reverse()
        self.faces.append(indices)

    def box(self, centre, size):
        cx, cy, cz = centre
        hx, hy, hz = (s / 2 for s in size)
        corners = [(cx + sx * hx, cy + sy * hy, cz + sz * hz)
                   for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]

        def c(sx, sy, sz):
            return corners[(sx > 0) * 4 + (sy > 0) * 2 + (sz > 0)]

        for axis in range(3):
            for sign in (-1, 1):
                quad = []
                for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    s = [0, 0, 0]
                    s[axis] = sign
                    s[(axis + 1) % 3] = u
                    s[(axis + 2) % 3] = v
                    quad.append(c(*s))
                self.face(quad, centre)

    def pyramid(self, base_centre, width, depth, height, sides=4, turn=0.0, down=False):
        """A pointed cone on `sides` corners; `down` points it at the ground."""
        bx, by, bz = base_centre
        tip = (bx, by - height if down else by + height, bz)
        ring = []
        for i in range(sides):
            a = turn + 2 * math.pi * (i + 0.5) / sides
            ring.append((bx + math.cos(a) * width / 2, by, bz + math.sin(a) * depth / 2))
        inside = (bx, by + (-height if down else height) / 3, bz)
        self.face(ring, inside)
        for i in range(sides):
            self.face([ring[i], ring[(i + 1) % sides], tip], inside)

    def prism(self, centre, size):
        """A gable roof: a triangle across x, running along z, its ridge on top."""
        cx, cy, cz = centre
        hx, hy, hz = (s / 2 for s in size)
        ends = []
        for sz in (-1, 1):
            z = cz + sz * hz
            ends.append([(cx - hx, cy - hy, z), (cx + hx, cy - hy, z), (cx, cy + hy, z)])
        inside = (cx, cy - hy / 3, cz)
        self.face(ends[0], inside)
        self.face(ends[1], inside)
        for i in range(3):
            j = (i + 1) % 3
            self.face([ends[0][i], ends[0][j], ends[1][j], ends[1][i]], inside)

    def write(self, path):
        lines = ["# " + self.comment, "# made by scripts/make-farm-art.py", "o " + path.stem]
        for x, y, z in self.vertices:
            lines.append("v %s %s %s" % (num(x), num(y), num(-z)))
        for f in self.faces:
            lines.append("f " + " ".join(str(i) for i in f))
        path.write_text("\n".join(lines) + "\n")


def obj_space(p):
    return (p[0], p[1], -p[2])


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def num(v):
    text = "%.4f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# A field patch is 5 m square. Patches of bare land have their pivot on a corner and reach to -x
# and +z, so the arrow and the dust a worked patch gets land on its middle; crop patches are
# centred on their pivot.
PATCH = 5.0
LAND_CENTRE = (-2.5, 0, 2.5)
ROWS = 5  # crop rows across a patch, running along z
PER_ROW = 5


def crop_spots(jitter=0.0):
    pitch = PATCH / ROWS
    for r in range(ROWS):
        for k in range(PER_ROW):
            x = -PATCH / 2 + pitch * (r + 0.5)
            z = -PATCH / 2 + pitch * (k + 0.5) + (jitter if r % 2 else -jitter)
            yield x, z


def land_patch():
    m = Mesh("a 5 m field patch, pivot on its corner, slightly inset so the patches read apart")
    m.box((LAND_CENTRE[0], 0.06, LAND_CENTRE[2]), (PATCH - 0.12, 0.12, PATCH - 0.12))
    return m


def field_bed():
    m = Mesh("the soil bed under a whole 30 m field, a little lower than the patches")
    m.box((0, 0.03, 0), (30.6, 0.06, 30.6))
    return m


def seed_rows():
    m = Mesh("five sown rows across a 5 m patch: low ridges of fresh soil")
    pitch = PATCH / ROWS
    for r in range(ROWS):
        x = -PATCH / 2 + pitch * (r + 0.5)
        m.box((x, 0.16, 0), (0.42, 0.14, PATCH - 0.4))
    return m


def sprouts():
    m = Mesh("five rows of young sprouts on a 5 m patch")
    for x, z in crop_spots(0.12):
        m.pyramid((x, 0.1, z), 0.34, 0.34, 0.42, sides=4, turn=0.4)
    return m


def plants():
    m = Mesh("five rows of leafy grown plants on a 5 m patch")
    for i, (x, z) in enumerate(crop_spots(0.12)):
        h = 0.95 + 0.15 * ((i * 7) % 3)
        m.pyramid((x, 0.1, z), 0.8, 0.8, h, sides=5, turn=0.3 * i)
        m.pyramid((x, 0.1 + h * 0.45, z), 0.6, 0.6, h * 0.7, sides=5, turn=0.3 * i + 0.6)
    return m


def wheat():
    m = Mesh("five rows of ripe wheat tufts on a 5 m patch")
    for i, (x, z) in enumerate(crop_spots(0.0)):
        h = 1.15 + 0.1 * ((i * 5) % 3)
        m.box((x, 0.1 + h / 2, z), (0.72, h, 0.72))
        m.pyramid((x, 0.1 + h, z), 0.72 * 1.41, 0.72 * 1.41, 0.3, sides=4, turn=math.pi / 4)
    return m


def stubble():
    m = Mesh("short stubble left on a reaped 5 m patch")
    for x, z in crop_spots(0.0):
        m.box((x, 0.12, z), (0.5, 0.16, 0.5))
    return m


def arrow():
    m = Mesh("a chunky arrow pointing down, its tip at the pivot")
    m.pyramid((0, 0.7, 0), 1.1, 1.1, 0.7, sides=4, turn=math.pi / 4, down=True)
    m.box((0, 1.25, 0), (0.42, 1.1, 0.42))
    return m


def marker():
    m = Mesh("a goal marker: a ring of four chevrons standing on the ground")
    for i in range(4):
        a = i * math.pi / 2
        x, z = math.cos(a) * 1.6, math.sin(a) * 1.6
        m.pyramid((x, 0.05, z), 0.9, 0.9, 0.6, sides=3, turn=a + math.pi)
    return m


def roof():
    m = Mesh("a unit gable roof: ridge along z, eaves at the bottom of x")
    m.prism((0, 0, 0), (1, 1, 1))
    return m


def cone():
    m = Mesh("a unit eight-sided cone, base at y = -0.5, tip at y = 0.5")
    m.pyramid((0, -0.5, 0), 1, 1, 1, sides=8)
    return m


MESHES = {
    "land_patch": land_patch,
    "field_bed": field_bed,
    "seed_rows": seed_rows,
    "sprouts": sprouts,
    "plants": plants,
    "wheat": wheat,
    "stubble": stubble,
    "arrow": arrow,
    "marker": marker,
    "roof": roof,
    "cone": cone,
}

# ---------------------------------------------------------------------------------------------
# Sprites: white shapes on transparency, tinted by the widgets' colours.


def write_png(path, width, height, alpha_at):
    write_rgba_png(path, width, height, lambda x, y: (1.0, 1.0, 1.0, alpha_at(x, y)))


def write_rgba_png(path, width, height, rgba_at):
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            rgba = rgba_at(x + 0.5, y + 0.5)
            row += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in rgba)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def edge(distance_inside):
    """Coverage of a pixel whose centre is `distance_inside` pixels within a shape's edge."""
    return distance_inside + 0.5


def circle(size):
    r = size / 2 - 1

    def alpha(x, y):
        return edge(r - math.hypot(x - size / 2, y - size / 2))

    return alpha


def wheel(size):
    c = size / 2
    outer, inner, hub = c - 2, c * 0.74, c * 0.2
    spoke = c * 0.09

    def alpha(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        rim = min(edge(outer - d), edge(d - inner))
        centre = edge(hub - d)
        spokes = 0.0
        for a in (math.pi / 2, math.pi * 7 / 6, math.pi * 11 / 6):
            ux, uy = math.cos(a), math.sin(a)
            along = dx * ux + dy * uy
            across = abs(-dx * uy + dy * ux)
            if 0 <= along <= inner + 1:
                spokes = max(spokes, edge(spoke - across))
        return max(rim, centre, spokes)

    return alpha


def rounded(width, height, radius):
    def alpha(x, y):
        qx = max(abs(x - width / 2) - (width / 2 - radius), 0)
        qy = max(abs(y - height / 2) - (height / 2 - radius), 0)
        return edge(radius - math.hypot(qx, qy))

    return alpha


def footprint(width, height):
    """A boot print seen from above, toe up: a sole and a heel with a gap between."""

    def alpha(x, y):
        u, v = (x - width / 2) / (width / 2), (y - height / 2) / (height / 2)
        sole = edge((1 - math.hypot(u / 0.9, (v + 0.35) / 0.6)) * width * 0.4)
        heel = edge((1 - math.hypot(u / 0.72, (v - 0.62) / 0.34)) * width * 0.3)
        return max(sole, heel)

    return alpha


# Widgets stretch their sprite, so a rounded box comes in two proportions: square-ish for
# buttons and pedals, wide for bars and wide buttons, each keeping its corners near round.
SPRITES = {
    "circle": (128, 128, circle(128)),
    "wheel": (256, 256, wheel(256)),
    "rounded": (64, 64, rounded(64, 64, 14)),
    "rounded_wide": (256, 64, rounded(256, 64, 18)),
    "footprint": (24, 48, footprint(24, 48)),
}

# ---------------------------------------------------------------------------------------------
# Textures: colour that tiles, multiplied into a material's colour.


def ripples(size):
    """Light crests of water on a darker body; it tiles, so a scrolling offset never seams."""

    def rgba(x, y):
        u, v = x / size * 2 * math.pi, y / size * 2 * math.pi
        wave = math.sin(u * 2 + math.sin(v) * 1.5) * 0.5 + math.sin(v * 3 + u) * 0.5
        crest = max(0.0, wave - 0.55) * 2.2
        shade = 0.82 + 0.1 * math.sin(u + v * 2) + crest * 0.3
        return (shade, shade, min(1.0, shade + 0.05), 1.0)

    return rgba


TEXTURES = {
    "ripples": (64, 64, ripples(64)),
}


def main():
    content = Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    meshes = content / "meshes"
    sprites = content / "sprites"
    meshes.mkdir(parents=True, exist_ok=True)
    sprites.mkdir(parents=True, exist_ok=True)
    for name, make in MESHES.items():
        make().write(meshes / (name + ".obj"))
    for name, (width, height, alpha) in SPRITES.items():
        write_png(sprites / (name + ".png"), width, height, alpha)
    textures = content / "textures"
    textures.mkdir(parents=True, exist_ok=True)
    for name, (width, height, rgba) in TEXTURES.items():
        write_rgba_png(textures / (name + ".png"), width, height, rgba)
    print("wrote %d meshes, %d sprites and %d textures under %s"
          % (len(MESHES), len(SPRITES), len(TEXTURES), content))


if __name__ == "__main__":
    main()
