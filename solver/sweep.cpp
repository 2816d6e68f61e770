// SPDX-License-Identifier: MIT
#include "solver/sweep.h"

namespace zig {

void RunSweep(SolveBoard& board) {
  board.changeCount = 0;
  FillSingleCandidates(board);
  FillSinglePositions(board);
  ExcludePairs(board);
  ApplyStaircases(board);
  ApplyClueTwo(board);
  ApplyHiddenTallest(board);
  CheckClues(board);
}

}  // namespace zig
