// SPDX-License-Identifier: MIT
#include "core/player_rules.h"

#include "core/screen_layout.h"

namespace zig {
namespace {

namespace L = layout;

// The last condition matters for a board size beyond the arrays, where being below boardSize would
// not keep an index within them.
bool InsideBoard(const PuzzleState& puzzle, int column, int row) {
  return column >= 0 && column < puzzle.boardSize && row >= 0 && row < puzzle.boardSize &&
         puzzle.boardSize <= kMaxBoard;
}

// The field as the last undo or redo left it.
bool TrailStillHolds(const PuzzleState& puzzle, const RedoTrail& trail) {
  // Only lengths are compared, so a field change that leaves historyLength as it was goes
  // unnoticed here and has to end the trail through ForgetRedo. A fresh trail holds -1 and never
  // matches.
  return trail.lengthLeft >= 0 && trail.lengthLeft == puzzle.historyLength;
}

// To be called after historyLength has its new value, or the next check finds the trail broken.
void SealTrail(RedoTrail& trail, const PuzzleState& puzzle) {
  trail.lengthLeft = puzzle.historyLength;
}

// Height 3 gives bit 2, the value 4. The height must be at least 1, as a shift by -1 is undefined;
// the callers check it first.
std::uint16_t HeightBit(int height) {
  return static_cast<std::uint16_t>(1u << (height - 1));
}

// Takes height `height` out of the note of one cell, repainting it if that
// changed anything.
bool DropNote(PressContext& context, PencilNotes& notes, int column, int row, int height) {
  std::uint16_t& word = notes.heights[column][row];
  // False tells AfterPlacement that the note was not there, so an undo will not bring back a note
  // the player never made.
  if ((word & HeightBit(height)) == 0) return false;
  word = static_cast<std::uint16_t>(word & ~HeightBit(height));
  context.window.RepaintRect(L::CellRect(column, row));
  return true;
}

// Puts back the notes the placement of history entry `index` took out, when
// the record is that placement's.
void RestoreClearedNotes(PressContext& context, int index, int column, int row, int height) {
  if (index < 0 || index >= kHistorySize || height < 1 || height > kMaxBoard) return;
  ClearedNotes& record = context.memory->notesUndo.entries[index];
  // An emptied record has column -1 and so matches no cell on the board.
  if (record.column != column || record.row != row || record.height != height) return;
  PencilNotes& notes = context.memory->notes;
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      if ((record.rows[c] & (1u << r)) == 0) continue;
      // The bit is added to the word, so notes of other heights made since the placement stay.
      notes.heights[c][r] = static_cast<std::uint16_t>(notes.heights[c][r] | HeightBit(height));
      context.window.RepaintRect(L::CellRect(c, r));
    }
  }
  record = ClearedNotes{};
}

}  // namespace

bool RedoAvailable(const PuzzleState& puzzle, const RedoTrail& trail) {
  // With five entries of which two were undone, historyLength and lengthLeft are 3 and end is 5:
  // entries 3 and 4 can be redone, and at length 5 nothing is left.
  return puzzle.mode == MODE_ANSWERING && puzzle.historyLength >= 0 &&
         puzzle.historyLength < trail.end && trail.end <= kHistorySize &&
         TrailStillHolds(puzzle, trail);
}

void Redo(PressContext& context) {
  if (context.memory == nullptr) return;
  PuzzleState& puzzle = context.puzzle;
  RedoTrail& trail = context.memory->redo;
  if (!RedoAvailable(puzzle, trail)) return;
  // The entry to redo lies just past the entries still in force; its column and row are still in
  // the history arrays.
  const int i = puzzle.historyLength;
  const int c = puzzle.historyColumn[i];
  const int r = puzzle.historyRow[i];
  if (!InsideBoard(puzzle, c, r)) return;
  puzzle.cells[c][r].value = trail.after[i];
  puzzle.historyLength = static_cast<std::int16_t>(i + 1);
  puzzle.status = STATUS_NONE;
  SealTrail(trail, puzzle);
  context.window.RepaintRect(L::FieldRect(puzzle.boardSize));
  // A placement redone is a placement: its height leaves the notes of its
  // lines as it did the first time.
  if (puzzle.cells[c][r].value > 0) player_hooks::AfterPlacement(context, c, r);
}

bool ToggleNote(PressContext& context, int column, int row, int height) {
  PuzzleState& puzzle = context.puzzle;
  if (context.memory == nullptr || !IsAnswerMode(puzzle.mode)) return false;
  if (!InsideBoard(puzzle, column, row) || puzzle.cells[column][row].value != 0) return false;
  if (height < 1 || height > puzzle.boardSize) return false;
  PencilNotes& notes = context.memory->notes;
  // Flips the bit, so a second call with the same height takes the note away again.
  notes.heights[column][row] ^= HeightBit(height);
  context.window.RepaintRect(L::CellRect(column, row));
  return true;
}

std::uint16_t NotesOf(const PuzzleState& puzzle, const PencilNotes& notes, int column, int row) {
  if (!InsideBoard(puzzle, column, row)) return 0;
  return notes.heights[column][row];
}

// Collects the heights standing in each column and row first, then gives each empty cell all the
// others. Notes the player had made in empty cells are overwritten; words under a tower are left
// alone.
bool FillAllNotes(PressContext& context) {
  PuzzleState& puzzle = context.puzzle;
  if (context.memory == nullptr || !IsAnswerMode(puzzle.mode)) return false;
  const int n = puzzle.boardSize;
  if (n < kMinBoard || n > kMaxBoard) return false;
  // For n = 4 this is 15, bits 0 to 3 for heights 1 to 4.
  const std::uint16_t all = static_cast<std::uint16_t>((1u << n) - 1);
  std::uint16_t usedInColumn[kMaxBoard] = {};
  std::uint16_t usedInRow[kMaxBoard] = {};
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int value = puzzle.cells[c][r].value;
      if (value < 1 || value > n) continue;
      usedInColumn[c] |= HeightBit(value);
      usedInRow[r] |= HeightBit(value);
    }
  }
  bool changed = false;
  PencilNotes& notes = context.memory->notes;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (puzzle.cells[c][r].value != 0) continue;
      // On a 4 by 4 board with 1 and 3 in the column and 3 and 4 in the row, the used bits join to
      // 1101, which leaves 0010: height 2.
      const auto allowed = static_cast<std::uint16_t>(all & ~(usedInColumn[c] | usedInRow[r]));
      // Has to compare before the word is overwritten; the repaint and the result depend on it.
      changed = changed || notes.heights[c][r] != allowed;
      notes.heights[c][r] = allowed;
    }
  }
  if (changed) context.window.RepaintRect(L::FieldRect(n));
  return changed;
}

// notesAutoClear is kept, being a setting and not tied to one puzzle.
void ForgetPlayerMemory(PlayerMemory& memory) {
  memory.notes = PencilNotes{};
  memory.redo = RedoTrail{};
  memory.notesUndo = NotesUndo{};
}

namespace player_hooks {

// Must run while the cell still holds the value the undo is about to take back, as that value is
// saved here for redo.
void BeforeUndo(PressContext& context, int index) {
  if (context.memory == nullptr || index < 0 || index >= kHistorySize) return;
  RedoTrail& trail = context.memory->redo;
  const PuzzleState& puzzle = context.puzzle;
  // An undo after anything but an undo or redo starts a new trail.
  if (!TrailStillHolds(puzzle, trail)) trail.end = 0;
  const int c = puzzle.historyColumn[index];
  const int r = puzzle.historyRow[index];
  trail.after[index] = InsideBoard(puzzle, c, r) ? puzzle.cells[c][r].value : 0;
  // Further undos in one trail reach lower indices, so end only rises and keeps pointing past the
  // newest undone entry.
  if (trail.end < index + 1) trail.end = static_cast<std::int16_t>(index + 1);
  // Hands the index on to AfterUndo, which is not given one.
  context.memory->notesUndo.undoing = static_cast<std::int16_t>(index);
}

// Runs once the undo has changed the cell and historyLength, so that the trail is sealed with the
// shortened length.
void AfterUndo(PressContext& context) {
  if (context.memory == nullptr) return;
  SealTrail(context.memory->redo, context.puzzle);
  const int index = context.memory->notesUndo.undoing;
  // Cleared at once, so an index left from this undo cannot be used by a later call.
  context.memory->notesUndo.undoing = -1;
  if (index < 0 || index >= kHistorySize) return;
  const PuzzleState& puzzle = context.puzzle;
  const int c = puzzle.historyColumn[index];
  const int r = puzzle.historyRow[index];
  // Only a placement's undo (the cell was empty before it) clears a tower.
  if (!InsideBoard(puzzle, c, r) || puzzle.historyPrevious[index] != 0) return;
  // The height comes from what BeforeUndo saved, since the cell itself no longer holds it.
  RestoreClearedNotes(context, index, c, r, context.memory->redo.after[index]);
}

// Expects the tower to be in its cell and its entry to be in the history already. The column and
// row are used as they come, without a bounds check.
void AfterPlacement(PressContext& context, int column, int row) {
  if (context.memory == nullptr) return;
  const PuzzleState& puzzle = context.puzzle;
  // The placement is the newest history entry; its record starts empty.
  const int index = puzzle.historyLength - 1;
  ClearedNotes* record = nullptr;
  if (index >= 0 && index < kHistorySize) {
    record = &context.memory->notesUndo.entries[index];
    *record = ClearedNotes{};
  }
  // Comes after the record is emptied: with auto-clear off, an undo then finds no older record to
  // restore from.
  if (!context.memory->notesAutoClear) return;
  PencilNotes& notes = context.memory->notes;
  const int height = puzzle.cells[column][row].value;
  if (height < 1 || height > kMaxBoard) return;
  std::uint16_t rows[kMaxBoard] = {};
  // One pass covers the row and the column. For a tower at column 2, row 1, a note lost at column
  // 5 of that row sets bit 1 of rows[5]. The placed cell is met twice, but its bit is already gone
  // the second time.
  for (int i = 0; i < puzzle.boardSize && i < kMaxBoard; ++i) {
    if (DropNote(context, notes, i, row, height)) rows[i] |= static_cast<std::uint16_t>(1u << row);
    if (DropNote(context, notes, column, i, height)) {
      rows[column] |= static_cast<std::uint16_t>(1u << i);
    }
  }
  // Outside the history the notes are still cleared, but there is no record to bring them back
  // from.
  if (record == nullptr) return;
  record->column = static_cast<std::int8_t>(column);
  record->row = static_cast<std::int8_t>(row);
  record->height = static_cast<std::int8_t>(height);
  for (int c = 0; c < kMaxBoard; ++c) record->rows[c] = rows[c];
}

// Moves each record down one place, so that it stays beside its entry when the entries move down
// likewise; the freed last place is emptied.
void HistoryShifted(PressContext& context) {
  if (context.memory == nullptr) return;
  ClearedNotes* entries = context.memory->notesUndo.entries;
  for (int i = 0; i + 1 < kHistorySize; ++i) entries[i] = entries[i + 1];
  entries[kHistorySize - 1] = ClearedNotes{};
}

// Ends only the redo trail; pencil notes and the records of cleared notes stay.
void ForgetRedo(PressContext& context) {
  if (context.memory != nullptr) context.memory->redo = RedoTrail{};
}

void ForgetAll(PressContext& context) {
  if (context.memory != nullptr) ForgetPlayerMemory(*context.memory);
}

}  // namespace player_hooks

}  // namespace zig
