// SPDX-License-Identifier: MIT
// The explaining solve: a hint (the next step) and a whole path.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>

#include "bench/bench_puzzles.h"
#include "bench/explain/explain_puzzles.h"
#include "compose/explain/explain.h"
#include "compose/explain/rules.h"

namespace zig::bench {
namespace {

namespace ex = compose::explain;

// zigguret's own generated 9×9 puzzles that need trials of level two; the
// 12×12 ones are in explain_puzzles.h.
constexpr std::string_view kDeep9[] = {
    "9:///3/6/8/7/4/6/2/2/2/2////2//////1//5///////3/1//2/",
    "9:8///2/7/5/6/3///5/2/2//2/2/2////4////3//////4////1/4",
    "9://3/6////1///4/4/3//4/////7/3/5/6//4/8//////2/4/2//",
    "9:6//7/4///8/6///4//5/5/2////////4//5///4/3/2/////3/",
};

// The state just before the path's first supposition of level two: the
// hint there is the slowest of the path. A first hint from the clues also
// finds the clues' solution.
struct HintPoint {
  PuzzleState puzzle;
  ex::Grid known;
  compose::Field solution;
};

HintPoint BeforeFirstDeepTrial(std::string_view id) {
  HintPoint point{PuzzleFromId(id, MODE_ANSWERING), {}, {}};
  const ex::Explanation path = ex::Explain(point.puzzle);
  point.solution = *path.solution;
  ex::Grid grid = path.start;
  for (const ex::Step& step : path.steps) {
    if (step.rule == ex::Rule::kDeepTrial) break;
    ex::ApplyStep(grid, step);
  }
  for (int c = 0; c < grid.n; ++c) {
    for (int r = 0; r < grid.n; ++r) point.puzzle.cells[c][r].value = grid.value[c][r];
  }
  point.known = grid;
  return point;
}

// One benchmark per fixture (its index the argument), so that the slowest
// shows by itself. A first hint may search on several threads at once: its
// figures are the time on the clock.
void RunHint(benchmark::State& state, std::span<const std::string_view> ids, bool atDeepTrial) {
  const std::string_view id = ids[static_cast<std::size_t>(state.range(0))];
  const HintPoint point = atDeepTrial ? BeforeFirstDeepTrial(id)
                                      : HintPoint{PuzzleFromId(id, MODE_ANSWER_START), {}, {}};
  for (auto _ : state) {
    ex::ExplainOptions options;
    options.useTowers = true;
    options.maxSteps = 1;
    // A later hint on the same clues knows their solution already.
    if (atDeepTrial) {
      options.known = &point.known;
      options.solution = &point.solution;
    }
    benchmark::DoNotOptimize(ex::Explain(point.puzzle, options));
  }
}

template <std::size_t N>
constexpr int LastOf(const std::string_view (&)[N]) {
  return static_cast<int>(N) - 1;
}

void HintFromTheClues9(benchmark::State& state) {
  RunHint(state, kDeep9, false);
}
BENCHMARK(HintFromTheClues9)
    ->UseRealTime()
    ->DenseRange(0, LastOf(kDeep9))
    ->Unit(benchmark::kMillisecond);

void HintAtDeepTrial9(benchmark::State& state) {
  RunHint(state, kDeep9, true);
}
BENCHMARK(HintAtDeepTrial9)->DenseRange(0, LastOf(kDeep9))->Unit(benchmark::kMillisecond);

void HintFromTheClues12(benchmark::State& state) {
  RunHint(state, kDeep12, false);
}
BENCHMARK(HintFromTheClues12)
    ->UseRealTime()
    ->DenseRange(0, LastOf(kDeep12))
    ->Unit(benchmark::kMillisecond);

void HintFromTheCluesShallow12(benchmark::State& state) {
  RunHint(state, kShallow12, false);
}
BENCHMARK(HintFromTheCluesShallow12)
    ->UseRealTime()
    ->DenseRange(0, LastOf(kShallow12))
    ->Unit(benchmark::kMillisecond);

void HintAtDeepTrial12(benchmark::State& state) {
  RunHint(state, kDeep12, true);
}
BENCHMARK(HintAtDeepTrial12)->DenseRange(0, LastOf(kDeep12))->Unit(benchmark::kMillisecond);

// The clues' solutions as a first hint finds them, and the routes it may
// take: the solver's solve (with trials of level one at most), the exact
// search alone.
void SolutionsOf12(benchmark::State& state) {
  const PuzzleState puzzle =
      PuzzleFromId(kDeep12[static_cast<std::size_t>(state.range(0))], MODE_CREATE);
  for (auto _ : state) benchmark::DoNotOptimize(ex::SolutionsOf(puzzle));
}
BENCHMARK(SolutionsOf12)
    ->UseRealTime()
    ->DenseRange(0, LastOf(kDeep12))
    ->Unit(benchmark::kMillisecond);

void SolutionBySolver12(benchmark::State& state) {
  const PuzzleState puzzle =
      PuzzleFromId(kDeep12[static_cast<std::size_t>(state.range(0))], MODE_CREATE);
  for (auto _ : state) benchmark::DoNotOptimize(ex::SolvedBySolver(puzzle));
}
BENCHMARK(SolutionBySolver12)->DenseRange(0, LastOf(kDeep12))->Unit(benchmark::kMillisecond);

void SolutionBySearch12(benchmark::State& state) {
  const PuzzleState puzzle =
      PuzzleFromId(kDeep12[static_cast<std::size_t>(state.range(0))], MODE_CREATE);
  for (auto _ : state) benchmark::DoNotOptimize(ex::SearchedSolutionsOf(puzzle));
}
BENCHMARK(SolutionBySearch12)->DenseRange(0, LastOf(kDeep12))->Unit(benchmark::kMillisecond);

// A whole path of a 12×12 that needs no trial of level two.
void WholePath12(benchmark::State& state) {
  const PuzzleState puzzle =
      PuzzleFromId(kShallow12[static_cast<std::size_t>(state.range(0))], MODE_CREATE);
  for (auto _ : state) benchmark::DoNotOptimize(ex::Explain(puzzle));
}
BENCHMARK(WholePath12)->DenseRange(0, LastOf(kShallow12))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zig::bench
