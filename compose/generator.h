#pragma once

// Makes puzzles whose clues have exactly one solution, proved by the exact
// search. A puzzle shows clues only, so the work is to find a Latin square
// whose clues leave no other square: small boards find one among random
// squares, larger ones improve a square step by step, keeping each change
// that does not add solutions, until one is left. Then, on request, clues
// are taken away while the solution stays the only one.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "compose/field.h"
#include "compose/grade.h"
#include "core/puzzle_state.h"

namespace zig::compose {

enum class ClueAmount {
  kAll,      // every clue the square shows, 4N of them
  kMinimal,  // none can go without a second solution appearing
};

struct GenerateOptions {
  int n = 6;
  std::uint64_t seed = 1;
  int count = 1;
  std::optional<Grade> grade;  // unset: any; otherwise sweeps, trials, deep or beyond
  ClueAmount clues = ClueAmount::kMinimal;
  double seconds = 60;  // for the whole run
  // When set, the run ends as if timed out once *stop becomes true; another
  // thread may set it.
  const std::atomic<bool>* stop = nullptr;
  // False: each puzzle only reaches the progress callback and the result
  // holds none, so that a long run needs no more memory than a short one.
  bool keepPuzzles = true;
};

struct GeneratedPuzzle {
  PuzzleState puzzle;  // creation mode, as a new puzzle is written
  Field solution;
  Grade grade = Grade::kSweeps;
  std::uint32_t propagations = 0;  // of the solver's run on it
  int clueCount = 0;
  double seconds = 0;  // spent on this puzzle
};

// Solutions are counted up to this many while a square is improved; a
// square with more is as bad as one with this many, so a fewest count of
// this many means this many or more.
inline constexpr int kGenerateCountCap = 12;

struct GenerateProgress {
  int puzzlesDone = 0;
  // While a square is being improved: the fewest solutions its clues have
  // had so far (counted up to a cap); 1 when a puzzle was just finished.
  int fewestSolutions = 0;
  const GeneratedPuzzle* finished = nullptr;  // set when one was just made
};

// Returns false to stop the run; the puzzles made so far are kept.
using GenerateProgressFn = std::function<bool(const GenerateProgress&)>;

struct GenerateResult {
  std::vector<GeneratedPuzzle> puzzles;  // empty unless keepPuzzles
  int puzzlesMade = 0;
  bool timedOut = false;
  bool stopped = false;  // the progress callback asked to stop
  // When timed out: the fewest solutions the square in work had reached.
  int fewestSolutions = 0;
};

// The same options give the same puzzles on every machine, as far as each
// gets within its time. A board size outside 4..12, a count below 1 or the
// grade several or none makes nothing.
GenerateResult Generate(const GenerateOptions& options, const GenerateProgressFn& progress = {});

// An empty creation-mode puzzle of size n, as a new puzzle is written.
void MakeCreationPuzzle(int n, PuzzleState& puzzle);

}  // namespace zig::compose
