// SPDX-License-Identifier: MIT
// How soon long work ends once its stop flag is set, route by route: the
// generator on the solver's route and on the exact search's, the check (the
// count, with the hand-over to the second engine, the grading solve, the
// redundant-clue search), the live count and a book's check. Each trial
// starts the work on a thread of its own, sets the flag after a random
// wait, and times the wait from the flag to the work's return; the counters
// give the median and the worst over the trials, in milliseconds of wall
// time. The window and the command line promise 0.2 s.
//
// Measured on the development machine (RelWithDebInfo, one run, 15 cores
// shared with other builds at a load of about 40 to 55), median / worst ms
// over 20 trials. Generation, one thread / one per core: 12x12 any 3.8 /
// 5.0 and 12 / 32, deep 2.8 / 5.1 and 16 / 32, beyond 3.5 / 5.5 and 16 / 28;
// 9x9 any 2.9 / 5.1 and 20 / 32. Before, the run looked at the caller's flag
// only at its next report, half a second apart (the window measured a
// median of 0.3 s), and the exact search at its clock, every 64 placements
// (12x12 beyond on every core: 100 / 144). The check 0.6 / 17, the second
// engine alone 6.3 / 17 stopped early and 11 / 29 later, the own search
// alone 0.1 / 0.7, the live count 0.6 / 15, the redundant-clue search 0.4 /
// 4.1, a book's check 0.1 / 15.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "bench/bench_puzzles.h"
#include "compose/book_check.h"
#include "compose/examine.h"
#include "compose/generator.h"
#include "compose/latin_square.h"
#include "compose/random_source.h"
#include "compose/redundant_clues.h"
#include "compose/sat_search.h"

namespace zig {
namespace {

using Clock = std::chrono::steady_clock;
using Work = std::function<void(const std::atomic<bool>& stop)>;

constexpr int kTrials = 20;

// A 12x12 clue set with several solutions on which the own search branches
// for minutes and the second engine answers; one with a single solution and
// minimal clues, whose redundant-clue search makes 48 counts.
constexpr const char* kHandedOver =
    "12:3/3/3//3/2/5//4///3/2/4///5//2//3/4/2/3/2/4/////2/4/1/4/3//3/2/5/3/7//6///2/4/4";

// Times one stop: the work runs until the flag is set after `wait`, or ends
// by itself, which then counts as no stop at all (-1).
double StopMilliseconds(const Work& work, std::chrono::milliseconds wait) {
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  Clock::time_point ended;
  std::thread thread([&] {
    work(stop);
    ended = Clock::now();
    done.store(true);
  });
  std::this_thread::sleep_for(wait);
  const Clock::time_point stopped = Clock::now();
  stop.store(true);
  thread.join();
  if (ended < stopped) return -1;
  return std::chrono::duration<double, std::milli>(ended - stopped).count();
}

void RunStops(benchmark::State& state, const Work& work, int longestWaitMs) {
  std::vector<double> latencies;
  compose::RandomSource random(7);
  for (auto _ : state) {
    latencies.clear();
    int finished = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      const auto wait = std::chrono::milliseconds(20 + random.Below(longestWaitMs));
      const double ms = StopMilliseconds(work, wait);
      if (ms < 0) {
        ++finished;
      } else {
        latencies.push_back(ms);
      }
    }
    state.counters["finished_first"] = finished;
  }
  if (latencies.empty()) return;
  std::sort(latencies.begin(), latencies.end());
  state.counters["median_ms"] = latencies[latencies.size() / 2];
  state.counters["worst_ms"] = latencies.back();
}

compose::GenerateOptions Generation(int n, std::optional<compose::Grade> grade, int seed,
                                    int jobs) {
  compose::GenerateOptions options;
  options.n = n;
  options.grade = grade;
  options.seed = static_cast<std::uint64_t>(seed);
  options.seconds = 600;
  options.jobs = jobs;
  return options;
}

// Arguments: N, the grade as compose::Grade counts it (4 for any), the
// threads (0: one per core, as the window runs it).
void StopGeneration(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int gradeIndex = static_cast<int>(state.range(1));
  std::optional<compose::Grade> grade;
  if (gradeIndex < 4) grade = static_cast<compose::Grade>(gradeIndex);
  int seed = 0;
  RunStops(
      state,
      [&](const std::atomic<bool>& stop) {
        compose::GenerateOptions options =
            Generation(n, grade, ++seed, static_cast<int>(state.range(2)));
        options.count = 1000;  // never done before the stop
        options.stop = &stop;
        compose::Generate(options);
      },
      1500);
}
BENCHMARK(StopGeneration)
    ->ArgsProduct({{12}, {4, 2, 3}, {1, 0}})
    ->Args({9, 4, 1})
    ->Args({9, 4, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

std::unique_ptr<PuzzleState> Puzzle(const char* id) {
  return std::make_unique<PuzzleState>(bench::PuzzleFromId(id, MODE_CREATE));
}

// The window's check of a clue set handed over to the second engine.
void StopCheck(benchmark::State& state) {
  const auto puzzle = Puzzle(kHandedOver);
  RunStops(
      state,
      [&](const std::atomic<bool>& stop) {
        compose::ExamineOptions options;
        options.deadline = compose::Deadline::Never().StoppedBy(&stop);
        options.redundantClues = true;
        compose::Examine(*puzzle, options);
      },
      600);
}
BENCHMARK(StopCheck)->Iterations(1)->Unit(benchmark::kMillisecond);

// The second engine alone on the same clues.
void StopSat(benchmark::State& state) {
  const auto puzzle = Puzzle(kHandedOver);
  RunStops(
      state,
      [&](const std::atomic<bool>& stop) {
        compose::FindSolutionsBySat(*puzzle, 2, compose::Deadline::Never().StoppedBy(&stop));
      },
      static_cast<int>(state.range(0)));
}
BENCHMARK(StopSat)->Arg(30)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

// The own search alone on the same clues, which it would branch on for minutes.
void StopOwnSearch(benchmark::State& state) {
  const auto puzzle = Puzzle(kHandedOver);
  RunStops(
      state,
      [&](const std::atomic<bool>& stop) {
        compose::SearchLimits limits;
        limits.handOver = UINT64_MAX;
        limits.deadline = compose::Deadline::Never().StoppedBy(&stop);
        compose::FindSolutions(*puzzle, limits);
      },
      600);
}
BENCHMARK(StopOwnSearch)->Iterations(1)->Unit(benchmark::kMillisecond);

// The live count of the same clues: the count alone.
void StopLiveCount(benchmark::State& state) {
  const auto puzzle = Puzzle(kHandedOver);
  RunStops(
      state,
      [&](const std::atomic<bool>& stop) {
        compose::ExamineOptions options;
        options.deadline = compose::Deadline::Never().StoppedBy(&stop);
        options.grade = false;
        compose::Examine(*puzzle, options);
      },
      600);
}
BENCHMARK(StopLiveCount)->Iterations(1)->Unit(benchmark::kMillisecond);

// The redundant-clue search over every clue of a full 12x12 clue set.
void StopRedundantClues(benchmark::State& state) {
  compose::RandomSource random(12);
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = 12;
  compose::PutAllClues(compose::RandomSquare(12, random), *puzzle);
  RunStops(
      state,
      [&](const std::atomic<bool>& stop) {
        compose::FindRedundantClues(*puzzle, compose::Deadline::Never().StoppedBy(&stop));
      },
      600);
}
BENCHMARK(StopRedundantClues)->Iterations(1)->Unit(benchmark::kMillisecond);

// A book's check of the handed-over clue set.
void StopBookCheck(benchmark::State& state) {
  const auto puzzle = Puzzle(kHandedOver);
  RunStops(
      state,
      [&](const std::atomic<bool>& stop) {
        compose::CheckForBook(*puzzle, compose::Deadline::Never().StoppedBy(&stop));
      },
      600);
}
BENCHMARK(StopBookCheck)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zig

BENCHMARK_MAIN();
