// SPDX-License-Identifier: MIT
#include "core/key_cursor.h"

#include <algorithm>

namespace zig {
namespace {

namespace L = layout;

std::int8_t Clamp(int value, int n) {
  return static_cast<std::int8_t>(std::clamp(value, 0, n - 1));
}

void StepInField(KeyCursor& cursor, int n, CursorMove move) {
  int c = cursor.column;
  int r = cursor.row;
  switch (move) {
    case CursorMove::kLeft:
      --c;
      break;
    case CursorMove::kRight:
      ++c;
      break;
    case CursorMove::kUp:
      --r;
      break;
    case CursorMove::kDown:
      ++r;
      break;
  }
  cursor.column = Clamp(c, n);
  cursor.row = Clamp(r, n);
}

// What a move does on each strip: along it (back, on), across the field,
// and outwards. `back` and `on` are the moves that lower and raise the index.
struct StripMoves {
  CursorMove back;
  CursorMove on;
  CursorMove across;
  Side opposite;
  Side beforeFirst;  // the strip round the corner at index 0
  Side afterLast;    // the strip round the corner at index n - 1
};

StripMoves MovesOf(Side side) {
  switch (side) {
    case Side::kTop:
      return {CursorMove::kLeft, CursorMove::kRight, CursorMove::kDown,
              Side::kBottom,     Side::kLeft,        Side::kRight};
    case Side::kBottom:
      return {CursorMove::kLeft, CursorMove::kRight, CursorMove::kUp,
              Side::kTop,        Side::kLeft,        Side::kRight};
    case Side::kLeft:
      return {CursorMove::kUp, CursorMove::kDown, CursorMove::kRight,
              Side::kRight,    Side::kTop,        Side::kBottom};
    case Side::kRight:
      break;
  }
  return {CursorMove::kUp, CursorMove::kDown, CursorMove::kLeft,
          Side::kLeft,     Side::kTop,        Side::kBottom};
}

// Round a corner the cursor lands on the box of the other strip that lies
// at that corner: the first one coming from the top or left strip, the last
// one coming from the bottom or right strip.
std::int8_t IndexAtCorner(Side from, int n) {
  const bool fromTopOrLeft = from == Side::kTop || from == Side::kLeft;
  return static_cast<std::int8_t>(fromTopOrLeft ? 0 : n - 1);
}

void StepRoundClues(KeyCursor& cursor, int n, CursorMove move) {
  const StripMoves moves = MovesOf(cursor.side);
  const int i = std::clamp<int>(cursor.clue, 0, n - 1);
  if (move == moves.across) {
    cursor.side = moves.opposite;
    cursor.clue = static_cast<std::int8_t>(i);
  } else if (move == moves.back) {
    if (i > 0) {
      cursor.clue = static_cast<std::int8_t>(i - 1);
    } else {
      const Side from = cursor.side;
      cursor.side = moves.beforeFirst;
      cursor.clue = IndexAtCorner(from, n);
    }
  } else if (move == moves.on) {
    if (i < n - 1) {
      cursor.clue = static_cast<std::int8_t>(i + 1);
    } else {
      const Side from = cursor.side;
      cursor.side = moves.afterLast;
      cursor.clue = IndexAtCorner(from, n);
    }
  }
}

}  // namespace

void StepKeyCursor(KeyCursor& cursor, bool creationMode, int n, CursorMove move) {
  if (!cursor.shown) {
    cursor.shown = true;
    return;
  }
  if (creationMode) {
    StepRoundClues(cursor, n, move);
  } else {
    StepInField(cursor, n, move);
  }
}

Rect KeyCursorBox(const KeyCursor& cursor, bool creationMode, int n) {
  L::Point at = L::Cell(Clamp(cursor.column, n), Clamp(cursor.row, n));
  if (creationMode) {
    const int i = Clamp(cursor.clue, n);
    switch (cursor.side) {
      case Side::kTop:
        at = L::TopClueBox(i);
        break;
      case Side::kBottom:
        at = L::BottomClueBox(n, i);
        break;
      case Side::kLeft:
        at = L::LeftClueBox(i);
        break;
      case Side::kRight:
        at = L::RightClueBox(n, i);
        break;
    }
  }
  return L::AreaAt(at, L::kBox, L::kBox);
}

L::Point KeyCursorPoint(const KeyCursor& cursor, bool creationMode, int n) {
  const Rect box = KeyCursorBox(cursor, creationMode, n);
  return {box.left + L::kBox / 2, box.top + L::kBox / 2};
}

L::Point NumberBarPoint(int n, int k) {
  return {L::NumberBar(n).x + L::kBox / 2, L::NumberBar(n).y + L::kBox * (k - 1) + L::kBox / 2};
}

}  // namespace zig
