#pragma once

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig {

// What the player's window remembers beside the puzzle. The data file has no
// room for any of it, so it lives in memory only and never reaches the saved
// bytes.

// Pencil marks: bit v - 1 of a cell's word notes height v. They belong to
// the puzzle they were made on: whatever changes its clues or replaces it
// forgets them (the window hears of every such change).
struct PencilNotes {
  std::uint16_t heights[kMaxBoard][kMaxBoard] = {};  // [column][row]
};

// What redo needs that the history arrays do not hold: the value each undone
// entry left in its cell (an undone placement has lost its height), and the
// history length the last undo or redo left behind. Every other change of
// the field ends the trail: the press rules' changes through their hooks,
// a new puzzle through the window, which forgets the player's memory.
struct RedoTrail {
  std::int16_t end = 0;  // one past the newest entry redo may bring back
  std::int8_t after[kHistorySize] = {};
  std::int16_t lengthLeft = -1;
};

struct PlayerMemory {
  PencilNotes notes;
  RedoTrail redo;
  // Placing a tower removes its height from the notes of its row and column.
  bool notesAutoClear = true;
};

}  // namespace zig
