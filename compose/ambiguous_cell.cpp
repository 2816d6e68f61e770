/*
 * Asks the search for at most two solutions, since a second one already proves the choice open,
 * and compares them cell by cell; fewer than two, or no difference, gives nothing.
 */
#include "compose/ambiguous_cell.h"

#include "compose/exact_search.h"

namespace zig::compose {

std::optional<AmbiguousCell> FindAmbiguousCell(const PuzzleState& puzzle,
                                               const Deadline& deadline) {
  const SearchResult found = FindSolutions(puzzle, 2, deadline);
  if (found.solutions.size() < 2) return std::nullopt;
  const Field& second = found.solutions[1];
  CellAt cell{};
  if (!FirstDifference(found.solutions[0], second, cell)) return std::nullopt;
  return AmbiguousCell{cell.column, cell.row, second.height[cell.column][cell.row],
                       found.solutions[0].height[cell.column][cell.row]};
}

}  // namespace zig::compose
