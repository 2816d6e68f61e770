/*
 * Holds a depth-first search over the cells that stops once the requested number of solutions is
 * reached, so a limit of 2 tells one solution from several. Count resets the state and starts Fill
 * at cell 0; first holds a solution only after a count above 0.
 */
#pragma once

// Counts the solutions of a small puzzle by trying every Latin square that
// fits the clues, row by row, with the clues checked as lines complete.

#include "core/puzzle_state.h"
#include "tests/solver/random_puzzle.h"

namespace zig::test {

class SolutionCounter {
 public:
  // Counts up to limit solutions; the first one found is kept.
  int Count(const PuzzleState& puzzle, int limit) {
    puzzle_ = &puzzle;
    n_ = puzzle.boardSize;
    limit_ = limit;
    found_ = 0;
    first_ = Square{};
    first_.n = n_;
    current_ = Square{};
    current_.n = n_;
    for (int i = 0; i < kMaxBoard; ++i) columnUsed_[i] = rowUsed_[i] = 0;
    Fill(0);
    return found_;
  }

  const Square& first() const { return first_; }

 private:
  // A clue of 0 or less sets no condition.
  static bool Fits(int clue, int seen) { return clue <= 0 || clue == seen; }

  // Cells go row by row: on a board of 4, cell 6 is row 6 / 4 = 1, column 6 % 4 = 2.
  void Fill(int cell) {
    if (found_ >= limit_) return;
    if (cell == n_ * n_) {
      if (found_++ == 0) first_ = current_;
      return;
    }
    const int row = cell / n_;
    const int column = cell % n_;
    for (int v = 1; v <= n_; ++v) {
      const unsigned bit = 1u << v;
      if ((columnUsed_[column] & bit) || (rowUsed_[row] & bit)) continue;
      current_.height[column][row] = v;
      // Runs before the height is marked as used, so a rejected height leaves no bits to clear.
      // Later cells may still hold heights from an earlier branch, but a line is judged only once
      // its last cell is set.
      if (column == n_ - 1 && !(Fits(puzzle_->leftLines[row].clue,
                                     VisibleCount(current_.height, n_, Side::kLeft, row)) &&
                                Fits(puzzle_->rightLines[row].clue,
                                     VisibleCount(current_.height, n_, Side::kRight, row)))) {
        continue;
      }
      if (row == n_ - 1 && !(Fits(puzzle_->topLines[column].clue,
                                  VisibleCount(current_.height, n_, Side::kTop, column)) &&
                             Fits(puzzle_->bottomLines[column].clue,
                                  VisibleCount(current_.height, n_, Side::kBottom, column)))) {
        continue;
      }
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
  int found_ = 0;
  Square first_;
  Square current_;
  unsigned columnUsed_[kMaxBoard] = {};
  unsigned rowUsed_[kMaxBoard] = {};
};

}  // namespace zig::test
