#pragma once

#include "core/puzzle_state.h"

namespace zig {

struct SolveBoard;

// Works out the field from the clues alone. Leaves the towers it could place,
// the excluded flags of every cell and the outcome in `status`: STATUS_NONE
// with a full field that solves the clues, STATUS_NO_SOLUTION (a full field
// that does not is no solution either) or STATUS_CANNOT_SOLVE. A board size
// outside 4..12 changes nothing but the status (STATUS_CANNOT_SOLVE).
void AutoSolve(PuzzleState& puzzle);

// The same solve on the working form: start rules, sweeps, trials.
void AutoSolve(SolveBoard& board);

}  // namespace zig
