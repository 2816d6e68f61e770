// SPDX-License-Identifier: MIT
#pragma once

// The solver with a solution found beforehand. Trials whose outcome a known
// solution proves need not be made (solver/trials.cpp), which spares a fifth
// or more of a hard solve; the result stays byte for byte what AutoSolve
// leaves without one.

#include "compose/field.h"
#include "core/puzzle_state.h"
#include "solver/known_solution.h"

namespace zig::compose {

KnownSolution KnownSolutionOf(const Field& field);

// AutoSolve as the auto-solve button and `solve` run it. From N = 6 on, once
// the sweeps first need trials, the exact search looks for one solution
// within a small budget of work and time, unless, from N = 10 on, the sweeps
// left most candidates standing, where it saves less than it costs; with
// none found the solve goes on as without it. Smaller boards solve too fast
// for the search to pay.
void AutoSolveWithSearch(PuzzleState& puzzle);

}  // namespace zig::compose
