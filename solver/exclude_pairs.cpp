#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

bool IsPairCell(std::uint16_t word) {
  return (word & kFilled) == 0 && TwoHeights(word);
}

// The line's cells are first + i * step for i in 0..n-1. The pairs are taken
// from the line as it stood before any of them was applied.
void ExcludePairsInLine(SolveBoard& board, int first, int step) {
  const int n = board.n;
  SolveGrid& grid = board.grid;
  int pairIndex[kMaxBoard];
  std::uint16_t pairHeights[kMaxBoard];
  int length = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint16_t word = grid.candidates[first + i * step];
    if (IsPairCell(word)) {
      pairIndex[length] = i;
      pairHeights[length] = word;
      ++length;
    }
  }
  for (int i = 0; i + 1 < length; ++i) {
    for (int j = i + 1; j < length; ++j) {
      if (pairHeights[i] != pairHeights[j]) continue;
      int added = 0;
      for (int other = 0; other < n; ++other) {
        if (other == pairIndex[i] || other == pairIndex[j]) continue;
        added += ExcludeHeights(board, first + other * step, pairHeights[i]);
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
                      if (isRow) {
                        ExcludePairsInLine(board, CellIndex(0, index), kCellStride);
                      } else {
                        ExcludePairsInLine(board, CellIndex(index, 0), 1);
                      }
                    });
}

}  // namespace zig
