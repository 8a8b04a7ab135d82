#!/usr/bin/env python3
"""Draws the game's small pictures (bonus icons, the bonus-ball glow, stars, HUD frames, the
colour-blind symbols, the final ball's mark and the UI skin: panels, buttons, coin, life, chest) and
writes them as PNG files into assets/sprites/. Pure Python: shapes are signed distance fields,
edges get one pixel of smoothing, so every picture is exactly reproducible.

    tools/sprites/make-sprites.py [OUTPUT_FOLDER]     (default: assets/sprites beside tools/)
"""
import math
import os
import struct
import sys
import zlib

SIZE = 128


# [SECTION] PNG

def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) floats 0..1, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


# [SECTION] Shapes: each returns the signed distance in pixels (negative inside)

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(cx, cy, hw, hh, corner=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + corner, abs(y - cy) - hh + corner
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - corner
    return d


def polygon(points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return d


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def coverage(d):
    return max(0.0, min(1.0, 0.5 - d))


# [SECTION] Painting

class Canvas:
    def __init__(self, size=SIZE, height=None):
        self.size = size
        self.height = height or size
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(self.height)]

    def fill(self, shape, color, shade=None):
        """Paints `color` (r, g, b, a) over the shape; `shade(x, y)` may scale its rgb."""
        for y in range(self.height):
            row = self.px[y]
            for x in range(self.size):
                cov = coverage(shape(x + 0.5, y + 0.5))
                if cov <= 0:
                    continue
                r, g, b, a = color
                if shade:
                    k = shade(x + 0.5, y + 0.5)
                    r, g, b = min(1, r * k), min(1, g * k), min(1, b * k)
                src_a = a * cov
                dr, dg, db, da = row[x]
                out_a = src_a + da * (1 - src_a)
                if out_a <= 0:
                    continue
                row[x] = ((r * src_a + dr * da * (1 - src_a)) / out_a, (g * src_a + dg * da * (1 - src_a)) / out_a,
                          (b * src_a + db * da * (1 - src_a)) / out_a, out_a)

    def save(self, folder, name):
        write_png(os.path.join(folder, name), self.size, self.height, self.px)


def sphere_shade(cx, cy, r):
    """Light from the upper left: brighter there, darker at the rim."""
    def k(x, y):
        dx, dy = (x - cx) / r, (y - cy) / r
        nz = math.sqrt(max(0.0, 1 - dx * dx - dy * dy))
        light = max(0.0, -0.45 * dx - 0.55 * dy + 0.7 * nz)
        return 0.45 + 0.75 * light
    return k


def ball(c, color, cx=64, cy=64, r=46):
    c.fill(circle(cx, cy, r), color, sphere_shade(cx, cy, r))
    c.fill(circle(cx - r * 0.35, cy - r * 0.4, r * 0.18), (1, 1, 1, 0.55))


def badge(c, color):
    """The round coin the action icons stand on."""
    c.fill(circle(64, 64, 56), (0.08, 0.09, 0.14, 0.9))
    c.fill(circle(64, 64, 50), color, sphere_shade(64, 64, 50))


BALL_COLORS = {
    "red": (0.9, 0.16, 0.14, 1), "green": (0.2, 0.8, 0.25, 1), "blue": (0.15, 0.4, 0.95, 1),
    "yellow": (0.98, 0.85, 0.15, 1), "magenta": (0.85, 0.2, 0.85, 1),
}
WHITE = (1, 1, 1, 1)


# [SECTION] The pictures

def glow():
    c = Canvas()
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - 64, y + 0.5 - 64) / 64
            a = max(0.0, 1 - d) ** 1.6
            c.px[y][x] = (1, 1, 1, a)
    return c


def bomb():
    c = Canvas()
    c.fill(box(84, 30, 9, 10, 2), (0.45, 0.45, 0.5, 1))
    c.fill(polygon([(88, 24), (98, 12), (104, 16), (94, 28)]), (0.7, 0.55, 0.35, 1))
    c.fill(star(104, 12, 14, 6, 6), (1, 0.85, 0.3, 1))
    c.fill(circle(104, 12, 4), WHITE)
    ball(c, (0.2, 0.2, 0.26, 1), 58, 72, 44)
    return c


def color_bomb(color):
    c = Canvas()
    ball(c, color)
    c.fill(box(64, 64, 47, 7, 3), (1, 1, 1, 0.95))
    c.fill(star(40, 40, 11, 4, 4), WHITE)
    c.fill(star(88, 90, 8, 3, 4), WHITE)
    return c


def rewind():
    c = Canvas()
    badge(c, (0.25, 0.5, 0.95, 1))
    c.fill(polygon([(64, 40), (64, 88), (30, 64)]), WHITE)
    c.fill(polygon([(96, 40), (96, 88), (62, 64)]), WHITE)
    return c


def laser():
    c = Canvas()
    badge(c, (0.15, 0.55, 0.7, 1))
    c.fill(box(64, 52, 14, 40, 7), (0.6, 1, 1, 0.45))
    c.fill(box(64, 52, 6, 40, 3), WHITE)
    c.fill(box(64, 96, 16, 10, 4), (0.85, 0.9, 1, 1))
    return c


def time_pause():
    c = Canvas()
    badge(c, (0.55, 0.3, 0.9, 1))
    glass = union(polygon([(40, 34), (88, 34), (64, 64)]), polygon([(40, 94), (88, 94), (64, 64)]))
    c.fill(glass, (1, 1, 1, 0.35))
    c.fill(polygon([(50, 40), (78, 40), (64, 56)]), (1, 0.9, 0.5, 1))
    c.fill(polygon([(48, 90), (80, 90), (64, 74)]), (1, 0.9, 0.5, 1))
    c.fill(box(64, 31, 28, 4, 2), WHITE)
    c.fill(box(64, 97, 28, 4, 2), WHITE)
    return c


def repaint():
    c = Canvas()
    badge(c, (0.95, 0.55, 0.15, 1))
    c.fill(circle(48, 58, 20), BALL_COLORS["red"], sphere_shade(48, 58, 20))
    c.fill(circle(82, 74, 20), BALL_COLORS["green"], sphere_shade(82, 74, 20))
    arc = subtract(ring(64, 64, 34, 7), box(40, 92, 30, 22))
    c.fill(arc, WHITE)
    c.fill(polygon([(86, 96), (98, 84), (100, 102)]), WHITE)
    return c


def star_picture(edge, face, shaded):
    c = Canvas()
    c.fill(star(64, 68, 58, 25), edge)
    c.fill(star(64, 68, 50, 21), face, sphere_shade(64, 64, 60) if shaded else None)
    return c


def star_full():
    return star_picture((0.45, 0.3, 0.05, 1), (1, 0.82, 0.2, 1), True)


def star_empty():
    return star_picture((0.1, 0.1, 0.14, 0.8), (0.35, 0.36, 0.42, 0.9), False)


def bubble():
    c = Canvas()
    c.fill(circle(64, 64, 60), (0.6, 0.85, 1, 0.18))
    c.fill(ring(64, 64, 58, 5), (0.75, 0.92, 1, 0.85))
    c.fill(subtract(ring(64, 64, 46, 7), box(84, 84, 60, 60)), (1, 1, 1, 0.6))
    return c


def panel():
    c = Canvas()
    c.fill(box(64, 64, 62, 62, 26), WHITE)
    return c


def frame():
    c = Canvas()
    c.fill(subtract(box(64, 64, 62, 62, 26), box(64, 64, 52, 52, 18)), WHITE)
    return c


def full_ring():
    c = Canvas()
    c.fill(ring(64, 64, 54, 16), WHITE)
    return c


def lock():
    c = Canvas()
    c.fill(subtract(box(64, 46, 26, 30, 24), box(64, 50, 15, 22, 14)), (0.85, 0.86, 0.9, 1))
    c.fill(box(64, 82, 36, 28, 8), (0.85, 0.86, 0.9, 1))
    c.fill(circle(64, 78, 7), (0.2, 0.2, 0.25, 1))
    c.fill(box(64, 90, 3, 9), (0.2, 0.2, 0.25, 1))
    return c


# [SECTION] Colour-blind symbols, the final ball's mark

def symbol(shape):
    """A white shape with a dark edge, to sit on a ball of its colour."""
    def draw():
        c = Canvas()
        c.fill(shape(9), (0.05, 0.05, 0.08, 0.85))
        c.fill(shape(0), WHITE)
        return c
    return draw


def grow(points, by):
    """The polygon pushed out from its centre by `by` pixels."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        d = math.hypot(x - cx, y - cy)
        out.append((x + (x - cx) / d * by, y + (y - cy) / d * by))
    return out


SYMBOLS = {
    # red: a disc; green: a triangle; blue: a square; yellow: a star; magenta: a diamond
    "red": lambda g: circle(64, 64, 30 + g),
    "green": lambda g: polygon(grow([(64, 26), (102, 94), (26, 94)], g * 1.6)),
    "blue": lambda g: box(64, 64, 30 + g, 30 + g, 4),
    "yellow": lambda g: star(64, 68, 44 + g * 1.4, 19 + g * 1.1),
    "magenta": lambda g: polygon(grow([(64, 20), (104, 64), (64, 108), (24, 64)], g * 1.4)),
}


def final_mark():
    """A chequered flag in a dark ring: the end of the chain."""
    c = Canvas()
    c.fill(circle(64, 64, 40), (0.05, 0.05, 0.08, 0.7))
    c.fill(ring(64, 64, 38, 6), (1, 0.78, 0.25, 1))
    for row in range(4):
        for col in range(4):
            shade = WHITE if (row + col) % 2 == 0 else (0.1, 0.1, 0.12, 1)
            c.fill(box(46 + col * 12, 46 + row * 12, 6, 6), shade)
    return c


# [SECTION] The UI skin: one style for panels, buttons and icons
#
# Panels and buttons are drawn at their usual proportions, to be stretched a little: a bevel of
# light at the top, a darker foot, a bright rim. Icons share the sphere shading of the balls.

SKIN_RIM = (0.95, 0.8, 0.45, 1)


def skin_panel():
    """A popup's card: dark glass, lighter at the top, a gold rim (drawn wide, for 4:3 cards)."""
    c = Canvas(256, 192)
    c.fill(box(128, 98, 126, 92, 30), (0.01, 0.02, 0.05, 0.5))
    c.fill(box(128, 94, 122, 90, 28), (0.1, 0.13, 0.24, 0.96), lambda x, y: 1.3 - 0.6 * y / 192)
    c.fill(subtract(box(128, 94, 122, 90, 28), box(128, 94, 117, 85, 24)), SKIN_RIM)
    c.fill(box(128, 22, 100, 6, 3), (1, 1, 1, 0.1))
    return c


def skin_button():
    """A button, light grey so that its image colour tints it: a drop shadow, a bevel lighter at
    the top, a gloss band and a bright edge (drawn wide, for 560x120 buttons)."""
    c = Canvas(256, 64)
    c.fill(box(128, 35, 126, 28, 20), (0.02, 0.03, 0.06, 0.55))
    c.fill(box(128, 31, 124, 28, 20), (0.92, 0.92, 0.92, 1), lambda x, y: 1.12 - 0.45 * y / 64)
    c.fill(box(128, 17, 112, 9, 8), (1, 1, 1, 0.22))
    c.fill(subtract(box(128, 31, 124, 28, 20), box(128, 31, 121, 25, 18)), (1, 1, 1, 0.8))
    return c


def icon_coin():
    c = Canvas()
    c.fill(circle(64, 64, 54), (0.55, 0.35, 0.05, 1))
    c.fill(circle(64, 64, 48), (1, 0.8, 0.2, 1), sphere_shade(64, 64, 50))
    c.fill(ring(64, 64, 36, 5), (0.7, 0.48, 0.08, 1))
    c.fill(star(64, 66, 22, 9), (1, 0.95, 0.6, 1))
    return c


def heart(cx, cy, r):
    lobes = union(circle(cx - r * 0.5, cy - r * 0.2, r * 0.55), circle(cx + r * 0.5, cy - r * 0.2, r * 0.55))
    return union(lobes, polygon([(cx - r * 1.02, cy - r * 0.05), (cx + r * 1.02, cy - r * 0.05), (cx, cy + r * 1.05)]))


def icon_life():
    c = Canvas()
    c.fill(heart(64, 64, 52), (0.35, 0.04, 0.08, 1))
    c.fill(heart(64, 62, 44), (0.95, 0.2, 0.3, 1), sphere_shade(64, 58, 50))
    c.fill(circle(46, 44, 8), (1, 1, 1, 0.6))
    return c


def icon_chest():
    c = Canvas()
    c.fill(box(64, 76, 50, 34, 8), (0.3, 0.16, 0.05, 1))
    c.fill(box(64, 76, 45, 29, 6), (0.7, 0.42, 0.16, 1), lambda x, y: 1.2 - 0.4 * (y - 48) / 60)
    c.fill(box(64, 44, 50, 18, 12), (0.3, 0.16, 0.05, 1))
    c.fill(box(64, 44, 45, 14, 10), (0.82, 0.52, 0.2, 1))
    c.fill(box(64, 60, 52, 5), SKIN_RIM)
    c.fill(box(64, 66, 9, 11, 3), SKIN_RIM)
    c.fill(circle(64, 66, 3), (0.3, 0.16, 0.05, 1))
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites")
    os.makedirs(out, exist_ok=True)
    pictures = {
        "bonus_glow.png": glow, "bonus_bomb.png": bomb, "bonus_rewind.png": rewind, "bonus_laser.png": laser,
        "bonus_time_pause.png": time_pause, "bonus_repaint.png": repaint, "star.png": star_full,
        "star_empty.png": star_empty, "bubble.png": bubble, "panel.png": panel, "frame.png": frame,
        "ring.png": full_ring, "lock.png": lock,
    }
    for name, color in BALL_COLORS.items():
        pictures["bonus_color_bomb_" + name + ".png"] = (lambda col: lambda: color_bomb(col))(color)
    for name, shape in SYMBOLS.items():
        pictures["symbol_" + name + ".png"] = symbol(shape)
    pictures["final_mark.png"] = final_mark
    pictures["skin_panel.png"] = skin_panel
    pictures["skin_button.png"] = skin_button
    pictures["icon_coin.png"] = icon_coin
    pictures["icon_life.png"] = icon_life
    pictures["icon_chest.png"] = icon_chest
    for name, draw in sorted(pictures.items()):
        draw().save(out, name)
        print("wrote", os.path.join(out, name))


if __name__ == "__main__":
    main()
