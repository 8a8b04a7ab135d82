#!/usr/bin/env python3
"""Paints the chapter backgrounds into assets/backgrounds/ (PNG, 360x640, portrait).

Standard library only; rerun it after changing a palette or a shape:
    python3 tools/art/make_backgrounds.py [ASSETS_DIR]

Each picture is kept dark and soft so the coloured balls stay the brightest thing on screen.
Random details come from a fixed seed per chapter, so a rerun paints the same pictures.
"""
import math
import os
import random
import struct
import sys
import zlib

WIDTH, HEIGHT = 360, 640


def write_png(path, pixels):
    """pixels: list of HEIGHT rows, each a bytearray of WIDTH*3 RGB bytes."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(lerp(x, y, t) for x, y in zip(c1, c2))


class Canvas:
    def __init__(self, top, bottom):
        self.px = [[mix(top, bottom, y / (HEIGHT - 1)) for _ in range(WIDTH)] for y in range(HEIGHT)]

    def blend(self, x, y, color, alpha):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT and alpha > 0:
            self.px[y][x] = mix(self.px[y][x], color, alpha)

    def glow(self, cx, cy, radius, color, strength):
        """A soft round spot fading to its edge."""
        r = int(radius) + 1
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                d = math.hypot(x - cx, y - cy) / radius
                if d < 1:
                    self.blend(x, y, color, strength * (1 - d) ** 2)

    def disc(self, cx, cy, radius, color, alpha=1.0):
        r = int(radius) + 2
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                edge = radius - math.hypot(x - cx, y - cy)
                self.blend(x, y, color, alpha * max(0.0, min(1.0, edge + 0.5)))

    def ring(self, cx, cy, radius, color, alpha):
        r = int(radius) + 2
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                d = abs(math.hypot(x - cx, y - cy) - radius)
                self.blend(x, y, color, alpha * max(0.0, 1 - d / 1.5))

    def below_curve(self, height_at, color, alpha=1.0, from_top=False):
        """Fills under (or, from_top, above) the curve y = height_at(x), with a soft edge."""
        for x in range(WIDTH):
            h = height_at(x)
            for y in range(HEIGHT):
                inside = (h - y) if from_top else (y - h)
                if inside > -1:
                    self.blend(x, y, color, alpha * min(1.0, inside + 1))

    def rows(self):
        out = []
        for row in self.px:
            b = bytearray()
            for c in row:
                b.extend(max(0, min(255, int(round(v)))) for v in c)
            out.append(b)
        return out


def shallows(rng):
    c = Canvas((18, 62, 84), (6, 20, 40))
    for y in range(HEIGHT):  # light bands from the surface, fading with depth
        for x in range(WIDTH):
            wave = math.sin(x * 0.045 + math.sin(y * 0.02) * 2.2) * math.sin(y * 0.031 + x * 0.012)
            c.blend(x, y, (90, 170, 190), max(0.0, wave) * 0.10 * (1 - y / HEIGHT))
    c.below_curve(lambda x: 590 + 14 * math.sin(x * 0.03) + 6 * math.sin(x * 0.11), (28, 44, 40), 0.9)
    for _ in range(40):
        x, y, r = rng.uniform(0, WIDTH), rng.uniform(60, 600), rng.uniform(2, 7)
        c.ring(x, y, r, (150, 210, 225), 0.35)
        c.disc(x - r * 0.35, y - r * 0.35, r * 0.25, (220, 245, 250), 0.4)
    return c


def ember_caves(rng):
    c = Canvas((44, 14, 12), (20, 6, 10))
    c.glow(180, 520, 260, (150, 50, 16), 0.45)
    c.below_curve(lambda x: 70 + 30 * abs(math.sin(x * 0.05)) + 25 * abs(math.sin(x * 0.013 + 1)), (14, 6, 8), 1.0, from_top=True)
    c.below_curve(lambda x: 575 - 35 * abs(math.sin(x * 0.04 + 0.5)) - 15 * abs(math.sin(x * 0.17)), (16, 7, 8), 1.0)
    for _ in range(70):
        x, y = rng.uniform(0, WIDTH), rng.uniform(100, 560)
        c.glow(x, y, rng.uniform(3, 9), (255, 150, 60), rng.uniform(0.25, 0.6))
    return c


def frost_peaks(rng):
    c = Canvas((40, 52, 92), (14, 18, 40))
    c.glow(250, 120, 200, (120, 140, 200), 0.25)
    def ridge(x):
        return 430 - 120 * max(0.0, 1 - abs(x - 110) / 150) - 80 * max(0.0, 1 - abs(x - 290) / 110)

    c.below_curve(ridge, (52, 62, 96), 0.9)
    for x in range(WIDTH):  # snow on the upper slopes
        top = ridge(x)
        for y in range(int(top), int(top) + 28):
            if y < 370:
                c.blend(x, y, (150, 165, 200), 0.35 * (1 - (y - top) / 28))
    c.below_curve(lambda x: 520 - 60 * max(0.0, 1 - abs(x - 220) / 160) + 6 * math.sin(x * 0.09), (22, 28, 52), 1.0)
    for _ in range(120):
        c.disc(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(0.6, 1.6), (230, 235, 250), rng.uniform(0.3, 0.7))
    return c


def night_garden(rng):
    c = Canvas((22, 16, 52), (10, 8, 22))
    for _ in range(140):
        c.disc(rng.uniform(0, WIDTH), rng.uniform(0, 380), rng.uniform(0.4, 1.2), (240, 235, 255), rng.uniform(0.3, 0.9))
    c.glow(270, 110, 70, (200, 190, 255), 0.35)
    c.disc(270, 110, 26, (235, 230, 215), 0.9)
    c.below_curve(lambda x: 500 + 30 * math.sin(x * 0.02 + 1) + 10 * math.sin(x * 0.07), (18, 34, 30), 1.0)
    for i in range(9):  # leaves over the hill
        cx = 20 + i * 42 + rng.uniform(-8, 8)
        for k in range(6):
            a = -math.pi / 2 + (k - 2.5) * 0.35
            c.disc(cx + math.cos(a) * 26, 500 + math.sin(a) * 26, 9, (26, 52, 40), 0.9)
    for _ in range(25):  # fireflies
        c.glow(rng.uniform(0, WIDTH), rng.uniform(380, 600), rng.uniform(4, 8), (200, 255, 140), 0.5)
    return c


CHAPTERS = [("chapter_1.png", shallows), ("chapter_2.png", ember_caves), ("chapter_3.png", frost_peaks),
            ("chapter_4.png", night_garden)]


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    out = os.path.join(assets, "backgrounds")
    os.makedirs(out, exist_ok=True)
    for seed, (name, paint) in enumerate(CHAPTERS, start=1):
        write_png(os.path.join(out, name), paint(random.Random(seed)).rows())
        print("wrote", os.path.join(out, name))


if __name__ == "__main__":
    main()
