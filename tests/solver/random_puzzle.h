#pragma once

// Random puzzles for the solver's tests and benchmark: a random Latin square
// from a seeded generator, and the clues it shows, each kept with a given
// probability. Everything is deterministic for a given seed.

#include <algorithm>
#include <random>

#include "core/puzzle_state.h"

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

// Towers seen from one side of one line (side 0 top, 1 bottom, 2 left, 3 right).
inline int VisibleCount(const Square& square, int side, int line) {
  const int n = square.n;
  int seen = 0;
  int tallest = 0;
  for (int p = 1; p <= n; ++p) {
    int h = 0;
    switch (side) {
      case 0:
        h = square.height[line][p - 1];
        break;
      case 1:
        h = square.height[line][n - p];
        break;
      case 2:
        h = square.height[p - 1][line];
        break;
      default:
        h = square.height[n - p][line];
        break;
    }
    if (h > tallest) {
      tallest = h;
      ++seen;
    }
  }
  return seen;
}

inline LineRecord* SideLines(PuzzleState& puzzle, int side) {
  LineRecord* sides[4] = {puzzle.topLines, puzzle.bottomLines, puzzle.leftLines, puzzle.rightLines};
  return sides[side];
}

// A puzzle in answer mode with the square's clues, each kept with the given
// probability (0..1).
inline void MakePuzzle(PuzzleState& puzzle, const Square& square, double keep, std::mt19937& rng) {
  puzzle = PuzzleState{};
  puzzle.boardSize = static_cast<std::int8_t>(square.n);
  puzzle.mode = MODE_ANSWER_START;
  std::bernoulli_distribution kept(keep);
  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i < square.n; ++i) {
      if (kept(rng))
        SideLines(puzzle, side)[i].clue = static_cast<std::int8_t>(VisibleCount(square, side, i));
    }
  }
}

}  // namespace zig::test
