// SPDX-License-Identifier: MIT
#include "compose/capped_solve.h"

#include "compose/solve_knowing.h"
#include "solver/trial_engine.h"

namespace zig::compose {

// Maps a grade cap, a budget and a deadline onto the trial engine's options, runs one solve and
// translates its report back. At most one of budgetSpent and stopped is set, as both come from the
// same end value.
CappedSolve SolveWithin(const PuzzleState& puzzle, Grade cap, std::uint32_t budget,
                        const Deadline& deadline, const Field* solution) {
  TrialOptions options = TrialOptionsWithin(deadline);
  options.levelCap = SolverLevel(cap);
  options.propagationBudget = budget;
  // Declared outside the if because options holds its address, which must stay valid until
  // SolveClues returns.
  KnownSolution known;
  if (solution != nullptr) {
    known = KnownSolutionOf(*solution);
    options.known = &known;
  }
  const SolveReport report = SolveClues(puzzle, options);
  CappedSolve result;
  result.solved = report.Solved();
  result.level = GradeOfLevel(report.deepestLevel);
  result.budgetSpent = report.end == SolveEnd::kBudgetSpent;
  result.stopped = report.end == SolveEnd::kStopped;
  result.propagations = report.propagations;
  result.candidatesLeft = report.candidatesLeft;
  return result;
}

}  // namespace zig::compose
