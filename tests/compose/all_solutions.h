#pragma once

// Every solution of a small puzzle, found the plain way: cells filled row by
// row with each height a row and a column still lack, a row's clues judged
// when the row is full, a column's when its last cell is placed. On the way,
// a left or top clue cuts a line off once the towers seen so far are too
// many, or too few even if every taller height still came in view, and a
// right or bottom clue once N stands too far from it to leave room for the
// towers it must see. Nothing of the solver or the composer tools takes
// part.

#include <vector>

#include "compose/field.h"
#include "core/puzzle_state.h"

namespace zig::test {

class AllSolutions {
 public:
  // Up to limit solutions of the clues, in the order rows are filled.
  std::vector<compose::Field> Find(const PuzzleState& puzzle, int limit) {
    puzzle_ = &puzzle;
    n_ = puzzle.boardSize;
    limit_ = limit;
    found_.clear();
    current_ = compose::Field{};
    current_.n = n_;
    for (int i = 0; i < kMaxBoard; ++i) columnUsed_[i] = rowUsed_[i] = 0;
    for (int i = 0; i < n_; ++i) {
      for (Side side : kSides) {
        if (SideLines(puzzle, side)[i].clue > n_) return found_;
      }
    }
    Fill(0);
    return found_;
  }

 private:
  bool Meets(Side side, int line) const {
    const int clue = SideLines(*puzzle_, side)[line].clue;
    return clue <= 0 || VisibleCount(current_.height, n_, side, line) == clue;
  }

  int Clue(Side side, int line) const { return SideLines(*puzzle_, side)[line].clue; }

  // The first `placed` towers seen from the side still leave the clue
  // reachable.
  bool MayMeet(Side side, int line, int placed) const {
    const int clue = SideLines(*puzzle_, side)[line].clue;
    if (clue <= 0) return true;
    int seen = 0;
    int tallest = 0;
    for (int p = 1; p <= placed; ++p) {
      const CellAt at = CellFromSide(n_, side, line, p);
      const int h = current_.height[at.column][at.row];
      if (h > tallest) {
        tallest = h;
        ++seen;
      }
    }
    return seen <= clue && seen + (n_ - tallest) >= clue;
  }

  void Fill(int cell) {
    if (static_cast<int>(found_.size()) >= limit_) return;
    if (cell == n_ * n_) {
      found_.push_back(current_);
      return;
    }
    const int row = cell / n_;
    const int column = cell % n_;
    for (int v = 1; v <= n_; ++v) {
      const unsigned bit = 1u << v;
      if ((columnUsed_[column] & bit) || (rowUsed_[row] & bit)) continue;
      current_.height[column][row] = static_cast<std::int8_t>(v);
      if (!MayMeet(Side::kLeft, row, column + 1) || !MayMeet(Side::kTop, column, row + 1)) continue;
      if (v == n_ &&
          (Clue(Side::kRight, row) > n_ - column || Clue(Side::kBottom, column) > n_ - row))
        continue;
      if (column == n_ - 1 && !(Meets(Side::kLeft, row) && Meets(Side::kRight, row))) continue;
      if (row == n_ - 1 && !(Meets(Side::kTop, column) && Meets(Side::kBottom, column))) continue;
      columnUsed_[column] |= bit;
      rowUsed_[row] |= bit;
      Fill(cell + 1);
      columnUsed_[column] &= ~bit;
      rowUsed_[row] &= ~bit;
    }
  }

  const PuzzleState* puzzle_ = nullptr;
  int n_ = 0;
  int limit_ = 0;
  std::vector<compose::Field> found_;
  compose::Field current_;
  unsigned columnUsed_[kMaxBoard] = {};
  unsigned rowUsed_[kMaxBoard] = {};
};

}  // namespace zig::test
