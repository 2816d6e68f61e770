#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Derives clue-only puzzles with exactly one solution from the peer's ids.

The peer's generator leaves given towers in the field, so its clues alone
usually have several solutions. For each id: the peer solves it with its
givens, the solution is checked against the givens and the clues (which
also checks the reading of the givens and the order of the clues), and
when all the solution's clues have one solution, its missing clues are
added to the peer's one at a time, top, bottom, left, right, each by index,
until `zigguret-cli check` says unique. An id is kept only when zigguret's
solve and the peer both solve the clue-only id to that same solution.

    sgt-towers --generate 6000 '7dh#zigguret' |
        make_sets.py --cli build/cli/zigguret-cli --count 12 --quiet - > 7dh.ids

The peer is used here for measurement only.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile


def parse_id(game_id):
    """(n, clues, givens) from 'N:c1/.../c4N[,givens]'; empty clue is 0."""
    head, _, rest = game_id.partition(":")
    n = int(head)
    clue_part, _, given_part = rest.partition(",")
    clues = [int(c) if c else 0 for c in clue_part.split("/")]
    if len(clues) != 4 * n:
        raise ValueError(f"{game_id}: {len(clues)} clues for N {n}")
    return n, clues, decode_givens(n, given_part)


def decode_givens(n, text):
    """Row-major heights: letters a..z skip 1..26 cells, numbers are heights,
    '_' only separates two numbers."""
    cells = []
    for token in re.findall(r"[a-z]|\d+|_", text):
        if token == "_":
            continue
        if token.isdigit():
            cells.append(int(token))
        else:
            cells.extend([0] * (ord(token) - ord("a") + 1))
    cells.extend([0] * (n * n - len(cells)))
    if len(cells) != n * n:
        raise ValueError(f"givens decode to {len(cells)} cells for N {n}")
    return [cells[r * n:(r + 1) * n] for r in range(n)]


def seen(line):
    count, tallest = 0, 0
    for h in line:
        if h > tallest:
            count, tallest = count + 1, h
    return count


def true_clues(grid):
    """Clues of a solved grid: top, bottom (columns), left, right (rows)."""
    n = len(grid)
    cols = [[grid[r][c] for r in range(n)] for c in range(n)]
    return ([seen(col) for col in cols] + [seen(col[::-1]) for col in cols] +
            [seen(row) for row in grid] + [seen(row[::-1]) for row in grid])


def clue_id(n, clues):
    return f"{n}:" + "/".join(str(c) if c else "" for c in clues)


def peer_solution(peer, n, game_id):
    """The grid on the peer's printed solution page, or None."""
    run = subprocess.run([peer, "--print", "1x1", "--with-solutions"],
                         input=game_id + "\n", capture_output=True, text=True)
    page = run.stdout.partition("%%Page: 2 2")[2]
    if not page:
        return None
    box = re.search(r"newpath (\d+) (\d+) moveto\s+(\d+) (\d+) lineto\s+"
                    r"(\d+) (\d+) lineto", page)
    x0, y_top = int(box.group(1)), int(box.group(2))
    step = (int(box.group(5)) - x0 + 1) / n
    grid = [[0] * n for _ in range(n)]
    for y, x, digit in re.findall(
            r"(\d+) exch sub (\d+) exch moveto pop pop\s+\((\d+)\)", page):
        col, row = (int(x) - x0) / step, (y_top - int(y)) / step
        if 0 <= col < n and 0 <= row < n:
            grid[int(row)][int(col)] = int(digit)
    return grid


def is_latin(grid):
    n = len(grid)
    full = set(range(1, n + 1))
    return (all(set(row) == full for row in grid) and
            all({grid[r][c] for r in range(n)} == full for c in range(n)))


def zig(cli, *args):
    return subprocess.run([cli, *args], capture_output=True, text=True).stdout


def zig_verdict(cli, path, game_id):
    zig(cli, "new", "--from", game_id, "-o", path)
    found = re.search(r"^verdict: (\w+)", zig(cli, "check", path), re.M)
    return found.group(1) if found else "error"


def zig_solution(cli, path, n):
    out = zig(cli, "solve", path)
    if not re.search(r"^outcome: solved", out, re.M):
        return None
    rows = out.partition("field:")[2].strip().splitlines()[:n]
    return [[int(v) for v in row.split()] for row in rows]


def unique_clue_id(cli, path, n, clues, solution):
    """The peer's clues with true ones added in order until unique."""
    clues = list(clues)
    truth = true_clues(solution)
    missing = [i for i in range(4 * n) if clues[i] == 0]
    while True:
        game_id = clue_id(n, clues)
        verdict = zig_verdict(cli, path, game_id)
        if verdict == "unique":
            return game_id
        if verdict != "several" or not missing:
            raise RuntimeError(f"{game_id}: verdict {verdict}")
        index = missing.pop(0)
        clues[index] = truth[index]


def derive(cli, peer, path, game_id, keep_stuck=False):
    """The clue-only id for one peer id, or None with the reason on stderr."""
    n, clues, givens = parse_id(game_id)
    solution = peer_solution(peer, n, game_id)
    if solution is None or not is_latin(solution):
        return None, "the peer gave no solution"
    if any(g and g != s for grow, srow in zip(givens, solution)
           for g, s in zip(grow, srow)):
        return None, "the solution does not keep the givens"
    truth = true_clues(solution)
    if any(c and c != t for c, t in zip(clues, truth)):
        return None, "the solution does not meet the clues"
    if zig_verdict(cli, path, clue_id(n, truth)) != "unique":
        return None, "all the solution's clues have several solutions"
    unique = unique_clue_id(cli, path, n, clues, solution)
    if not keep_stuck and zig_solution(cli, path, n) != solution:
        return None, "zigguret's solve does not finish"
    if peer_solution(peer, n, unique) != solution:
        return None, "the peer does not solve the clue-only id"
    return unique, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", required=True, help="zigguret-cli")
    parser.add_argument("--peer", default="/usr/games/sgt-towers")
    parser.add_argument("--count", type=int, default=12,
                        help="stop after this many clue-only ids")
    parser.add_argument("--sources", help="also write the peer ids used here")
    parser.add_argument("--quiet", action="store_true",
                        help="say nothing of the ids passed over")
    parser.add_argument("--keep-stuck", action="store_true",
                        help="keep unique ids that zigguret's solve does not finish")
    parser.add_argument("ids", help="file of peer ids, one a line; - reads stdin")
    args = parser.parse_args()
    lines = sys.stdin if args.ids == "-" else open(args.ids)
    sources = open(args.sources, "w") if args.sources else None
    kept, passed_over = 0, collections.Counter()
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "t.zgt")
        for line in lines:
            game_id = line.strip()
            if not game_id:
                continue
            unique, reason = derive(args.cli, args.peer, path, game_id, args.keep_stuck)
            if unique is None:
                passed_over[reason] += 1
                if not args.quiet:
                    print(f"skip {game_id}: {reason}", file=sys.stderr)
                continue
            print(unique, flush=True)
            if sources:
                print(game_id, file=sources, flush=True)
            kept += 1
            if kept == args.count:
                break
    for reason, count in passed_over.most_common():
        print(f"passed over {count}: {reason}", file=sys.stderr)
    return 0 if kept == args.count else 1


if __name__ == "__main__":
    sys.exit(main())
