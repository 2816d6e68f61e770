// SPDX-License-Identifier: MIT
#include "core/press_rules.h"

#include <cstring>

#include "core/mode_buttons.h"
#include "core/player_rules.h"
#include "core/screen_layout.h"

namespace zig {
namespace {

namespace L = layout;

// The clue slot under a press in one of the four strips, or nullptr.
struct ClueHit {
  // Points into the puzzle's own arrays, so the handlers set or clear the clue by writing through
  // it.
  LineRecord* line = nullptr;
  Rect rect;
};

// The strict strip tests come before the division because they keep the index on the board: for
// size 6 the top strip takes x from 81 to 223, which gives columns 0 to 5. A press on a clue's
// arrow misses, though the returned rectangle includes the arrow for repainting.
ClueHit FindClue(PuzzleState& puzzle, int x, int y) {
  const int n = puzzle.boardSize;
  if (L::StrictlyInside(L::TopClueStrip(n), x, y)) {
    return {&puzzle.topLines[L::ColumnAt(x)], L::TopClueRect(L::ColumnAt(x))};
  }
  if (L::StrictlyInside(L::BottomClueStrip(n), x, y)) {
    return {&puzzle.bottomLines[L::ColumnAt(x)], L::BottomClueRect(n, L::ColumnAt(x))};
  }
  if (L::StrictlyInside(L::LeftClueStrip(n), x, y)) {
    return {&puzzle.leftLines[L::RowAt(y)], L::LeftClueRect(L::RowAt(y))};
  }
  if (L::StrictlyInside(L::RightClueStrip(n), x, y)) {
    return {&puzzle.rightLines[L::RowAt(y)], L::RightClueRect(n, L::RowAt(y))};
  }
  return {};
}

// The history keeps the newest kHistorySize changes: a change beyond that
// drops the oldest entry rather than the change or its undo.
void AppendHistory(PressContext& context, int column, int row, int previous) {
  PuzzleState& puzzle = context.puzzle;
  if (puzzle.historyLength >= kHistorySize) {
    // Entries are one byte each, so this count of 299 entries is also the byte count memmove
    // needs. Source and destination overlap, which rules out memcpy.
    const std::size_t kept = kHistorySize - 1;
    std::memmove(puzzle.historyColumn, puzzle.historyColumn + 1, kept);
    std::memmove(puzzle.historyRow, puzzle.historyRow + 1, kept);
    std::memmove(puzzle.historyPrevious, puzzle.historyPrevious + 1, kept);
    puzzle.historyLength = kHistorySize - 1;
    // The player memory's records go by entry index, so they have to move with the arrays before
    // the new entry is written.
    player_hooks::HistoryShifted(context);
  }
  // A negative length counts as an empty history, so the write cannot land before the arrays.
  const int i = puzzle.historyLength < 0 ? 0 : puzzle.historyLength;
  puzzle.historyColumn[i] = static_cast<std::int8_t>(column);
  puzzle.historyRow[i] = static_cast<std::int8_t>(row);
  puzzle.historyPrevious[i] = static_cast<std::int8_t>(previous);
  puzzle.historyLength = static_cast<std::int16_t>(i + 1);
}

void PlaceTower(PressContext& context, int x, int y) {
  PuzzleState& puzzle = context.puzzle;
  const int c = L::ColumnAt(x);
  const int r = L::RowAt(y);
  // A standing tower is not replaced; it has to be cleared before the cell takes another height.
  if (puzzle.cells[c][r].value != 0) return;
  puzzle.cells[c][r].value = puzzle.selectedNumber;
  // The first tower after entering the answer mode or after an auto-solve switches to
  // MODE_ANSWERING, the mode in which a right press can clear towers. The label and buttons depend
  // on the mode, so their column is repainted too.
  if (puzzle.mode != MODE_ANSWERING) {
    puzzle.mode = MODE_ANSWERING;
    context.window.RepaintRect(L::ModeColumnRect(puzzle.boardSize));
  }
  AppendHistory(context, c, r, 0);
  player_hooks::ForgetRedo(context);
  context.window.RepaintRect(L::CellRect(c, r));
  // Runs once the tower and its history entry are both stored, so the hook sees the finished
  // change.
  player_hooks::AfterPlacement(context, c, r);
}

void ClearTower(PressContext& context, int x, int y) {
  PuzzleState& puzzle = context.puzzle;
  const int c = L::ColumnAt(x);
  const int r = L::RowAt(y);
  // Leaving early on an empty cell keeps the status and adds no history entry that would undo
  // nothing.
  if (puzzle.cells[c][r].value <= 0) return;
  puzzle.status = STATUS_NONE;
  // Has to come before the cell is emptied: clearing a 5 records 5, and undo writes that 5 back.
  // In the other order the entry would hold 0.
  AppendHistory(context, c, r, puzzle.cells[c][r].value);
  puzzle.cells[c][r].value = 0;
  player_hooks::ForgetRedo(context);
  context.window.RepaintRect(L::CellRect(c, r));
}

void ClearAllCells(PuzzleState& puzzle) {
  for (auto& column : puzzle.cells) {
    for (auto& cell : column) cell = CellRecord{};
  }
}

// The board size survives, because ResetPuzzle does not touch it.
void NewPuzzle(PressContext& context) {
  ResetPuzzle(context.puzzle);
  player_hooks::ForgetAll(context);
  context.puzzle.mode = MODE_CREATE;
  context.puzzle.selectedNumber = 1;
  context.window.RepaintAll();
}

void EnterAnswerMode(PressContext& context) {
  PuzzleState& puzzle = context.puzzle;
  puzzle.mode = MODE_ANSWER_START;
  // Towers already in the field stay, but changes made before this point can no longer be undone.
  puzzle.historyLength = 0;
  puzzle.selectedNumber = 1;
  player_hooks::ForgetRedo(context);
  context.window.RepaintAll();
}

void BackToCreateMode(PressContext& context) {
  PuzzleState& puzzle = context.puzzle;
  puzzle.selectedNumber = 1;
  puzzle.status = STATUS_NONE;
  puzzle.mode = MODE_CREATE;
  player_hooks::ForgetRedo(context);
  context.window.RepaintAll();
}

// Only the cells are emptied; the clues live in the line arrays and stay for the new attempt.
void RestartAnswer(PressContext& context) {
  PuzzleState& puzzle = context.puzzle;
  ClearAllCells(puzzle);
  puzzle.mode = MODE_ANSWER_START;
  puzzle.historyLength = 0;
  player_hooks::ForgetAll(context);
  context.window.RepaintAll();
}

void RunAutoSolve(PressContext& context) {
  PuzzleState& puzzle = context.puzzle;
  puzzle.status = STATUS_SOLVING;
  context.window.RepaintAllNow();
  // Reset before the solver runs rather than after, so that a status the solver sets is still
  // there for the final repaint.
  puzzle.status = STATUS_NONE;
  if (context.autoSolve != nullptr) context.autoSolve(puzzle);
  puzzle.mode = MODE_AUTO_SOLVED;
  player_hooks::ForgetRedo(context);
  context.window.RepaintAll();
}

void Undo(PressContext& context) {
  PuzzleState& puzzle = context.puzzle;
  if (puzzle.historyLength <= 0) return;
  const int i = puzzle.historyLength - 1;
  // The history entry holds only the value before the change, so the value being taken back can be
  // read only until the next line overwrites it.
  player_hooks::BeforeUndo(context, i);
  puzzle.cells[puzzle.historyColumn[i]][puzzle.historyRow[i]].value = puzzle.historyPrevious[i];
  puzzle.historyLength = static_cast<std::int16_t>(i);
  puzzle.status = STATUS_NONE;
  player_hooks::AfterUndo(context);
  // Repaints the whole field, not just the restored cell.
  context.window.RepaintRect(L::FieldRect(puzzle.boardSize));
}

void RunButton(PressContext& context, ButtonAction action) {
  switch (action) {
    case ButtonAction::kToAnswerMode:
      EnterAnswerMode(context);
      break;
    case ButtonAction::kToCreateMode:
      BackToCreateMode(context);
      break;
    case ButtonAction::kRestartAnswer:
      RestartAnswer(context);
      break;
    case ButtonAction::kClearAll:
      NewPuzzle(context);
      break;
    case ButtonAction::kUndo:
      Undo(context);
      break;
    case ButtonAction::kAutoSolve:
      RunAutoSolve(context);
      break;
    case ButtonAction::kNone:
      break;
  }
}

void StorePress(PressContext& context, int x, int y) {
  // Paired with the ReleaseMouse call in the button-up handlers.
  context.window.CaptureMouse();
  context.puzzle.clickX = x;
  context.puzzle.clickY = y;
}

}  // namespace

void PressUpperButton(PressContext& context) {
  RunButton(context, ButtonsForMode(context.puzzle.mode).upper);
}

void PressLowerButton(PressContext& context) {
  RunButton(context, ButtonsForMode(context.puzzle.mode).lower);
}

void OnLButtonDown(PressContext& context, int x, int y) {
  StorePress(context, x, y);
  PuzzleState& puzzle = context.puzzle;
  const int n = puzzle.boardSize;
  x = puzzle.clickX;
  y = puzzle.clickY;

  if (L::StrictlyInside(L::NumberBarRect(n), x, y)) {
    // For size 6 the bar takes y from 51 to 194, and (194 - 50) / 25 + 1 = 6, so the number stays
    // within 1 to the board size.
    puzzle.selectedNumber = static_cast<std::int8_t>(L::NumberAt(n, y));
    context.window.RepaintRect(L::NumberBarRect(n));
  }
  if (puzzle.mode == MODE_CREATE) {
    const ClueHit hit = FindClue(puzzle, x, y);
    // An existing clue is not overwritten; a right press has to clear it first.
    if (hit.line != nullptr && hit.line->clue == 0) {
      hit.line->clue = puzzle.selectedNumber;
      context.window.RepaintRect(hit.rect);
    }
  }
  if (IsAnswerMode(puzzle.mode) && L::StrictlyInside(L::FieldRect(n), x, y)) {
    PlaceTower(context, x, y);
  }
  // The two button regions do not overlap, so one press runs at most one action even though the
  // first may change the mode the second would look up.
  if (L::StrictlyInside(L::LowerButtonPressRect(n), x, y)) PressLowerButton(context);
  if (L::StrictlyInside(L::UpperButtonPressRect(n), x, y)) PressUpperButton(context);
}

void OnRButtonDown(PressContext& context, int x, int y) {
  StorePress(context, x, y);
  PuzzleState& puzzle = context.puzzle;
  x = puzzle.clickX;
  y = puzzle.clickY;

  if (puzzle.mode == MODE_CREATE) {
    const ClueHit hit = FindClue(puzzle, x, y);
    if (hit.line != nullptr && hit.line->clue != 0) {
      hit.line->clue = 0;
      context.window.RepaintRect(hit.rect);
    }
  }
  // Narrower than the left button's test: before the first tower and after an auto-solve, a right
  // press leaves the field alone.
  if (puzzle.mode == MODE_ANSWERING && L::StrictlyInside(L::FieldRect(puzzle.boardSize), x, y)) {
    ClearTower(context, x, y);
  }
}

void OnLButtonUp(PressContext& context) {
  context.window.ReleaseMouse();
}
void OnRButtonUp(PressContext& context) {
  context.window.ReleaseMouse();
}

}  // namespace zig
