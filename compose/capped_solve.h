// SPDX-License-Identifier: MIT
#pragma once

// The solver's own solve, taken only as far as a grade allows. The generator
// asks thousands of times whether the solver solves some clues within a
// grade; a solve that needs more gives up at once instead of working through
// the costly trial levels, and a propagation budget bounds the rest, the
// same on every machine. It is the solver's one trial engine with a cap, so
// a solve it reports is the solve AutoSolve makes, to the propagation.

#include <cstdint>

#include "compose/deadline.h"
#include "compose/field.h"
#include "compose/grade.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct CappedSolve {
  bool solved = false;
  Grade level = Grade::kSweeps;  // the deepest trial level used, when solved
  bool budgetSpent = false;      // gave up on the budget, not on the grade
  bool stopped = false;          // gave up on the deadline or its stop flag
  std::uint32_t propagations = 0;
  // Candidates left in the whole field when the solve ended (a tower counts
  // as one): N * N when solved; how close the clues came otherwise.
  int candidatesLeft = 0;
};

// Solves the puzzle's clues alone (its towers play no part) with the
// solver's steps, using trial levels up to `cap` (sweeps, trials or deep).
// Gives up once the solve has made more than `budget` propagations, or once
// the deadline passes. A solution of the clues, when the caller holds one,
// spares the trials it proves: the answer is the same, the propagations
// count only the trials made.
CappedSolve SolveWithin(const PuzzleState& puzzle, Grade cap, std::uint32_t budget = UINT32_MAX,
                        const Deadline& deadline = Deadline::Never(),
                        const Field* solution = nullptr);

}  // namespace zig::compose
