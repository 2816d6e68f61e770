// SPDX-License-Identifier: MIT
#pragma once

// A solution of the clues that a caller already holds: the composer's exact
// search finds one in milliseconds, and a graded puzzle comes with one. The
// solver uses it only to skip trials whose outcome it proves (see
// trials.cpp); a solve that knows a solution leaves exactly the bytes of a
// solve that does not.

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig {

struct SolveBoard;

struct KnownSolution {
  std::int8_t height[kMaxBoard][kMaxBoard] = {};  // [column][row], 1..N
};

// Where a solve asks for a solution the first time it needs trials, so that
// a puzzle the sweeps finish costs no search. `find` fills the solution and
// returns true, or returns false when it has none.
struct SolutionSource {
  bool (*find)(const void* context, KnownSolution& solution) = nullptr;
  const void* context = nullptr;
};

// Lets the next solve on the board (after LoadBoard) skip the trials that the
// solution proves, when it is one: every line holds each height 1..N once
// and every clue sees its number of towers. Anything else is ignored.
// Returns whether the solution was taken.
bool AdoptKnownSolution(SolveBoard& board, const KnownSolution& solution);

// True when the board's field still allows the adopted solution: each
// filled cell holds its height, each empty cell has it as a candidate.
bool FieldAllowsSolution(const SolveBoard& board);

}  // namespace zig
