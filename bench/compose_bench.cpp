// SPDX-License-Identifier: MIT
// Composer tools' speed: counting solutions up to two on large boards (a
// unique puzzle with few clues, clues with several solutions, no clues at
// all), the hard tail of the exact search with each of its engines, what
// check spends on random clue sets, generating puzzles with minimal clues
// per board size and grade, and one look of the 12x12 deep removal that
// ends stuck.
//
// Measured on the development machine (RelWithDebInfo, 2 cores shared with
// other builds, so CPU time, one run): every count of the fixed sets stays
// far below a second; the slowest is a 12x12 board with 60% of a random
// square's clues (about 26 ms). The hard tail: the 8x8 set whose clues
// make the solver place a height twice is decided at the root (under 0.1
// ms); on the 12x12 sets the own search alone finds nothing in 20 s of wall
// time (13 s of CPU) on three of five, while the second engine alone takes
// 0.33 to 0.41 s and both together 0.51 to 1.6 s (2,000 placements, then
// the hand-over). check on 60 random sets each (clues kept with 40 to 85 %,
// the count of up to two and the grading solve), median / slowest CPU
// seconds: from a square, N 7: 0.005 / 0.03, 8: 0.009 / 0.04, 9: 0.017 /
// 0.12, 10: 0.032 / 0.13, 11: 0.038 / 0.20, 12: 0.079 / 0.33; line by line,
// N 7: 0.0002 / 0.011, 8: 0.0005 / 0.10, 9: 0.001 / 0.27, 10: 0.015 / 0.19,
// 11: 0.022 / 0.40, 12: 0.047 / 0.45; none undecided. Generating one
// puzzle with minimal clues on one thread (GenerateGraded, one run on a
// machine with three times more threads running than cores, median / slowest
// CPU seconds): 12x12 trials 1.7 / 4.8 and deep 26 / 153 over ten seeds,
// 10x10 any 1.5 / 20 over ten, 10x10 beyond 5.5 / 26 over five (0.21 /
// 0.72 since the exact search alone takes its clues away below 12x12;
// 11x11 beyond 5.0 / 6.5); every seed
// made its puzzle, no solution a group table renamed, at most 0.09 of the
// row or column pairs rotations of each other. Since the removal's looks at
// grade deep first search briefly for a second solution (one run, each
// benchmark pinned to a core of a machine with about as many threads
// running as cores): 12x12 trials 1.4 / 7.3, deep 5.7 / 13.8, 10x10 beyond
// 1.6 / 2.7. The stuck look: 370 ns per propagation. The whole table, from
// zigguret-cli runs, is in the README. No 4x4 puzzle of any kind
// is deep. The other-solution mark's search at its budget: the first
// clue set is now decided at the root (no solution), the second takes 0.93 s
// of CPU. Beyond puzzles per seed as a user waits (GenerateBeyondWall, seeds
// 1 to 10, taskset on the least loaded cores of the 15-core machine under
// other builds; median / slowest wall seconds, CPU of all ten): 10x10 on
// one thread 0.19 / 3.1, 5.1 s; on four 0.14 / 2.7, 8.4 s; 11x11 on four
// 1.9 / 17, 91 s.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/bench_puzzles.h"
#include "compose/capped_solve.h"
#include "compose/exact_search.h"
#include "compose/field.h"
#include "compose/generator.h"
#include "compose/grade.h"
#include "compose/latin_square.h"
#include "compose/other_solution_mark.h"
#include "compose/random_source.h"
#include "compose/sat_search.h"
#include "compose/square_structure.h"

namespace zig {
namespace {

// Unique puzzles with minimal clues, as the generator made them.
const char* const kUnique[] = {
    "8:/3/2//4/2//3/3/3//7//4/3//3//2///7//2/4/4///4//3/4",
    "9://5/4/5/3/4//5/5/5//3///2/8/////4//3/3/2/5/6///4/4/5//2/",
};

std::unique_ptr<PuzzleState> FromFixture(const char* id) {
  return std::make_unique<PuzzleState>(bench::PuzzleFromId(id, MODE_CREATE));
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
  for (const char* id : kUnique) {
    const auto puzzle = FromFixture(id);
    if (puzzle->boardSize == state.range(0)) RunCount(state, *puzzle);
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

// Clue sets on which the own search once branched for minutes: the 8x8
// set whose clues make the solver's passes place a height twice in a row
// (no solution), then consistent 12x12 sets with two solutions or more on
// which it finds none in 15 s of CPU; the first of these came from a
// hostile run, the others from the sample of CheckTimes below.
const char* const kHardTail[] = {
    "8://1/1////////////////////3///////4/",
    "12:3/3/3//3/2/5//4///3/2/4///5//2//3/4/2/3/2/4/////2/4/1/4/3//3/2/5/3/7//6///2/4/4",
    "12:4///1//2//3/2///2//3/4/////3//5/6/4/2/5/5/2/1/3/4/5//3///2/4//4//3/2/2/3///",
    "12://4/1/4/5//5/6//3///3/1////5/2/2/2/2/5///4//2//3///3/4///5/4//2////2/4//6",
    "12:4/2/2//2/3/3/3/3//4/5/2/4////2/3//2//3/2/5//4/4///2/3///2/4//2/////5/2//2/3/",
    "12:4////3/3/2//4/2//4/3/3/3/3/3/3//2//2///4//3/3/////3///4/3/2/2/2///3///7/4/",
};

enum Engine { kBoth, kOwnOnly, kSatOnly };

// The own search alone gives up after this long; it would take minutes.
constexpr double kOwnOnlySeconds = 20;

compose::SearchResult Count(const PuzzleState& puzzle, Engine engine) {
  switch (engine) {
    case kOwnOnly: {
      compose::SearchLimits limits;
      limits.handOver = UINT64_MAX;
      limits.deadline = compose::Deadline::AfterSeconds(kOwnOnlySeconds);
      return compose::FindSolutions(puzzle, limits);
    }
    case kSatOnly:
      return compose::FindSolutionsBySat(puzzle, 2);
    default:
      return compose::FindSolutions(puzzle, 2);
  }
}

// Arguments: the fixture, then the engine.
void CountHardTail(benchmark::State& state) {
  const auto puzzle = FromFixture(kHardTail[state.range(0)]);
  const auto engine = static_cast<Engine>(state.range(1));
  compose::SearchResult result;
  for (auto _ : state) result = Count(*puzzle, engine);
  state.counters["solutions"] = static_cast<double>(result.solutions.size());
  state.counters["finished"] = result.finished;
  state.counters["branchings"] = static_cast<double>(result.branchings);
  state.counters["bySat"] = result.bySat;
}
// The two reproductions with both engines, as check runs them.
BENCHMARK(CountHardTail)
    ->Args({0, kBoth})
    ->Args({1, kBoth})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// Each engine alone on the hard tail.
BENCHMARK(CountHardTail)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {kSatOnly, kOwnOnly, kBoth}})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

// Generated unique 12x12 puzzles on which check once took the longest (0.4
// to 2 s of CPU, a sample of 60 of grades sweeps, trials and any): the own
// search wanders for its whole patience before the uniqueness is proved.
const char* const kUniqueTail[] = {
    "12:/9/8/7/6/7//1//5//10/2///2///2/2/2/2/2////8/9/8//7/6///2///////2/2/////",
    "12:////10///8/9/11/6/3/2/2/2/2/2/2//2/2/2/2/2/4/4/4///2//////////////////",
    "12:4///3/8/9//7/10/11///2/2/2/2/2/2/1/2/2//2/2/////2/5//////3/2////2///////",
    "12:///9//7/11/10/8///12/2/2/2//2/////2/2///1/5//////2//////2/2////////",
};

// check's question on each: up to two solutions, as Assess asks it.
void CountUniqueTail(benchmark::State& state) {
  const auto puzzle = FromFixture(kUniqueTail[state.range(0)]);
  compose::SearchResult result;
  for (auto _ : state) result = compose::FindSolutions(*puzzle, 2);
  state.counters["solutions"] = static_cast<double>(result.solutions.size());
  state.counters["finished"] = result.finished;
  state.counters["branchings"] = static_cast<double>(result.branchings);
  state.counters["bySat"] = result.bySat;
}
BENCHMARK(CountUniqueTail)
    ->DenseRange(0, 3)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Random clue sets as a composer's or a hostile script's: each clue kept
// with a chance of 40 to 85 % (spread evenly over the sample), taken either
// from a random square (consistent) or, line by line, from a random
// ordering of 1..N for each line on its own, which looks like real clues
// but may contradict across lines and makes the hard tail.
// A field whose columns are each a random ordering of 1..N, unrelated to
// one another.
compose::Field RandomColumns(int n, compose::RandomSource& random) {
  compose::Field field;
  field.n = n;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) field.height[c][r] = static_cast<std::int8_t>(r + 1);
    random.Shuffle(field.height[c], n);
  }
  return field;
}

std::unique_ptr<PuzzleState> RandomSet(int n, int keepPercent, bool fromSquare,
                                       compose::RandomSource& random) {
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = static_cast<std::int8_t>(n);
  if (fromSquare) {
    compose::PutAllClues(compose::RandomSquare(n, random), *puzzle);
  } else {
    // The rows' clues read off the columns of a second such field.
    const compose::Field columns = RandomColumns(n, random);
    const compose::Field rows = RandomColumns(n, random);
    for (int i = 0; i < n; ++i) {
      puzzle->topLines[i].clue =
          static_cast<std::int8_t>(VisibleCount(columns.height, n, Side::kTop, i));
      puzzle->bottomLines[i].clue =
          static_cast<std::int8_t>(VisibleCount(columns.height, n, Side::kBottom, i));
      puzzle->leftLines[i].clue =
          static_cast<std::int8_t>(VisibleCount(rows.height, n, Side::kTop, i));
      puzzle->rightLines[i].clue =
          static_cast<std::int8_t>(VisibleCount(rows.height, n, Side::kBottom, i));
    }
  }
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (!random.Percent(keepPercent)) SideLines(*puzzle, side)[i].clue = 0;
    }
  }
  return puzzle;
}

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// What check spends on each of 60 random sets (the count of up to two
// solutions and the grading solve), in CPU seconds: median, 90th
// percentile and slowest, how many the second engine decided and how many
// stayed undecided within check's default minute. Arguments: N, then 1 for
// sets from a square, 0 for sets line by line.
void CheckTimes(benchmark::State& state) {
  constexpr int kSets = 60;
  const int n = static_cast<int>(state.range(0));
  const bool fromSquare = state.range(1) != 0;
  std::vector<double> seconds;
  int bySat = 0;
  int unknown = 0;
  for (auto _ : state) {
    compose::RandomSource random(static_cast<std::uint64_t>(1000 * n + state.range(1)));
    for (int k = 0; k < kSets; ++k) {
      const auto puzzle = RandomSet(n, 40 + 45 * k / (kSets - 1), fromSquare, random);
      const double start = ProcessSeconds();
      const compose::Assessment assessment =
          compose::Assess(*puzzle, compose::Deadline::AfterSeconds(60));
      seconds.push_back(ProcessSeconds() - start);
      bySat += assessment.search.bySat ? 1 : 0;
      unknown += assessment.grade ? 0 : 1;
    }
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_s"] = seconds[seconds.size() / 2];
  state.counters["p90_s"] = seconds[seconds.size() * 9 / 10];
  state.counters["max_s"] = seconds.back();
  state.counters["bySat"] = bySat;
  state.counters["unknown"] = unknown;
}
BENCHMARK(CheckTimes)
    ->ArgsProduct({{7, 8, 9, 10, 11, 12}, {1, 0}})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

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
  // Ten seeds where a time target is set (12x12 trials and deep, 10x10 any),
  // five for beyond from 10x10 on, three for the other slow ones.
  const bool target =
      (n == 12 && (gradeIndex == 1 || gradeIndex == 2)) || (n == 10 && gradeIndex == 4);
  const bool slow = n >= 10 || (n >= 8 && gradeIndex >= 2);
  const int seeds = target ? 10 : gradeIndex == 3 && n >= 10 ? 5 : slow ? 3 : 10;
  std::vector<double> seconds;
  int made = 0;
  int groupIsotopes = 0;
  double mostRotations = 0;
  int refused = 0;
  for (auto _ : state) {
    seconds.clear();
    made = groupIsotopes = refused = 0;
    mostRotations = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      options.seed = static_cast<std::uint64_t>(seed);
      const std::clock_t start = std::clock();
      const compose::GenerateResult result = compose::Generate(options);
      seconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
      made += static_cast<int>(result.puzzles.size());
      refused += result.tally.patternRefusals;
      for (const compose::GeneratedPuzzle& puzzle : result.puzzles) {
        const compose::SquareStructure structure = compose::StructureOf(puzzle.solution);
        groupIsotopes += structure.groupIsotope;
        mostRotations =
            std::max({mostRotations, structure.rowRotations, structure.columnRotations});
      }
    }
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_cpu_s"] = seconds[seconds.size() / 2];
  state.counters["max_cpu_s"] = seconds.back();
  state.counters["made"] = made;
  state.counters["seeds"] = seeds;
  // The structure of the solutions made: group tables renamed, and the
  // largest share of rotated row or column pairs; squares refused on the way.
  state.counters["group_isotopes"] = groupIsotopes;
  state.counters["max_rotation_share"] = mostRotations;
  state.counters["pattern_refusals"] = refused;
}
// Sweeps, trials, deep and any at every size; beyond at every size from
// 5x5 on (the exact search up to 9x9, the solver's route with the exact
// search's removal from 10x10). No 4x4 puzzle is deep or beyond.
BENCHMARK(GenerateGraded)
    ->ArgsProduct({benchmark::CreateDenseRange(4, 12, 1), {0, 1, 4}})
    ->ArgsProduct({benchmark::CreateDenseRange(5, 12, 1), {2}})
    ->ArgsProduct({benchmark::CreateDenseRange(5, 12, 1), {3}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Beyond puzzles as a user waits for them: ten seeds, one puzzle each on
// the threads given (the second argument), wall seconds per puzzle, median
// and slowest, and the CPU seconds of all ten. Run it under taskset on as
// many idle cores as threads: wall time on busy cores says little.
void GenerateBeyondWall(benchmark::State& state) {
  constexpr int kSeeds = 10;
  compose::GenerateOptions options;
  options.n = static_cast<int>(state.range(0));
  options.jobs = static_cast<int>(state.range(1));
  options.grade = compose::Grade::kBeyond;
  options.seconds = 300;
  std::vector<double> wall;
  int made = 0;
  double cpu = 0;
  for (auto _ : state) {
    wall.clear();
    made = 0;
    const double cpuStart = ProcessSeconds();
    for (int seed = 1; seed <= kSeeds; ++seed) {
      options.seed = static_cast<std::uint64_t>(seed);
      const auto start = std::chrono::steady_clock::now();
      made += compose::Generate(options).puzzlesMade;
      wall.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    cpu = ProcessSeconds() - cpuStart;
  }
  std::sort(wall.begin(), wall.end());
  state.counters["median_wall_s"] = (wall[kSeeds / 2 - 1] + wall[kSeeds / 2]) / 2;
  state.counters["max_wall_s"] = wall.back();
  state.counters["cpu_s"] = cpu;
  state.counters["made"] = made;
}
BENCHMARK(GenerateBeyondWall)
    ->Args({10, 1})
    ->Args({10, 4})
    ->Args({11, 4})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// A look of the 12x12 deep removal that ends stuck: clues with one
// solution that the solver cannot finish within deep, the square handed in
// as the removal hands it, met when a kept clue is judged without a bound
// (346,005 propagations, nearly all inner trials of the second level). What
// such a look costs per propagation, the restores and survivor guesses of
// the trials included.
void DeepLookEndingStuck(benchmark::State& state) {
  const auto puzzle =
      FromFixture("12:7//11/4//5/9//10/6//10/2///2/2//////2//4///////////3//6///4//5//3//2/5");
  const char* const rows =
      "6519a84c37b2/7c2ab9514863/813bca625974/924c1b736a85/a3512c847b96/b46231958ca7/"
      "cb7342a69158/168453b7a2c9/279564c8b31a/49b7862a153c/38a67519c42b/5ac8973b2641";
  compose::Field square;
  square.n = 12;
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 12; ++column) {
      const char digit = rows[13 * row + column];
      square.height[column][row] =
          static_cast<std::int8_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    }
  }
  compose::CappedSolve solve;
  for (auto _ : state) {
    solve = compose::SolveWithin(*puzzle, compose::Grade::kDeep, UINT32_MAX,
                                 compose::Deadline::Never(), &square);
    benchmark::DoNotOptimize(solve.propagations);
  }
  if (solve.solved) state.SkipWithError("the look was meant to end stuck");
  state.counters["propagations"] = solve.propagations;
  state.counters["per_propagation"] = benchmark::Counter(
      static_cast<double>(solve.propagations),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DeepLookEndingStuck)->Unit(benchmark::kMillisecond);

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
