"""Tiny RGBA image helpers for the particle textures: draw with a coverage
function, write PNG bytes (zlib, no timestamps, so output is repeatable)."""
import math
import struct
import zlib


class Image:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [(0, 0, 0, 0)] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def put(self, x, y, rgba):
        self.pixels[y * self.width + x] = rgba

    def blend(self, x, y, rgba):
        """Straight-alpha 'over' of rgba (0..255 floats or ints) onto the pixel."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            return
        sr, sg, sb, sa = rgba
        dr, dg, db, da = self.get(x, y)
        sa_f, da_f = sa / 255.0, da / 255.0
        oa = sa_f + da_f * (1.0 - sa_f)
        if oa <= 0.0:
            return
        def mix(s, d):
            return int(round((s * sa_f + d * da_f * (1.0 - sa_f)) / oa))
        self.put(x, y, (mix(sr, dr), mix(sg, dg), mix(sb, db), int(round(oa * 255))))


def shade(width, height, colour_at):
    """Builds an image by asking colour_at(u, v) for each pixel centre, with
    u and v from -1 to 1 across the image. colour_at returns (r, g, b, a)
    with a in 0..1 (it is supersampled 3x3 for smooth edges)."""
    img = Image(width, height)
    offsets = [(-1 / 3, -1 / 3), (0, -1 / 3), (1 / 3, -1 / 3), (-1 / 3, 0), (0, 0),
               (1 / 3, 0), (-1 / 3, 1 / 3), (0, 1 / 3), (1 / 3, 1 / 3)]
    for y in range(height):
        for x in range(width):
            r = g = b = a = 0.0
            for ox, oy in offsets:
                u = ((x + 0.5 + ox) / width) * 2 - 1
                v = ((y + 0.5 + oy) / height) * 2 - 1
                cr, cg, cb, ca = colour_at(u, v)
                r += cr * ca
                g += cg * ca
                b += cb * ca
                a += ca
            if a > 0:
                img.put(x, y, (int(round(r / a)), int(round(g / a)), int(round(b / a)),
                               int(round(255 * a / len(offsets)))))
    return img


def png_bytes(img):
    raw = bytearray()
    for y in range(img.height):
        raw.append(0)
        for x in range(img.width):
            raw.extend(bytes(max(0, min(255, c)) for c in img.get(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", img.width, img.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def smoothstep(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def star_distance(u, v, points=5, inner=0.45):
    """Signed-ish size test of a star: returns the star's radius in the
    direction of (u, v) so callers compare it with the point's distance."""
    angle = math.atan2(u, -v)
    sector = 2 * math.pi / points
    t = abs(((angle % sector) / sector) * 2 - 1)  # 1 at a point, 0 between
    return inner + (1 - inner) * t ** 1.6
