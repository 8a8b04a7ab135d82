#!/usr/bin/env python3
"""Paints the backgrounds into assets/backgrounds/ (PNG, 540x960, portrait): one per chapter
and one for the menu of each game mode (menu_NewOrder.png, menu_Classic.png).

Standard library only; rerun it after changing a palette or a shape:
    python3 tools/art/make_backgrounds.py [ASSETS_DIR]

Each picture is layered for depth (a far sky or water, hazy middle shapes, dark near shapes,
a vignette) and kept dark and soft in the middle, where the tracks run, so the coloured balls
stay the brightest thing on screen. Random details come from a fixed seed per picture, so a
rerun paints the same pictures.
"""
import math
import os
import random
import struct
import sys
import zlib

WIDTH, HEIGHT = 540, 960
LW, LH = 360, 640  # layout units: shapes are placed on a 360x640 grid and painted at full size
S = WIDTH / LW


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
        """A soft round spot fading to its edge (layout units)."""
        cx, cy, radius = cx * S, cy * S, radius * S
        r = int(radius) + 1
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                d = math.hypot(x - cx, y - cy) / radius
                if d < 1:
                    self.blend(x, y, color, strength * (1 - d) ** 2)

    def disc(self, cx, cy, radius, color, alpha=1.0):
        cx, cy, radius = cx * S, cy * S, radius * S
        r = int(radius) + 2
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                edge = radius - math.hypot(x - cx, y - cy)
                self.blend(x, y, color, alpha * max(0.0, min(1.0, edge + 0.5)))

    def ring(self, cx, cy, radius, color, alpha):
        cx, cy, radius = cx * S, cy * S, radius * S
        r = int(radius) + 2
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                d = abs(math.hypot(x - cx, y - cy) - radius)
                self.blend(x, y, color, alpha * max(0.0, 1 - d / 1.5))

    def below_curve(self, height_at, color, alpha=1.0, from_top=False):
        """Fills under (or, from_top, above) the curve y = height_at(x), with a soft edge (layout
        units)."""
        for x in range(WIDTH):
            h = height_at(x / S) * S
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
        x, y, r = rng.uniform(0, LW), rng.uniform(60, 600), rng.uniform(2, 7)
        c.ring(x, y, r, (150, 210, 225), 0.35)
        c.disc(x - r * 0.35, y - r * 0.35, r * 0.25, (220, 245, 250), 0.4)
    return c


def ember_caves(rng):
    c = Canvas((44, 14, 12), (20, 6, 10))
    c.glow(180, 520, 260, (150, 50, 16), 0.45)
    c.below_curve(lambda x: 70 + 30 * abs(math.sin(x * 0.05)) + 25 * abs(math.sin(x * 0.013 + 1)), (14, 6, 8), 1.0, from_top=True)
    c.below_curve(lambda x: 575 - 35 * abs(math.sin(x * 0.04 + 0.5)) - 15 * abs(math.sin(x * 0.17)), (16, 7, 8), 1.0)
    for _ in range(70):
        x, y = rng.uniform(0, LW), rng.uniform(100, 560)
        c.glow(x, y, rng.uniform(3, 9), (255, 150, 60), rng.uniform(0.25, 0.6))
    return c


def frost_peaks(rng):
    c = Canvas((40, 52, 92), (14, 18, 40))
    c.glow(250, 120, 200, (120, 140, 200), 0.25)
    def ridge(x):
        return 430 - 120 * max(0.0, 1 - abs(x - 110) / 150) - 80 * max(0.0, 1 - abs(x - 290) / 110)

    c.below_curve(ridge, (52, 62, 96), 0.9)
    for x in range(WIDTH):  # snow on the upper slopes
        top = ridge(x / S) * S
        for y in range(int(top), int(top + 28 * S)):
            if y < 370 * S:
                c.blend(x, y, (150, 165, 200), 0.35 * (1 - (y - top) / (28 * S)))
    c.below_curve(lambda x: 520 - 60 * max(0.0, 1 - abs(x - 220) / 160) + 6 * math.sin(x * 0.09), (22, 28, 52), 1.0)
    for _ in range(120):
        c.disc(rng.uniform(0, LW), rng.uniform(0, LH), rng.uniform(0.6, 1.6), (230, 235, 250), rng.uniform(0.3, 0.7))
    return c


def night_garden(rng):
    c = Canvas((22, 16, 52), (10, 8, 22))
    for _ in range(140):
        c.disc(rng.uniform(0, LW), rng.uniform(0, 380), rng.uniform(0.4, 1.2), (240, 235, 255), rng.uniform(0.3, 0.9))
    c.glow(270, 110, 70, (200, 190, 255), 0.35)
    c.disc(270, 110, 26, (235, 230, 215), 0.9)
    c.below_curve(lambda x: 500 + 30 * math.sin(x * 0.02 + 1) + 10 * math.sin(x * 0.07), (18, 34, 30), 1.0)
    for i in range(9):  # leaves over the hill
        cx = 20 + i * 42 + rng.uniform(-8, 8)
        for k in range(6):
            a = -math.pi / 2 + (k - 2.5) * 0.35
            c.disc(cx + math.cos(a) * 26, 500 + math.sin(a) * 26, 9, (26, 52, 40), 0.9)
    for _ in range(25):  # fireflies
        c.glow(rng.uniform(0, LW), rng.uniform(380, 600), rng.uniform(4, 8), (200, 255, 140), 0.5)
    return c


# [SECTION] Finishing: depth haze, light and a vignette over every picture

def finish(c, light_x, light_y, light_color, haze_color, rng, motes=60, mote_color=(220, 235, 255)):
    """A soft light from (light_x, light_y) in 360x640 units, haze towards the bottom, drifting
    motes of three sizes (nearer ones larger and blurrier), and a vignette."""
    c.glow(light_x, light_y, 420, light_color, 0.22)
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        a = 0.18 * t * t
        row = c.px[y]
        for x in range(WIDTH):
            row[x] = mix(row[x], haze_color, a)
    for layer, (size, alpha) in enumerate(((0.8, 0.35), (1.6, 0.25), (3.2, 0.12))):
        for _ in range(motes // (layer + 1)):
            c.glow(rng.uniform(0, LW), rng.uniform(0, LH), size * 3, mote_color, alpha)
    cx, cy = WIDTH / 2, HEIGHT / 2
    for y in range(HEIGHT):
        row = c.px[y]
        for x in range(WIDTH):
            d = math.hypot((x - cx) / cx, (y - cy) / cy) / math.sqrt(2)
            k = 1 - 0.55 * max(0.0, d - 0.35) ** 1.5
            v = row[x]
            row[x] = (v[0] * k, v[1] * k, v[2] * k)
    return c


def rays(c, x0, y0, color, count, rng, length=900, alpha=0.07):
    """Shafts of light fanning down from (x0, y0), 360x640 units."""
    angles = [math.pi / 2 + rng.uniform(-0.55, 0.55) for _ in range(count)]
    widths = [rng.uniform(0.015, 0.05) for _ in range(count)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            dx, dy = x - x0 * S, y - y0 * S
            if dy <= 0:
                continue
            a = math.atan2(dy, dx)
            dist = math.hypot(dx, dy)
            fall = max(0.0, 1 - dist / (length * S))
            v = 0.0
            for ang, w in zip(angles, widths):
                v += max(0.0, 1 - abs(a - ang) / w)
            if v > 0:
                c.blend(x, y, color, min(1.0, v) * alpha * fall)


def menu_new_order(rng):
    """NewOrder: a deep shaft with light falling from above and rails running down to the sled."""
    c = Canvas((16, 42, 86), (4, 10, 28))
    rays(c, 180, -40, (120, 190, 255), 7, rng, alpha=0.09)
    for i, x in enumerate((60, 300)):  # two far pillars
        c.below_curve(lambda xx, x=x: 0 if abs(xx - x) < 26 else LH + 10, (10, 26, 56), 0.55)
    for k in range(6):  # rails converging into the distance
        x0 = (30 + k * 60) * S
        for y in range(int(520 * S), HEIGHT):
            t = (y - 520 * S) / (HEIGHT - 520 * S)
            x = int(lerp(WIDTH / 2, x0, t))
            for dx in range(-1, 2):
                c.blend(x + dx, y, (80, 150, 220), 0.25 * t * (1 - abs(dx) * 0.5))
    c.below_curve(lambda x: 600 + 10 * math.sin(x * 0.02), (6, 14, 34), 0.7)
    for _ in range(50):
        x, y, r = rng.uniform(0, LW), rng.uniform(30, 600), rng.uniform(2, 7)
        c.ring(x, y, r, (140, 200, 240), 0.3)
    return finish(c, 180, 0, (110, 170, 255), (8, 22, 50), rng, mote_color=(170, 210, 255))


def menu_classic(rng):
    """Classic: a warm temple court at dusk, a sun disc behind concentric carved rings."""
    c = Canvas((70, 38, 40), (18, 10, 22))
    c.glow(180, 250, 300, (255, 170, 80), 0.45)
    c.disc(180, 250, 70, (255, 200, 120), 0.55)
    for k, r in enumerate((110, 150, 195, 245)):
        c.ring(180, 250, r, (255, 190, 120), 0.25 - k * 0.04)
    for x0 in (20, 90, 270, 340):  # columns of the court
        c.below_curve(lambda xx, x0=x0: 180 if abs(xx - x0) < 18 else LH + 10, (30, 16, 24), 0.85)
    c.below_curve(lambda x: 560 - 40 * max(0.0, 1 - abs(x - LW / 2) / 200), (24, 12, 20), 0.95)
    for step in range(5):  # steps up to the court
        y = 560 + step * 16
        c.below_curve(lambda x, y=y: y, (40 + step * 4, 22, 28), 0.35)
    return finish(c, 180, 250, (255, 150, 80), (20, 10, 20), rng, motes=40, mote_color=(255, 210, 150))


CHAPTERS = [
    ("chapter_1.png", lambda rng: finish(shallows(rng), 200, -60, (90, 190, 220), (6, 24, 40), rng)),
    ("chapter_2.png", lambda rng: finish(ember_caves(rng), 180, 520, (255, 110, 40), (30, 8, 10), rng,
                                         mote_color=(255, 160, 80))),
    ("chapter_3.png", lambda rng: finish(frost_peaks(rng), 250, 120, (150, 170, 255), (20, 26, 56), rng)),
    ("chapter_4.png", lambda rng: finish(night_garden(rng), 270, 110, (180, 170, 255), (10, 12, 24), rng,
                                         mote_color=(200, 255, 150))),
    ("menu_NewOrder.png", menu_new_order),
    ("menu_Classic.png", menu_classic),
]


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    out = os.path.join(assets, "backgrounds")
    os.makedirs(out, exist_ok=True)
    for seed, (name, paint) in enumerate(CHAPTERS, start=1):
        write_png(os.path.join(out, name), paint(random.Random(seed)).rows())
        print("wrote", os.path.join(out, name))


if __name__ == "__main__":
    main()
