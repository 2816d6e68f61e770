/*
 * Turns a cell where two solutions differ into a mark for the board, searching only under the
 * other-solution status.
 */
#include "ui/other_solution_search.h"

#include "compose/ambiguous_cell.h"
#include "compose/deadline.h"

namespace zig {

std::optional<OtherSolutionMark> FindOtherSolutionMark(const PuzzleState& puzzle, double seconds) {
  if (puzzle.status != STATUS_OTHER_SOLUTION) return std::nullopt;
  const auto cell = compose::FindAmbiguousCell(puzzle, compose::Deadline::AfterSeconds(seconds));
  if (!cell) return std::nullopt;
  // The second solution's height goes before the first's.
  return OtherSolutionMark{cell->column, cell->row, cell->secondHeight, cell->firstHeight};
}

}  // namespace zig
