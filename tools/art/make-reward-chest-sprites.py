#!/usr/bin/env python3
"""Draws the pictures of the home screen's reward chests and of their rewards into assets/sprites/.

Run from the repository root: tools/art/make-reward-chest-sprites.py
Only the standard library is used; the output is byte for byte the same on every run.

  reward_chest_star_closed.png   the star chest, shut: violet with a gold star on its lock plate
  reward_chest_star_open.png     the same, lid thrown back, light rising from inside
  reward_chest_level_closed.png  the level chest, shut: wood with gold bands
  reward_chest_level_open.png    the same, open
  reward_gold.png                a gold coin (the gold reward)
  reward_lives.png               a red heart (the stored lives reward)
"""
import math
import os

import png_art  # beside this script

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
SAMPLES = 3  # per axis, for smooth edges
SIZE = 160


def supersampled(size, colour_at):
    return png_art.supersampled(size, colour_at, SAMPLES)


write_png = png_art.write_png


# [SECTION] Shapes: True inside

def in_box(u, v, cx, cy, hw, hh, r=0.0):
    qx, qy = abs(u - cx) - hw + r, abs(v - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r <= 0


def in_poly(poly, u, v):
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 > v) != (y2 > v) and u < (x2 - x1) * (v - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


def star_poly(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shade(colour, k):
    r, g, b = colour
    return (min(1, r * k), min(1, g * k), min(1, b * k), 1)


GOLD = (1.0, 0.78, 0.22)
OPEN_LID = [(-0.8, 0.06), (0.8, 0.06), (0.62, 0.66), (-0.62, 0.66)]
OPEN_LID_INNER = [(-0.72, 0.1), (0.72, 0.1), (0.57, 0.6), (-0.57, 0.6)]
DARK = (0.08, 0.06, 0.1)


# [SECTION] The chests

def chest(body, trim, emblem, opened):
    """A chest seen from the front: body below, lid above (thrown back when opened)."""
    star = star_poly(0, -0.05, 0.17, 0.07)

    def colour(u, v):
        # Light from inside an open chest, behind everything else.
        glow = 0.0
        if opened:
            d = math.hypot(u / 0.75, (v - 0.25) / 0.9)
            glow = max(0.0, 1 - d) ** 1.5
        # Outline.
        body_out = in_box(u, v, 0, -0.35, 0.8, 0.45, 0.08)
        # Open, the lid stands thrown back from the hinge: its inner side, narrowing upwards.
        lid_out = in_box(u, v, 0, 0.28, 0.8, 0.26, 0.2) if not opened else in_poly(OPEN_LID, u, v)
        if not (body_out or lid_out):
            if glow > 0:
                return (1, 0.95, 0.6, glow * 0.9)
            return (0, 0, 0, 0)
        if body_out and not in_box(u, v, 0, -0.35, 0.74, 0.39, 0.05):
            return (*DARK, 1)
        if lid_out and not body_out:
            inner = in_box(u, v, 0, 0.28, 0.74, 0.2, 0.15) if not opened else in_poly(OPEN_LID_INNER, u, v)
            if not inner:
                return (*DARK, 1)
            if opened:
                if abs(u) < 0.08 * (1 + (0.62 - v)):
                    return shade(trim, 0.8)
                return shade(body, 0.45 + 0.4 * (v - 0.1))
            if abs(u) < 0.1 or abs(u) > 0.56 and abs(u) < 0.66:
                return shade(trim, 1.0 + 0.25 * v)
            return shade(body, 0.85 + 0.5 * (v - 0.1))
        # The body: bands, the lock plate and its emblem.
        if opened and v > -0.02:
            return shade(body, 0.35)  # the open mouth, dark inside
        if abs(u) > 0.56 and abs(u) < 0.66:
            return shade(trim, 0.95 + 0.2 * v)
        if in_box(u, v, 0, -0.12 if not opened else -0.2, 0.22, 0.2, 0.06):
            if not in_box(u, v, 0, -0.12 if not opened else -0.2, 0.18, 0.16, 0.04):
                return (*DARK, 1)
            if emblem and in_poly([(x, y + (0 if not opened else -0.08)) for x, y in star], u, v):
                return shade((1, 0.95, 0.55), 1.1)
            return shade(trim, 0.9 + 0.4 * v)
        if abs(v + 0.02) < 0.04:
            return shade(trim, 0.9)
        return shade(body, 0.7 + 0.35 * (v + 0.8))

    return colour


# [SECTION] The rewards

def coin(u, v):
    d = math.hypot(u, v)
    if d > 0.86:
        return (0, 0, 0, 0)
    if d > 0.8:
        return (0.45, 0.3, 0.05, 1)
    if d > 0.66:
        return shade(GOLD, 0.85 + 0.25 * v)
    if in_poly(star_poly(0, -0.02, 0.42, 0.18), u, v):
        return shade((1, 0.92, 0.5), 1.05)
    return shade(GOLD, 0.75 + 0.2 * (v + u * 0.3))


def heart(u, v):
    # The classic implicit heart: (x² + y² − 1)³ − x² y³ ≤ 0, scaled into the picture.
    x, y = u / 0.8, (v + 0.1) / 0.8
    f = (x * x + y * y - 1) ** 3 - x * x * y ** 3
    if f > 0:
        return (0, 0, 0, 0)
    edge = f > -0.02
    if edge:
        return (0.4, 0.04, 0.08, 1)
    spot = max(0.0, 1 - math.hypot(u + 0.32, v - 0.3) / 0.25)
    r, g, b, a = shade((0.92, 0.16, 0.22), 0.8 + 0.3 * v)
    return (min(1, r + spot * 0.5), min(1, g + spot * 0.5), min(1, b + spot * 0.5), a)


def main():
    os.makedirs(OUT, exist_ok=True)
    violet, wood = (0.5, 0.26, 0.78), (0.62, 0.36, 0.16)
    pictures = {
        "reward_chest_star_closed.png": chest(violet, GOLD, True, False),
        "reward_chest_star_open.png": chest(violet, GOLD, True, True),
        "reward_chest_level_closed.png": chest(wood, GOLD, False, False),
        "reward_chest_level_open.png": chest(wood, GOLD, False, True),
        "reward_gold.png": coin,
        "reward_lives.png": heart,
    }
    for name, colour in sorted(pictures.items()):
        write_png(os.path.join(OUT, name), SIZE, SIZE, supersampled(SIZE, colour))
        print("wrote", os.path.join("assets", "sprites", name))


if __name__ == "__main__":
    main()
