#include <bit>

#include "solver/lanes.h"
#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// Lanes of empty cells with exactly two candidates (a tower's word holds
// kFilled, so it never passes for a pair).
inline Lanes PairLanes(Lanes words) {
  return ExactlyTwoBits(words) & LanesWhere((words & kFilled) == 0);
}

LineLanes LoadLine(const SolveGrid& grid, bool isRow, int index) {
  return isRow ? LoadRowLanes(&grid.candidates[CellIndex(0, index)])
               : LoadColumnLanes(&grid.candidates[CellIndex(index, 0)]);
}

// The line's cells are first + i * step for i in 0..n-1. The pairs are taken
// from the line as it stood before any of them was applied. Most lines hold
// fewer than two pair cells and are done after one test; a pair found again
// usually has nothing left to take, which one test tells as well.
void ExcludePairsInLine(SolveBoard& board, bool isRow, int index) {
  SolveGrid& grid = board.grid;
  const LineLanes line = LoadLine(grid, isRow, index);
  const unsigned pairCells = NonZeroLanes(PairLanes(line.low), PairLanes(line.high));
  if ((pairCells & (pairCells - 1)) == 0) return;
  const int first = isRow ? CellIndex(0, index) : CellIndex(index, 0);
  const int step = isRow ? kCellStride : 1;
  int pairIndex[kMaxBoard];
  std::uint16_t pairHeights[kMaxBoard];
  int length = 0;
  for (unsigned rest = pairCells; rest != 0; rest &= rest - 1) {
    const int i = std::countr_zero(rest);
    pairIndex[length] = i;
    pairHeights[length] = grid.candidates[first + i * step];
    ++length;
  }
  for (int i = 0; i + 1 < length; ++i) {
    for (int j = i + 1; j < length; ++j) {
      const std::uint16_t heights = pairHeights[i];
      if (heights != pairHeights[j]) continue;
      const LineLanes now = LoadLine(grid, isRow, index);
      const unsigned holding = NonZeroLanes(now.low & heights, now.high & heights) &
                               ~((1u << pairIndex[i]) | (1u << pairIndex[j]));
      int added = 0;
      for (unsigned rest = holding; rest != 0; rest &= rest - 1) {
        added += ExcludeHeights(board, first + std::countr_zero(rest) * step, heights);
      }
      board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
    }
  }
}

}  // namespace

// A line without a new two-candidate cell has had its pairs applied already:
// losing candidates only ever removes pair cells there.
void ExcludePairs(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  std::uint32_t& pending = board.grid.pending.pairLines;
  ForEachLineByKind([&] { return pending; },
                    [&](bool isRow, int index) {
                      pending &= ~LineBit(isRow, index);
                      ExcludePairsInLine(board, isRow, index);
                    });
}

}  // namespace zig
