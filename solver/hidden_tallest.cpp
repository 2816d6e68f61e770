// SPDX-License-Identifier: MIT
#include <array>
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
  // The first eight cells at once; on a field of at most eight the lanes
  // past N hold no tower.
  const LaneTest heights = FirstEightValues(values, low.step == 1);
  const LaneTest none = {};
  const LaneTest tallest = heights == static_cast<std::int16_t>(n);
  const LaneTest atLeastLowest = heights >= static_cast<std::int16_t>(lowest);
  TallTowers towers{FlagBits(ByteFlags(tallest, none)), FlagBits(ByteFlags(atLeastLowest, none))};
  for (int i = kLaneCount; i < n; ++i) {
    const int height = values[i * low.step];
    towers.tallest |= static_cast<unsigned>(height == n) << i;
    towers.atLeastLowest |= static_cast<unsigned>(height >= lowest) << i;
  }
  return towers;
}

// The number of towers in `towers` (indexes 0..11), from two looked-up
// halves: the plainest x86-64 has no instruction for it.
int TowerCount(unsigned towers) {
  static constexpr auto kCounts = [] {
    std::array<std::int8_t, 64> counts{};
    for (unsigned i = 0; i < counts.size(); ++i) {
      counts[i] = static_cast<std::int8_t>((i & 1) + (i >> 1 & 1) + (i >> 2 & 1) + (i >> 3 & 1) +
                                           (i >> 4 & 1) + (i >> 5 & 1));
    }
    return counts;
  }();
  return kCounts[towers & 63u] + kCounts[(towers >> 6) & 63u];
}

// Kept out of line: most sides have had their hidden towers applied
// already, and their test should not pay for the registers this needs.
[[gnu::noinline]] void LowerLimitsInFront(SolveBoard& board, const SideRef& side, int hidden) {
  const int n = board.n;
  const int k = side.clue;
  for (int p = 1; p <= k - 1 && p <= n; ++p) {
    if (ExcludeHeights(board, side.CellAt(p), HeightRange(n, n - k + p - hidden + 1, n)) > 0) {
      board.changeCount = 1;
    }
  }
}

void ApplyHiddenTallestOnSide(SolveBoard& board, const SideRef& side, unsigned hiddenTowers) {
  std::int8_t& applied = board.grid.hiddenApplied[side.side][side.lineNumber];
  const int hidden = TowerCount(hiddenTowers);
  if (hidden <= applied) return;
  applied = static_cast<std::int8_t>(hidden);
  LowerLimitsInFront(board, side, hidden);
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
    ApplyHiddenTallestOnSide(board, low, towers.atLeastLowest & behindFromLow);
  }
  if (high.clue > 2) {
    ApplyHiddenTallestOnSide(board, high, towers.atLeastLowest & behindFromHigh);
  }
}

}  // namespace

// Everything this pass reads is set by the towers; candidates can only lose
// the heights it would take. So a line is looked at again only after it got
// a tower. Its exclusions mark no line for this pass, so the lines due are
// read once, in the order of ForEachLineByKind.
void ApplyHiddenTallest(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  std::uint32_t& pending = board.grid.pending.hiddenTallestLines;
  const std::uint32_t due = pending & board.clueAboveTwoLines;
  pending &= ~due;
  const std::uint16_t topTwo = HeightBit(board.n) | HeightBit(board.n - 1);
  for (std::uint32_t rest = due; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    const bool isRow = bit >= 16;
    const int index = bit & 15;
    // Both sides wait for N and N-1 in the line.
    const int line = isRow ? RowLine(index) : ColumnLine(index);
    if ((board.grid.used[line] & topTwo) != topTwo) continue;
    const int kind = FirstSideOf(isRow);
    ApplyHiddenTallestToLine(board, board.sides[kind][index], board.sides[kind + 1][index]);
  }
}

}  // namespace zig
