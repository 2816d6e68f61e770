// SPDX-License-Identifier: MIT
#include "compose/solve_knowing.h"

#include "compose/capped_solve.h"
#include "compose/exact_search.h"
#include "solver/auto_solve.h"

namespace zig::compose {
namespace {

constexpr int kSmallestSearchedBoard = 6;
// The search finds a 7 by 7 solution within milliseconds; the bounds only
// keep a puzzle the search finds hard from costing more than it can spare.
constexpr std::uint64_t kSearchBranchings = 20000;
constexpr double kSearchSeconds = 0.05;

// Where the sweeps leave more than this share of all candidates, the clues
// are far from deciding the field: such sets mostly have several solutions,
// where a known one spares a tenth of the solve at best, while the search
// there costs tens of milliseconds at 12x12 (a fixed cost of the line
// filter on every placement). Puzzles the solver completes are decided
// much further by the sweeps, and there the search pays several times
// over.
constexpr int kFarShareNumerator = 3;
constexpr int kFarShareDenominator = 4;
// Below this size the search costs well under a millisecond even far from
// deciding (0.1 ms at 7x7, 0.7 ms on 9x9 sets of several solutions) and a
// known solution spares a seventh to a third of the trials, also on the
// hardest unique puzzles, whose sweeps can leave three quarters standing.
constexpr int kSmallestBoardFarSkipped = 10;

bool FarFromDeciding(const PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  if (n < kSmallestBoardFarSkipped) return false;
  const CappedSolve sweeps = SolveWithin(puzzle, Grade::kSweeps);
  return sweeps.candidatesLeft * kFarShareDenominator > kFarShareNumerator * n * n * n;
}

bool SearchSolution(const void* context, KnownSolution& solution) {
  const PuzzleState& puzzle = *static_cast<const PuzzleState*>(context);
  if (FarFromDeciding(puzzle)) return false;
  const SearchResult found = FindSolutions(
      puzzle, SearchLimits{1, kSearchBranchings, Deadline::AfterSeconds(kSearchSeconds)});
  if (found.solutions.empty()) return false;
  solution = KnownSolutionOf(found.solutions.front());
  return true;
}

}  // namespace

KnownSolution KnownSolutionOf(const Field& field) {
  KnownSolution known;
  for (int c = 0; c < field.n; ++c) {
    for (int r = 0; r < field.n; ++r) known.height[c][r] = field.height[c][r];
  }
  return known;
}

void AutoSolveWithSearch(PuzzleState& puzzle) {
  if (puzzle.boardSize < kSmallestSearchedBoard) {
    AutoSolve(puzzle);
    return;
  }
  // The search reads only the clues, which the solve leaves as they are.
  const SolutionSource source{&SearchSolution, &puzzle};
  AutoSolve(puzzle, source);
}

}  // namespace zig::compose
