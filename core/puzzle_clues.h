#pragma once

#include <cstdint>

#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// A puzzle as it travels between programs: its size and its clues, nothing
// of the field, the mode or the history.
struct PuzzleClues {
  // The lines of each side in the order puzzle texts list them: top and
  // bottom by column from the left, left and right by row from the top.
  enum : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

  std::int8_t boardSize = 0;
  std::int8_t clue[4][kMaxBoard] = {};  // 0 for no clue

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
