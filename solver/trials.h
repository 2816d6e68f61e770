#pragma once

#include "solver/auto_solve.h"
#include "solver/solve_board.h"

namespace zig {

// Places a height and sweeps until nothing changes. Leaves STATUS_NO_SOLUTION
// for a contradiction, STATUS_NONE with emptyCount 0 for a full field, and
// STATUS_CANNOT_SOLVE when the sweeps got stuck.
void PlaceAndPropagate(SolveBoard& board, int column, int row, int height);

// Tries candidates at one, then two levels and rules out the first one whose
// trial ends in a contradiction (status STATUS_NONE); STATUS_CANNOT_SOLVE
// when none could be ruled out. Either way every trial is undone.
void TryCandidates(SolveBoard& board);

// The deepest trial level TryCandidates reached since LoadBoard: 0 when it
// never ran, 1 when its trials of one placement were all it tried, 2 when it
// went on to the second level.
int DeepestTrialLevel(const SolveBoard& board);

}  // namespace zig
