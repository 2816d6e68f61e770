// SPDX-License-Identifier: MIT
#pragma once

// Random puzzles for the solver's tests and benchmark: a random Latin square
// from a seeded generator, and the clues it shows, each kept with a given
// probability. Everything is deterministic for a given seed.

#include <algorithm>
#include <random>

#include "core/puzzle_state.h"
#include "core/sides.h"

namespace zig::test {

struct Square {
  int n = 0;
  int height[kMaxBoard][kMaxBoard] = {};  // [column][row]
};

// Fills row after row; each row is a random perfect matching of columns to
// the heights their column still lacks, which always exists for a Latin
// rectangle.
inline Square RandomLatinSquare(int n, std::mt19937& rng) {
  Square square;
  square.n = n;
  bool columnHas[kMaxBoard][kMaxBoard + 1] = {};
  for (int row = 0; row < n; ++row) {
    int order[kMaxBoard][kMaxBoard];
    for (int c = 0; c < n; ++c) {
      for (int i = 0; i < n; ++i) order[c][i] = i + 1;
      std::shuffle(order[c], order[c] + n, rng);
    }
    int columnOf[kMaxBoard + 1];
    int heightOf[kMaxBoard];
    std::fill(columnOf, columnOf + kMaxBoard + 1, -1);
    std::fill(heightOf, heightOf + kMaxBoard, 0);
    for (int start = 0; start < n; ++start) {
      bool visited[kMaxBoard + 1] = {};
      // Augmenting path search (Kuhn), columns on one side, heights on the other.
      auto augment = [&](auto&& self, int c) -> bool {
        for (int i = 0; i < n; ++i) {
          const int v = order[c][i];
          if (columnHas[c][v] || visited[v]) continue;
          visited[v] = true;
          if (columnOf[v] < 0 || self(self, columnOf[v])) {
            columnOf[v] = c;
            heightOf[c] = v;
            return true;
          }
        }
        return false;
      };
      augment(augment, start);
    }
    for (int c = 0; c < n; ++c) {
      square.height[c][row] = heightOf[c];
      columnHas[c][heightOf[c]] = true;
    }
  }
  return square;
}

// A puzzle in answer mode with the square's clues, each kept with the given
// probability (0..1).
inline void MakePuzzle(PuzzleState& puzzle, const Square& square, double keep, std::mt19937& rng) {
  puzzle = PuzzleState{};
  puzzle.boardSize = static_cast<std::int8_t>(square.n);
  puzzle.mode = MODE_ANSWER_START;
  std::bernoulli_distribution kept(keep);
  for (Side side : kSides) {
    for (int i = 0; i < square.n; ++i) {
      if (kept(rng)) {
        SideLines(puzzle, side)[i].clue =
            static_cast<std::int8_t>(VisibleCount(square.height, square.n, side, i));
      }
    }
  }
}

}  // namespace zig::test
