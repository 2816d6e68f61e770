#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compares zigguret's levels with the peer program's own difficulty.

Reads lines "GRADE ID" (GRADE one of e, h, x, u: the peer's easy, hard,
extreme, unreasonable; ID a clue-only game id), explains each id with
zigguret-cli and prints the table of our level by the peer's grade and
Spearman's rank correlation between the two.

  calibrate_levels.py --cli build/cli/zigguret-cli ids.txt [more-ids.txt ...]
"""

import argparse
import json
import subprocess
import sys
import tempfile

GRADES = ["e", "h", "x", "u"]
GRADE_NAMES = {"e": "easy", "h": "hard", "x": "extreme", "u": "unreasonable"}


def level_of(cli, game_id, workdir):
    path = f"{workdir}/p.zgt"
    subprocess.run([cli, "new", "--from", game_id, "-o", path], check=True, capture_output=True)
    out = subprocess.run([cli, "explain", "--json", path], capture_output=True, text=True)
    if out.returncode != 0:
        return f"exit {out.returncode}", None
    report = json.loads(out.stdout)
    return report["verdict"], report["level"]


def ranks(values):
    order = sorted(range(len(values)), key=lambda i: values[i])
    result = [0.0] * len(values)
    i = 0
    while i < len(order):
        j = i
        while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
            j += 1
        for k in range(i, j + 1):
            result[order[k]] = (i + j) / 2 + 1
        i = j + 1
    return result


def spearman(xs, ys):
    rx, ry = ranks(xs), ranks(ys)
    n = len(xs)
    mx, my = sum(rx) / n, sum(ry) / n
    cov = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    vx = sum((a - mx) ** 2 for a in rx)
    vy = sum((b - my) ** 2 for b in ry)
    return cov / (vx * vy) ** 0.5


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("ids", nargs="+")
    args = parser.parse_args()
    table = {}
    xs, ys = [], []
    by_size = {}
    skipped = 0
    stuck = 0  # paths the explanation cannot finish, rated by the techniques alone
    with tempfile.TemporaryDirectory() as workdir:
        for name in args.ids:
            with open(name) as lines:
                for line in lines:
                    if not line.strip():
                        continue
                    grade, game_id = line.split()
                    verdict, level = level_of(args.cli, game_id, workdir)
                    if level is None:
                        print(f"no level ({verdict}): {game_id}", file=sys.stderr)
                        skipped += 1
                        continue
                    if verdict != "explained":
                        stuck += 1
                    table[(level, grade)] = table.get((level, grade), 0) + 1
                    xs.append(level)
                    ys.append(GRADES.index(grade))
                    size = by_size.setdefault(game_id.split(":")[0], ([], []))
                    size[0].append(level)
                    size[1].append(GRADES.index(grade))
    print("| our level | " + " | ".join(GRADE_NAMES[g] for g in GRADES) + " |")
    print("|---|" + "---|" * len(GRADES))
    for level in range(1, 6):
        print(f"| {level} | " + " | ".join(str(table.get((level, g), 0)) for g in GRADES) + " |")
    print(f"\npuzzles: {len(xs)} (of which the path is stuck: {stuck}), without a level: {skipped}")
    print(f"Spearman rank correlation: {spearman(xs, ys):.3f}")
    for size in sorted(by_size, key=int):
        levels, grades = by_size[size]
        print(f"  {size}x{size}: {spearman(levels, grades):.3f} on {len(levels)} puzzles")


if __name__ == "__main__":
    sys.exit(main())
