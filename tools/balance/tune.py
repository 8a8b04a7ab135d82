#!/usr/bin/env python3
"""Tunes the chain speed of the generated levels to the difficulty curve: round after round the
built-in player plays every level that is off its target win rate (twenty seeds, as
`make balance` does), and the level's speed moves up or down (halving the step once a level has
been seen on both sides of its target). The speeds go into tools/levels/speeds.json and the
level templates are written again by tools/levels/make_levels.py.

    tools/balance/tune.py [--rounds 6] [--jobs N] [--mode M] [--levels 9-40]

Levels 5-8 are not generated and are not tuned.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import balance  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
SPEEDS = ROOT / "tools" / "levels" / "speeds.json"
MIN_SPEED, MAX_SPEED = 0.2, 3.0
TOLERANCE = 8


def target(n):
    """The win rate (per cent) a level is tuned to, and the band it may lie in."""
    if n <= 10:
        return 100, (95, 100)      # the first chapter teaches: the bot should nearly always win
    if n <= 20:
        t = 92 - (n - 11) * 1.7
    elif n <= 30:
        t = 74 - (n - 21) * 1.5
    else:
        t = 57 - (n - 31) * 2.3
    return t, (t - TOLERANCE, t + TOLERANCE)


def template_of(assets, mode, n):
    record = json.loads((assets / "levels" / mode / f"{n}.json").read_text())
    return assets / "level_templates" / f"{record['levelTemplate']}.json"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rounds", type=int, default=6)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--mode", choices=balance.MODES, action="append")
    ap.add_argument("--levels", type=balance.parse_levels, default=set(range(1, 1000)))
    args = ap.parse_args()
    assets = ROOT / "assets"
    quorb = ROOT / "build" / "quorb"
    speeds = json.loads(SPEEDS.read_text()) if SPEEDS.exists() else {}
    modes = args.mode or list(balance.MODES)

    # Per level: the current speed, the fastest speed seen at or above the band, the slowest seen below.
    state = {}
    for mode in modes:
        for n in balance.level_numbers(assets, mode):
            if n in range(5, 9) or n not in args.levels:
                continue
            t = json.loads(template_of(assets, mode, n).read_text())
            state[(mode, n)] = {"speed": t.get("setter", {}).get("levelSpeed", 1.0), "easy": None, "hard": None}

    for rnd in range(args.rounds):
        if not state:
            break
        for (mode, n), s in state.items():
            path = template_of(assets, mode, n)
            t = json.loads(path.read_text())
            t.setdefault("setter", {})["levelSpeed"] = round(s["speed"], 3)
            path.write_text(json.dumps(t, indent=1) + "\n")
        jobs = [(m, n, seed) for (m, n) in state for seed in range(1, args.seeds + 1)]
        wins = {}
        with tempfile.TemporaryDirectory(prefix="quorb-tune-") as root, \
                concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for mode, n, seed, status in pool.map(lambda j: balance.play(quorb, assets, *j, root), jobs):
                wins[(mode, n)] = wins.get((mode, n), 0) + (status.get("result") == "won")
        done = []
        for key, s in state.items():
            rate = 100.0 * wins[key] / args.seeds
            goal, (lo, hi) = target(key[1])
            line = f"round {rnd + 1}: {key[0]} {key[1]}: speed {s['speed']:.3f} → {rate:.0f} % (band {lo:.0f}–{hi:.0f})"
            speeds.setdefault(key[0], {})[str(key[1])] = round(s["speed"], 3)
            if lo <= rate <= hi:
                done.append(key)
                print(line + " ok")
                continue
            if rate > hi:
                s["easy"] = s["speed"] if s["easy"] is None else max(s["easy"], s["speed"])
            else:
                s["hard"] = s["speed"] if s["hard"] is None else min(s["hard"], s["speed"])
            if s["easy"] is not None and s["hard"] is not None:
                new = (s["easy"] * s["hard"]) ** 0.5
            elif rate > hi:
                new = s["speed"] * (1.25 if rate >= 100 else 1.12)
            else:
                new = s["speed"] * (0.6 if rate == 0 else 0.85)
            s["speed"] = min(MAX_SPEED, max(MIN_SPEED, new))
            print(line + f" → {s['speed']:.3f}")
        for key in done:
            del state[key]
        SPEEDS.write_text(json.dumps(speeds, indent=1, sort_keys=True) + "\n")
        sys.stdout.flush()
    # What did not settle keeps the last speed it was measured with.
    for (mode, n), s in state.items():
        path = template_of(assets, mode, n)
        t = json.loads(path.read_text())
        t["setter"]["levelSpeed"] = speeds[mode][str(n)]
        path.write_text(json.dumps(t, indent=1) + "\n")
        print(f"unsettled: {mode} {n} at speed {speeds[mode][str(n)]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
