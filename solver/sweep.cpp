// SPDX-License-Identifier: MIT
#include "solver/sweep.h"

namespace zig {

void RunSweep(SolveBoard& board) {
  board.changeCount = 0;
  FillSingleCandidates(board);
  FillSinglePositions(board);
  ExcludePairs(board);
  // The passes from here on work on lines with clues alone (a walk starts
  // only toward a clue): a field without clues has nothing for them.
  if (board.clueLines == 0) return;
  ApplyStaircases(board);
  ApplyClueTwo(board);
  ApplyHiddenTallest(board);
  CheckClues(board);
}

}  // namespace zig
