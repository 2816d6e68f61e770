// SPDX-License-Identifier: MIT
#include <bit>

#include "solver/lanes.h"
#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// Where a line's towers of N stand and those of `lowest` and up (N among
// them), as bits of their index along the line.
struct TallTowers {
  unsigned tallest;
  unsigned atLeastLowest;
};

TallTowers FindTallTowers(const SolveBoard& board, const SideRef& low, int lowest) {
  const int n = board.n;
  const std::int8_t* values = &board.grid.value[low.first];
  if (n <= kLaneCount) {
    // The lanes past N hold no tower.
    const LaneTest heights = FirstEightValues(values, low.step == 1);
    const LaneTest none = {};
    const LaneTest tallest = heights == static_cast<std::int16_t>(n);
    const LaneTest atLeastLowest = heights >= static_cast<std::int16_t>(lowest);
    return {FlagBits(ByteFlags(tallest, none)), FlagBits(ByteFlags(atLeastLowest, none))};
  }
  TallTowers towers{0, 0};
  for (int i = 0; i < n; ++i) {
    const int height = values[i * low.step];
    towers.tallest |= static_cast<unsigned>(height == n) << i;
    towers.atLeastLowest |= static_cast<unsigned>(height >= lowest) << i;
  }
  return towers;
}

void ApplyHiddenTallestOnSide(SolveBoard& board, const SideRef& side, int hidden) {
  const int n = board.n;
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

// The towers hidden behind N from each side of a line whose clue is above 2:
// those of heights lowest..N-1 beyond the first N seen from that side, where
// N and N-1 stand in the line and heights lowest..N all do: lowest is one
// above the tallest height below N-1 missing from the line, and 2 at the
// least. Exclusions leave the towers as they are, so both sides' counts are
// found from one reading of the line.
void ApplyHiddenTallestToLine(SolveBoard& board, const SideRef& low, const SideRef& high) {
  const int n = board.n;
  const std::uint16_t used = board.grid.used[low.line];
  const int lowest =
      std::bit_width((~static_cast<unsigned>(used) & ((1u << (n - 2)) - 1u)) | 1u) + 1;
  const TallTowers towers = FindTallTowers(board, low, lowest);
  // Seen from the low side, N stands at its highest index; from the high
  // side, at its lowest.
  const unsigned behindFromLow =
      towers.tallest != 0 ? ~((std::bit_floor(towers.tallest) << 1) - 1u) : ~0u;
  const unsigned behindFromHigh = (towers.tallest & (0u - towers.tallest)) - 1u;
  if (low.clue > 2) {
    ApplyHiddenTallestOnSide(
        board, low, HeightCount(static_cast<std::uint16_t>(towers.atLeastLowest & behindFromLow)));
  }
  if (high.clue > 2) {
    ApplyHiddenTallestOnSide(
        board, high,
        HeightCount(static_cast<std::uint16_t>(towers.atLeastLowest & behindFromHigh)));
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
                      const SideRef& low = board.sides[kind][index];
                      // Both sides wait for N and N-1 in the line.
                      if ((board.grid.used[low.line] & topTwo) != topTwo) return;
                      ApplyHiddenTallestToLine(board, low, board.sides[kind + 1][index]);
                    });
}

}  // namespace zig
