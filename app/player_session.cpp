// SPDX-License-Identifier: MIT
#include "app/player_session.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "app/settings_flags.h"
#include "core/field_check.h"
#include "core/player_rules.h"
#include "core/screen_layout.h"

namespace zig {
namespace {

namespace L = layout;

// Turns keys and mouse presses into moves on the board and keeps the player's own state beside the
// puzzle: the key cursor, the notes and whether a solved field is announced. Most keys end as a
// press and release at a point computed from the layout, so they go through the same handlers as
// the mouse. Follow reacts to puzzle changes, Refresh decides on the solved message, and Overlay
// gathers what the painting needs. OnKey, OnMousePress and Overlay check the board size before
// they work out the cursor's place.
bool BoardUsable(const PuzzleState& puzzle) {
  return BoardSizeInRange(puzzle.boardSize);
}

// Where Shift turns the digit keys into other symbols, the key's place tells
// the digit: X11 and Wayland key codes of the row 1 2 ... 9 0 - = run from
// 10 to 21.
constexpr quint32 kFirstDigitRowCode = 10;
constexpr int kDigitRowKeys = 12;

// Heights follow the order of the keys on the row, so 0 gives 10, not zero; a result of 0 means
// that the key names no height.
int HeightOfQtKey(int key) {
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
  if (key == Qt::Key_0) return 10;
  if (key == Qt::Key_Minus) return 11;
  if (key == Qt::Key_Equal) return 12;
  return 0;
}

// For any other key `move` stays as it was.
bool ArrowMove(int key, CursorMove& move) {
  switch (key) {
    case Qt::Key_Left:
      move = CursorMove::kLeft;
      return true;
    case Qt::Key_Right:
      move = CursorMove::kRight;
      return true;
    case Qt::Key_Up:
      move = CursorMove::kUp;
      return true;
    case Qt::Key_Down:
      move = CursorMove::kDown;
      return true;
    default:
      return false;
  }
}

L::Point CentreOf(const Rect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The release follows at once, so that a key never leaves a button held down.
void PressAt(PressContext& context, L::Point at, bool left) {
  if (left) {
    OnLButtonDown(context, at.x, at.y);
    OnLButtonUp(context);
  } else {
    OnRButtonDown(context, at.x, at.y);
    OnRButtonUp(context);
  }
}

}  // namespace

// The key's symbol decides first, and its place on the row is tried only with Shift held. If
// Shift+3 arrives as another symbol with scan code 12, then 12 - 10 + 1 still gives height 3.
int HeightOfKey(const QKeyEvent& event) {
  const int height = HeightOfQtKey(event.key());
  if (height != 0) return height;
  if (!(event.modifiers() & Qt::ShiftModifier)) return 0;
  const quint32 code = event.nativeScanCode();
  if (code >= kFirstDigitRowCode && code < kFirstDigitRowCode + kDigitRowKeys) {
    return static_cast<int>(code - kFirstDigitRowCode) + 1;
  }
  return 0;
}

PlayerSession::PlayerSession() {
  showMistakes_ = ReadSettingsFlag(kShowMistakesFlag);
  memory_.notesAutoClear = ReadSettingsFlag(kNotesAutoClearFlag);
  announceSolved_ = ReadSettingsFlag(kAnnounceSolvedFlag);
}

bool PlayerSession::OnKey(const QKeyEvent& event, PressContext& context) {
  if (!BoardUsable(context.puzzle)) return false;
  // A smaller board since the cursor was last moved.
  const int last = context.puzzle.boardSize - 1;
  cursor_.column = static_cast<std::int8_t>(std::min<int>(cursor_.column, last));
  cursor_.row = static_cast<std::int8_t>(std::min<int>(cursor_.row, last));
  cursor_.clue = static_cast<std::int8_t>(std::min<int>(cursor_.clue, last));
  const int key = event.key();
  CursorMove move{};
  if (ArrowMove(key, move)) {
    MoveCursor(context, move);
    return true;
  }
  if (const int height = HeightOfKey(event); height != 0) {
    // The number is picked even when no cursor is shown; the key then does no more than that.
    PickNumber(context, height);
    if (!cursor_.shown) return true;
    const bool note = (event.modifiers() & Qt::ShiftModifier) && IsAnswerMode(context.puzzle.mode);
    if (note) {
      ToggleNote(context, cursor_.column, cursor_.row, height);
    } else if (context.puzzle.selectedNumber == height) {
      // Pressed only if the pick took effect. On a board of size 6 the key 8 picks nothing, and a
      // press here would use the number selected before.
      PressAtCursor(context, true);
    }
    return true;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Without a shown cursor the key does nothing but still counts as handled.
      if (cursor_.shown) PressAtCursor(context, true);
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      if (cursor_.shown) PressAtCursor(context, false);
      return true;
    case Qt::Key_PageUp:
      PressAt(context, CentreOf(L::UpperButtonPressRect(context.puzzle.boardSize)), true);
      return true;
    case Qt::Key_PageDown:
      PressAt(context, CentreOf(L::LowerButtonPressRect(context.puzzle.boardSize)), true);
      return true;
    case Qt::Key_M:
      // メモを全部埋める; in creation mode the key is left to others.
      if (!IsAnswerMode(context.puzzle.mode) || event.modifiers() != Qt::NoModifier) return false;
      FillAllNotes(context);
      return true;
    default:
      return false;
  }
}

void PlayerSession::MoveCursor(PressContext& context, CursorMove move) {
  const int n = context.puzzle.boardSize;
  const bool creation = context.puzzle.mode == MODE_CREATE;
  // Taken before the step overwrites cursor_, because the old box must be repainted too or the
  // cursor would stay visible there.
  const Rect before = KeyCursorBox(cursor_, creation, n);
  StepKeyCursor(cursor_, creation, n, move);
  context.window.RepaintRect(before);
  context.window.RepaintRect(KeyCursorBox(cursor_, creation, n));
}

// As a press on the bar would; a height beyond the bar picks nothing.
void PlayerSession::PickNumber(PressContext& context, int height) {
  const int n = context.puzzle.boardSize;
  if (height > n) return;
  PressAt(context, NumberBarPoint(n, height), true);
}

void PlayerSession::PressAtCursor(PressContext& context, bool left) {
  const int n = context.puzzle.boardSize;
  PressAt(context, KeyCursorPoint(cursor_, context.puzzle.mode == MODE_CREATE, n), left);
}

// A press of any button hides the key cursor. After that only Shift with the left button on an
// empty cell, in an answer mode, is taken as a note; false tells the caller that the press is
// still unhandled.
bool PlayerSession::OnMousePress(const QMouseEvent& event, PressContext& context) {
  const PuzzleState& puzzle = context.puzzle;
  if (cursor_.shown && BoardUsable(puzzle)) {
    cursor_.shown = false;
    context.window.RepaintRect(KeyCursorBox(cursor_, puzzle.mode == MODE_CREATE, puzzle.boardSize));
  }
  if (event.button() != Qt::LeftButton || !(event.modifiers() & Qt::ShiftModifier)) return false;
  if (!IsAnswerMode(puzzle.mode) || !BoardUsable(puzzle)) return false;
  const QPoint at = event.position().toPoint();
  // The column and row index the cells below, so the point must be known to lie inside the field
  // first.
  if (!L::StrictlyInside(L::FieldRect(puzzle.boardSize), at.x(), at.y())) return false;
  const int c = L::ColumnAt(at.x());
  const int r = L::RowAt(at.y());
  if (puzzle.cells[c][r].value != 0) return false;
  ToggleNote(context, c, r, puzzle.selectedNumber);
  return true;
}

bool PlayerSession::SolvedNow(const PuzzleState& puzzle) const {
  // Either setting announces it: 完成を知らせる alone, or ﾐｽを表示 as it
  // always has.
  return (showMistakes_ || announceSolved_) && puzzle.mode == MODE_ANSWERING && FieldSolved(puzzle);
}

void PlayerSession::Follow(const PuzzleState& puzzle, const PuzzleChange& change,
                           WindowServices& window) {
  if (change.replaced) {
    ForgetPlayerMemory(memory_);
    announced_ = false;
    // A puzzle that arrives already solved is recorded as such, so that Refresh does not announce
    // it; the message waits for a step from unsolved to solved.
    wasSolved_ = SolvedNow(puzzle);
    return;
  }
  // Notes are made on a puzzle's clues (they show in the answer modes
  // only, so nothing on screen changes).
  if (change.clues) memory_.notes = PencilNotes{};
  // A change repaints only its own cell, but it can turn other cells and
  // clues red or back.
  if (showMistakes_ && (change.towers || change.clues || change.mode)) window.RepaintAll();
  Refresh(puzzle, window);
}

// The message appears on the step from unsolved to solved and stays while the field remains
// solved. Once announced_ is true, a further call with a solved field keeps it, although
// wasSolved_ is true by then; an unsolved field clears it. The status line is repainted only when
// the outcome changes.
void PlayerSession::Refresh(const PuzzleState& puzzle, WindowServices& window) {
  const bool solved = SolvedNow(puzzle);
  const bool announce = solved && (announced_ || !wasSolved_);
  // Stored only after `announce` is worked out, which needs the former value.
  wasSolved_ = solved;
  if (announce == announced_) return;
  announced_ = announce;
  window.RepaintRect(StatusLineRect());
}

// Unlike a replaced puzzle in Follow, this also resets the key cursor and records the field as
// unsolved, so a Refresh on a solved field would announce it.
void PlayerSession::Restart() {
  ForgetPlayerMemory(memory_);
  cursor_ = KeyCursor{};
  announced_ = false;
  wasSolved_ = false;
}

PlayerOverlay PlayerSession::Overlay(const PuzzleState& puzzle) const {
  PlayerOverlay overlay;
  // Points into this session, so the overlay must not outlive it.
  overlay.notes = &memory_.notes;
  // Worked out anew on each call, so no list of mistakes has to be kept in step with the puzzle.
  if (showMistakes_) overlay.mistakes = FindMistakes(puzzle);
  if (cursor_.shown && BoardUsable(puzzle)) {
    overlay.cursor = KeyCursorBox(cursor_, puzzle.mode == MODE_CREATE, puzzle.boardSize);
  }
  overlay.solvedMessage = announced_;
  return overlay;
}

}  // namespace zig
