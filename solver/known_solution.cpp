// SPDX-License-Identifier: MIT
#include "solver/known_solution.h"

#include "solver/solve_board.h"

namespace zig {

namespace {

// Pass i checks column i and row i together, gathering each line's heights as bits. The caller
// must have checked n, which bounds both the shift and the indexing.
bool IsLatinSquare(const KnownSolution& solution, int n) {
  const std::uint32_t all = (1u << n) - 1u;
  for (int i = 0; i < n; ++i) {
    std::uint32_t inColumn = 0;
    std::uint32_t inRow = 0;
    for (int j = 0; j < n; ++j) {
      const int down = solution.height[i][j];
      const int across = solution.height[j][i];
      // This must come before the shifts below: a height of 0 would shift by -1.
      if (down < 1 || down > n || across < 1 || across > n) return false;
      inColumn |= 1u << (down - 1);
      inRow |= 1u << (across - 1);
    }
    // N heights fill all N bits only without a duplicate: 1, 2, 2, 4 gives 1011, not 1111.
    if (inColumn != all || inRow != all) return false;
  }
  return true;
}

// Counts each tower taller than all before it, walking inward from the side: 2, 1, 4, 3 gives 2.
int SeenFrom(const SideRef& side, const std::int8_t (&heights)[kMaxBoard * kCellStride], int n) {
  int seen = 0;
  int tallest = 0;
  for (int p = 1; p <= n; ++p) {
    const int height = heights[side.CellAt(p)];
    if (height > tallest) {
      tallest = height;
      ++seen;
    }
  }
  return seen;
}

}  // namespace

bool AdoptKnownSolution(SolveBoard& board, const KnownSolution& solution) {
  const int n = board.n;
  // Cleared first, so that a refused solution also ends the use of one adopted earlier.
  board.knowsSolution = false;
  if (!BoardSizeInRange(n) || !IsLatinSquare(solution, n)) return false;
  // Laid out by CellIndex, since SideRef::CellAt yields indexes of that form.
  std::int8_t heights[kMaxBoard * kCellStride] = {};
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) heights[CellIndex(c, r)] = solution.height[c][r];
  }
  for (const auto& sidesOfKind : board.sides) {
    for (int i = 0; i < n; ++i) {
      const SideRef& side = sidesOfKind[i];
      // A clue of 0 sets no condition.
      if (side.clue > 0 && SeenFrom(side, heights, n) != side.clue) return false;
    }
  }
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      board.solutionBits[CellIndex(c, r)] = HeightBit(solution.height[c][r]);
    }
  }
  board.knowsSolution = true;
  return true;
}

// Reads solutionBits without testing knowsSolution, so it means something only after a successful
// adoption.
bool FieldAllowsSolution(const SolveBoard& board) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int cell = CellIndex(c, r);
      const std::uint16_t bit = board.solutionBits[cell];
      // A placement overwrites the cell's candidates with kFilled, so a tower is compared by its
      // value.
      const bool allowed = grid.value[cell] > 0 ? HeightBit(grid.value[cell]) == bit
                                                : (grid.candidates[cell] & bit) != 0;
      if (!allowed) return false;
    }
  }
  return true;
}

}  // namespace zig
