#!/usr/bin/env python3
"""Draws the pictures of the chests on the play field into assets/sprites/.

Run from the repository root: tools/art/make-chest-sprites.py
Only the standard library is used; the output is byte for byte the same on every run.

  chest_icon_ball.png   a shaded ball in white (the chest tints it with the colour to collect)
  chest_icon_combo.png  a lightning bolt in white (chained removals)
  chest_done.png        a green disc with a white tick (the requirement is met)
  chest_rays.png        a soft sunburst (the open chest's light, turned slowly)
  chest_glint.png       a grey strip with one bright streak, tiling along u (a glint that runs
                        along the chest's gold band)
  soul_glow.png         a round soft glow in white (the halo of a flying soul)
"""
import math
import os

import png_art  # beside this script

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
SAMPLES = 4  # per axis, for smooth edges


def supersampled(size, colour_at):
    return png_art.supersampled(size, colour_at, SAMPLES)


write_png = png_art.write_png


def ball(u, v):
    d = math.hypot(u, v)
    if d > 0.9:
        return (0, 0, 0, 0)
    # Lit from the upper left: brighter there, a darker rim.
    light = 0.55 + 0.45 * max(0.0, 1 - math.hypot(u + 0.35, v - 0.35) / 1.1)
    rim = 1 - 0.35 * (d / 0.9) ** 4
    c = light * rim
    spot = max(0.0, 1 - math.hypot(u + 0.3, v - 0.35) / 0.22)
    c = min(1.0, c + spot * 0.6)
    return (c, c, c, 1)


def inside(poly, u, v):
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 > v) != (y2 > v) and u < (x2 - x1) * (v - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


BOLT = [(0.15, 0.92), (-0.55, -0.05), (-0.05, -0.05), (-0.25, -0.92), (0.55, 0.12), (0.05, 0.12), (0.35, 0.92)]


def bolt(u, v):
    return (1, 1, 1, 1) if inside(BOLT, u, v) else (0, 0, 0, 0)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def done(u, v):
    if math.hypot(u, v) > 0.92:
        return (0, 0, 0, 0)
    tick = min(segment_distance(u, v, -0.45, 0.02, -0.12, -0.32), segment_distance(u, v, -0.12, -0.32, 0.5, 0.35))
    if tick < 0.12:
        return (1, 1, 1, 1)
    return (0.2, 0.75, 0.3, 1)


def rays(u, v):
    r = math.hypot(u, v)
    if r >= 1:
        return (0, 0, 0, 0)
    angle = math.atan2(v, u)
    beams = (0.5 + 0.5 * math.cos(angle * 12)) ** 2
    a = beams * (1 - r) ** 1.5 * 0.85 + (1 - r) ** 3 * 0.25
    return (1, 0.95, 0.7, a)


def glint(width, height):
    def pixel(x, y):
        u = (x + 0.5) / width
        streak = math.exp(-(((u - 0.5) / 0.06) ** 2))
        c = 0.78 + 0.22 * streak
        return (c, c, c, 1)

    return pixel


def glow(u, v):
    d = math.hypot(u, v)
    a = max(0.0, 1 - d) ** 2
    return (1, 1, 1, a)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "chest_icon_ball.png"), 64, 64, supersampled(64, ball))
    write_png(os.path.join(OUT, "chest_icon_combo.png"), 64, 64, supersampled(64, bolt))
    write_png(os.path.join(OUT, "chest_done.png"), 64, 64, supersampled(64, done))
    write_png(os.path.join(OUT, "chest_rays.png"), 128, 128, supersampled(128, rays))
    write_png(os.path.join(OUT, "chest_glint.png"), 64, 8, glint(64, 8))
    write_png(os.path.join(OUT, "soul_glow.png"), 64, 64, supersampled(64, glow))


if __name__ == "__main__":
    main()
