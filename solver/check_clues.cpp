#include "solver/line_order.h"
#include "solver/sweep.h"

namespace zig {

// The checks read towers alone, so a line is judged again only after it got
// a tower; one that failed stays due. The count seen is judged only once an
// unbroken run of towers from the clue reaches N, so a line without N has
// nothing to judge unless its height limits are at risk.
void CheckClues(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const SolveGrid& grid = board.grid;
  std::uint32_t& pending = board.grid.pending.clueCheckLines;
  const std::uint16_t tallest = HeightBit(board.n);
  ForEachLineByIndex([&] { return pending & board.clueLines; },
                     [&](bool isRow, int index) {
                       const std::uint32_t line = LineBit(isRow, index);
                       pending &= ~line;
                       const int kind = FirstSideOf(isRow);
                       if (!board.heightLimitsAtRisk &&
                           (grid.used[board.sides[kind][index].line] & tallest) == 0) {
                         return;
                       }
                       for (int side = kind; side <= kind + 1; ++side) {
                         const SideRef& ref = board.sides[side][index];
                         if (ref.clue <= 0) continue;
                         CheckVisibleCount(board, ref);
                         if (board.heightLimitsAtRisk) CheckHeightBounds(board, ref);
                       }
                       if (board.status == STATUS_NO_SOLUTION) pending |= line;
                     });
}

void CheckVisibleCount(SolveBoard& board, const SideRef& side) {
  const int n = board.n;
  const std::int8_t* value = board.grid.value;
  const int k = side.clue;
  const int tallestAtFirst = value[side.CellAt(1)];
  if (k == 1 || tallestAtFirst <= 0) return;
  // Only an unbroken run of towers from the clue up to N is judged. N counts
  // as one more tower seen even where it stands next to the clue.
  int count = 1;
  int tallest = tallestAtFirst;
  for (int p = 1;; ++p) {
    const int height = value[side.CellAt(p)];
    if (height == n) {
      ++count;
      break;
    }
    if (height > tallest) {
      tallest = height;
      ++count;
    }
    if (p + 1 > n || value[side.CellAt(p + 1)] <= 0) return;
  }
  if (count != k) board.status = STATUS_NO_SOLUTION;
}

void CheckHeightBounds(SolveBoard& board, const SideRef& side) {
  const int n = board.n;
  const std::int8_t* value = board.grid.value;
  const int k = side.clue;
  for (int p = 1; p <= k - 1 && p <= n; ++p) {
    const int standing = value[side.CellAt(p)];
    const int height = standing > 0 ? standing : 0;
    if (height > n - k + p) {
      board.status = STATUS_NO_SOLUTION;
      return;
    }
  }
}

}  // namespace zig
