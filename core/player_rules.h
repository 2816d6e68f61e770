// SPDX-License-Identifier: MIT
#pragma once

#include "core/player_memory.h"
#include "core/press_rules.h"

namespace zig {

// The player's operations beside the press rules. They follow the rules of
// "1つ戻る": only in MODE_ANSWERING, over the same history arrays, with the
// same status change and repaint.

// True when the last undo can be re-applied: nothing has changed the puzzle
// since the last undo or redo.
bool RedoAvailable(const PuzzleState& puzzle, const RedoTrail& trail);

// Re-applies the change the last undo took back and repaints the field.
// Does nothing when no redo is available or there is no memory.
void Redo(PressContext& context);

// Toggles height `height` as a note of the empty cell (column, row) in the
// answer modes and repaints the cell. Heights beyond the candidate marks of
// the sprite sheet (10..12) have no picture and are not noted. True when a
// note changed.
bool ToggleNote(PressContext& context, int column, int row, int height);

// The notes of a cell of the board.
std::uint16_t NotesOf(const PuzzleState& puzzle, const PencilNotes& notes, int column, int row);

// メモを全部埋める: in the answer modes every empty cell's notes become the
// heights its row and column still allow (placed towers rule the others
// out), and the field is repainted. True when a note changed.
bool FillAllNotes(PressContext& context);

// Forgets every note and any redo: for a load, a paste and a new board.
// Notes alone go when the clues change.
void ForgetPlayerMemory(PlayerMemory& memory);

// Hooks the press rules call; each does nothing when the context carries
// no memory.
namespace player_hooks {
// Before undo takes back entry `index`, and after it has.
void BeforeUndo(PressContext& context, int index);
void AfterUndo(PressContext& context);
// A tower was placed by hand at (column, row).
void AfterPlacement(PressContext& context, int column, int row);
// The history dropped its oldest entry to make room: the records move along.
void HistoryShifted(PressContext& context);
// A change by hand, a restart or a mode change: no redo from here on.
void ForgetRedo(PressContext& context);
// 最初に戻る and 全クリア: no notes either.
void ForgetAll(PressContext& context);
}  // namespace player_hooks

}  // namespace zig
