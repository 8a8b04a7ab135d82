#!/usr/bin/env python3
"""Writes the level records and level templates of both game modes from the tables below:
levels 1-4 and 9 onwards (levels 5-8 are written by hand and left alone).

    tools/levels/make_levels.py [--track-tool build/quorb-track]

Spirals, rounded squares and rounded triangles come from the track generator (quorb-track);
serpentines, hairpins and waves are drawn here point by point. Every track starts off the
field, well away from the gun, and ends in its head on the field. After a change, run
`make balance` and commit the levels with docs/balance.md.

How the curve is tuned, chapter by chapter (each level's row says what it teaches):
- the rules of later levels come in one at a time: the intro skipped by firing from level 4,
  chests from level 3, the colour gate at 9, the moving tube segment at 10, the interceptor
  turret at 11, then mixed; levels 5-8 teach the special-ball kinds, and SPECIAL_MIX names the
  later levels where the kinds are to mix in (the records cannot name them yet);
- from level 20 on every level plays 100 balls and its template's own speed: the later
  chapters get harder through colours, speed, track length and more tracks.
"""

import argparse
import json
import math
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
HAND_MADE = range(5, 9)   # levels 5-8 belong to their own authors
# The chain speeds tools/balance/tune.py found for the curve; they replace the tables' speeds.
SPEEDS = Path(__file__).resolve().parent / "speeds.json"

# [SECTION] Track shapes. Every function returns a list of points on the play plane (z = 0), the
# last one followed by the generator's step into the head (z + 2).

TRACK_TOOL = ROOT / "build" / "quorb-track"


def generated(pattern, radius, delta, steps, x=0.0, y=0.0, xs=1.0, ys=1.0, i_offset=0, inverse=False,
              lead_in=None):
    """A spiral from the track generator, flat on the play plane, with an optional lead-in from
    off the field to its first point."""
    cmd = [str(TRACK_TOOL), "--pattern", pattern, "--radius", str(radius), "--radius-delta", str(delta),
           "--steps", str(steps), "--x-offset", str(x), "--y-offset", str(y), "--x-scale", str(xs),
           "--y-scale", str(ys), "--z-offset", "0", "--z-delta", "0", "--i-offset", str(i_offset)]
    if inverse:
        cmd.append("--inverse")
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    points = json.loads(out)["points"]
    if lead_in:
        points = [list(p) + [0.0] for p in lead_in] + points
    return points


def with_head(points):
    """A hand-drawn path: the step into the head after its last point."""
    last = points[-1]
    return [[round(p[0], 3), round(p[1], 3), 0.0] for p in points] + [[round(last[0], 3), round(last[1], 3), 2.0]]


def serpentine(x0, x1, top, bottom, rows, enter_from):
    """Rows running left and right from `top` down to `bottom`, entering from `enter_from`."""
    pts = [enter_from]
    gap = (top - bottom) / (rows - 1)
    left_first = enter_from[0] < (x0 + x1) / 2
    for r in range(rows):
        y = top - r * gap
        a, b = (x0, x1) if (r % 2 == 0) == left_first else (x1, x0)
        pts += [[a, y], [b, y]]
    return with_head(pts)


def columns(left, right, top, bottom, cols, enter_from):
    """Lanes running up and down from `left` to `right`, entering from `enter_from` at the top."""
    pts = [enter_from]
    gap = (right - left) / (cols - 1)
    for c in range(cols):
        x = left + c * gap
        a, b = (top, bottom) if c % 2 == 0 else (bottom, top)
        pts += [[x, a], [x, b]]
    return with_head(pts)


def wave(x0, x1, y, amplitude, waves, enter_from, samples=12):
    """A sine wave across the field, `waves` crests from x0 to x1."""
    pts = [enter_from]
    n = waves * samples
    for i in range(n + 1):
        t = i / n
        pts.append([x0 + (x1 - x0) * t, y + amplitude * math.sin(t * waves * 2 * math.pi)])
    return with_head(pts)


def arcs(cx, cy, radii, enter_from):
    """Half circles nested inside each other, alternately opening down and up: a hand-made spiral."""
    pts = [enter_from]
    for k, r in enumerate(radii):
        start, end = (math.pi, 0) if k % 2 == 0 else (0, -math.pi)
        for i in range(13):
            a = start + (end - start) * i / 12
            pts.append([cx + r * math.cos(a), cy + r * math.sin(a)])
    return with_head(pts)


# [SECTION] The tracks of each mode. Classic: the gun turns at (0, -8); the tracks fill the field
# above it (x within ±5.6, y within -6…12). NewOrder: the gun slides along y = -10 and fires
# straight up; the tracks keep above y = -3.

def c_square(r=11, d=-0.65, steps=30, x=0, y=2.6, xs=1.0, ys=1.5):
    return [generated("square", r, d, steps, x, y, xs, ys, i_offset=6, lead_in=[[x, 13.5]])]


def c_triangle(r=11, d=-0.6, steps=24, x=0, y=2.8, xs=1.0, ys=1.5):
    return [generated("triangle", r, d, steps, x, y, xs, ys, i_offset=4, lead_in=[[-7.5, 13.0]])]


def c_spiral(r=6, d=-0.2, steps=22, x=0, y=2.8, xs=0.95, ys=1.4, inverse=False):
    lead = [[0, 13.5]] if not inverse else [[0, 13.5]]
    return [generated("spiral", r, d, steps, x, y, xs, ys, i_offset=1, inverse=inverse, lead_in=lead)]


def c_two_squares(r=6, d=-0.45, steps=26, ys=2.7):
    return [generated("square", r, d, steps, -2.9, 2.6, 1.0, ys, i_offset=6, lead_in=[[-2.9, 13.5]]),
            generated("square", r, d, steps, 2.9, 2.6, 1.0, ys, i_offset=6, lead_in=[[2.9, 13.5]])]


def c_two_triangles(r=6, d=-0.35, steps=20, ys=2.6):
    return [generated("triangle", r, d, steps, -2.8, 2.8, 1.0, ys, i_offset=4, lead_in=[[-7.5, 13.0]]),
            generated("triangle", r, d, steps, 2.8, 2.8, 1.0, ys, i_offset=4, lead_in=[[-1.0, 13.5]])]


def c_columns(cols=7, top=11.0, bottom=-4.0):
    return [columns(-5.2, 5.2, top, bottom, cols, [-5.2, 13.5])]


def c_serpentine(rows=8, top=11.0, bottom=-3.5):
    return [serpentine(-5.2, 5.2, top, bottom, rows, [-7.5, top])]


def c_arcs(radii=(5.2, 4.4, 3.6, 2.8, 2.0, 1.2)):
    return [arcs(0, 3.2, radii, [-7.5, 3.2])]


def c_three(r=4):
    # two small squares above, a wave below
    return [generated("square", r, -0.4, 22, -2.9, 7.6, 1.35, 1.25, i_offset=6, lead_in=[[-2.9, 13.5]]),
            generated("square", r, -0.4, 22, 2.9, 7.6, 1.35, 1.25, i_offset=6, lead_in=[[2.9, 13.5]]),
            wave(-7.5, 5.4, -1.2, 1.4, 3, [-8.5, -1.2])]


def c_four(r=4):
    return [generated("square", r, -0.4, 20, -2.9, 8.0, 1.3, 1.05, i_offset=6, lead_in=[[-2.9, 13.5]]),
            generated("square", r, -0.4, 20, 2.9, 8.0, 1.3, 1.05, i_offset=6, lead_in=[[2.9, 13.5]]),
            generated("triangle", r, -0.4, 16, -2.9, -1.6, 1.3, 1.05, i_offset=4, lead_in=[[-8.0, 0.5]]),
            generated("triangle", r, -0.4, 16, 2.9, -1.6, 1.3, 1.05, i_offset=4, lead_in=[[8.0, 0.5]])]


def n_serpentine(rows=5, top=11.0, bottom=1.0, x0=-5.5, x1=5.5):
    return [serpentine(x0, x1, top, bottom, rows, [-8.0, top])]


def n_two_serpentines(rows=5, top=11.0, bottom=1.0):
    return [serpentine(-5.5, -0.7, top, bottom, rows, [-8.0, top]),
            serpentine(5.5, 0.7, top, bottom, rows, [8.0, top])]


def n_square(r=12, d=-0.9, steps=26, y=5.5, xs=0.95, ys=0.75):
    return [generated("square", r, d, steps, 0, y, xs, ys, i_offset=6, lead_in=[[0, 13.5]])]


def n_triangle(r=12, d=-0.8, steps=22, y=5.6, xs=1.0, ys=0.8):
    return [generated("triangle", r, d, steps, 0, y, xs, ys, i_offset=4, lead_in=[[-8.0, 11.5]])]


def n_spiral(r=6, d=-0.22, steps=20, y=5.5, xs=1.0, ys=0.85):
    return [generated("spiral", r, d, steps, 0, y, xs, ys, i_offset=1, lead_in=[[0, 13.5]])]


def n_columns(cols=8, top=11.5, bottom=0.5):
    return [columns(-5.6, 5.6, top, bottom, cols, [-5.6, 13.5])]


def n_waves(rows=3, top=10.5, gap=4.0, amplitude=1.0):
    tracks = []
    for k in range(rows):
        y = top - k * gap
        if k % 2 == 0:
            tracks.append(wave(-7.5, 5.6, y, amplitude, 3, [-8.5, y]))
        else:
            tracks.append(wave(7.5, -5.6, y, amplitude, 3, [8.5, y]))
    return tracks


def n_arcs(radii=(5.6, 4.6, 3.6, 2.6, 1.6)):
    return [arcs(0, 5.0, radii, [-8.0, 5.0])]


def n_two_squares(r=6, d=-0.5, steps=22):
    return [generated("square", r, d, steps, -3.0, 5.5, 0.95, 1.5, i_offset=6, lead_in=[[-3.0, 13.5]]),
            generated("square", r, d, steps, 3.0, 5.5, 0.95, 1.5, i_offset=6, lead_in=[[3.0, 13.5]])]


def n_three():
    return [serpentine(-5.5, -2.2, 11, 3, 5, [-8.0, 11]),
            serpentine(-1.6, 1.6, 11, 3, 5, [-1.6, 13.5]),
            serpentine(5.5, 2.2, 11, 3, 5, [8.0, 11])]


def n_four():
    return [serpentine(-5.5, -0.7, 11.5, 7.5, 3, [-8.0, 11.5]),
            serpentine(5.5, 0.7, 11.5, 7.5, 3, [8.0, 11.5]),
            serpentine(-5.5, -0.7, 5.5, 1.0, 3, [-8.0, 5.5]),
            serpentine(5.5, 0.7, 5.5, 1.0, 3, [8.0, 5.5])]


# [SECTION] The levels. Each row: the shape (function, arguments), the level record's colours,
# balls (below level 20; 100 from there on), colour order, the template's chain speed, chests,
# obstacle, a track's own colours, and what the level teaches or mixes.

C1, C2, C3, C4 = "ChestCommon", "ChestRare", "ChestEpic", "ChestLegendary"

def L(shape, colors=3, balls=50, speed=1.0, gen="Random", chests=(), obstacle="", own=None, note="", **kw):
    return dict(shape=shape, kw=kw, colors=colors, balls=balls, speed=speed, gen=gen, chests=list(chests),
                obstacle=obstacle, own=own, note=note)


CLASSIC = {
    1: L(c_square, 3, 45, 0.9, note="the first level: one track, three colours"),
    2: L(c_two_squares, 3, 55, 0.9, note="two tracks"),
    3: L(c_spiral, 3, 60, 0.95, chests=[(C1, [0, 3.0])], note="chests: one common chest"),
    4: L(c_serpentine, 4, 65, 0.95, "Sequence", chests=[(C1, [0, -5.0])], note="firing skips the intro; four colours", rows=7, top=11.0, bottom=-3.0),
    9: L(c_columns, 4, 70, 0.95, obstacle="color_gate", note="the colour gate"),
    10: L(c_arcs, 4, 70, 0.95, obstacle="moving_gate", chests=[(C2, [0, 3.2])], note="the moving tube segment"),
    11: L(c_square, 5, 60, 0.9, obstacle="InterceptorTurret", note="the interceptor turret (lets red shots through)", r=11, d=-0.6, steps=32),
    12: L(c_two_squares, 4, 75, 1.0, chests=[(C1, [-2.9, 3.0]), (C2, [2.9, 3.0])], note="mix: two tracks and chests", r=6, d=-0.5, steps=24, ys=2.6),
    13: L(c_serpentine, 4, 75, 1.0, "Pattern", obstacle="moving_gate", chests=[(C2, [0, -5.0])], note="mix: segment and chests"),
    14: L(c_spiral, 4, 80, 1.0, chests=[(C1, [0, 3.0]), (C3, [-4.6, 11.2])], note="mix", inverse=True),
    15: L(c_three, 4, 80, 1.0, note="three tracks"),
    16: L(c_square, 4, 85, 1.05, "Sequence", obstacle="color_gate", chests=[(C2, [0, 3.0])], note="mix: gate and chests", r=11, d=-0.6, steps=30),
    17: L(c_two_squares, 4, 85, 1.05, obstacle="InterceptorTurret", note="mix: turret and two tracks"),
    18: L(c_triangle, 4, 90, 1.05, "Pattern", chests=[(C1, [0, 3.5]), (C3, [4.6, 11.2])], note="mix"),
    19: L(c_four, 4, 90, 1.0, note="four tracks"),
    20: L(c_columns, 4, 100, 1.0, obstacle="moving_gate", note="100 balls from here on", cols=8),
    21: L(c_arcs, 4, 100, 1.05, chests=[(C2, [0, 3.2]), (C3, [-4.8, 11.0])], note="mix"),
    22: L(c_square, 4, 100, 1.05, "Sequence", obstacle="color_gate", note="mix", r=11, d=-0.55, steps=34),
    23: L(c_columns, 4, 100, 1.1, chests=[(C2, [-3.0, -5.2]), (C2, [3.0, -5.2])], note="mix", cols=6, top=11.5, bottom=-3.5),
    24: L(c_serpentine, 5, 100, 1.0, obstacle="InterceptorTurret", note="mix: five colours, turret", rows=9),
    25: L(c_spiral, 4, 100, 1.1, "Pattern", obstacle="moving_gate", chests=[(C3, [0, 3.0])], note="mix"),
    26: L(c_three, 4, 100, 1.1, chests=[(C1, [0, 3.5])], note="mix: three tracks"),
    27: L(c_spiral, 5, 100, 1.0, chests=[(C2, [0, 3.0]), (C4, [-4.6, 11.2])], note="mix", r=6, d=-0.18, steps=24),
    28: L(c_two_squares, 5, 100, 1.05, "Sequence", obstacle="color_gate", note="mix"),
    29: L(c_columns, 5, 100, 1.05, chests=[(C3, [0, -5.0])], note="mix", cols=8),
    30: L(c_four, 4, 100, 1.1, obstacle="moving_gate", note="mix: four tracks"),
    31: L(c_square, 5, 100, 1.1, "Pattern", chests=[(C3, [0, 3.0]), (C4, [-4.6, 11.2])], note="mix", r=11, d=-0.55, steps=34),
    32: L(c_square, 5, 100, 1.1, obstacle="InterceptorTurret", note="mix", r=11, d=-0.5, steps=36, ys=1.45),
    33: L(c_two_squares, 5, 100, 1.1, obstacle="moving_gate", note="mix", r=6, d=-0.4, steps=28, ys=2.75),
    34: L(c_spiral, 5, 100, 1.15, chests=[(C2, [0, 3.0]), (C3, [4.6, 11.2])], note="mix", inverse=True),
    35: L(c_three, 5, 100, 1.1, "Sequence", obstacle="color_gate", note="mix"),
    36: L(c_serpentine, 5, 100, 1.15, chests=[(C4, [0, -5.0])], note="mix", rows=9),
    37: L(c_serpentine, 5, 100, 1.15, obstacle="InterceptorTurret", note="mix", rows=7, top=11.5, bottom=-3.0),
    38: L(c_two_squares, 5, 100, 1.15, "Pattern", obstacle="moving_gate", chests=[(C3, [0, -5.0])], note="mix"),
    39: L(c_four, 5, 100, 1.1, chests=[(C2, [0, 3.2]), (C4, [0, 12.0])], note="mix"),
    40: L(c_columns, 5, 100, 1.2, obstacle="moving_gate", chests=[(C4, [0, -5.2])], note="the last level", cols=8),
}

NEWORDER = {
    1: L(n_serpentine, 3, 45, 0.9, note="the first level: one track, three colours"),
    2: L(n_two_serpentines, 3, 55, 0.9, note="two tracks"),
    3: L(n_square, 3, 60, 0.95, chests=[(C1, [0, -4.0])], note="chests: one common chest"),
    4: L(n_triangle, 4, 65, 0.95, "Sequence", chests=[(C1, [-3.5, -4.0])], note="firing skips the intro; four colours"),
    9: L(n_serpentine, 4, 70, 0.95, obstacle="color_gate", note="the colour gate", rows=6, top=11.0, bottom=1.5),
    10: L(n_arcs, 4, 70, 0.95, obstacle="moving_gate", chests=[(C2, [3.5, -4.0])], note="the moving tube segment"),
    11: L(n_serpentine, 5, 60, 0.9, obstacle="InterceptorTurret", note="the interceptor turret (lets red shots through)", rows=6, top=11.5, bottom=2.0),
    12: L(n_two_squares, 4, 75, 1.0, chests=[(C1, [-3.5, -4.0]), (C2, [3.5, -4.0])], note="mix: two tracks and chests"),
    13: L(n_waves, 4, 75, 1.0, "Pattern", obstacle="moving_gate", chests=[(C2, [0, -4.0])], note="mix: segment and chests", rows=2, top=9.5, gap=6.0),
    14: L(n_spiral, 4, 80, 1.0, chests=[(C1, [-3.5, -4.0]), (C3, [3.5, -4.0])], note="mix"),
    15: L(n_three, 4, 80, 1.0, note="three tracks"),
    16: L(n_square, 4, 85, 1.05, "Sequence", obstacle="color_gate", chests=[(C2, [0, -4.0])], note="mix: gate and chests"),
    17: L(n_two_serpentines, 4, 85, 1.05, obstacle="InterceptorTurret", note="mix: turret and two tracks", rows=6, top=11.5),
    18: L(n_triangle, 4, 90, 1.05, "Pattern", chests=[(C1, [-3.5, -4.0]), (C3, [3.5, -4.0])], note="mix"),
    19: L(n_four, 4, 90, 1.0, note="four tracks"),
    20: L(n_serpentine, 4, 100, 1.0, obstacle="moving_gate", note="100 balls from here on", rows=8, top=11.5, bottom=0.5),
    21: L(n_arcs, 4, 100, 1.05, chests=[(C2, [-3.5, -4.0]), (C3, [3.5, -4.0])], note="mix"),
    22: L(n_serpentine, 4, 100, 1.05, "Sequence", obstacle="color_gate", note="mix", rows=7, top=11.5, bottom=0.5),
    23: L(n_two_squares, 4, 100, 1.1, chests=[(C2, [-3.5, -4.0]), (C2, [3.5, -4.0])], note="mix"),
    24: L(n_serpentine, 5, 100, 1.0, obstacle="InterceptorTurret", note="mix: five colours, turret", rows=6, top=11.5, bottom=1.5),
    25: L(n_spiral, 4, 100, 1.1, "Pattern", obstacle="moving_gate", chests=[(C3, [0, -4.0])], note="mix"),
    26: L(n_three, 4, 100, 1.1, chests=[(C1, [0, -4.0])], note="mix: three tracks"),
    27: L(n_triangle, 5, 100, 1.0, chests=[(C2, [-3.5, -4.0]), (C4, [3.5, -4.0])], note="mix"),
    28: L(n_two_serpentines, 5, 100, 1.05, "Sequence", obstacle="color_gate", note="mix", rows=6, top=11.5),
    29: L(n_square, 5, 100, 1.05, chests=[(C3, [0, -4.0])], note="mix", r=12, d=-0.7, steps=32, ys=0.72),
    30: L(n_four, 4, 100, 1.1, obstacle="moving_gate", note="mix: four tracks"),
    31: L(n_square, 5, 100, 1.1, "Pattern", chests=[(C3, [-3.5, -4.0]), (C4, [3.5, -4.0])], note="mix", r=12, d=-0.8, steps=30),
    32: L(n_arcs, 5, 100, 1.1, obstacle="InterceptorTurret", note="mix"),
    33: L(n_two_squares, 5, 100, 1.1, obstacle="moving_gate", note="mix"),
    34: L(n_spiral, 5, 100, 1.15, chests=[(C2, [-3.5, -4.0]), (C3, [3.5, -4.0])], note="mix"),
    35: L(n_three, 5, 100, 1.1, "Sequence", obstacle="color_gate", note="mix"),
    36: L(n_serpentine, 5, 100, 1.15, chests=[(C4, [0, -4.0])], note="mix", rows=7, top=11.5, bottom=0.5),
    37: L(n_triangle, 5, 100, 1.15, obstacle="InterceptorTurret", note="mix"),
    38: L(n_waves, 5, 100, 1.15, "Pattern", obstacle="moving_gate", chests=[(C3, [0, -4.0])], note="mix"),
    39: L(n_four, 5, 100, 1.1, chests=[(C2, [-3.5, -4.0]), (C4, [3.5, -4.0])], note="mix"),
    40: L(n_spiral, 5, 100, 1.2, obstacle="moving_gate", chests=[(C4, [0, -4.0])], note="the last level", r=6, d=-0.18, steps=24),
}

# The obstacles the levels name: a short segment that stays put (the colour gate rides on its
# middle) and one that travels along the first track.
OBSTACLES = {
    "color_gate": {"kind": "obstacle", "tubeMover": {"speed": 0.01, "from": 0.45, "to": 0.5, "length": 0.05,
                                                     "startFromEnd": False, "radius": 0.45,
                                                     "color": [1.0, 0.75, 0.3]}},
    "moving_gate": {"kind": "obstacle", "tubeMover": {"speed": 0.05, "from": 0.15, "to": 0.75, "length": 0.06,
                                                      "startFromEnd": False, "radius": 0.45,
                                                      "color": [0.3, 0.9, 1.0]}},
}

RUNNERS = {
    "Classic": {"delay": 2.0, "speed": 10.0, "points": [[0, -8, 0], [0, 2, 0], [0, 11, 0]]},
    "NewOrder": {"delay": 2.0, "speed": 10.0, "points": [[-6, -10, 0], [0, -9, 0], [6, -10, 0]]},
}
GUNS = {"Classic": [0, -8, 0], "NewOrder": [0, -10, 0]}


# The bonuses bonus balls free come in one at a time: none on level 1, the bomb from 2, the
# colour bomb from 4, the time pause from 12 (a template that names none frees all three).
BONUS_TEACHING = {1: [], 2: ["Bomb"], 3: ["Bomb"]}
BONUS_BEFORE_TIME_PAUSE = ["Bomb", "ColorBomb"]  # levels 4-11 (5-8 are written by hand)
TIME_PAUSE_FROM = 12

# The special-ball kinds come in on levels 5-8, one kind a level; on these later levels they mix
# with the rest, one or more kinds at a time: (controller, runs, balls). The gum stays on its own
# level: on a level of 100 balls it spreads faster than the built-in player can pop it, at any
# speed, so no balance run could vouch for such a level.
SLIME = ("SlimeSpawner", 2, 6)
DARK = ("DarkEnergyController", 2, 4)
POTION = ("PotionSpawner", 1, 1)
SPECIAL_MIX = {13: [SLIME], 16: [DARK], 21: [POTION], 25: [SLIME], 28: [SLIME, DARK], 31: [POTION],
               33: [DARK], 38: [POTION], 40: [SLIME, DARK, POTION]}


def bonus_balls(number):
    """The bonuses a generated level's bonus balls may free, or None for all of them."""
    if number in BONUS_TEACHING:
        return BONUS_TEACHING[number]
    return BONUS_BEFORE_TIME_PAUSE if number < TIME_PAUSE_FROM else None

FEATURES_DOC = ROOT / "docs" / "levels.md"


def features_doc():
    """docs/levels.md: what each level brings, both modes side by side."""
    lines = ["# Levels", "",
             "Forty levels per game mode in four chapters of ten (assets/chapters/). Levels 1-4 and 9-40 "
             "are written by tools/levels/make_levels.py from its tables; levels 5-8 are written by hand. "
             "Each level has a template (its tracks) of its own. Every feature first comes on a level that "
             "teaches it and is mixed with the others after. The measured curve is in docs/balance.md.", "",
             "| Level | Classic | NewOrder | Brings |", "|---:|---|---|---|"]
    for n in range(1, 41):
        if n in HAND_MADE:
            lines.append(f"| {n} | (by hand) | (by hand) | a special-ball kind |")
            continue
        c, o = CLASSIC[n], NEWORDER[n]
        def shape(row):
            name = row["shape"].__name__.split("_", 1)[1].replace("_", " ")
            return {"three": "three tracks", "four": "four tracks"}.get(name, name)
        def holds(row):
            parts = [shape(row), f"{row['colors']} colours"]
            if row["obstacle"]:
                parts.append({"color_gate": "colour gate", "moving_gate": "moving segment",
                              "InterceptorTurret": "turret"}[row["obstacle"]])
            if row["chests"]:
                parts.append(f"{len(row['chests'])} chest" + ("s" if len(row["chests"]) > 1 else ""))
            return ", ".join(parts)
        kinds = {"SlimeSpawner": "slime", "DarkEnergyController": "dark energy", "PotionSpawner": "potion",
                 "BubbleGumController": "bubble gum"}
        note = c["note"]
        if n in SPECIAL_MIX:
            note += "; special balls: " + ", ".join(kinds[k[0]] for k in SPECIAL_MIX[n])
        if n == 1:
            note += "; no bonus balls"
        elif n == 2:
            note += "; bonus balls free the bomb"
        elif n == 4:
            note += "; bonus balls free the colour bomb too"
        elif n == TIME_PAUSE_FROM:
            note += "; bonus balls free the time pause too"
        lines.append(f"| {n} | {holds(c)} | {holds(o)} | {note} |")
    lines += ["", "Bonus balls free the bonuses of the level stock one at a time (the template's "
              "\"bonusBalls\"): none on level 1, the bomb from level 2, the colour bomb from level 4 (the "
              "special-ball levels 5-8 free these two), the time pause from level 12. The three bonuses of "
              "the lasting stock (rewind, laser, repaint) come from chests and the shop.", ""]
    FEATURES_DOC.write_text("\n".join(lines))


def rounded(points):
    return [[round(float(c), 3) for c in p] for p in points]


def write(path, content):
    path.write_text(json.dumps(content, indent=1) + "\n")


def main():
    global TRACK_TOOL
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--track-tool", default=str(TRACK_TOOL))
    TRACK_TOOL = Path(ap.parse_args().track_tool)
    for name, content in OBSTACLES.items():
        write(ASSETS / "level_templates" / f"{name}.json", content)
    tuned = json.loads(SPEEDS.read_text()) if SPEEDS.exists() else {}
    for mode, table in (("Classic", CLASSIC), ("NewOrder", NEWORDER)):
        for number, row in sorted(table.items()):
            speed = tuned.get(mode, {}).get(str(number), row["speed"])
            assert number not in HAND_MADE
            shape = row["shape"].__name__.split("_", 1)[1]
            name = f"{mode.lower()}_{number:02d}_{shape}"
            tracks = []
            for i, points in enumerate(row["shape"](**row["kw"])):
                track = {"points": rounded(points), "decorations": ["TrackTube", "MagnetTube", "SpawnPortal"]}
                if row["own"] and i == 0:
                    track["colors"] = row["own"]
                tracks.append(track)
            template = {"setter": {"levelSpeed": speed}, "tracks": tracks,
                        "spawnPositions": [{"spawnObject": "Player", "position": GUNS[mode]}],
                        "introRunner": RUNNERS[mode]}
            if row["chests"]:
                template["chests"] = [{"template": t, "position": [p[0], p[1], 0]} for t, p in row["chests"]]
            if number in SPECIAL_MIX:
                template["specialBalls"] = [{"controller": c, "parts": parts, "totalCount": total}
                                            for c, parts, total in SPECIAL_MIX[number]]
            bonuses = bonus_balls(number)
            if bonuses is not None:
                template["bonusBalls"] = bonuses
            write(ASSETS / "level_templates" / f"{name}.json", template)
            record = {"genMode": row["gen"], "ballCount": 100 if number >= 20 else row["balls"],
                      "colors": row["colors"], "starsScoreMultiplierOverride": 0, "speedOverride": 0,
                      "levelTemplate": name, "Obstacle": row["obstacle"]}
            write(ASSETS / "levels" / mode / f"{number}.json", record)
    features_doc()
    print("levels written")


if __name__ == "__main__":
    main()
