// SPDX-License-Identifier: MIT
// The level's rating of a path with suppositions: the rules and the
// techniques beyond them, from the clues to where they run out.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/bench_puzzles.h"
#include "bench/explain/explain_puzzles.h"
#include "compose/explain/techniques.h"

namespace zig::bench {
namespace {

namespace ex = compose::explain;

// The slowest of the tests' large puzzles to rate (all its techniques
// tried to the end), and four 12×12 that need suppositions.
const std::string_view kRated[] = {
    "11://9//1//9/7//10//2/2//2/2/2//2/2//2/2/2///1///2//////1///4////4/",
    kDeep12[0],
    kDeep12[1],
    kShallow12[0],
    kShallow12[1],
};

void RatingByTechniques(benchmark::State& state) {
  const std::string_view id = kRated[state.range(0)];
  const ex::Grid start = ex::GridOfClues(PuzzleFromId(id, MODE_CREATE));
  for (auto _ : state) benchmark::DoNotOptimize(ex::RateByTechniques(start));
  const std::string n(id.substr(0, id.find(':')));
  state.SetLabel(n + "x" + n + ", level " + std::to_string(ex::RateByTechniques(start).tier));
}
BENCHMARK(RatingByTechniques)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zig::bench
