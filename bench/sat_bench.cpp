// SPDX-License-Identifier: MIT
// The SAT engine's start: its first answer (one solution) and the proof
// that there is no other, from the clues alone and from what the solver's
// solve deduced first, on 9x9 and 12x12 clue sets
// whose own search needs thousands of placements or a handful.
//
// Measured on the development machine (RelWithDebInfo, one run, four cores
// of a loaded machine): the first answer from the clues, where the engine
// encoded the bare clues, took 69 and 73 ms on the 9x9 sets and 237, 181
// and 216 ms on the 12x12 ones; starting from the sweeps' deductions it
// takes 32, 40, 85, 16 and 65 ms. From a solve with trials of level one,
// the proof of no other solution included: 20, 48, 63, 10 and 15 ms.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

#include "bench/bench_puzzles.h"
#include "compose/sat_search.h"
#include "solver/trial_engine.h"

namespace zig::bench {
namespace {

constexpr std::string_view kSatClues[] = {
    "9:///3/6/8/7/4/6/2/2/2/2////2//////1//5///////3/1//2/",
    "9:6//7/4///8/6///4//5/5/2////////4//5///4/3/2/////3/",
    "12:/4/4/3/////2/////4/////4/////4///4//10/11//8//11/5/6/2/2/2/2///2/2/2//2/2",
    "12:///////////3/////////////5/6/10//11/9/7/4/1/8/3/11//2////2/2///2//",
    "12:8/11/10//4/3/7//11/9//1/3///4/2/////4//3//5/4/3///////2///3/3/3/3///////",
};

PuzzleState SatFixture(const benchmark::State& state) {
  return PuzzleFromId(kSatClues[static_cast<std::size_t>(state.range(0))], MODE_CREATE);
}

// Arguments: the fixture, then how many solutions to look for.
void SatFromTheClues(benchmark::State& state) {
  const PuzzleState puzzle = SatFixture(state);
  const int limit = static_cast<int>(state.range(1));
  compose::SearchResult result;
  for (auto _ : state) result = compose::FindSolutionsBySat(puzzle, limit);
  state.counters["solutions"] = static_cast<double>(result.solutions.size());
}
BENCHMARK(SatFromTheClues)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 2}})->Unit(benchmark::kMillisecond);

// Arguments: the fixture, then the solve's deepest trial level (0: the
// sweeps alone). The solve is made once, outside the measure.
void SatFromDeduced(benchmark::State& state) {
  PuzzleState puzzle = SatFixture(state);
  TrialOptions options;
  options.levelCap = static_cast<int>(state.range(1));
  SolveInPlace(puzzle, options);
  compose::SearchResult result;
  for (auto _ : state) result = compose::FindSolutionsBySatFromDeduced(puzzle, 2);
  state.counters["solutions"] = static_cast<double>(result.solutions.size());
}
BENCHMARK(SatFromDeduced)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zig::bench
