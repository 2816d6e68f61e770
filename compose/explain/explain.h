// SPDX-License-Identifier: MIT
#pragma once

// The explaining solve: from the clues (and, for a player, the towers
// entered) it takes one step at a time, always the simplest rule that
// applies, and when the rules run out a supposition that ends in a
// contradiction. Every step follows from the field before it by its rule
// alone and keeps the solution's height in every cell. The window's hint and
// the command line's explain share it.

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "compose/deadline.h"
#include "compose/explain/grid.h"
#include "compose/explain/level.h"
#include "compose/explain/step.h"
#include "compose/field.h"
#include "core/puzzle_state.h"

namespace zig::compose::explain {

enum class Verdict {
  kExplained,  // a path to the solution (or to the steps asked for)
  kStuck,      // neither the rules nor the trials go on
  kSeveral,    // the clues admit more than one solution
  kNone,       // the clues admit no solution
  kMistake,    // a tower entered is not the solution's
  kCancelled,  // stopped from outside before the answer
};

// "explained", "stuck", "several", "none", "mistake", "cancelled".
std::string_view VerdictId(Verdict verdict);

struct ExplainOptions {
  bool useTowers = false;  // start from the towers in the field, not from the clues alone
  int maxSteps = -1;       // stop after this many steps; below 0: go to the end
  // Stop where the rules run out instead of trying suppositions: enough to
  // tell whether a path needs any, which is all a level asks of it.
  bool rulesOnly = false;
  // Steps the caller already knows (a hint's earlier steps on the same
  // clues): their exclusions are taken as the start. Only heights the
  // solution does not have are taken.
  const Grid* known = nullptr;
  // Also take the towers `known` holds (the window's creation mode, where
  // the hint walks on by itself since no tower can be entered).
  bool knownTowers = false;
  // The clues' one solution, when the caller knows it (a hint after the
  // first on the same clues): spares the search for it.
  const Field* solution = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  // Gives up when it passes, as cancel does.
  Deadline deadline = Deadline::Never();
  // Told how far a trial search has got: done of total candidates.
  std::function<void(int done, int total)> progress;
};

struct Explanation {
  Verdict verdict = Verdict::kStuck;
  std::vector<Step> steps;
  Grid start;                     // the field the first step reads
  Grid end;                       // after the last step
  std::optional<Field> solution;  // when the clues have exactly one
  std::optional<CellAt> mistake;  // the first wrong tower, for kMistake
  bool finished = false;          // the path reached the full field
};

Explanation Explain(const PuzzleState& puzzle, const ExplainOptions& options = {});

// The level of the puzzle's explained path from the clues, given their one
// solution; a path that gets stuck is rated by the techniques alone
// (LevelByTechniques); unset when the time runs out first.
std::optional<int> LevelOfPuzzle(const PuzzleState& puzzle, const Field& solution,
                                 const Deadline& deadline = Deadline::Never());

// The clues' one solution when the solver's own solve, with trials of level
// one at most, finishes on them (a finished solve proves it the only one);
// unset when it does not finish, or is stopped.
std::optional<Field> SolvedBySolver(const PuzzleState& puzzle,
                                    const Deadline& deadline = Deadline::Never());

// The clues' solutions, up to two: a short exact search's where it decides,
// else the first answer of the solver's solve (where it finishes), the
// exact search to the end and the SAT engine, run at once; unset when
// stopped first.
std::optional<std::vector<Field>> SolutionsOf(const PuzzleState& puzzle,
                                              const Deadline& deadline = Deadline::Never());

// The same by the exact search alone, whatever the solver makes of them.
std::optional<std::vector<Field>> SearchedSolutionsOf(const PuzzleState& puzzle,
                                                      const Deadline& deadline = Deadline::Never());

// The next step from a grid whose clues have the given unique solution:
// the simplest rule, else a trial of level one, else of level two. False
// when nothing goes on (or the search was cancelled).
bool NextStep(const Grid& grid, Step& step, const ExplainOptions& options = {});

// The chain of a supposition: the steps after placing the height, simplest
// first where that meets the contradiction, else in the solver's order, up
// to the first contradiction (its last step) or until none applies.
std::vector<Step> SupposeAndFollow(const Grid& grid, Fact supposition, bool& contradicted);

}  // namespace zig::compose::explain
