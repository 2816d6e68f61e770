#pragma once

// Where a puzzle with several solutions leaves the choice open: the cell the
// window circles, with the heights of the second and the first solution
// written beside it.

#include <optional>

#include "compose/deadline.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct AmbiguousCell {
  int column;
  int row;
  int secondHeight;  // the cell's height in the second solution found
  int firstHeight;   // and in the first
};

// When the clues have two solutions or more: the first cell in the solver's
// scan order (columns left to right, rows top to bottom within a column)
// where the first two solutions the search finds differ. Nothing when the
// clues have one solution or none, or when the deadline came first.
std::optional<AmbiguousCell> FindAmbiguousCell(const PuzzleState& puzzle, const Deadline& deadline);

}  // namespace zig::compose
