// SPDX-License-Identifier: MIT
#include "solver/sweep.h"

namespace zig {

// Passes 4 to 7 visit only lines with a clue (a walk starts only from a
// clue's tower), so a field without clues, whose trials sweep most, skips
// them outright.
void RunSweep(SolveBoard& board) {
  board.changeCount = 0;
  FillSingleCandidates(board);
  FillSinglePositions(board);
  ExcludePairs(board);
  if (board.clueLines == 0) return;
  ApplyStaircases(board);
  ApplyClueTwo(board);
  ApplyHiddenTallest(board);
  CheckClues(board);
}

}  // namespace zig
