#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole-process CPU time of zigguret-cli against the peer program.

For each file of clue-only game ids (bench/peer_sets/*.ids by default) every
puzzle is solved several times by both programs, interleaved: `zigguret-cli
solve FILE.zgt` on a data file written beforehand, and the peer's
`--print 1x1 --with-solutions` reading the id on standard input. The time is
the child's user plus system CPU. Per group it prints the medians over the
puzzles of each puzzle's median, their ratio zig/peer, and the ratio with
each program's start cost taken out: its median on a trivial 4x4 puzzle,
and the ratio of the group's totals (the sums of each puzzle's median).

    bench/peer_compare.py --cli build-rel/cli/zigguret-cli [--runs 5] [--each] [FILE.ids ...]

With --each it also lists every puzzle's medians, the costliest first, with
its share of the group's zig total.

The peer is used for measurement only; without it the script says so and
exits.
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PEER = "/usr/games/sgt-towers"
# The rules example: four clues on each of the four sides, one solution.
START_ID = "4:/2//4/3//2///2/3///2//"


def child_cpu(argv, stdin_text=None):
    """(user + system seconds of the child, its standard output)."""
    with tempfile.TemporaryFile() as out:
        proc = subprocess.Popen(argv, stdin=subprocess.PIPE if stdin_text else None,
                                stdout=out, stderr=subprocess.DEVNULL)
        if stdin_text:
            proc.stdin.write(stdin_text.encode())
            proc.stdin.close()
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        return usage.ru_utime + usage.ru_stime, out.read().decode(errors="replace")


class Puzzle:
    def __init__(self, cli, peer, game_id, path):
        self.game_id = game_id
        self.zig_argv = [cli, "solve", path]
        self.peer_argv = [peer, "--print", "1x1", "--with-solutions"]
        self.zig_times, self.peer_times = [], []
        made = subprocess.run([cli, "new", "--from", game_id, "-o", path],
                              capture_output=True, text=True)
        if made.returncode != 0:
            raise SystemExit(f"zigguret-cli refuses {game_id}: {made.stderr.strip()}")

    def run_zig(self):
        seconds, out = child_cpu(self.zig_argv)
        self.zig_times.append(seconds)
        return "outcome: solved" in out

    def run_peer(self):
        seconds, out = child_cpu(self.peer_argv, self.game_id + "\n")
        self.peer_times.append(seconds)
        return "%%Page: 2" in out  # the page with the solution

    def run_both(self, zig_first):
        runs = [self.run_zig, self.run_peer]
        solved = [run() for run in (runs if zig_first else runs[::-1])]
        return all(solved)

    def medians(self):
        return statistics.median(self.zig_times), statistics.median(self.peer_times)


def read_ids(path):
    with open(path) as lines:
        return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def measure(groups, runs):
    """Runs every puzzle of every group `runs` times, round by round."""
    unsolved = set()
    everything = [p for puzzles in groups.values() for p in puzzles]
    for round_ in range(runs):
        for index, puzzle in enumerate(everything):
            if not puzzle.run_both(zig_first=(round_ + index) % 2 == 0):
                unsolved.add(puzzle.game_id)
    return unsolved


def ratio(a, b):
    return a / b if b > 0 else float("inf")


# A puzzle the peer solves as fast as its trivial one still divides by this
# much (seconds), so that its start-out ratio stays a number.
LEAST_NET = 0.0001


def net_ratio(zig, peer, start):
    """zig/peer with each program's start cost taken out."""
    zig_start, peer_start = start
    return (zig - zig_start) / max(peer - peer_start, LEAST_NET)


def report_each(name, puzzles):
    """Every puzzle of a group, the costliest for zig first."""
    rows = sorted(((p.medians(), p.game_id) for p in puzzles), reverse=True)
    total = sum(z for (z, _), _ in rows)
    print(f"| {name}: puzzle | zig ms | peer ms | zig/peer | share of zig total |")
    print("|---|---|---|---|---|")
    for (zig, peer), game_id in rows:
        print(f"| {game_id} | {1000 * zig:.2f} | {1000 * peer:.2f} | {ratio(zig, peer):.2f} "
              f"| {100 * ratio(zig, total):.1f} % |")
    print()


def report(groups, start):
    starts = start.medians()
    print(f"start cost (4x4, median): zig {1000 * starts[0]:.2f} ms, "
          f"peer {1000 * starts[1]:.2f} ms")
    print()
    print("| group | puzzles | zig ms | peer ms | zig/peer | start out | worst start out "
          "| total zig/peer |")
    print("|---|---|---|---|---|---|---|---|")
    worst_ids = []
    for name, puzzles in groups.items():
        pairs = [p.medians() for p in puzzles]
        zig = statistics.median(z for z, _ in pairs)
        peer = statistics.median(q for _, q in pairs)
        worst, worst_id = max((net_ratio(*pair, starts), p.game_id)
                              for pair, p in zip(pairs, puzzles))
        worst_ids.append(f"worst of {name}: {worst_id}")
        # The whole group as a user solving every puzzle of it pays.
        total = ratio(sum(z for z, _ in pairs), sum(q for _, q in pairs))
        print(f"| {name} | {len(puzzles)} | {1000 * zig:.1f} | {1000 * peer:.1f} | "
              f"{ratio(zig, peer):.2f} | {net_ratio(zig, peer, starts):.2f} | {worst:.1f} "
              f"| {total:.2f} |")
    print()
    print("\n".join(worst_ids))


def default_cli():
    root = os.path.dirname(HERE)
    for build in ("build-rel", "build"):
        path = os.path.join(root, build, "cli", "zigguret-cli")
        if os.access(path, os.X_OK):
            return path
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", default=default_cli(), help="zigguret-cli to measure")
    parser.add_argument("--peer", default=PEER, help="the peer program")
    parser.add_argument("--runs", type=int, default=5, help="solves of each puzzle by each")
    parser.add_argument("--each", action="store_true", help="list every puzzle's medians too")
    parser.add_argument("ids", nargs="*", help="files of game ids, one a line")
    args = parser.parse_args()
    if not (args.peer and shutil.which(args.peer)):
        print(f"the peer program ({args.peer}) is not installed: nothing to compare")
        return 0
    if not args.cli:
        parser.error("no zigguret-cli found: give --cli")
    files = args.ids or sorted(glob.glob(os.path.join(HERE, "peer_sets", "*.ids")))
    with tempfile.TemporaryDirectory() as tmp:
        made = iter(range(10**9))

        def prepare(game_id):
            return Puzzle(args.cli, args.peer, game_id, os.path.join(tmp, f"{next(made)}.zgt"))

        groups = {os.path.splitext(os.path.basename(f))[0]: [prepare(i) for i in read_ids(f)]
                  for f in files}
        start = prepare(START_ID)
        unsolved = measure({"start": [start] * 3, **groups}, args.runs)
    if args.each:
        for name, puzzles in groups.items():
            report_each(name, puzzles)
    report(groups, start)
    for game_id in sorted(unsolved):
        print(f"not solved by both: {game_id}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
