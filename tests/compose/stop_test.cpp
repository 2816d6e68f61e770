// SPDX-License-Identifier: MIT
// Long work ends soon after its stop flag is set, on every route the window
// and the command line start: the generator on the solver's route and the
// exact search's, the own search, the second engine, a whole check. The
// bound only tells work that ends from work that would run on for minutes,
// with room for a loaded machine or a sanitizer build; how soon it ends is
// measured by bench/stop_bench.cpp.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "compose/exact_search.h"
#include "compose/examine.h"
#include "compose/generator.h"
#include "compose/sat_search.h"
#include "tests/support/clues.h"

namespace zig::test {
namespace {

using Clock = std::chrono::steady_clock;
using compose::Deadline;

constexpr auto kGenerousBound = std::chrono::seconds(20);

// Runs the work on a thread of its own, sets its flag once it is well under
// way, and returns how long the work went on after the flag.
Clock::duration TimeAfterStop(const std::function<void(const std::atomic<bool>& stop)>& work) {
  std::atomic<bool> stop{false};
  std::thread thread([&] { work(stop); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Clock::time_point stoppedAt = Clock::now();
  stop.store(true);
  thread.join();
  return Clock::now() - stoppedAt;
}

TEST(StopFlag, EndsEveryGenerationRouteSoon) {
  struct Case {
    int n;
    std::optional<compose::Grade> grade;
  };
  const Case cases[] = {
      {12, std::nullopt},           // the solver's route
      {12, compose::Grade::kDeep},  // the same, with trials of two levels
      {9, std::nullopt},            // the exact search's route
      {12, compose::Grade::kBeyond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    bool endedByTheStop = false;
    const Clock::duration after = TimeAfterStop([&](const std::atomic<bool>& stop) {
      compose::GenerateOptions options;
      options.n = c.n;
      options.grade = c.grade;
      options.count = 100000;  // never done
      options.seconds = 600;
      options.jobs = 2;
      options.stop = &stop;
      endedByTheStop = compose::Generate(options).timedOut;
    });
    EXPECT_TRUE(endedByTheStop);
    EXPECT_LT(after, kGenerousBound);
  }
}

TEST(StopFlag, EndsEverySearchSoon) {
  // Clues the own search branches on for minutes, where the second engine
  // answers in a fraction of a second.
  const PuzzleState handedOver = CluePuzzle(12, {.top = {3, 3, 3, 0, 3, 2, 5, 0, 4, 0, 0, 3},
                                                 .bottom = {2, 4, 0, 0, 5, 0, 2, 0, 3, 4, 2, 3},
                                                 .left = {2, 4, 0, 0, 0, 0, 2, 4, 1, 4, 3, 0},
                                                 .right = {3, 2, 5, 3, 7, 0, 6, 0, 0, 2, 4, 4}});
  const PuzzleState empty = CluePuzzle(12);
  struct Case {
    const char* name;
    std::function<void(const Deadline&)> search;
  };
  const Case cases[] = {
      {"the own search",
       [&](const Deadline& deadline) {
         compose::SearchLimits limits;
         limits.solutions = 1 << 30;
         limits.handOver = UINT64_MAX;
         limits.deadline = deadline;
         compose::FindSolutions(empty, limits);
       }},
      {"the second engine",
       [&](const Deadline& deadline) { compose::FindSolutionsBySat(empty, 1 << 30, deadline); }},
      {"a check with the hand-over",
       [&](const Deadline& deadline) {
         compose::ExamineOptions options;
         options.deadline = deadline;
         options.redundantClues = true;
         compose::Examine(handedOver, options);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Clock::duration after = TimeAfterStop(
        [&](const std::atomic<bool>& stop) { c.search(Deadline::Never().StoppedBy(&stop)); });
    EXPECT_LT(after, kGenerousBound);
  }
}

// A flag set before the search begins ends it before its first placement.
TEST(StopFlag, EndsASearchBeforeItsFirstPlacement) {
  const std::atomic<bool> stop{true};
  compose::SearchLimits limits;
  limits.solutions = 1000;
  limits.deadline = Deadline::Never().StoppedBy(&stop);
  const compose::SearchResult own = compose::FindSolutions(CluePuzzle(12), limits);
  EXPECT_FALSE(own.finished);
  EXPECT_EQ(own.cutoff, compose::Cutoff::kStopped);
  EXPECT_EQ(own.branchings, 0u);
  const compose::SearchResult second =
      compose::FindSolutionsBySat(CluePuzzle(12), 1000, limits.deadline);
  EXPECT_FALSE(second.finished);
  EXPECT_EQ(second.cutoff, compose::Cutoff::kStopped);
  EXPECT_TRUE(second.solutions.empty());
}

}  // namespace
}  // namespace zig::test
