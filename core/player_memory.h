#pragma once

#include <cstdint>

#include "core/puzzle_state.h"
#include "core/sides.h"

namespace zig {

// What the player's window remembers beside the puzzle. The data file has no
// room for any of it, so it lives in memory only and never reaches the saved
// bytes.

// Pencil marks: bit v - 1 of a cell's word notes height v. The notes are
// kept with the board size and clues they were made for, so a puzzle that
// was replaced by other means shows none of them.
struct PencilNotes {
  std::uint16_t heights[kMaxBoard][kMaxBoard] = {};  // [column][row]
  std::int8_t boardSize = 0;
  std::int8_t clues[kSideCount][kMaxBoard] = {};  // by SideIndex
};

// What redo needs that the history arrays do not hold: the value each undone
// entry left in its cell (an undone placement has lost its height), and the
// field the last undo or redo left behind. Redo is offered only while the
// puzzle still is exactly that field at that history length, so any change
// by other means (a press, a load, a paste, a new board) ends it even where
// nothing told the trail.
struct RedoTrail {
  std::int16_t end = 0;  // one past the newest entry redo may bring back
  std::int8_t after[kHistorySize] = {};
  std::int16_t lengthLeft = -1;
  std::int8_t valuesLeft[kMaxBoard][kMaxBoard] = {};
};

struct PlayerMemory {
  PencilNotes notes;
  RedoTrail redo;
  // Placing a tower removes its height from the notes of its row and column.
  bool notesAutoClear = true;
};

}  // namespace zig
