// SPDX-License-Identifier: MIT
#include "compose/field.h"

namespace zig::compose {

// Compares fields, checks a puzzle's clues and a finished field against them, and copies a
// puzzle's cell values into a field. Heights are stored by column, then row, and only the first n
// of each are read.
bool Field::operator==(const Field& other) const {
  if (n != other.n) return false;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (height[c][r] != other.height[c][r]) return false;
    }
  }
  return true;
}

bool CluesInRange(const PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  if (!BoardSizeInRange(n)) return false;
  for (Side side : kSides) {
    const LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < n; ++i) {
      if (lines[i].clue > n) return false;
    }
  }
  return true;
}

bool IsSolution(const PuzzleState& puzzle, const Field& field) {
  const int n = field.n;
  if (n != puzzle.boardSize || !BoardSizeInRange(n)) return false;
  for (int i = 0; i < n; ++i) {
    unsigned inColumn = 0;
    unsigned inRow = 0;
    for (int j = 0; j < n; ++j) {
      const int down = field.height[i][j];
      const int across = field.height[j][i];
      // Must come before the shifts below, which need a height in 1..n; an empty cell's 0 fails
      // here.
      if (down < 1 || down > n || across < 1 || across > n) return false;
      inColumn |= 1u << down;
      inRow |= 1u << across;
    }
    // Bits 1 to n: for n = 4, 15 shifted once is 30. Since n heights set n bits only when none
    // repeats, equality proves the line complete.
    const unsigned all = ((1u << n) - 1u) << 1;
    if (inColumn != all || inRow != all) return false;
  }
  for (Side side : kSides) {
    const LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < n; ++i) {
      // A clue of 0 sets no condition.
      if (lines[i].clue > 0 && VisibleCount(field.height, n, side, i) != lines[i].clue)
        return false;
    }
  }
  return true;
}

Field FieldOf(const PuzzleState& puzzle) {
  Field field;
  field.n = puzzle.boardSize;
  for (int c = 0; c < field.n; ++c) {
    for (int r = 0; r < field.n; ++r) field.height[c][r] = puzzle.cells[c][r].value;
  }
  return field;
}

// Leaves cell untouched when the fields agree; b must cover a's size.
bool FirstDifference(const Field& a, const Field& b, CellAt& cell) {
  for (int c = 0; c < a.n; ++c) {
    for (int r = 0; r < a.n; ++r) {
      if (a.height[c][r] != b.height[c][r]) {
        cell = {c, r};
        return true;
      }
    }
  }
  return false;
}

}  // namespace zig::compose
