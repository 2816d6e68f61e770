// SPDX-License-Identifier: MIT
#pragma once

// A completed field as the composer tools pass it around: one height per
// cell, indexed [column][row] like PuzzleState's cells, with the clue lines
// read and judged the way the window draws them.

#include <cstdint>

#include "core/puzzle_state.h"
#include "core/sides.h"

namespace zig::compose {

struct Field {
  int n = 0;
  std::int8_t height[kMaxBoard][kMaxBoard] = {};  // [column][row], 1..n

  bool operator==(const Field& other) const;
};

// True when every row and column holds each height once and every clue of
// the puzzle is met. A clue of 0 or less is no clue, as the window shows it.
bool IsSolution(const PuzzleState& puzzle, const Field& field);

// True when the board size is one the program plays on and no clue stands
// above it: only such clues can have a solution, and a search of them stays
// inside its arrays. A clue of 0 or less is no clue.
bool CluesInRange(const PuzzleState& puzzle);

// The field's towers as a puzzle's cells hold them (0 for an empty cell).
Field FieldOf(const PuzzleState& puzzle);

// The first cell in the solver's scan order (columns left to right, rows top
// to bottom within a column) where two fields differ; false when none does.
bool FirstDifference(const Field& a, const Field& b, CellAt& cell);

}  // namespace zig::compose
