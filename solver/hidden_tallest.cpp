// SPDX-License-Identifier: MIT
#include <bit>

#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

void ApplyHiddenTallestOnSide(SolveBoard& board, const SideRef& side) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  const std::uint16_t used = grid.used[side.line];
  if (side.clue <= 2) return;
  // N and N-1 stand in the line (ApplyHiddenTallest); heights lowest..N all
  // do: lowest is one above the tallest height below N-1 missing from the
  // line, and 2 at the least.
  const int lowest =
      std::bit_width((~static_cast<unsigned>(used) & ((1u << (n - 2)) - 1u)) | 1u) + 1;
  int hidden = 0;
  for (int p = n; p >= 1; --p) {
    const int height = grid.value[side.CellAt(p)];
    if (height == n) break;
    if (height >= lowest) ++hidden;
  }
  std::int8_t& applied = board.grid.hiddenApplied[side.side][side.lineNumber];
  if (hidden <= applied) return;
  applied = static_cast<std::int8_t>(hidden);
  const int k = side.clue;
  for (int p = 1; p <= k - 1 && p <= n; ++p) {
    if (ExcludeHeights(board, side.CellAt(p), HeightRange(n, n - k + p - hidden + 1, n)) > 0) {
      board.changeCount = 1;
    }
  }
}

}  // namespace

// Everything this pass reads is set by the towers; candidates can only lose
// the heights it would take. So a line is looked at again only after it got
// a tower.
void ApplyHiddenTallest(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  std::uint32_t& pending = board.grid.pending.hiddenTallestLines;
  const std::uint16_t topTwo = HeightBit(board.n) | HeightBit(board.n - 1);
  ForEachLineByKind([&] { return pending & board.clueAboveTwoLines; },
                    [&](bool isRow, int index) {
                      pending &= ~LineBit(isRow, index);
                      const int kind = FirstSideOf(isRow);
                      // Both sides wait for N and N-1 in the line.
                      if ((board.grid.used[board.sides[kind][index].line] & topTwo) != topTwo) {
                        return;
                      }
                      ApplyHiddenTallestOnSide(board, board.sides[kind][index]);
                      ApplyHiddenTallestOnSide(board, board.sides[kind + 1][index]);
                    });
}

}  // namespace zig
