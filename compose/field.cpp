#include "compose/field.h"

namespace zig::compose {

bool Field::operator==(const Field& other) const {
  if (n != other.n) return false;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (height[c][r] != other.height[c][r]) return false;
    }
  }
  return true;
}

const LineRecord* SideLines(const PuzzleState& puzzle, Side side) {
  switch (side) {
    case kTop:
      return puzzle.topLines;
    case kBottom:
      return puzzle.bottomLines;
    case kLeft:
      return puzzle.leftLines;
    default:
      return puzzle.rightLines;
  }
}

LineRecord* SideLines(PuzzleState& puzzle, Side side) {
  return const_cast<LineRecord*>(SideLines(static_cast<const PuzzleState&>(puzzle), side));
}

CellAt CellFromSide(int n, Side side, int line, int position) {
  switch (side) {
    case kTop:
      return {line, position - 1};
    case kBottom:
      return {line, n - position};
    case kLeft:
      return {position - 1, line};
    default:
      return {n - position, line};
  }
}

int VisibleCount(const Field& field, Side side, int line) {
  int seen = 0;
  int tallest = 0;
  for (int p = 1; p <= field.n; ++p) {
    const CellAt cell = CellFromSide(field.n, side, line, p);
    const int h = field.height[cell.column][cell.row];
    if (h > tallest) {
      tallest = h;
      ++seen;
    }
  }
  return seen;
}

bool IsSolution(const PuzzleState& puzzle, const Field& field) {
  const int n = field.n;
  if (n != puzzle.boardSize || n < kMinBoard || n > kMaxBoard) return false;
  for (int i = 0; i < n; ++i) {
    unsigned inColumn = 0;
    unsigned inRow = 0;
    for (int j = 0; j < n; ++j) {
      const int down = field.height[i][j];
      const int across = field.height[j][i];
      if (down < 1 || down > n || across < 1 || across > n) return false;
      inColumn |= 1u << down;
      inRow |= 1u << across;
    }
    const unsigned all = ((1u << n) - 1u) << 1;
    if (inColumn != all || inRow != all) return false;
  }
  for (Side side : kSides) {
    const LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < n; ++i) {
      if (lines[i].clue > 0 && VisibleCount(field, side, i) != lines[i].clue) return false;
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
