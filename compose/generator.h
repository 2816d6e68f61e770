// SPDX-License-Identifier: MIT
#pragma once

// Makes puzzles whose clues have exactly one solution. Two routes lead
// there: the program's own solver proves a puzzle it solves unique, which
// is cheap at every board size, and serves the grades sweeps, trials and
// deep and, from 10x10 on, any grade and beyond (where the exact search
// then takes clues away while they stay unique); the exact search proves
// the rest (beyond up to 9x9 or with all clues, and any grade up to 9x9).
// Several threads make attempts side by side; which puzzles a run makes
// depends on the options alone.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "compose/field.h"
#include "compose/generate_attempt.h"
#include "compose/grade.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct GenerateOptions {
  int n = 6;
  std::uint64_t seed = 1;
  int count = 1;
  std::optional<Grade> grade;  // unset: any; otherwise sweeps, trials, deep or beyond
  ClueAmount clues = ClueAmount::kMinimal;
  ClueSymmetry symmetry = ClueSymmetry::kNone;
  double seconds = 60;  // for the whole run
  int jobs = 0;         // threads making attempts; 0 or less: DefaultJobs
  // When set, the run ends as if timed out once *stop becomes true; another
  // thread may set it.
  const std::atomic<bool>* stop = nullptr;
  // False: each puzzle only reaches the progress callback and the result
  // holds none, so that a long run needs no more memory than a short one.
  bool keepPuzzles = true;
};

// What a run went through so far.
struct GenerateTally {
  double seconds = 0;       // since the run started
  int squaresTried = 0;     // squares improved or walked to, then judged
  int fewestSolutions = 0;  // fewest solutions a square's clues were counted to have; 0: none
  int otherGrades = 0;      // unique puzzles of another grade than the one asked
  int patternRefusals = 0;  // squares refused for a pattern a player could spot
};

struct GenerateProgress {
  int puzzlesDone = 0;
  GenerateTally tally;
  // Kept for the callers that show the count while a square is improved.
  int fewestSolutions = 0;
  const GeneratedPuzzle* finished = nullptr;  // set when one was just made
};

// Called on the thread that called Generate: once for each puzzle as it is
// made, in the run's order, and in between at least once a second. Returns
// false to stop the run; the puzzles made so far are kept.
using GenerateProgressFn = std::function<bool(const GenerateProgress&)>;

struct GenerateResult {
  std::vector<GeneratedPuzzle> puzzles;  // empty unless keepPuzzles
  int puzzlesMade = 0;
  bool timedOut = false;
  bool stopped = false;  // the progress callback asked to stop
  GenerateTally tally;
  // The fewest solutions reached, as in the tally.
  int fewestSolutions = 0;
  int threads = 0;  // that made attempts
};

// Boards up to this size make a puzzle in less time than it takes to start
// and feed a thread, unless the grade asked is deep or beyond.
inline constexpr int kQuickPuzzlesUpTo = 5;

// The CPUs this thread may run on (its affinity, as a container, a job
// runner or taskset leaves it), at least 1.
int CpusGiven();

// The threads a run uses when its options name none: one where puzzles are
// quick; otherwise one per CPU given, but no more than the count where no
// grade is asked and one attempt per puzzle is enough.
int DefaultJobs(const GenerateOptions& options);

// The route a run with these options takes.
enum class GenerateRoute { kSolver, kExactSearch };
GenerateRoute RouteFor(int n, std::optional<Grade> grade, ClueAmount clues = ClueAmount::kMinimal);

// Puzzle k of a run depends on the seed and k alone, whatever the number of
// threads, as far as it gets within the time. A board size outside 4..12, a
// count below 1, the grade several or none, or a request ImpossibleRequest
// names makes nothing.
GenerateResult Generate(const GenerateOptions& options, const GenerateProgressFn& progress = {});

}  // namespace zig::compose
