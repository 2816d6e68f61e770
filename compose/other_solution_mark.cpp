// SPDX-License-Identifier: MIT
#include "compose/other_solution_mark.h"

namespace zig::compose {

std::optional<OtherSolutionMark> MarkOf(const SearchResult& found) {
  // Only the count matters here, not found.finished: two solutions in hand give a mark even when
  // the search was cut short.
  if (found.solutions.size() < 2) return std::nullopt;
  const Field& second = found.solutions[1];
  CellAt cell{};
  if (!FirstDifference(found.solutions[0], second, cell)) return std::nullopt;
  // With 3 in the first solution and 5 in the second, height is 5 and firstHeight 3.
  return OtherSolutionMark{cell.column, cell.row, second.height[cell.column][cell.row],
                           found.solutions[0].height[cell.column][cell.row]};
}

std::optional<OtherSolutionMark> FindOtherSolutionMark(const PuzzleState& puzzle,
                                                       const SearchLimits& limits) {
  if (puzzle.status != STATUS_OTHER_SOLUTION) return std::nullopt;
  return MarkOf(FindSolutions(puzzle, limits));
}

}  // namespace zig::compose
