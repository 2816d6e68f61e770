// SPDX-License-Identifier: MIT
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

// The notes a placement took out of its row and column, one record beside
// each history entry, so that its undo brings them back (and its redo takes
// them out again through the same auto-clear). A record names the placement
// it belongs to; one that does not match its entry is left alone.
struct ClearedNotes {
  std::int8_t column = -1;
  std::int8_t row = -1;
  std::int8_t height = 0;
  std::uint16_t rows[kMaxBoard] = {};  // [column]: bit r set: (column, r) lost the height
};

struct NotesUndo {
  ClearedNotes entries[kHistorySize];
  std::int16_t undoing = -1;  // the entry the undo under way takes back
};

struct PlayerMemory {
  PencilNotes notes;
  RedoTrail redo;
  NotesUndo notesUndo;
  // Placing a tower removes its height from the notes of its row and column.
  bool notesAutoClear = true;
};

}  // namespace zig
