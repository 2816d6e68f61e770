// SPDX-License-Identifier: MIT
#pragma once

// Every solution of a small puzzle, found the plain way: cells filled row by
// row with each height a row and a column still lack, a row's clues judged
// when the row is full, a column's when its last cell is placed. On the way,
// a left or top clue cuts a line off once the towers seen so far are too
// many, or too few even if every taller height still came in view, and a
// right or bottom clue once N stands too far from it to leave room for the
// towers it must see.
//
// This is the yardstick of the solver's and the composer's tests, so nothing
// of theirs takes part, not even the program's own description of the sides
// (core/sides.h): the lines are walked and their towers counted here.

#include <vector>

#include "core/puzzle_state.h"

namespace zig::test {

// A full field, heights [column][row].
struct PlainField {
  int n = 0;
  int height[kMaxBoard][kMaxBoard] = {};
};

class AllSolutions {
 public:
  // Up to limit solutions of the clues, in the order rows are filled.
  std::vector<PlainField> Find(const PuzzleState& puzzle, int limit) {
    puzzle_ = &puzzle;
    n_ = puzzle.boardSize;
    limit_ = limit;
    found_.clear();
    current_ = PlainField{};
    current_.n = n_;
    for (int i = 0; i < kMaxBoard; ++i) columnUsed_[i] = rowUsed_[i] = 0;
    Fill(0);
    return found_;
  }

 private:
  struct Sight {
    int seen = 0;
    int tallest = 0;
  };

  // The towers seen over `count` cells from (column, row) on, each step
  // moving acrossStep columns and downStep rows.
  Sight Look(int column, int row, int acrossStep, int downStep, int count) const {
    Sight sight;
    for (int i = 0; i < count; ++i) {
      const int h = current_.height[column + i * acrossStep][row + i * downStep];
      if (h > sight.tallest) {
        sight.tallest = h;
        ++sight.seen;
      }
    }
    return sight;
  }

  static bool Fits(int clue, const Sight& sight) { return clue <= 0 || sight.seen == clue; }

  // The first towers seen from a clue still leave it reachable.
  bool MayMeet(int clue, const Sight& sight) const {
    return clue <= 0 || (sight.seen <= clue && sight.seen + (n_ - sight.tallest) >= clue);
  }

  // Whether the tower just put at (column, row) keeps every clue of its row
  // and column possible.
  bool Allowed(int column, int row, int height) const {
    const int last = n_ - 1;
    const int left = puzzle_->leftLines[row].clue;
    const int right = puzzle_->rightLines[row].clue;
    const int top = puzzle_->topLines[column].clue;
    const int bottom = puzzle_->bottomLines[column].clue;
    if (!MayMeet(left, Look(0, row, 1, 0, column + 1))) return false;
    if (!MayMeet(top, Look(column, 0, 0, 1, row + 1))) return false;
    if (height == n_ && (right > n_ - column || bottom > n_ - row)) return false;
    if (column == last &&
        !(Fits(left, Look(0, row, 1, 0, n_)) && Fits(right, Look(last, row, -1, 0, n_)))) {
      return false;
    }
    if (row == last &&
        !(Fits(top, Look(column, 0, 0, 1, n_)) && Fits(bottom, Look(column, last, 0, -1, n_)))) {
      return false;
    }
    return true;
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
      current_.height[column][row] = v;
      if (!Allowed(column, row, v)) continue;
      columnUsed_[column] |= bit;
      rowUsed_[row] |= bit;
      Fill(cell + 1);
      columnUsed_[column] &= ~bit;
      rowUsed_[row] &= ~bit;
    }
    current_.height[column][row] = 0;
  }

  const PuzzleState* puzzle_ = nullptr;
  int n_ = 0;
  int limit_ = 0;
  std::vector<PlainField> found_;
  PlainField current_;
  unsigned columnUsed_[kMaxBoard] = {};
  unsigned rowUsed_[kMaxBoard] = {};
};

}  // namespace zig::test
