// SPDX-License-Identifier: MIT
#include "solver/placement.h"

#include <initializer_list>

namespace zig {

void PlaceValueApart(SolveBoard& board, int column, int row, int height) {
  PlaceValue(board, column, row, height);
}

void PrepareSolve(SolveBoard& board) {
  const int n = board.n;
  SolveGrid& grid = board.grid;
  grid.emptyCount = static_cast<std::int16_t>(n * n);
  board.status = STATUS_NONE;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      grid.value[CellIndex(c, r)] = 0;
      grid.candidates[CellIndex(c, r)] = board.allHeights;
    }
  }
  for (int i = 0; i < n; ++i) {
    grid.used[ColumnLine(i)] = 0;
    grid.used[RowLine(i)] = 0;
    grid.placedCount[ColumnLine(i)] = 0;
    grid.placedCount[RowLine(i)] = 0;
  }
  grid.staircaseStarts = 0;

  // Columns (top, bottom), then rows (left, right). Positions stop at N: a
  // clue above N (only a data file brings one) leaves the cells where its
  // height limit falls below 1 without any candidate, so the first sweep
  // reports the puzzle as having no solution.
  for (int kind = 0; kind < 2; ++kind) {
    for (int i = 0; i < n; ++i) {
      for (int sideKind : {2 * kind, 2 * kind + 1}) {
        const SideRef& side = board.sides[sideKind][i];
        const int k = side.clue;
        const int first = side.CellAt(1);
        if (k == 1) {
          // A row's clue 1 may find N already put there by a column's clue 1.
          if (sideKind >= SideIndex(Side::kLeft) && grid.value[first] > 0) continue;
          PlaceValue(board, first / kCellStride, first % kCellStride, n);
          continue;
        }
        for (int p = 1; p <= k - 1 && p <= n; ++p) {
          grid.candidates[side.CellAt(p)] &=
              static_cast<std::uint16_t>(~HeightRange(n, n - k + p + 1, n));
        }
      }
    }
  }

  board.heightLimitsAtRisk = false;
  for (const auto& sidesOfKind : board.sides) {
    for (int i = 0; i < n; ++i) {
      const SideRef& side = sidesOfKind[i];
      for (int p = 1; p <= side.clue - 1 && p <= n; ++p) {
        if (grid.value[side.CellAt(p)] > n - side.clue + p) board.heightLimitsAtRisk = true;
      }
    }
  }
  RecheckEverything(board);
}

}  // namespace zig
