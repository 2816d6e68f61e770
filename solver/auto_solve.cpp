// SPDX-License-Identifier: MIT
#include "solver/auto_solve.h"

#include "solver/trial_engine.h"
#include "solver/trials.h"

namespace zig {

// Runs the trial engine with default options on a working board, or SolveInPlace on a puzzle,
// handing over a known solution or a source of one by pointer in the options.
void AutoSolve(SolveBoard& board) {
  RunTrialEngine(board, TrialOptions{});
}

void AutoSolve(PuzzleState& puzzle) {
  SolveInPlace(puzzle, TrialOptions{});
}

void AutoSolve(PuzzleState& puzzle, const KnownSolution& known) {
  TrialOptions options;
  options.known = &known;
  SolveInPlace(puzzle, options);
}

void AutoSolve(PuzzleState& puzzle, const SolutionSource& source) {
  TrialOptions options;
  options.source = &source;
  SolveInPlace(puzzle, options);
}

}  // namespace zig
