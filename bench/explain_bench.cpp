// SPDX-License-Identifier: MIT
// The explaining solve: a hint (the next step) and a whole path.

#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "bench/bench_puzzles.h"
#include "compose/explain/explain.h"
#include "compose/explain/rules.h"

namespace zig::bench {
namespace {

namespace ex = compose::explain;

// zigguret's own generated puzzles: two 9×9 and two 12×12 that need trials
// of level two, and two 12×12 that need level one at most.
constexpr std::string_view kDeep9[] = {
    "9:///3/6/8/7/4/6/2/2/2/2////2//////1//5///////3/1//2/",
    "9:8///2/7/5/6/3///5/2/2//2/2/2////4////3//////4////1/4",
};
constexpr std::string_view kDeep12[] = {
    "12:///////////3/////////////5/6/10//11/9/7/4/1/8/3/11//2////2/2///2//",
    "12:/4/4/3/////2/////4/////4/////4///4//10/11//8//11/5/6/2/2/2/2///2/2/2//2/2",
};
constexpr std::string_view kShallow12[] = {
    "12:///////////3//////////2///5/6/10//11/9/7/4/1/8/3/11//2////2/2///2//",
    "12:/4/4/3/4//3/3//////4/3////4//////////10/11/7/8//11//6//2/2/2//1/2/2/2//2/2",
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

void RunHints(benchmark::State& state, std::span<const std::string_view> ids, bool atDeepTrial) {
  std::vector<HintPoint> points;
  for (std::string_view id : ids) {
    points.push_back(atDeepTrial ? BeforeFirstDeepTrial(id)
                                 : HintPoint{PuzzleFromId(id, MODE_ANSWER_START), {}, {}});
  }
  for (auto _ : state) {
    for (const HintPoint& point : points) {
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
  state.SetLabel("per hint: time / " + std::to_string(points.size()));
}

void HintFromTheClues9(benchmark::State& state) {
  RunHints(state, kDeep9, false);
}
BENCHMARK(HintFromTheClues9)->Unit(benchmark::kMillisecond);

void HintAtDeepTrial9(benchmark::State& state) {
  RunHints(state, kDeep9, true);
}
BENCHMARK(HintAtDeepTrial9)->Unit(benchmark::kMillisecond);

void HintFromTheClues12(benchmark::State& state) {
  RunHints(state, kDeep12, false);
}
BENCHMARK(HintFromTheClues12)->Unit(benchmark::kMillisecond);

void HintAtDeepTrial12(benchmark::State& state) {
  RunHints(state, kDeep12, true);
}
BENCHMARK(HintAtDeepTrial12)->Unit(benchmark::kMillisecond);

// The clues' one solution, as a first hint finds it: the solver's solve,
// and the exact search it spares.
void SolutionBySolver12(benchmark::State& state) {
  std::vector<PuzzleState> puzzles;
  for (std::string_view id : kDeep12) puzzles.push_back(PuzzleFromId(id, MODE_CREATE));
  for (auto _ : state) {
    for (const PuzzleState& puzzle : puzzles) benchmark::DoNotOptimize(ex::SolvedBySolver(puzzle));
  }
  state.SetLabel("per puzzle: time / 2");
}
BENCHMARK(SolutionBySolver12)->Unit(benchmark::kMillisecond);

void SolutionBySearch12(benchmark::State& state) {
  std::vector<PuzzleState> puzzles;
  for (std::string_view id : kDeep12) puzzles.push_back(PuzzleFromId(id, MODE_CREATE));
  for (auto _ : state) {
    for (const PuzzleState& puzzle : puzzles)
      benchmark::DoNotOptimize(ex::SearchedSolutionsOf(puzzle));
  }
  state.SetLabel("per puzzle: time / 2");
}
BENCHMARK(SolutionBySearch12)->Unit(benchmark::kMillisecond);

void SolutionBySolverShallow12(benchmark::State& state) {
  std::vector<PuzzleState> puzzles;
  for (std::string_view id : kShallow12) puzzles.push_back(PuzzleFromId(id, MODE_CREATE));
  for (auto _ : state) {
    for (const PuzzleState& puzzle : puzzles) benchmark::DoNotOptimize(ex::SolvedBySolver(puzzle));
  }
  state.SetLabel("per puzzle: time / 2");
}
BENCHMARK(SolutionBySolverShallow12)->Unit(benchmark::kMillisecond);

// A whole path of a 12×12 that needs no trial of level two.
void WholePath12(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view id : kShallow12)
      benchmark::DoNotOptimize(ex::Explain(PuzzleFromId(id, MODE_CREATE)));
  }
  state.SetLabel("per path: time / 2");
}
BENCHMARK(WholePath12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zig::bench
