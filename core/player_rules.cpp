#include "core/player_rules.h"

#include "core/screen_layout.h"

namespace zig {
namespace {

namespace L = layout;

bool InsideBoard(const PuzzleState& puzzle, int column, int row) {
  return column >= 0 && column < puzzle.boardSize && row >= 0 && row < puzzle.boardSize &&
         puzzle.boardSize <= kMaxBoard;
}

// The field as the last undo or redo left it.
bool TrailStillHolds(const PuzzleState& puzzle, const RedoTrail& trail) {
  return trail.lengthLeft >= 0 && trail.lengthLeft == puzzle.historyLength;
}

void SealTrail(RedoTrail& trail, const PuzzleState& puzzle) {
  trail.lengthLeft = puzzle.historyLength;
}

std::uint16_t HeightBit(int height) {
  return static_cast<std::uint16_t>(1u << (height - 1));
}

// Takes height `height` out of the note of one cell, repainting it if that
// changed anything.
void DropNote(PressContext& context, PencilNotes& notes, int column, int row, int height) {
  std::uint16_t& word = notes.heights[column][row];
  if ((word & HeightBit(height)) == 0) return;
  word = static_cast<std::uint16_t>(word & ~HeightBit(height));
  context.window.RepaintRect(L::CellRect(column, row));
}

}  // namespace

bool RedoAvailable(const PuzzleState& puzzle, const RedoTrail& trail) {
  return puzzle.mode == MODE_ANSWERING && puzzle.historyLength >= 0 &&
         puzzle.historyLength < trail.end && trail.end <= kHistorySize &&
         TrailStillHolds(puzzle, trail);
}

void Redo(PressContext& context) {
  if (context.memory == nullptr) return;
  PuzzleState& puzzle = context.puzzle;
  RedoTrail& trail = context.memory->redo;
  if (!RedoAvailable(puzzle, trail)) return;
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
  if (height < 1 || height > puzzle.boardSize || height > L::kMaxCandidateMark) return false;
  PencilNotes& notes = context.memory->notes;
  notes.heights[column][row] ^= HeightBit(height);
  context.window.RepaintRect(L::CellRect(column, row));
  return true;
}

std::uint16_t NotesOf(const PuzzleState& puzzle, const PencilNotes& notes, int column, int row) {
  if (!InsideBoard(puzzle, column, row)) return 0;
  return notes.heights[column][row];
}

void ForgetPlayerMemory(PlayerMemory& memory) {
  memory.notes = PencilNotes{};
  memory.redo = RedoTrail{};
}

namespace player_hooks {

void BeforeUndo(PressContext& context, int index) {
  if (context.memory == nullptr || index < 0 || index >= kHistorySize) return;
  RedoTrail& trail = context.memory->redo;
  const PuzzleState& puzzle = context.puzzle;
  // An undo after anything but an undo or redo starts a new trail.
  if (!TrailStillHolds(puzzle, trail)) trail.end = 0;
  const int c = puzzle.historyColumn[index];
  const int r = puzzle.historyRow[index];
  trail.after[index] = InsideBoard(puzzle, c, r) ? puzzle.cells[c][r].value : 0;
  if (trail.end < index + 1) trail.end = static_cast<std::int16_t>(index + 1);
}

void AfterUndo(PressContext& context) {
  if (context.memory != nullptr) SealTrail(context.memory->redo, context.puzzle);
}

void AfterPlacement(PressContext& context, int column, int row) {
  if (context.memory == nullptr || !context.memory->notesAutoClear) return;
  const PuzzleState& puzzle = context.puzzle;
  PencilNotes& notes = context.memory->notes;
  const int height = puzzle.cells[column][row].value;
  if (height < 1 || height > kMaxBoard) return;
  for (int i = 0; i < puzzle.boardSize && i < kMaxBoard; ++i) {
    DropNote(context, notes, i, row, height);
    DropNote(context, notes, column, i, height);
  }
}

void ForgetRedo(PressContext& context) {
  if (context.memory != nullptr) context.memory->redo = RedoTrail{};
}

void ForgetAll(PressContext& context) {
  if (context.memory != nullptr) ForgetPlayerMemory(*context.memory);
}

}  // namespace player_hooks

}  // namespace zig
