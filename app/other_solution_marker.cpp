#include "app/other_solution_marker.h"

#include "app/wait_cursor.h"
#include "ui/other_solution_search.h"

namespace zig {

void OtherSolutionMarker::Update(const PuzzleState& puzzle) {
  mark_.reset();
  if (puzzle.status != STATUS_OTHER_SOLUTION) return;
  const WaitCursor busy;
  clues_ = CluesOf(puzzle);
  mark_ = FindOtherSolutionMark(puzzle);
}

std::optional<OtherSolutionMark> OtherSolutionMarker::For(const PuzzleState& puzzle) const {
  if (!mark_ || CluesOf(puzzle) != clues_) return std::nullopt;
  return mark_;
}

OtherSolutionMarker::Clues OtherSolutionMarker::CluesOf(const PuzzleState& puzzle) {
  Clues clues{};
  clues[0] = puzzle.boardSize;
  for (int i = 0; i < kMaxBoard; ++i) {
    clues[1 + i] = puzzle.topLines[i].clue;
    clues[1 + kMaxBoard + i] = puzzle.bottomLines[i].clue;
    clues[1 + 2 * kMaxBoard + i] = puzzle.leftLines[i].clue;
    clues[1 + 3 * kMaxBoard + i] = puzzle.rightLines[i].clue;
  }
  return clues;
}

}  // namespace zig
