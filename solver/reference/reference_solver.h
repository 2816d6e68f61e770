// SPDX-License-Identifier: MIT
#pragma once

// The solver written out plainly over the byte flags of PuzzleState: one flag
// per height, one loop per rule, nothing cached between calls. It is kept as
// the yardstick for the bit-set solver that the program runs: both must leave
// exactly the same bytes in PuzzleState.

#include "core/puzzle_state.h"

namespace zig::reference {

// The four sides a clue can stand on. Position p (1 = next to the clue) of
// line i is row p-1 / row N-p of column i for top / bottom, and column p-1 /
// column N-p of row i for left / right.
enum Side : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

// Placement, start rules and the two save slots.
void PlaceValue(PuzzleState& puzzle, int column, int row, int height);
void PrepareSolve(PuzzleState& puzzle);
void SaveSlot(PuzzleState& puzzle, int slot);
void RestoreSlot(PuzzleState& puzzle, int slot);

// One sweep and its seven passes, in the order RunSweep runs them.
void RunSweep(PuzzleState& puzzle);
void FillSingleCandidates(PuzzleState& puzzle);
void FillSinglePositions(PuzzleState& puzzle);
void ExcludePairs(PuzzleState& puzzle);
void ApplyStaircases(PuzzleState& puzzle);
void WalkStaircase(PuzzleState& puzzle, Side side, int line, int position);
void ApplyClueTwo(PuzzleState& puzzle);
void ApplyClueTwoAt(PuzzleState& puzzle, Side side, int line, bool tallestPlaced);
int SmallestCandidate(PuzzleState& puzzle, int column, int row);
void ApplyHiddenTallest(PuzzleState& puzzle);
void CheckClues(PuzzleState& puzzle);
void CheckVisibleCount(PuzzleState& puzzle, Side side, int line, int clue);
void CheckHeightBounds(PuzzleState& puzzle, Side side, int line, int clue);

// The propagation loop, the trial placements and the entry point.
void PlaceAndPropagate(PuzzleState& puzzle, int column, int row, int height);
void TryCandidates(PuzzleState& puzzle);
void AutoSolve(PuzzleState& puzzle);

}  // namespace zig::reference
