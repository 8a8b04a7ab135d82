#!/usr/bin/env python3
"""The difficulty curve, measured: the built-in player plays every level of both game modes with
twenty seeds (each run a headless game of its own, with a fresh data folder, many at once) and
the results go into a Markdown table, with the curve's conditions checked under it.

    tools/balance/balance.py [--quorb build/quorb] [--assets assets] [--seeds 20] [--jobs N]
                             [--out docs/balance.md] [--mode NewOrder|Classic] [--levels 1-8]

`make balance` runs it over everything. With --mode or --levels only those levels are played
and the table goes to stdout unless --out is given (for tuning a few levels at a time).
Exit status 1 when a curve condition fails over a full run, 2 when a run could not be started.
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

MODES = ("NewOrder", "Classic")
# 100 balls at the slowest speed take a few minutes of game time; twenty minutes means the level
# never ends.
FRAME_LIMIT = 20 * 60 * 60
START_LIVES = 5

# The curve the levels are tuned to.
FIRST_CHAPTER_MIN = 90   # per cent, every level of the first chapter
MAX_DROP = 25            # points between neighbouring levels
LAST_CHAPTER_RANGE = (30, 60)   # per cent, the last chapter as a whole
MIN_WINS = 3             # seeds out of twenty that win every level


def level_numbers(assets, mode):
    folder = assets / "levels" / mode
    return sorted(int(p.stem) for p in folder.glob("*.json") if p.stem.isdigit())


def chapters(assets):
    out = []
    for p in sorted((assets / "chapters").glob("*.json")):
        c = json.loads(p.read_text())
        out.append(c)
    out.sort(key=lambda c: c["number"])
    return out


def chapter_of(chapter_list, number):
    for c in chapter_list:
        if c["minLevelNumber"] <= number <= c["maxLevelNumber"]:
            return c
    return chapter_list[-1]


def describe(assets, mode, number):
    """What the level holds, for the table: tracks, colours, balls, obstacle, chests."""
    record = json.loads((assets / "levels" / mode / f"{number}.json").read_text())
    template = json.loads((assets / "level_templates" / f"{record['levelTemplate']}.json").read_text())
    balls = 100 if number >= 20 else record.get("ballCount", 100)
    parts = [f"{len(template['tracks'])} tr", f"{record.get('colors', 3)} col", f"{balls} balls"]
    obstacle = record.get("Obstacle", "")
    if obstacle:
        parts.append("turret" if obstacle == "InterceptorTurret" else "segment")
    if template.get("chests"):
        parts.append(f"{len(template['chests'])} chests")
    return record["levelTemplate"], ", ".join(parts)


def play(quorb, assets, mode, number, seed, root):
    data = Path(root) / f"{mode}-{number}-{seed}"
    cmd = [str(quorb), "--headless", "--autoplay", "--mode", mode, "--level", str(number), "--frames",
           str(FRAME_LIMIT), "--seed", str(seed), "--data-dir", str(data), "--assets", str(assets)]
    done = subprocess.run(cmd, capture_output=True, text=True)
    lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
    if done.returncode != 0 or not lines:
        raise RuntimeError(f"{' '.join(cmd)}: exit {done.returncode}: {done.stderr.strip()[:300]}")
    status = json.loads(lines[-1])
    return mode, number, seed, status


def median(values):
    return statistics.median(values) if values else 0


def parse_levels(text):
    """"12", "9-16" or a list of them, "3,9-16,20"."""
    out = set()
    for part in text.split(","):
        lo, _, hi = part.partition("-")
        out.update(range(int(lo), int(hi or lo) + 1))
    return out


def check_curve(mode, rows, chapter_list):
    """The curve conditions for one mode: a list of (condition, holds, detail)."""
    checks = []
    first = [r for r in rows if r["chapter"] == chapter_list[0]["number"]]
    low = [r for r in first if r["rate"] < FIRST_CHAPTER_MIN]
    checks.append((f"first chapter: every level won {FIRST_CHAPTER_MIN} % or more", not low,
                   "lowest " + ", ".join(f"{r['level']}: {r['rate']:.0f} %" for r in low) if low
                   else f"lowest {min(r['rate'] for r in first):.0f} %"))
    drops = []
    for a, b in zip(rows, rows[1:]):
        if b["level"] == a["level"] + 1 and a["rate"] - b["rate"] > MAX_DROP:
            drops.append(f"{a['level']}→{b['level']}: {a['rate']:.0f}→{b['rate']:.0f}")
    worst = max((a["rate"] - b["rate"] for a, b in zip(rows, rows[1:])), default=0)
    checks.append((f"no drop of more than {MAX_DROP} points between neighbouring levels", not drops,
                   ", ".join(drops) if drops else f"largest drop {worst:.0f} points"))
    last = [r for r in rows if r["chapter"] == chapter_list[-1]["number"]]
    mean = statistics.mean(r["rate"] for r in last) if last else 0
    lo, hi = LAST_CHAPTER_RANGE
    checks.append((f"last chapter won {lo}–{hi} % as a whole", bool(last) and lo <= mean <= hi,
                   f"{mean:.1f} % over levels {last[0]['level']}–{last[-1]['level']}" if last else "no levels"))
    rare = [r for r in rows if r["wins"] < MIN_WINS]
    checks.append((f"every level won by at least {MIN_WINS} seeds", not rare,
                   ", ".join(f"{r['level']}: {r['wins']}" for r in rare) if rare
                   else f"fewest {min(r['wins'] for r in rows)}"))
    return checks


def main():
    here = Path(__file__).resolve().parents[2]
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--quorb", default=str(here / "build" / "quorb"))
    ap.add_argument("--assets", default=str(here / "assets"))
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--out", default=None)
    ap.add_argument("--mode", choices=MODES, action="append")
    ap.add_argument("--levels", type=parse_levels, default=None, help="levels, e.g. 12 or 9-16 or 3,9-16")
    args = ap.parse_args()
    assets = Path(args.assets).resolve()
    modes = args.mode or list(MODES)
    full = args.mode is None and args.levels is None
    chapter_list = chapters(assets)

    jobs = []
    for mode in modes:
        for n in level_numbers(assets, mode):
            if args.levels is None or n in args.levels:
                jobs.extend((mode, n, seed) for seed in range(1, args.seeds + 1))

    started = time.monotonic()
    results = {}
    with tempfile.TemporaryDirectory(prefix="quorb-balance-") as root, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play, args.quorb, assets, m, n, s, root) for m, n, s in jobs]
        try:
            for f in concurrent.futures.as_completed(futures):
                mode, n, seed, status = f.result()
                results.setdefault((mode, n), []).append(status)
        except RuntimeError as e:
            for f in futures:
                f.cancel()
            print(f"balance: {e}", file=sys.stderr)
            return 2
    seconds = time.monotonic() - started

    out = ["# Difficulty curve", "",
           f"The built-in player (`--autoplay`) on every level of both game modes, {args.seeds} seeds each "
           f"(seeds 1–{args.seeds}), every run a fresh headless game with an empty data folder. "
           "Written by `make balance` (tools/balance/balance.py); "
           f"{len(jobs)} runs took {seconds:.0f} s with {args.jobs} at once.", "",
           "Win rate: the share of seeds that won. Median shots and median game time are over all "
           "seeds, won or lost (game time in seconds, as the status line's `gameTime`). Lives lost: "
           f"the lives the {args.seeds} runs cost together (one per lost level).", ""]
    failed = False
    for mode in modes:
        rows = []
        for n in sorted(k[1] for k in results if k[0] == mode):
            runs = results[(mode, n)]
            wins = sum(1 for r in runs if r.get("result") == "won")
            template, what = describe(assets, mode, n)
            rows.append({"level": n, "chapter": chapter_of(chapter_list, n)["number"], "wins": wins,
                         "rate": 100.0 * wins / len(runs), "shots": median([r["shots"] for r in runs]),
                         "time": median([r["gameTime"] for r in runs]),
                         "lives": sum(START_LIVES - r["lives"] for r in runs), "template": template,
                         "what": what})
        out += [f"## {mode}", "",
                "| Level | Chapter | Win rate | Median shots | Median game time | Lives lost | Template | Holds |",
                "|---:|---:|---:|---:|---:|---:|---|---|"]
        for r in rows:
            out.append(f"| {r['level']} | {r['chapter']} | {r['rate']:.0f} % | {r['shots']:.0f} | "
                       f"{r['time']:.1f} | {r['lives']} | {r['template']} | {r['what']} |")
        out.append("")
        by_chapter = {}
        for r in rows:
            by_chapter.setdefault(r["chapter"], []).append(r["rate"])
        out.append("Chapters: " + "; ".join(f"{c}: {statistics.mean(v):.0f} %" for c, v in by_chapter.items()) + ".")
        out.append("")
        if full:
            out += ["| Curve condition | Holds | |", "|---|---|---|"]
            for what, holds, detail in check_curve(mode, rows, chapter_list):
                out.append(f"| {what} | {'yes' if holds else '**no**'} | {detail} |")
                failed = failed or not holds
            out.append("")
    text = "\n".join(out)
    if args.out:
        Path(args.out).parent.mkdir(parents=True, exist_ok=True)
        Path(args.out).write_text(text)
        print(f"balance: {len(jobs)} runs in {seconds:.0f} s, table in {args.out}")
    else:
        print(text)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
