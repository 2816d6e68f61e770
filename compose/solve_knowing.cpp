#include "compose/solve_knowing.h"

#include "compose/exact_search.h"
#include "solver/auto_solve.h"

namespace zig::compose {
namespace {

constexpr int kSmallestSearchedBoard = 6;
// The search finds a 7 by 7 solution within milliseconds; the bounds only
// keep a puzzle the search finds hard from costing more than it can spare.
constexpr std::uint64_t kSearchBranchings = 20000;
constexpr double kSearchSeconds = 0.05;

bool SearchSolution(const void* context, KnownSolution& solution) {
  const PuzzleState& puzzle = *static_cast<const PuzzleState*>(context);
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
