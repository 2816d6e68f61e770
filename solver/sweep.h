// SPDX-License-Identifier: MIT
#pragma once

// One sweep of the deduction passes over the working form.
//
// Adding a pass takes:
//  1. The rule written plainly over the byte flags in reference/passes.cpp,
//     declared in reference/reference_solver.h and called at its place in
//     reference::RunSweep. This is the yardstick the fast form must match
//     byte for byte.
//  2. The fast form in a file of its own here, declared below and called at
//     the same place in RunSweep (sweep.cpp), with the file added to
//     solver/CMakeLists.txt. Exclusions go through ExcludeHeights and
//     placements through PlaceValue, so that the other passes hear of them.
//  3. A mark in PendingWork (solve_board.h) saying where the new pass may
//     still act: set by PlaceValue and NoteLoss (placement.h) for every
//     change that can make it act, set everywhere by RecheckEverything, and
//     cleared by the pass for what it looked at and found nothing in. Skip
//     only what provably changes nothing and reports nothing: the passes see
//     each other's changes at once and run in a fixed order, so a skipped
//     line that would have acted makes the forms part. Without such a mark
//     the pass simply scans everything every sweep.
//  4. The rule must be sound: it takes from a cell only heights that no
//     solution of the clues has there, and reports a contradiction only
//     where no solution fits. The trials skip what a known solution proves
//     on that ground (trials.cpp); KnownSolutionSkipsTrialsWithoutChangingAByte
//     in agreement_test.cpp catches a rule that is not.
//  5. A test of the rule on both forms (passes_test.cpp, ON_BOTH_FORMS) and
//     its entry in the pass table of agreement_test.cpp, which walks random
//     solves pass by pass on every board size.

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
