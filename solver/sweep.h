#pragma once

#include "solver/solve_board.h"

namespace zig {

// One sweep: changeCount to 0, then the seven passes in this order. Every
// pass does nothing once status is STATUS_NO_SOLUTION. A placement or an
// exclusion takes effect at once: later cells of the same pass see it.
void RunSweep(SolveBoard& board);

// 1: places the only candidate of a cell; a cell without any ends the pass.
void FillSingleCandidates(SolveBoard& board);
// 2: places a height that has one possible cell left in a column or row.
void FillSinglePositions(SolveBoard& board);
// 3: two cells of a line with the same two candidates take both from the rest.
void ExcludePairs(SolveBoard& board);
// 4: a tower that must be seen from its clue makes the cells in front rise.
void ApplyStaircases(SolveBoard& board);
void WalkStaircase(SolveBoard& board, const SideRef& side, int position);
// 5: the rules of a clue 2.
void ApplyClueTwo(SolveBoard& board);
void ApplyClueTwoAt(SolveBoard& board, const SideRef& side, bool tallestPlaced);
int SmallestCandidate(SolveBoard& board, int cellIndex);
// 6: towers hidden behind N lower the height limits in front of it.
void ApplyHiddenTallest(SolveBoard& board);
// 7: judges the towers already standing against the clues.
void CheckClues(SolveBoard& board);
void CheckVisibleCount(SolveBoard& board, const SideRef& side);
void CheckHeightBounds(SolveBoard& board, const SideRef& side);

}  // namespace zig
