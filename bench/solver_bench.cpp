// SPDX-License-Identifier: MIT
// Solver speed: the program's bit-set solver ("Fast") against the plain
// byte-flag reference ("Reference") on the same puzzles, in the same run.
// Whole solves report the number of trial propagations and the time per
// propagation; the step benchmarks time one trial as the trials make it.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

#include "bench/bench_puzzles.h"
#include "compose/exact_search.h"
#include "compose/grade.h"
#include "compose/solve_knowing.h"
#include "solver/auto_solve.h"
#include "solver/known_solution.h"
#include "solver/placement.h"
#include "solver/reference/reference_solver.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"
#include "tests/solver/random_puzzle.h"

namespace zig {
namespace {

// The fixed set: a random Latin square from a seed, each true clue kept with
// the given probability; keep 0 is a puzzle without clues. Seed 0 stands for
// the default seed of the size and density.
PuzzleState BenchPuzzle(int n, int keepPercent, int seed) {
  PuzzleState puzzle;
  puzzle.boardSize = static_cast<std::int8_t>(n);
  puzzle.mode = MODE_ANSWER_START;
  if (keepPercent == 0) return puzzle;
  std::mt19937 rng(static_cast<unsigned>(seed != 0 ? seed : 1000 * n + keepPercent));
  const test::Square square = test::RandomLatinSquare(n, rng);
  test::MakePuzzle(puzzle, square, keepPercent / 100.0, rng);
  return puzzle;
}

PuzzleState BenchPuzzle(const benchmark::State& state) {
  return BenchPuzzle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
}

// (N, keep percent, seed) for N 7, 9 and 12 without clues, with half and
// with most of the clues of a random solution.
void Densities(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"N", "keep", "seed"});
  for (int n : {7, 9, 12}) {
    for (int keep : {0, 50, 80}) bench->Args({n, keep, 0});
  }
}

// Propagations of a whole solve, counted once on the working form.
std::uint32_t CountPropagations(const PuzzleState& puzzle) {
  static SolveBoard board;
  LoadBoard(board, puzzle);
  AutoSolve(board);
  return board.propagationCount;
}

void ReportSolve(benchmark::State& state, std::uint32_t propagations) {
  state.counters["propagations"] = propagations;
  state.counters["per_propagation"] = benchmark::Counter(
      static_cast<double>(propagations),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A whole solve of start on the working form, as the window runs it.
void TimeFastSolve(benchmark::State& state, const PuzzleState& start) {
  static PuzzleState puzzle;
  for (auto _ : state) {
    puzzle = start;
    AutoSolve(puzzle);
    benchmark::DoNotOptimize(puzzle.status);
  }
  ReportSolve(state, CountPropagations(start));
}

// The same solve on the reference form. It doubles as a check on long
// solves that the unit tests cannot afford: both forms must leave the same
// bytes.
void TimeReferenceSolve(benchmark::State& state, const PuzzleState& start) {
  static PuzzleState puzzle;
  for (auto _ : state) {
    puzzle = start;
    reference::AutoSolve(puzzle);
    benchmark::DoNotOptimize(puzzle.status);
  }
  static PuzzleState fast;
  fast = start;
  AutoSolve(fast);
  if (std::memcmp(&fast, &puzzle, sizeof fast) != 0) state.SkipWithError("solver forms disagree");
  ReportSolve(state, CountPropagations(start));
}

void FastAutoSolve(benchmark::State& state) {
  TimeFastSolve(state, BenchPuzzle(state));
}

void ReferenceAutoSolve(benchmark::State& state) {
  TimeReferenceSolve(state, BenchPuzzle(state));
}

BENCHMARK(FastAutoSolve)->Apply(Densities)->Unit(benchmark::kMillisecond);
// The costliest 12 by 12 solve found among random puzzles with most clues
// kept: 3.4 million propagations.
BENCHMARK(FastAutoSolve)
    ->ArgNames({"N", "keep", "seed"})
    ->Args({12, 80, 35})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceAutoSolve)->Apply(Densities)->Unit(benchmark::kMillisecond)->Iterations(1);

// 7 by 7 puzzles with one solution that the solver completes: all clues of
// a random solution (most such clue sets leave several solutions).
void UniqueSevens(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"N", "keep", "seed"});
  bench->Args({7, 100, 7194});
  bench->Args({7, 100, 7029});
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(FastAutoSolve)->Apply(UniqueSevens);
BENCHMARK(ReferenceAutoSolve)->Apply(UniqueSevens);

// Hard puzzles with one solution, by index: the costliest solves found among
// 30,000 random 7 by 7 squares with all their clues (86k, 61k, 43k and 37k
// propagations), and 8 by 8 and 9 by 9 puzzles with minimal clues that need
// the second trial level, as the generator made them.
struct HardPuzzle {
  int n;
  int seed;  // of BenchPuzzle with all clues; 0 for the clues of the id
  const char* id = nullptr;
};

const HardPuzzle kHard[] = {
    {7, 22864},
    {7, 15319},
    {7, 28281},
    {7, 8604},
    {8, 0, "8://6//3/4//4/5//3/5///5//3///5/3///5///6/3//5/3/1"},
    {8, 0, "8:/2//2/2///2/5////2/////1//4/4/7/4////5/2////5"},
    {9, 0, "9://5/4/5/3/4//5/5/5//3///2/8/////4//3/3/2/5/6///4/4/5//2/"},
};

PuzzleState HardBenchPuzzle(const benchmark::State& state) {
  const HardPuzzle& hard = kHard[state.range(0)];
  if (hard.seed != 0) return BenchPuzzle(hard.n, 100, hard.seed);
  return bench::PuzzleFromId(hard.id, MODE_ANSWER_START);
}

// Unique puzzles made from the peer program's own 7 by 7 puzzles, the
// costliest to solve of its hard, unreasonable and extreme sets in
// bench/peer_sets (made as the README there says).
struct PeerPuzzle {
  const char* group;
  const char* id;
};

const PeerPuzzle kPeer[] = {
    {"7dh", "7:/2///2//3/6//4//3/2///3//3//2/4//4/6////"},
    {"7dh", "7:2/3/2/1/6/2/5/2/2/2/4/2/4/1/2/3/2/1/2/4/3/2/2/3/4/4//1"},
    {"7dh", "7:/2/5/3/4///3/3//4//3////5/3/2/3//2/5//2/5/2/"},
    {"7du", "7:3//6/////4/4//3/3//3//3/4////3//2/2/6///"},
    {"7du", "7:2/4////3/4/2/2/4/6/4////2//2/4//2//5////3/2"},
    {"7du", "7:2//2/1/6//5/2/2/2/4//////2/1//4/3/2///4/4//"},
    {"7dx", "7:1/3/3/5/2/3/3/5/2/3/1/5/3/2/1/2/3/6/3/2/3/4/2/3/1/2/3/"},
    {"7dx", "7:1/2/5/3/4/3/3/4/4/2/3/3/1/2/1/2/3/5/3/2/4/4/4/4/2///"},
    {"7dx", "7:3//6/////4/4//3/3//3//3/4////3/4/2/2/6///"},
};

PuzzleState PeerBenchPuzzle(benchmark::State& state) {
  const PeerPuzzle& peer = kPeer[state.range(0)];
  state.SetLabel(peer.group);
  return bench::PuzzleFromId(peer.id, MODE_ANSWER_START);
}

// One benchmark per puzzle of a fixed table, by index.
void ByIndex(benchmark::internal::Benchmark* bench, const char* name, std::size_t count) {
  bench->ArgName(name);
  for (int i = 0; i < static_cast<int>(count); ++i) bench->Arg(i);
  bench->Unit(benchmark::kMillisecond);
}

void HardPuzzles(benchmark::internal::Benchmark* bench) {
  ByIndex(bench, "hard", std::size(kHard));
}

void PeerPuzzles(benchmark::internal::Benchmark* bench) {
  ByIndex(bench, "peer", std::size(kPeer));
}

void HardAutoSolve(benchmark::State& state) {
  const PuzzleState start = HardBenchPuzzle(state);
  state.SetLabel(std::to_string(start.boardSize) + "x" + std::to_string(start.boardSize));
  TimeFastSolve(state, start);
}

// The same solve told a solution beforehand: the trials it proves are not
// made; the result must be the same bytes.
void HardAutoSolveKnowing(benchmark::State& state) {
  const PuzzleState start = HardBenchPuzzle(state);
  const compose::SearchResult found = compose::FindSolutions(start, 1);
  if (found.solutions.empty()) {
    state.SkipWithError("no solution");
    return;
  }
  const KnownSolution known = compose::KnownSolutionOf(found.solutions.front());
  static PuzzleState puzzle;
  for (auto _ : state) {
    puzzle = start;
    AutoSolve(puzzle, known);
    benchmark::DoNotOptimize(puzzle.status);
  }
  static PuzzleState plain;
  plain = start;
  AutoSolve(plain);
  if (std::memcmp(&plain, &puzzle, sizeof plain) != 0) {
    state.SkipWithError("the known solution changed the result");
  }
  static SolveBoard board;
  LoadBoard(board, start);
  AdoptKnownSolution(board, known);
  AutoSolve(board);
  ReportSolve(state, board.propagationCount);
}

// As the window and `solve` run it: the exact search finds a solution once
// the sweeps need trials, then the solve skips what it proves.
void TimeSearchingSolve(benchmark::State& state, const PuzzleState& start) {
  static PuzzleState puzzle;
  for (auto _ : state) {
    puzzle = start;
    compose::AutoSolveWithSearch(puzzle);
    benchmark::DoNotOptimize(puzzle.status);
  }
}

void HardSearchingAutoSolve(benchmark::State& state) {
  TimeSearchingSolve(state, HardBenchPuzzle(state));
}

void HardReferenceAutoSolve(benchmark::State& state) {
  TimeReferenceSolve(state, HardBenchPuzzle(state));
}

// What `check` spends: the solution count up to two, then the solver's run
// with the solution found.
void HardCheck(benchmark::State& state) {
  const PuzzleState start = HardBenchPuzzle(state);
  for (auto _ : state) benchmark::DoNotOptimize(compose::Assess(start).propagations);
}

BENCHMARK(HardAutoSolve)->Apply(HardPuzzles);
BENCHMARK(HardAutoSolveKnowing)->Apply(HardPuzzles);
BENCHMARK(HardSearchingAutoSolve)->Apply(HardPuzzles);
BENCHMARK(HardCheck)->Apply(HardPuzzles);
BENCHMARK(HardReferenceAutoSolve)->Apply(HardPuzzles)->Iterations(1);

// Whole solves of the peer's puzzles: the working form, as `solve` runs it,
// and the reference form.
void PeerAutoSolve(benchmark::State& state) {
  TimeFastSolve(state, PeerBenchPuzzle(state));
}

void PeerSearchingAutoSolve(benchmark::State& state) {
  TimeSearchingSolve(state, PeerBenchPuzzle(state));
}

void PeerReferenceAutoSolve(benchmark::State& state) {
  TimeReferenceSolve(state, PeerBenchPuzzle(state));
}

BENCHMARK(PeerAutoSolve)->Apply(PeerPuzzles);
BENCHMARK(PeerSearchingAutoSolve)->Apply(PeerPuzzles);
BENCHMARK(PeerReferenceAutoSolve)->Apply(PeerPuzzles)->Iterations(1);

// A stuck state of a solve: the start rules and sweeps until nothing changes.
PuzzleState StuckState(const benchmark::State& state) {
  PuzzleState puzzle = BenchPuzzle(state);
  reference::PrepareSolve(puzzle);
  do {
    reference::RunSweep(puzzle);
  } while (puzzle.status == STATUS_NONE && puzzle.emptyCount > 0 && puzzle.changeCount != 0);
  return puzzle;
}

// The same stuck state on the working form, reached by its own start rules
// and sweeps, as a solve reaches it.
void StuckBoard(const benchmark::State& state, SolveBoard& board) {
  LoadBoard(board, BenchPuzzle(state));
  PrepareSolve(board);
  do {
    RunSweep(board);
  } while (board.status == STATUS_NONE && board.grid.emptyCount > 0 && board.changeCount != 0);
}

// One trial as TryCandidates makes it: place and propagate, then restore.
// The trials go through every candidate of every empty cell in order.
struct TrialWalk {
  int n;
  int cell = 0;
  int height = 0;

  // The next candidate after the current one, from the saved field.
  template <class IsCandidate>
  void Next(IsCandidate isCandidate) {
    do {
      if (++height > n) {
        height = 1;
        cell = (cell + 1) % (n * n);
      }
    } while (!isCandidate(cell / n, cell % n, height));
  }
};

void FastPlaceAndPropagate(benchmark::State& state) {
  static SolveBoard board;
  StuckBoard(state, board);
  SaveSlot(board, 1);
  const SolveGrid& saved = board.slots[0];
  TrialWalk walk{board.n};
  for (auto _ : state) {
    walk.Next([&](int column, int row, int height) {
      return (saved.candidates[CellIndex(column, row)] & HeightBit(height)) != 0;
    });
    PlaceAndPropagate(board, walk.cell / walk.n, walk.cell % walk.n, walk.height);
    RestoreSlot(board, 1);
  }
}

void ReferencePlaceAndPropagate(benchmark::State& state) {
  static PuzzleState puzzle;
  puzzle = StuckState(state);
  reference::SaveSlot(puzzle, 1);
  const SolverSnapshot& saved = puzzle.saveSlot1;
  TrialWalk walk{puzzle.boardSize};
  for (auto _ : state) {
    walk.Next([&](int column, int row, int height) {
      const CellRecord& cell = saved.cells[column][row];
      return cell.value <= 0 && cell.excluded(height) == 0;
    });
    reference::PlaceAndPropagate(puzzle, walk.cell / walk.n, walk.cell % walk.n, walk.height);
    reference::RestoreSlot(puzzle, 1);
  }
}

BENCHMARK(FastPlaceAndPropagate)->Apply(Densities);
BENCHMARK(ReferencePlaceAndPropagate)->Apply(Densities);

// One sweep over a stuck state in which every pass has to look at the whole
// field, as after loading a puzzle: nothing is known to be settled.
void FastFullSweep(benchmark::State& state) {
  static SolveBoard board;
  StuckBoard(state, board);
  for (auto _ : state) {
    RecheckEverything(board);
    RunSweep(board);
    benchmark::DoNotOptimize(board.changeCount);
  }
}

void ReferenceFullSweep(benchmark::State& state) {
  static PuzzleState puzzle;
  puzzle = StuckState(state);
  for (auto _ : state) {
    reference::RunSweep(puzzle);
    benchmark::DoNotOptimize(puzzle.changeCount);
  }
}

void StepArguments(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"N", "keep", "seed"});
  bench->Args({12, 0, 0});
  bench->Args({12, 80, 0});
}

BENCHMARK(FastFullSweep)->Apply(StepArguments);
BENCHMARK(ReferenceFullSweep)->Apply(StepArguments);

void FastSaveRestore(benchmark::State& state) {
  static SolveBoard board;
  StuckBoard(state, board);
  for (auto _ : state) {
    SaveSlot(board, 2);
    RestoreSlot(board, 2);
    benchmark::ClobberMemory();
  }
}

void ReferenceSaveRestore(benchmark::State& state) {
  static PuzzleState puzzle;
  puzzle = StuckState(state);
  for (auto _ : state) {
    reference::SaveSlot(puzzle, 2);
    reference::RestoreSlot(puzzle, 2);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(FastSaveRestore)->Args({12, 0, 0});
BENCHMARK(ReferenceSaveRestore)->Args({12, 0, 0});

}  // namespace
}  // namespace zig

BENCHMARK_MAIN();
