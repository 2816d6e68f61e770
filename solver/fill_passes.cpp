// SPDX-License-Identifier: MIT
#include <bit>

#include "solver/lanes.h"
#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// Rows at or below `from` of a column whose cell is empty with one candidate
// or none; towers and the padding rows hold kFilled and never count.
unsigned SingleOrNoCandidateRows(const std::uint16_t* column, int from) {
  const LineLanes lanes = LoadColumnLanes(column);
  auto pick = [](Lanes words) { return AtMostOneBit(words) & LanesWhere((words & kFilled) == 0); };
  return NonZeroLanes(pick(lanes.low), pick(lanes.high)) & ~((1u << from) - 1u);
}

}  // namespace

// A placement takes its height from the rest of the column, so the column is
// read again below each cell placed: a cell further down may be left with one
// candidate or none by it.
void FillSingleCandidates(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  SolveGrid& grid = board.grid;
  std::uint32_t& pendingColumns = grid.pending.singleCellColumns;
  for (std::uint32_t rest = pendingColumns; rest != 0;) {
    const int c = std::countr_zero(rest);
    pendingColumns &= ~ColumnBit(c);
    const std::uint16_t* column = &grid.candidates[CellIndex(c, 0)];
    for (unsigned rows = SingleOrNoCandidateRows(column, 0); rows != 0;) {
      const int r = std::countr_zero(rows);
      const std::uint16_t word = column[r];
      if (word == 0) {
        pendingColumns |= ColumnBit(c);
        board.status = STATUS_NO_SOLUTION;
        return;
      }
      PlaceValue(board, c, r, std::countr_zero(word) + 1);
      rows = SingleOrNoCandidateRows(column, r + 1);
    }
    rest = pendingColumns & ~((2u << c) - 1u);
  }
}

namespace {

// The lines where exactly one cell still has the height, from its counts:
// bit i for lane i of a block.
std::uint32_t OnePlaceLeft(const std::uint8_t* spares) {
  return FlagBits(reinterpret_cast<ByteLanes>(LoadByteLanes(spares) == 0));
}

// The columns / rows with one place left for a height (see SolveGrid::spares).
// A block read whole holds a small field's rows and columns, or a wide
// field's twelve lines and four of the next height's.
std::uint32_t ColumnsWithOnePlace(const SolveGrid& grid, bool small, int heightIndex) {
  if (small) return OnePlaceLeft(RowSpares(grid, true, heightIndex)) >> kSmallSparesSize;
  return OnePlaceLeft(ColumnSpares(grid, false, heightIndex)) & 0xfffu;
}
std::uint32_t RowsWithOnePlace(const SolveGrid& grid, bool small, int heightIndex) {
  return OnePlaceLeft(RowSpares(grid, small, heightIndex)) & (small ? 0xffu : 0xfffu);
}

}  // namespace

// Heights are taken in order; within one, the lines are read again after
// every placement, which changes the counts of lines still to come.
void FillSinglePositions(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  SolveGrid& grid = board.grid;
  std::uint32_t& due = grid.pending.singlePositionHeights;
  const bool small = board.n <= kSmallSparesSize;
  for (std::uint32_t heights = due; heights != 0;) {
    const int index = std::countr_zero(heights);
    const int v = index + 1;
    const std::uint16_t bit = HeightBit(v);
    due &= ~(1u << index);
    for (std::uint32_t columns = ColumnsWithOnePlace(grid, small, index); columns != 0;) {
      const int c = std::countr_zero(columns);
      const std::uint16_t* column = &grid.candidates[CellIndex(c, 0)];
      const unsigned rowsWithHeight =
          NonZeroLanes(LoadLanes(column) & bit, LoadLanes(column + kLaneCount) & bit);
      // Counts kept right always find the cell; a field written behind the
      // counts' back (see RecheckEverything) must still not be left.
      if (rowsWithHeight != 0) PlaceValue(board, c, std::countr_zero(rowsWithHeight), v);
      // A refused placement (into a filled cell) leaves the count at one.
      if (board.status == STATUS_NO_SOLUTION) due |= 1u << index;
      columns = BitsAbove(ColumnsWithOnePlace(grid, small, index), c);
    }
    for (std::uint32_t rows = RowsWithOnePlace(grid, small, index); rows != 0;) {
      const int r = std::countr_zero(rows);
      int c = 0;
      while (c < board.n && (grid.candidates[CellIndex(c, r)] & bit) == 0) ++c;
      if (c < board.n) PlaceValue(board, c, r, v);
      if (board.status == STATUS_NO_SOLUTION) due |= 1u << index;
      rows = BitsAbove(RowsWithOnePlace(grid, small, index), r);
    }
    heights = BitsAbove(due, index);
  }
}

}  // namespace zig
