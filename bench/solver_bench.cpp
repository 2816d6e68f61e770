// Solver speed: the program's bit-set solver ("Fast") against the plain
// byte-flag reference ("Reference") on the same puzzles. Whole solves report
// the number of trial propagations and the time per propagation.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <random>

#include "solver/auto_solve.h"
#include "solver/placement.h"
#include "solver/reference/reference_solver.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"
#include "tests/solver/random_puzzle.h"

namespace zig {
namespace {

// The fixed set: a random Latin square per N from a fixed seed, each true
// clue kept with the given probability.
PuzzleState GeneratedPuzzle(int n, int keepPercent) {
  std::mt19937 rng(static_cast<unsigned>(1000 * n + keepPercent));
  const test::Square square = test::RandomLatinSquare(n, rng);
  PuzzleState puzzle;
  test::MakePuzzle(puzzle, square, keepPercent / 100.0, rng);
  return puzzle;
}

PuzzleState EmptyPuzzle(int n) {
  PuzzleState puzzle;
  puzzle.boardSize = static_cast<std::int8_t>(n);
  puzzle.mode = MODE_ANSWER_START;
  return puzzle;
}

PuzzleState BenchPuzzle(const benchmark::State& state) {
  return state.range(1) == 0
             ? EmptyPuzzle(static_cast<int>(state.range(0)))
             : GeneratedPuzzle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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

void FastAutoSolve(benchmark::State& state) {
  const PuzzleState start = BenchPuzzle(state);
  static PuzzleState puzzle;
  for (auto _ : state) {
    puzzle = start;
    AutoSolve(puzzle);
    benchmark::DoNotOptimize(puzzle.status);
  }
  ReportSolve(state, CountPropagations(start));
}

void ReferenceAutoSolve(benchmark::State& state) {
  const PuzzleState start = BenchPuzzle(state);
  static PuzzleState puzzle;
  for (auto _ : state) {
    puzzle = start;
    reference::AutoSolve(puzzle);
    benchmark::DoNotOptimize(puzzle.status);
  }
  // The benchmark doubles as a check on long solves that the unit tests
  // cannot afford: both forms must leave the same bytes.
  static PuzzleState fast;
  fast = start;
  AutoSolve(fast);
  if (std::memcmp(&fast, &puzzle, sizeof fast) != 0) state.SkipWithError("solver forms disagree");
  ReportSolve(state, CountPropagations(start));
}

// (N, keep percent); 0 means no clues at all.
void SolveArguments(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"N", "keep"});
  bench->Args({12, 0});
  for (int n = 9; n <= 12; ++n) {
    for (int keep : {50, 80}) bench->Args({n, keep});
  }
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(FastAutoSolve)->Apply(SolveArguments);
BENCHMARK(ReferenceAutoSolve)->Apply(SolveArguments)->Iterations(1);

// A stuck state of a solve: the start rules and sweeps until nothing changes.
PuzzleState StuckState(const benchmark::State& state) {
  PuzzleState puzzle = BenchPuzzle(state);
  reference::PrepareSolve(puzzle);
  do {
    reference::RunSweep(puzzle);
  } while (puzzle.status == STATUS_NONE && puzzle.emptyCount > 0 && puzzle.changeCount != 0);
  return puzzle;
}

void StepArguments(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"N", "keep"});
  bench->Args({12, 0});
  bench->Args({12, 80});
}

// One trial as TryCandidates makes it: place and propagate, then restore.
// The trials walk the candidates of the field in order.
void FastPlaceAndPropagate(benchmark::State& state) {
  static SolveBoard board;
  LoadBoard(board, StuckState(state));
  // As in a solve, the trials start from a field the sweeps have finished.
  RunSweep(board);
  SaveSlot(board, 1);
  const int n = board.n;
  int cell = 0;
  for (auto _ : state) {
    int column = 0;
    int row = 0;
    do {
      cell = (cell + 1) % (n * n);
      column = cell / n;
      row = cell % n;
    } while (board.grid.value[CellIndex(column, row)] > 0);
    const std::uint16_t candidates = board.grid.candidates[CellIndex(column, row)];
    PlaceAndPropagate(board, column, row, std::countr_zero(static_cast<unsigned>(candidates)) + 1);
    RestoreSlot(board, 1);
  }
}

void ReferencePlaceAndPropagate(benchmark::State& state) {
  static PuzzleState puzzle;
  puzzle = StuckState(state);
  reference::SaveSlot(puzzle, 1);
  const int n = puzzle.boardSize;
  int cell = 0;
  for (auto _ : state) {
    int column = 0;
    int row = 0;
    do {
      cell = (cell + 1) % (n * n);
      column = cell / n;
      row = cell % n;
    } while (puzzle.cells[column][row].value > 0);
    int height = 1;
    while (puzzle.cells[column][row].excluded(height) != 0) ++height;
    reference::PlaceAndPropagate(puzzle, column, row, height);
    reference::RestoreSlot(puzzle, 1);
  }
}

BENCHMARK(FastPlaceAndPropagate)->Apply(StepArguments);
BENCHMARK(ReferencePlaceAndPropagate)->Apply(StepArguments);

// One sweep over a stuck state: every pass scans and nothing changes.
void FastRunSweep(benchmark::State& state) {
  static SolveBoard board;
  LoadBoard(board, StuckState(state));
  for (auto _ : state) {
    RunSweep(board);
    benchmark::DoNotOptimize(board.changeCount);
  }
}

void ReferenceRunSweep(benchmark::State& state) {
  static PuzzleState puzzle;
  puzzle = StuckState(state);
  for (auto _ : state) {
    reference::RunSweep(puzzle);
    benchmark::DoNotOptimize(puzzle.changeCount);
  }
}

BENCHMARK(FastRunSweep)->Apply(StepArguments);
BENCHMARK(ReferenceRunSweep)->Apply(StepArguments);

void FastSaveRestore(benchmark::State& state) {
  static SolveBoard board;
  LoadBoard(board, StuckState(state));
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

BENCHMARK(FastSaveRestore)->Args({12, 0});
BENCHMARK(ReferenceSaveRestore)->Args({12, 0});

}  // namespace
}  // namespace zig

BENCHMARK_MAIN();
