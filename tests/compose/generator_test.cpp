// SPDX-License-Identifier: MIT
#include "compose/generator.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "compose/capped_solve.h"
#include "compose/exact_search.h"
#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

using compose::ClueAmount;
using compose::Grade;

// Runs the puzzle generator end to end and checks its results with the exact search, the solver
// and the assessment instead of taking the generator's word. Most tests fill in the options, here
// or by hand, call Generate once or more, and then compare puzzles, their order, the reported
// grade or the way the run ended. Where minimal clues are judged, a copy of the puzzle loses one
// clue at a time and gets it back before the next. The tests share no state; runs that must be
// ended from outside do it through a stop flag that the progress callback sets.
compose::GenerateResult Make(int n, std::uint64_t seed, ClueAmount clues,
                             std::optional<Grade> grade = std::nullopt, int count = 1,
                             int jobs = 0) {
  compose::GenerateOptions options;
  options.n = n;
  options.seed = seed;
  options.clues = clues;
  options.grade = grade;
  options.count = count;
  options.seconds = kGenerateSeconds;
  options.jobs = jobs;
  return compose::Generate(options);
}

// The search is limited to two solutions, so a result of 2 means "two or more", which is enough to
// tell a unique puzzle from the rest.
int Solutions(const PuzzleState& puzzle) {
  return static_cast<int>(compose::FindSolutions(puzzle, 2).solutions.size());
}

TEST(Generator, MakesUniqueCreationModePuzzles) {
  struct Case {
    int n;
    ClueAmount clues;
    int count;
  };
  const Case cases[] = {{4, ClueAmount::kMinimal, 3},
                        {5, ClueAmount::kAll, 2},
                        {6, ClueAmount::kMinimal, 2},
                        {7, ClueAmount::kMinimal, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("N " + std::to_string(c.n));
    const compose::GenerateResult result = Make(c.n, 11, c.clues, std::nullopt, c.count);
    // Checked first because a run cut short by its time returns fewer puzzles, which would make
    // the size check below fail for a less obvious reason.
    ASSERT_FALSE(result.timedOut);
    ASSERT_EQ(result.puzzles.size(), static_cast<std::size_t>(c.count));
    for (const compose::GeneratedPuzzle& made : result.puzzles) {
      const PuzzleState& puzzle = made.puzzle;
      SCOPED_TRACE(CluesText(puzzle));
      EXPECT_EQ(puzzle.boardSize, c.n);
      EXPECT_EQ(puzzle.mode, MODE_CREATE);
      EXPECT_EQ(puzzle.paintPhase, 2);
      EXPECT_EQ(puzzle.status, STATUS_NONE);
      EXPECT_EQ(puzzle.historyLength, 0);
      // The loops run to kMaxBoard and not to N, so the cells outside a small board must be empty
      // too.
      for (int col = 0; col < kMaxBoard; ++col) {
        for (int row = 0; row < kMaxBoard; ++row) EXPECT_EQ(puzzle.cells[col][row].value, 0);
      }
      // Asking for two solutions and getting one proves uniqueness; a limit of one could not tell.
      // The solution found must also be the one the generator reported.
      const compose::SearchResult found = compose::FindSolutions(puzzle, 2);
      ASSERT_EQ(found.solutions.size(), 1u);
      EXPECT_EQ(Rows(found.solutions[0]), Rows(made.solution));
      if (c.clues == ClueAmount::kAll) {
        // Every line has a clue at both ends: N columns and N rows make 4 * N clues, so 20 for the
        // 5x5 case.
        EXPECT_EQ(made.clueCount, 4 * c.n);
      }
    }
  }
}

TEST(Generator, MinimalPuzzlesLoseUniquenessWithAnyClue) {
  for (int n : {4, 5, 6}) {
    for (std::uint64_t seed : {1u, 2u}) {
      const compose::GenerateResult result = Make(n, seed, ClueAmount::kMinimal);
      ASSERT_EQ(result.puzzles.size(), 1u);
      PuzzleState puzzle = result.puzzles[0].puzzle;
      SCOPED_TRACE(CluesText(puzzle));
      int clues = 0;
      for (Side side : kSides) {
        for (int i = 0; i < n; ++i) {
          // A reference into the local copy, so writing 0 below removes the clue from the puzzle
          // that is searched. 0 stands for no clue.
          std::int8_t& clue = SideLines(puzzle, side)[i].clue;
          if (clue == 0) continue;
          ++clues;
          const std::int8_t kept = clue;
          clue = 0;
          // Taking a clue away only loosens the puzzle, so the old solution remains and the count
          // cannot drop to 0. Exactly 2, the search's limit, is therefore what a needed clue
          // leaves behind.
          EXPECT_EQ(Solutions(puzzle), 2) << SideName(side) << " line " << i;
          // Without putting the clue back, later clues would be judged on a puzzle that is already
          // ambiguous, and every check would pass.
          clue = kept;
        }
      }
      EXPECT_EQ(clues, result.puzzles[0].clueCount);
    }
  }
}

TEST(Generator, SameSeedSamePuzzlesOtherSeedOtherPuzzles) {
  const compose::GenerateResult first = Make(6, 42, ClueAmount::kMinimal, std::nullopt, 2);
  ASSERT_FALSE(first.timedOut);
  const compose::GenerateResult again = Make(6, 42, ClueAmount::kMinimal, std::nullopt, 2);
  const compose::GenerateResult other = Make(6, 43, ClueAmount::kMinimal, std::nullopt, 2);
  ASSERT_EQ(first.puzzles.size(), 2u);
  ASSERT_EQ(again.puzzles.size(), 2u);
  ASSERT_EQ(other.puzzles.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    // Compares every byte of the state, not just the clues, so any field that differs between two
    // runs of one seed makes this fail.
    EXPECT_EQ(std::memcmp(&first.puzzles[i].puzzle, &again.puzzles[i].puzzle, sizeof(PuzzleState)),
              0);
    EXPECT_NE(CluesText(first.puzzles[i].puzzle), CluesText(other.puzzles[i].puzzle));
  }
  // Puzzles of one run must differ as well: the index has to change the outcome, not the seed
  // alone.
  EXPECT_NE(CluesText(first.puzzles[0].puzzle), CluesText(first.puzzles[1].puzzle));
}

TEST(Generator, SamePuzzlesWhateverTheNumberOfThreads) {
  struct Case {
    int n;
    std::optional<Grade> grade;
    int count;
  };
  const Case cases[] = {{6, std::nullopt, 3}, {7, Grade::kTrials, 3}, {8, Grade::kSweeps, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("N " + std::to_string(c.n));
    // The two calls differ only in the last argument, one thread against three.
    const compose::GenerateResult alone = Make(c.n, 3, ClueAmount::kMinimal, c.grade, c.count, 1);
    const compose::GenerateResult many = Make(c.n, 3, ClueAmount::kMinimal, c.grade, c.count, 3);
    // A run cut short by its time keeps the puzzles before the cut: what
    // both made is compared, and a run not cut short made them all.
    if (!alone.timedOut) {
      EXPECT_EQ(alone.puzzles.size(), static_cast<std::size_t>(c.count));
    }
    if (!many.timedOut) {
      EXPECT_EQ(many.puzzles.size(), static_cast<std::size_t>(c.count));
    }
    const int both = static_cast<int>(std::min(alone.puzzles.size(), many.puzzles.size()));
    for (int i = 0; i < both; ++i) {
      // Position and index agree, so a run cut short still leaves an unbroken series from 0, and
      // comparing the first few of both runs pairs the same puzzles.
      EXPECT_EQ(many.puzzles[i].index, i);
      EXPECT_EQ(CluesText(alone.puzzles[i].puzzle), CluesText(many.puzzles[i].puzzle)) << i;
    }
  }
}

// The threads of this process, as the system lists them.
int ThreadsNow() {
  int count = 0;
  // The directory has one entry per thread, the calling one included, so only a difference between
  // two counts tells how many were started.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

// The default number of threads follows the CPUs the caller may run on and
// what the run can use of them.
TEST(Generator, DefaultThreadsFollowTheCpusGiven) {
  cpu_set_t mine;
  CPU_ZERO(&mine);
  // A process id of 0 asks for the mask of the calling thread.
  ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
  // Two of this machine's CPUs, or its only one.
  cpu_set_t given;
  CPU_ZERO(&given);
  // Stops at two CPUs or when all numbers are tried. With CPUs 3, 5 and 7 allowed, the set becomes
  // 3 and 5; with only one allowed, it holds that one, and every case below then expects one
  // thread.
  for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&given) < 2; ++cpu) {
    if (CPU_ISSET(cpu, &mine)) CPU_SET(cpu, &given);
  }
  const int cpus = CPU_COUNT(&given);

  struct Case {
    int n;
    std::optional<Grade> grade;
    int count;
    int threads;
  };
  const Case cases[] = {
      {12, Grade::kDeep, 1, cpus},    // attempts at one puzzle fill every CPU
      {10, Grade::kBeyond, 1, cpus},  //
      {5, Grade::kDeep, 1, cpus},     // small, but its attempts are slow
      {4, std::nullopt, 2000, 1},     // quick puzzles: one thread
      {5, Grade::kTrials, 50, 1},     //
      {7, std::nullopt, 1, 1},        // one attempt makes the one puzzle
      {7, std::nullopt, 40, cpus},    //
  };
  // Written while the run goes on and read only after the join.
  int started = 0;
  // A thread of its own takes the narrower mask, so the test's main thread keeps its own. A failed
  // ASSERT in here leaves just the lambda; started then stays 0 and the check after the join fails
  // as well.
  std::thread caller([&] {
    // Affinity belongs to a thread and passes on to the threads it starts.
    ASSERT_EQ(sched_setaffinity(0, sizeof given, &given), 0);
    EXPECT_EQ(compose::CpusGiven(), cpus);
    for (const Case& c : cases) {
      SCOPED_TRACE("N " + std::to_string(c.n) + " count " + std::to_string(c.count));
      compose::GenerateOptions options;
      options.n = c.n;
      options.grade = c.grade;
      options.count = c.count;
      EXPECT_EQ(compose::DefaultJobs(options), c.threads);
    }
    // A run that never finishes, counted while it runs and ended from
    // outside once every thread is there, however long they take to start.
    compose::GenerateOptions options;
    options.n = 12;
    options.grade = Grade::kDeep;
    // Far more puzzles than can be made before the stop flag is set; with keepPuzzles off, those
    // that do get finished are not collected. jobs is left alone, so that Generate picks the
    // number of threads itself.
    options.count = 100000;
    options.seconds = 600;
    options.keepPuzzles = false;
    std::atomic<bool> stop{false};
    options.stop = &stop;
    // Taken before the run, so the main thread and this one are left out of the difference.
    const int before = ThreadsNow();
    const compose::GenerateResult result =
        compose::Generate(options, [&](const compose::GenerateProgress&) {
          // The highest count so far is kept, as early calls may come before every thread has
          // started.
          started = std::max(started, ThreadsNow() - before);
          // The test is >= and not ==, so that a run with too many threads ends as well and fails
          // the exact comparison after the join.
          if (started >= cpus) stop = true;
          return true;
        });
    EXPECT_EQ(result.threads, cpus);
  });
  caller.join();
  EXPECT_EQ(started, cpus);
}

// A puzzle of the solver's route is solved in its grade, the exact search
// agrees that it is unique, and with minimal clues no clue can go without
// the solver needing more than the grade.
TEST(Generator, SolverRouteMakesGradedMinimalPuzzlesAtLargeSizes) {
  struct Case {
    int n;
    Grade grade;
    std::uint64_t seed;
  };
  const Case cases[] = {{12, Grade::kSweeps, 10}, {9, Grade::kTrials, 1}, {6, Grade::kDeep, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("N " + std::to_string(c.n) + " " + std::string(compose::GradeName(c.grade)));
    const compose::GenerateResult result = Make(c.n, c.seed, ClueAmount::kMinimal, c.grade);
    ASSERT_EQ(result.puzzles.size(), 1u);
    PuzzleState puzzle = result.puzzles[0].puzzle;
    SCOPED_TRACE(CluesText(puzzle));
    // Has to run while the puzzle still has all its clues; the loop below changes it.
    const compose::SolverRun run = compose::RunSolver(puzzle);
    ASSERT_TRUE(run.solved);
    EXPECT_EQ(compose::GradeName(run.level), compose::GradeName(c.grade));
    const compose::SearchResult found = compose::FindSolutions(puzzle, 2);
    ASSERT_EQ(found.solutions.size(), 1u);
    EXPECT_EQ(Rows(found.solutions[0]), Rows(result.puzzles[0].solution));
    for (Side side : kSides) {
      for (int i = 0; i < c.n; ++i) {
        std::int8_t& clue = SideLines(puzzle, side)[i].clue;
        if (clue == 0) continue;
        const std::int8_t kept = clue;
        clue = 0;
        // The solver is held to the puzzle's own grade: a clue counts as needed if the puzzle
        // without it is not solved within, say, sweeps for the 12x12 case, whatever a higher grade
        // could do.
        EXPECT_FALSE(compose::SolveWithin(puzzle, c.grade).solved) << SideName(side) << " " << i;
        clue = kept;
      }
    }
  }
}

// The threads work a few dozen puzzles ahead of the one handed on next;
// many quick puzzles fill that window again and again.
TEST(Generator, KeepsGoingPastManyQuickPuzzles) {
  const compose::GenerateResult result = Make(4, 9, ClueAmount::kMinimal, std::nullopt, 300, 2);
  EXPECT_FALSE(result.timedOut);
  ASSERT_EQ(result.puzzles.size(), 300u);
  // The last of 300 puzzles must carry index 299.
  EXPECT_EQ(result.puzzles.back().index, 299);
}

TEST(Generator, RouteByGradeAndSize) {
  struct Case {
    int n;
    std::optional<Grade> grade;
    compose::GenerateRoute route;
  };
  // Without a grade, and for grade beyond, the route changes between 9 and 10; the sweeps and deep
  // cases take the solver at 4 and at 12 alike.
  const Case cases[] = {
      {9, std::nullopt, compose::GenerateRoute::kExactSearch},
      {10, std::nullopt, compose::GenerateRoute::kSolver},
      {12, std::nullopt, compose::GenerateRoute::kSolver},
      {4, Grade::kSweeps, compose::GenerateRoute::kSolver},
      {12, Grade::kDeep, compose::GenerateRoute::kSolver},
      {5, Grade::kBeyond, compose::GenerateRoute::kExactSearch},
      {9, Grade::kBeyond, compose::GenerateRoute::kExactSearch},
      {10, Grade::kBeyond, compose::GenerateRoute::kSolver},
      {12, Grade::kBeyond, compose::GenerateRoute::kSolver},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compose::RouteFor(c.n, c.grade), c.route) << c.n;
  }
  // A full clue set of grade beyond can only come of the exact search.
  EXPECT_EQ(compose::RouteFor(12, Grade::kBeyond, ClueAmount::kAll),
            compose::GenerateRoute::kExactSearch);
}

// A full 12x12 clue set that the solver cannot finish but that has one
// solution is out of reach for a long while: a run ended from outside once
// it has tried squares says what it went through.
TEST(Generator, AFailedRunTellsWhatItWentThrough) {
  compose::GenerateOptions options;
  options.n = 12;
  options.grade = Grade::kBeyond;
  options.clues = ClueAmount::kAll;
  options.seconds = 600;
  options.jobs = 2;
  std::atomic<bool> stop{false};
  options.stop = &stop;
  int calls = 0;
  double seen = 0;
  const compose::GenerateResult result =
      compose::Generate(options, [&](const compose::GenerateProgress& progress) {
        // No puzzle is expected to be finished, so each call must be a plain progress report.
        EXPECT_EQ(progress.finished, nullptr);
        ++calls;
        seen = progress.tally.seconds;
        // Both conditions are awaited because the checks after the run need both: a square tried,
        // and a fewest count of at least 2.
        if (progress.tally.squaresTried > 0 && progress.tally.fewestSolutions >= 2) stop = true;
        return true;
      });
  // A run ended through the stop flag reports timedOut, unlike one ended by the callback's return
  // value, which reports stopped.
  EXPECT_TRUE(result.timedOut);
  EXPECT_TRUE(result.puzzles.empty());
  EXPECT_GT(result.tally.squaresTried, 0);
  EXPECT_GE(result.tally.fewestSolutions, 2);
  // The final tally may not be behind the last one the callback saw.
  EXPECT_GE(result.tally.seconds, seen);
  EXPECT_GE(calls, 1);
}

TEST(Generator, MakesTheGradeAskedFor) {
  struct Case {
    int n;
    Grade grade;
    ClueAmount clues;
  };
  const Case cases[] = {
      {4, Grade::kSweeps, ClueAmount::kMinimal}, {5, Grade::kTrials, ClueAmount::kMinimal},
      {5, Grade::kDeep, ClueAmount::kMinimal},   {6, Grade::kBeyond, ClueAmount::kMinimal},
      {5, Grade::kSweeps, ClueAmount::kAll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("N " + std::to_string(c.n) + " " + std::string(compose::GradeName(c.grade)));
    const compose::GenerateResult result = Make(c.n, 5, c.clues, c.grade);
    ASSERT_EQ(result.puzzles.size(), 1u);
    EXPECT_EQ(result.puzzles[0].grade, c.grade);
    // Grades the finished puzzle afresh from its clues, so the grade and the propagation count
    // stored by the generator are checked against a second calculation.
    const compose::Assessment assessment = compose::Assess(result.puzzles[0].puzzle);
    ASSERT_TRUE(assessment.grade.has_value());
    EXPECT_EQ(compose::GradeName(*assessment.grade), compose::GradeName(c.grade));
    EXPECT_EQ(assessment.propagations, result.puzzles[0].propagations);
  }
}

TEST(Generator, StopsWhenTheCallbackSaysSo) {
  compose::GenerateOptions options;
  options.n = 5;
  options.count = 3;
  options.seconds = kGenerateSeconds;
  const compose::GenerateResult result = compose::Generate(
      options,
      [](const compose::GenerateProgress& progress) { return progress.finished == nullptr; });
  EXPECT_TRUE(result.stopped);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.puzzles.size(), 1u);
}

TEST(Generator, StopsWhenTheTimeIsUp) {
  compose::GenerateOptions options;
  options.n = 9;
  // With no time at all the run must end empty and say so, rather than deliver a first puzzle
  // late.
  options.seconds = 0;
  const compose::GenerateResult result = compose::Generate(options);
  EXPECT_TRUE(result.timedOut);
  EXPECT_TRUE(result.puzzles.empty());
}

TEST(Generator, ReportsEachFinishedPuzzle) {
  compose::GenerateOptions options;
  options.n = 5;
  options.count = 3;
  options.seconds = kGenerateSeconds;
  int finished = 0;
  int last = 0;
  compose::Generate(options, [&](const compose::GenerateProgress& progress) {
    if (progress.finished == nullptr) return true;
    ++finished;
    // puzzlesDone already includes the puzzle being reported: it is 1 at the first finished one.
    EXPECT_EQ(progress.puzzlesDone, finished);
    last = progress.finished->clueCount;
    return true;
  });
  EXPECT_EQ(finished, 3);
  EXPECT_GT(last, 0);
}

// A run that keeps nothing hands the callback the very puzzles a keeping
// run returns.
TEST(Generator, StreamsThePuzzlesWithoutKeepingThemWhenAsked) {
  compose::GenerateOptions options;
  options.n = 4;
  options.seed = 7;
  options.count = 3;
  const compose::GenerateResult kept = compose::Generate(options);
  ASSERT_EQ(kept.puzzles.size(), 3u);
  EXPECT_EQ(kept.puzzlesMade, 3);

  // Everything else in the options stays as it was, the seed included, so both runs must make the
  // same three puzzles.
  options.keepPuzzles = false;
  std::vector<PuzzleState> streamed;
  const compose::GenerateResult result =
      compose::Generate(options, [&](const compose::GenerateProgress& progress) {
        // Copies the puzzle during the call, as the result will not hold it afterwards.
        if (progress.finished != nullptr) streamed.push_back(progress.finished->puzzle);
        return true;
      });
  EXPECT_TRUE(result.puzzles.empty());
  // The count of puzzles made does not depend on whether they are kept.
  EXPECT_EQ(result.puzzlesMade, 3);
  ASSERT_EQ(streamed.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(std::memcmp(&streamed[i], &kept.puzzles[i].puzzle, sizeof(PuzzleState)), 0) << i;
  }
}

}  // namespace
}  // namespace zig::test
