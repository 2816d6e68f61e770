// SPDX-License-Identifier: MIT
#include "compose/latin_square.h"

#include <utility>

namespace zig::compose {

// Builds Latin squares, alters them without breaking the Latin property, and reads their clues off
// into a puzzle. Heights are stored column first, as height[column][row]. The cycle switches rely
// on the square being Latin on entry and leave it Latin, so changes can be chained in any order.
// ChangeAtRandom picks a cell and ChangeAt turns it into one swap or switch.
Field RandomSquare(int n, RandomSource& random) {
  int rows[kMaxBoard];
  int columns[kMaxBoard];
  int heights[kMaxBoard];
  for (int i = 0; i < n; ++i) rows[i] = columns[i] = heights[i] = i;
  random.Shuffle(rows, n);
  random.Shuffle(columns, n);
  random.Shuffle(heights, n);
  Field square;
  square.n = n;
  for (int c = 0; c < n; ++c) {
    // For a fixed column the sums mod n differ from row to row, and likewise along a row, so each
    // height lands once per line.
    for (int r = 0; r < n; ++r)
      square.height[c][r] = static_cast<std::int8_t>(heights[(rows[r] + columns[c]) % n] + 1);
  }
  // Shuffles alone keep the cyclic structure; cycle switches break it.
  for (int i = 0; i < 8 * n * n; ++i) {
    const int a = random.Below(n);
    // The offset runs from 1 to n - 1, so b never equals a: with n = 5, a = 3 and a draw of 2, b
    // is 1.
    const int b = (a + 1 + random.Below(n - 1)) % n;
    SwitchRowCycle(square, a, b, random.Below(n));
    const int c = random.Below(n);
    const int d = (c + 1 + random.Below(n - 1)) % n;
    SwitchColumnCycle(square, c, d, random.Below(n));
  }
  return square;
}

void SwapRows(Field& square, int a, int b) {
  for (int c = 0; c < square.n; ++c) std::swap(square.height[c][a], square.height[c][b]);
}

void SwapColumns(Field& square, int a, int b) {
  for (int r = 0; r < square.n; ++r) std::swap(square.height[a][r], square.height[b][r]);
}

void SwapHeights(Field& square, int a, int b) {
  for (int c = 0; c < square.n; ++c) {
    for (int r = 0; r < square.n; ++r) {
      std::int8_t& h = square.height[c][r];
      // The else matters: a cell just set to b must not be turned back to a.
      if (h == a) {
        h = static_cast<std::int8_t>(b);
      } else if (h == b) {
        h = static_cast<std::int8_t>(a);
      }
    }
  }
}

// With rows 1 2 3 4 and 2 1 4 3, starting at column 0 visits columns 0 and 1 and gives 2 1 3 4 and
// 1 2 4 3.
void SwitchRowCycle(Field& square, int a, int b, int column) {
  const int n = square.n;
  if (a == b) return;
  bool inCycle[kMaxBoard] = {};
  int c = column;
  while (!inCycle[c]) {
    inCycle[c] = true;
    // The column where row a holds what row b holds here.
    const int wanted = square.height[c][b];
    int next = 0;
    while (square.height[next][a] != wanted) ++next;
    c = next;
  }
  // Swapping waits until the cycle is closed, because the walk reads both rows unchanged.
  for (int i = 0; i < n; ++i) {
    if (inCycle[i]) std::swap(square.height[i][a], square.height[i][b]);
  }
}

void SwitchColumnCycle(Field& square, int a, int b, int row) {
  const int n = square.n;
  if (a == b) return;
  bool inCycle[kMaxBoard] = {};
  int r = row;
  while (!inCycle[r]) {
    inCycle[r] = true;
    const int wanted = square.height[b][r];
    // This search has no bound of its own; it ends because column a holds every height.
    int next = 0;
    while (square.height[a][next] != wanted) ++next;
    r = next;
  }
  for (int i = 0; i < n; ++i) {
    if (inCycle[i]) std::swap(square.height[a][i], square.height[b][i]);
  }
}

void ChangeAt(Field& square, RandomSource& random, int column, int row) {
  const int n = square.n;
  const int otherRow = (row + 1 + random.Below(n - 1)) % n;
  const int otherColumn = (column + 1 + random.Below(n - 1)) % n;
  switch (random.Below(10)) {
    case 0:
      SwapRows(square, row, otherRow);
      break;
    case 1:
      SwapColumns(square, column, otherColumn);
      break;
    case 2:
      // The draw may be the height already there, which leaves the square as it was.
      SwapHeights(square, square.height[column][row], 1 + random.Below(n));
      break;
    case 3:
    case 4:
    case 5:
      SwitchRowCycle(square, row, otherRow, column);
      break;
    // Draws 6 to 9 land here.
    default:
      SwitchColumnCycle(square, column, otherColumn, row);
      break;
  }
}

void ChangeAtRandom(Field& square, RandomSource& random) {
  const int column = random.Below(square.n);
  const int row = random.Below(square.n);
  ChangeAt(square, random, column, row);
}

void PutAllClues(const Field& square, PuzzleState& puzzle) {
  for (Side side : kSides) {
    LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < kMaxBoard; ++i) {
      lines[i].clue = static_cast<std::int8_t>(
          i < square.n ? VisibleCount(square.height, square.n, side, i) : 0);
    }
  }
}

}  // namespace zig::compose
