// SPDX-License-Identifier: MIT
#include <bit>

#include "solver/line_order.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// False when the `run` towers standing in an unbroken run from the clue
// reach N and show other than k towers. Only such a run is judged; N counts
// as one more tower seen even where it stands next to the clue.
bool RunHolds(const SolveBoard& board, const SideRef& side, int run) {
  const int n = board.n;
  const int k = side.clue;
  const std::int8_t* value = board.grid.value;
  int cell = side.first;
  int tallest = value[cell];
  if (tallest == n) return k == 2;
  int count = 1;
  for (int p = 2; p <= run; ++p) {
    cell += side.step;
    const int height = value[cell];
    if (height == n) return count + 1 == k;
    if (height > tallest) {
      tallest = height;
      ++count;
    }
  }
  return true;
}

// The count seen judged from both sides of a line. The runs of towers from
// the clues are read from the line's tower bits (set exactly where a tower
// stands): position p is index p - 1 from the first side and index N - p
// from the second. A clue 1 is never counted.
inline bool VisibleCountsHold(const SolveBoard& board, const SideRef& near, const SideRef& far) {
  const unsigned towers = board.grid.towerIndexes[near.line];
  const int nearRun = std::countr_one(towers);
  const int farRun = std::countl_one(towers << (32 - board.n));
  return (nearRun == 0 || near.clue < 2 || RunHolds(board, near, nearRun)) &&
         (farRun == 0 || far.clue < 2 || RunHolds(board, far, farRun));
}

// False when a tower stands above its clue's height limit.
bool HeightBoundsHold(const SolveBoard& board, const SideRef& side) {
  const int n = board.n;
  const std::int8_t* value = board.grid.value;
  const int k = side.clue;
  for (int p = 1; p <= k - 1 && p <= n; ++p) {
    const int standing = value[side.CellAt(p)];
    const int height = standing > 0 ? standing : 0;
    if (height > n - k + p) return false;
  }
  return true;
}

// False when the towers of the line break one of its clues. The count seen
// can only be judged where N stands, and during a solve `used` holds exactly
// the heights of the line's towers.
inline bool LineHolds(const SolveBoard& board, bool isRow, int index) {
  const int kind = FirstSideOf(isRow);
  const SideRef& near = board.sides[kind][index];
  const SideRef& far = board.sides[kind + 1][index];
  if ((board.grid.used[near.line] & HeightBit(board.n)) != 0 &&
      !VisibleCountsHold(board, near, far)) {
    return false;
  }
  if (!board.heightLimitsAtRisk) return true;
  return (near.clue <= 0 || HeightBoundsHold(board, near)) &&
         (far.clue <= 0 || HeightBoundsHold(board, far));
}

// The lines of `lines` without N.
std::uint32_t LinesWithoutTallest(const SolveBoard& board, std::uint32_t lines) {
  std::uint32_t without = 0;
  for (std::uint32_t rest = lines; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    const int line = bit < 16 ? ColumnLine(bit) : RowLine(bit - 16);
    if ((board.grid.used[line] & HeightBit(board.n)) == 0) without |= 1u << bit;
  }
  return without;
}

// The lines of `lines` that come after the given one in the order of the
// pass: larger indexes, and at its own index the row after the column.
std::uint32_t LinesAfter(std::uint32_t lines, bool isRow, int index) {
  const std::uint32_t laterColumns = BitsAbove(lines & kColumnBits, index);
  const std::uint32_t laterRows = BitsAbove(lines & ~kColumnBits, isRow ? 16 + index : 15 + index);
  return laterColumns | laterRows;
}

}  // namespace

// The checks read towers alone, so a line is judged again only after it got
// a tower; one that failed stays due. The count seen is judged only once an
// unbroken run of towers from the clue reaches N, so a line without N has
// nothing to judge unless its height limits are at risk. The lines are
// judged in the order column 0, row 0, column 1, ...; after a failed line,
// all that a later one could do is fail as well, so the judging ends there:
// the failed line and the later ones stay due, except that a line without N
// is done at once when the height limits are not at risk.
void CheckClues(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  std::uint32_t& pending = board.grid.pending.clueCheckLines;
  const std::uint32_t lines = pending & board.clueLines;
  std::uint32_t judged = 0;
  auto judge = [&](bool isRow, int index) {
    if (LineHolds(board, isRow, index)) {
      judged |= LineBit(isRow, index);
      return true;
    }
    board.status = STATUS_NO_SOLUTION;
    std::uint32_t done = judged;
    if (!board.heightLimitsAtRisk) {
      done |= LinesWithoutTallest(board, LinesAfter(lines, isRow, index));
    }
    pending &= ~done;
    return false;
  };
  for (unsigned indexes = (lines | (lines >> 16)) & kColumnBits; indexes != 0;
       indexes &= indexes - 1) {
    const int index = std::countr_zero(indexes);
    if ((lines & ColumnBit(index)) != 0 && !judge(false, index)) return;
    if ((lines & RowBit(index)) != 0 && !judge(true, index)) return;
  }
  pending &= ~lines;
}

void CheckVisibleCount(SolveBoard& board, const SideRef& side) {
  const unsigned towers = board.grid.towerIndexes[side.line];
  const int run =
      side.step > 0 ? std::countr_one(towers) : std::countl_one(towers << (32 - board.n));
  if (run > 0 && side.clue >= 2 && !RunHolds(board, side, run)) {
    board.status = STATUS_NO_SOLUTION;
  }
}

void CheckHeightBounds(SolveBoard& board, const SideRef& side) {
  if (!HeightBoundsHold(board, side)) board.status = STATUS_NO_SOLUTION;
}

}  // namespace zig
