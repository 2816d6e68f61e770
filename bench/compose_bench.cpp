// Composer tools' speed: counting solutions up to two on large boards (a
// unique puzzle with few clues, clues with several solutions, no clues at
// all) and generating puzzles with minimal clues per board size and grade.
//
// Measured on the development machine (RelWithDebInfo, 2 shared cores, CPU
// time): every count stays far below a second; the slowest is a 12x12 board
// with 60% of a random square's clues and several solutions (about 30 ms),
// then the same with all clues (about 28 ms); a unique 9x9 puzzle with
// minimal clues takes about 2 ms, no clues well under 1 ms. Generating one
// puzzle with minimal clues on one thread (median CPU over seeds 1 to 10,
// from the same runs through zigguret-cli): sweeps at most 0.02 s at every
// size; trials under 0.1 s up to N = 9 and 0.2 to 0.8 s at 10 to 12; deep
// 0.2 s at 5 rising to 1.4 s at 7, 3.5 s at 8, 7 s at 9, 11 s at 10 and 4 to
// 8 s at 12, with a tail (two of four 12x12 seeds made none in 55 to 60 s);
// any grade 0.7 s at 8 and 6 to 8 s at 9 to 12. No 4x4 puzzle with minimal
// clues is deep. The
// other-solution mark's search at its budget of 5000 branchings: about 2.3 s
// of CPU for the hardest 12x12 clue set found (no solution, the budget ends
// it), 0.7 s for one whose two solutions show after 3217 branchings.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "compose/exact_search.h"
#include "compose/field.h"
#include "compose/generator.h"
#include "compose/latin_square.h"
#include "compose/other_solution_mark.h"
#include "compose/random_source.h"

namespace zig {
namespace {

struct ClueFixture {
  int n;
  std::vector<int> top, bottom, left, right;
};

// Unique puzzles with minimal clues, as the generator made them.
const ClueFixture kUnique[] = {
    {8,
     {0, 3, 2, 0, 4, 2, 0, 3},
     {3, 3, 0, 7, 0, 4, 3, 0},
     {3, 0, 2, 0, 0, 7, 0, 2},
     {4, 4, 0, 0, 4, 0, 3, 4}},
    {9,
     {0, 0, 5, 4, 5, 3, 4, 0, 5},
     {5, 5, 0, 3, 0, 0, 2, 8, 0},
     {0, 0, 0, 4, 0, 3, 3, 2, 5},
     {6, 0, 0, 4, 4, 5, 0, 2, 0}},
};

std::unique_ptr<PuzzleState> FromFixture(const ClueFixture& fixture) {
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = static_cast<std::int8_t>(fixture.n);
  for (int i = 0; i < fixture.n; ++i) {
    puzzle->topLines[i].clue = static_cast<std::int8_t>(fixture.top[i]);
    puzzle->bottomLines[i].clue = static_cast<std::int8_t>(fixture.bottom[i]);
    puzzle->leftLines[i].clue = static_cast<std::int8_t>(fixture.left[i]);
    puzzle->rightLines[i].clue = static_cast<std::int8_t>(fixture.right[i]);
  }
  return puzzle;
}

// All clues of a random square (several solutions from N = 7 on), or each
// clue kept with the given chance.
std::unique_ptr<PuzzleState> SquareClues(int n, int keepPercent) {
  compose::RandomSource random(static_cast<std::uint64_t>(100 * n + keepPercent));
  const compose::Field square = compose::RandomSquare(n, random);
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = static_cast<std::int8_t>(n);
  compose::PutAllClues(square, *puzzle);
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (!random.Percent(keepPercent)) SideLines(*puzzle, side)[i].clue = 0;
    }
  }
  return puzzle;
}

void RunCount(benchmark::State& state, const PuzzleState& puzzle) {
  std::size_t found = 0;
  std::uint64_t branchings = 0;
  for (auto _ : state) {
    const compose::SearchResult result = compose::FindSolutions(puzzle, 2);
    found = result.solutions.size();
    branchings = result.branchings;
    benchmark::DoNotOptimize(found);
  }
  state.counters["solutions"] = static_cast<double>(found);
  state.counters["branchings"] = static_cast<double>(branchings);
}

void CountUnique(benchmark::State& state) {
  for (const ClueFixture& fixture : kUnique) {
    if (fixture.n == state.range(0)) RunCount(state, *FromFixture(fixture));
  }
}
BENCHMARK(CountUnique)->DenseRange(8, 9)->Unit(benchmark::kMillisecond);

void CountSeveral(benchmark::State& state) {
  RunCount(state, *SquareClues(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(CountSeveral)
    ->ArgsProduct({{9, 10, 11, 12}, {100, 60, 30}})
    ->Unit(benchmark::kMillisecond);

void CountWithoutClues(benchmark::State& state) {
  RunCount(state, *SquareClues(static_cast<int>(state.range(0)), 0));
}
BENCHMARK(CountWithoutClues)->DenseRange(9, 12)->Unit(benchmark::kMillisecond);

// One puzzle per seed on one thread, as many seeds as the size allows in
// sane time; the counters give the median and slowest seconds of CPU per
// puzzle and how many seeds made one within the time. The grade index
// follows compose::Grade (0 sweeps, 1 trials, 2 deep, 3 beyond), 4 is any.
void GenerateGraded(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int gradeIndex = static_cast<int>(state.range(1));
  compose::GenerateOptions options;
  options.n = n;
  options.jobs = 1;
  options.seconds = 300;
  if (gradeIndex < 4) options.grade = static_cast<compose::Grade>(gradeIndex);
  const bool slow = n >= 10 || (n >= 8 && gradeIndex >= 2);
  const int seeds = slow ? 3 : 10;
  std::vector<double> seconds;
  int made = 0;
  for (auto _ : state) {
    seconds.clear();
    made = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      options.seed = static_cast<std::uint64_t>(seed);
      const std::clock_t start = std::clock();
      const compose::GenerateResult result = compose::Generate(options);
      seconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
      made += static_cast<int>(result.puzzles.size());
    }
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_cpu_s"] = seconds[seconds.size() / 2];
  state.counters["max_cpu_s"] = seconds.back();
  state.counters["made"] = made;
  state.counters["seeds"] = seeds;
}
// Sweeps, trials, deep and any at every size; beyond where the exact search
// gets there (up to 9x9). No 4x4 puzzle with minimal clues is deep.
BENCHMARK(GenerateGraded)
    ->ArgsProduct({benchmark::CreateDenseRange(4, 12, 1), {0, 1, 4}})
    ->ArgsProduct({benchmark::CreateDenseRange(5, 12, 1), {2}})
    ->ArgsProduct({benchmark::CreateDenseRange(4, 9, 1), {3}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The other-solution mark's search at its work budget: 12x12 clue sets of a
// random square with one top clue changed, the hardest found among a few
// hundred (no solution, which the budget ends before it is proved; and
// several, found late). Their time is what the budget costs at most.
std::unique_ptr<PuzzleState> ChangedSquareClues(std::uint64_t seed) {
  compose::RandomSource random(seed);
  const int n = 12;
  const int keep = 30 + random.Below(40);
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = n;
  compose::PutAllClues(compose::RandomSquare(n, random), *puzzle);
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (!random.Percent(keep)) SideLines(*puzzle, side)[i].clue = 0;
    }
  }
  const int clue = 1 + random.Below(n);
  SideLines(*puzzle, Side::kTop)[random.Below(n)].clue = static_cast<std::int8_t>(clue);
  puzzle->status = STATUS_OTHER_SOLUTION;
  return puzzle;
}

void OtherSolutionMarkAtItsBudget(benchmark::State& state) {
  const auto puzzle = ChangedSquareClues(static_cast<std::uint64_t>(state.range(0)));
  compose::SearchLimits limits = compose::OtherSolutionLimits();
  limits.deadline = compose::Deadline::Never();
  // An int: DoNotOptimize on a bool leaves it unreadable with this compiler.
  int marked = 0;
  for (auto _ : state) {
    marked = compose::FindOtherSolutionMark(*puzzle, limits).has_value() ? 1 : 0;
    benchmark::DoNotOptimize(marked);
  }
  state.counters["marked"] = marked;
}
BENCHMARK(OtherSolutionMarkAtItsBudget)
    ->Arg(260)
    ->Arg(429)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zig

BENCHMARK_MAIN();
