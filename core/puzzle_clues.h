// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/puzzle_state.h"
#include "core/sides.h"
#include "core/window_services.h"

namespace zig {

// A puzzle as it travels between programs: its size and its clues, nothing
// of the field, the mode or the history.
struct PuzzleClues {
  std::int8_t boardSize = 0;
  // By SideIndex, which is also the order puzzle texts list the sides in:
  // top and bottom by column from the left, left and right by row from the
  // top. 0 for no clue.
  std::int8_t clue[kSideCount][kMaxBoard] = {};

  bool operator==(const PuzzleClues&) const = default;
};

// The size and clues of the puzzle; the entries past its size are 0.
PuzzleClues CluesOf(const PuzzleState& puzzle);

// Replaces the whole puzzle by a fresh one with these clues, as loading a
// file of a new puzzle would: creation mode, empty field, no history,
// status 0, number 1 selected. The next paint fills the background and fits
// the window to the size. A size outside kMinBoard..kMaxBoard or a clue
// outside 0..size changes nothing and returns false.
bool StartPuzzleWithClues(PuzzleState& puzzle, WindowServices& window, const PuzzleClues& clues);

}  // namespace zig
