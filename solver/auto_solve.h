// SPDX-License-Identifier: MIT
#pragma once

#include "core/puzzle_state.h"

namespace zig {

struct KnownSolution;
struct SolutionSource;
struct SolveBoard;

// Works out the field from the clues alone. Leaves the towers it could place,
// the excluded flags of every cell and the outcome in `status`: STATUS_NONE
// with a full field that solves the clues, STATUS_NO_SOLUTION (a full field
// that does not is no solution either) or STATUS_CANNOT_SOLVE. A board size
// outside 4..12 changes nothing but the status (STATUS_CANNOT_SOLVE).
void AutoSolve(PuzzleState& puzzle);

// The same solve, skipping the trials whose outcome `known` proves when it is
// a solution of the clues (known_solution.h); leaves the very same bytes.
void AutoSolve(PuzzleState& puzzle, const KnownSolution& known);
// The same, asking `source` for a solution once the solve first needs trials.
void AutoSolve(PuzzleState& puzzle, const SolutionSource& source);

// The same solve on the working form: start rules, sweeps, trials.
void AutoSolve(SolveBoard& board);

}  // namespace zig
