// SPDX-License-Identifier: MIT
#include "core/field_check.h"

#include "core/sides.h"

namespace zig {
namespace {

// The size the loops may use. An impossible board size becomes 0, so the loops in FindMistakes do
// nothing instead of running past the arrays.
int BoardOf(const PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  return (n >= 1 && n <= kMaxBoard) ? n : 0;
}

// The heights of the field, [column][row], as the line helpers read them.
struct Heights {
  // A reference, not a copy: the view is valid only as long as the puzzle it was made from.
  const PuzzleState& puzzle;
  struct Column {
    const CellRecord* cells;
    int operator[](int row) const { return cells[row].value; }
  };
  Column operator[](int column) const { return {puzzle.cells[column]}; }
};

bool LineFull(const PuzzleState& puzzle, int n, Side side, int line) {
  for (int p = 1; p <= n; ++p) {
    const CellAt cell = CellFromSide(n, side, line, p);
    if (puzzle.cells[cell.column][cell.row].value == 0) return false;
  }
  return true;
}

// A clue counts as wrong only once its line is full.
bool ClueWrong(const PuzzleState& puzzle, int n, Side side, int line) {
  const int clue = SideLines(puzzle, side)[line].clue;
  // A clue of 0 or less is never wrong, and the towers are counted only after the line is known to
  // be full.
  return clue > 0 && LineFull(puzzle, n, side, line) &&
         VisibleCount(Heights{puzzle}, n, side, line) != clue;
}

bool* WrongClues(FieldMistakes& found, Side side) {
  return BySide(side, found.top, found.bottom, found.left, found.right);
}

// Marks both cells of a pair without storing the pair: with 3 at rows 0 and 4 of a column, the
// visit to row 0 finds row 4 and marks itself, and the visit to row 4 does the same in return.
void MarkRepeats(const PuzzleState& puzzle, int n, FieldMistakes& found) {
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      const int v = puzzle.cells[a][b].value;
      if (v == 0) continue;
      for (int k = 0; k < n; ++k) {
        if (k != b && puzzle.cells[a][k].value == v) found.cells[a][b] = true;
        if (k != a && puzzle.cells[k][b].value == v) found.cells[a][b] = true;
      }
    }
  }
}

}  // namespace

FieldMistakes FindMistakes(const PuzzleState& puzzle) {
  FieldMistakes found;
  const int n = BoardOf(puzzle);
  MarkRepeats(puzzle, n, found);
  for (const Side side : kSides) {
    bool* wrong = WrongClues(found, side);
    for (int i = 0; i < n; ++i) wrong[i] = ClueWrong(puzzle, n, side, i);
  }
  for (int i = 0; i < n; ++i) {
    // Gathered last, once the cells and all four sides have their marks.
    found.any = found.any || found.top[i] || found.bottom[i] || found.left[i] || found.right[i];
    for (int k = 0; k < n; ++k) found.any = found.any || found.cells[i][k];
  }
  return found;
}

bool FieldSolved(const PuzzleState& puzzle) {
  const int n = BoardOf(puzzle);
  // FindMistakes reports nothing wrong on a board of size 0, which would otherwise read as solved.
  if (n == 0) return false;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int v = puzzle.cells[c][r].value;
      // FindMistakes passes over empty cells and does not test the range, so both must be ruled
      // out here.
      if (v < 1 || v > n) return false;
    }
  }
  return !FindMistakes(puzzle).any;
}

}  // namespace zig
