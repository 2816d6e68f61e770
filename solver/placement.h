// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstring>

#include "solver/lanes.h"
#include "solver/solve_board.h"

namespace zig {

// A word's number of candidates one or less (for an empty cell) / exactly two.
inline bool AtMostOneHeight(std::uint16_t word) {
  return (word & (word - 1)) == 0;
}
inline bool TwoHeights(std::uint16_t word) {
  const std::uint16_t rest = word & (word - 1);
  return rest != 0 && (rest & (rest - 1)) == 0;
}

// Takes the heights `lost` of the cell at (column, row) off the counts of its
// column and row (pass 2), marking each height left with one place there.
inline void LowerCounts(SolveGrid& grid, int column, int row, std::uint16_t lost) {
  for (unsigned rest = lost; rest != 0; rest &= rest - 1) {
    const int index = std::countr_zero(rest);
    const int inColumn = --grid.columnCounts[index][column];
    const int inRow = --grid.rowCounts[index][row];
    if (inColumn == 1 || inRow == 1) grid.pending.singlePositionHeights |= 1u << index;
  }
}

// Records that the cell at (column, row) lost the heights `lost` and keeps
// `now`: the counts of pass 2, and for every pass whose promise about the
// cell's lines that can break, its mark.
inline void NoteLoss(SolveGrid& grid, int column, int row, std::uint16_t lost, std::uint16_t now) {
  PendingWork& pending = grid.pending;
  LowerCounts(grid, column, row, lost);
  const std::uint32_t lines = ColumnBit(column) | RowBit(row);
  if (AtMostOneHeight(now)) pending.singleCellColumns |= ColumnBit(column);
  if (TwoHeights(now)) pending.pairLines |= lines;
  pending.staircaseLines |= lines;
  pending.clueTwoChangedLines |= lines & grid.clueTwoWatching;
}

// The number of heights in a word. std::popcount is a library call on the
// plainest x86-64, which has no instruction for it, and the passes count
// what every exclusion took.
inline int HeightCount(std::uint16_t word) {
  unsigned bits = word;
  bits -= (bits >> 1) & 0x5555u;
  bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
  bits = (bits + (bits >> 4)) & 0x0f0fu;
  return static_cast<int>((bits + (bits >> 8)) & 0x1fu);
}

// Takes heights (within 1..N) from a cell; returns how many it still had.
inline int ExcludeHeights(SolveBoard& board, int cellIndex, std::uint16_t heights) {
  std::uint16_t& word = board.grid.candidates[cellIndex];
  const std::uint16_t lost = word & heights;
  if (lost == 0) return 0;
  word = static_cast<std::uint16_t>(word ^ lost);
  NoteLoss(board.grid, cellIndex / kCellStride, cellIndex % kCellStride, lost, word);
  return HeightCount(lost);
}

inline void ExcludeCandidate(SolveBoard& board, int column, int row, int height) {
  ExcludeHeights(board, CellIndex(column, row), HeightBit(height));
}

// The lanes beyond a board of up to eight hold padding (kFilled), which no
// placement changes: such boards work on the first block of each line alone.
template <bool kSmall>
inline Lanes HighBlock(Lanes lanes) {
  return kSmall ? Lanes{} : lanes;
}

template <bool kSmall>
inline void PlaceValueOn(SolveBoard& board, int column, int row, int height) {
  SolveGrid& grid = board.grid;
  const int index = CellIndex(column, row);
  const std::uint16_t bit = HeightBit(height);
  const std::uint16_t keep = static_cast<std::uint16_t>(~bit);
  const std::uint16_t lostHere = grid.candidates[index];
  grid.value[index] = static_cast<std::int8_t>(height);
  grid.candidates[index] = kFilled;
  PendingWork& pending = grid.pending;

  // The column in two blocks of lanes, one lane per row.
  std::uint16_t* columnCells = &grid.candidates[CellIndex(column, 0)];
  const Lanes low = LoadLanes(columnCells);
  const Lanes high = HighBlock<kSmall>(LoadLanes(columnCells + kLaneCount));
  const Lanes lowNow = low & keep;
  const Lanes highNow = high & keep;
  StoreLanes(columnCells, lowNow);
  if (!kSmall) StoreLanes(columnCells + kLaneCount, highNow);
  const Lanes lowLost = low ^ lowNow;
  const Lanes highLost = high ^ highNow;
  const ByteLanes lostFlags = ByteFlags(lowLost != 0, highLost != 0);
  const std::uint32_t lostRows = FlagBits(lostFlags);
  const std::uint32_t pairRows =
      NonZeroLanes(lowLost & ExactlyTwoBits(lowNow), highLost & ExactlyTwoBits(highNow));
  const bool singleInColumn =
      AnyLane((lowLost & AtMostOneBit(lowNow)) | (highLost & AtMostOneBit(highNow)));
  // Those rows have one cell fewer with the height (adding 0xff takes one).
  const int heightIndex = height - 1;
  std::uint8_t* rowCounts = grid.rowCounts[heightIndex];
  const ByteLanes rowCountsNow = LoadByteLanes(rowCounts) + lostFlags;
  StoreByteLanes(rowCounts, rowCountsNow);
  std::uint32_t onePlaceLeft =
      FlagBits(reinterpret_cast<ByteLanes>(rowCountsNow == 1) & lostFlags) != 0 ? 1u : 0u;

  // The row, gathered into lanes the same way, one lane per column; the
  // columns beyond the field hold kFilled like the padding rows.
  std::uint16_t* rowCells = &grid.candidates[CellIndex(0, row)];
  Lanes across;
  Lanes acrossHigh;
  if (kSmall) {
    across = LoadRowLowLanes(rowCells);
    acrossHigh = Lanes{};
  } else {
    const LineLanes lanes = LoadRowLanes(rowCells);
    across = lanes.low;
    acrossHigh = lanes.high;
  }
  const Lanes acrossNow = across & keep;
  const Lanes acrossHighNow = acrossHigh & keep;
  const Lanes acrossLost = across ^ acrossNow;
  const Lanes acrossHighLost = acrossHigh ^ acrossHighNow;
  const ByteLanes lostColumnFlags = ByteFlags(acrossLost != 0, acrossHighLost != 0);
  const std::uint32_t lostColumns = FlagBits(lostColumnFlags);
  // Only the few cells that had the height are written back.
  for (std::uint32_t rest = lostColumns; rest != 0; rest &= rest - 1) {
    rowCells[std::countr_zero(rest) * kCellStride] &= keep;
  }
  const std::uint32_t pairColumns = NonZeroLanes(acrossLost & ExactlyTwoBits(acrossNow),
                                                 acrossHighLost & ExactlyTwoBits(acrossHighNow));
  const std::uint32_t singleColumns = NonZeroLanes(acrossLost & AtMostOneBit(acrossNow),
                                                   acrossHighLost & AtMostOneBit(acrossHighNow));
  std::uint8_t* columnCounts = grid.columnCounts[heightIndex];
  const ByteLanes columnCountsNow = LoadByteLanes(columnCounts) + lostColumnFlags;
  StoreByteLanes(columnCounts, columnCountsNow);
  if (FlagBits(reinterpret_cast<ByteLanes>(columnCountsNow == 1) & lostColumnFlags) != 0) {
    onePlaceLeft = 1;
  }
  if (onePlaceLeft != 0) pending.singlePositionHeights |= 1u << heightIndex;

  // The cell itself: every height it had leaves its column and row; the
  // placed one leaves them altogether.
  LowerCounts(grid, column, row, lostHere & keep);
  columnCounts[column] = 0;
  rowCounts[row] = 0;

  const std::uint32_t columnBit = ColumnBit(column);
  const std::uint32_t rowBit = RowBit(row);
  const std::uint32_t placed = columnBit | rowBit;
  const std::uint32_t changed = placed | lostColumns | (lostRows << 16);
  pending.singleCellColumns |= singleColumns | (singleInColumn ? columnBit : 0u);
  pending.pairLines |= (pairRows << 16) | pairColumns | (pairRows != 0 ? columnBit : 0u) |
                       (pairColumns != 0 ? rowBit : 0u);
  pending.staircaseLines |= changed;
  pending.clueTwoPlacedLines |= placed;
  pending.clueTwoChangedLines |= changed & grid.clueTwoWatching;
  pending.hiddenTallestLines |= placed;
  pending.clueCheckLines |= placed;
  NoteTower(board, grid, column, row, height);

  grid.used[ColumnLine(column)] |= bit;
  grid.placedCount[ColumnLine(column)]++;
  grid.used[RowLine(row)] |= bit;
  grid.placedCount[RowLine(row)]++;
  grid.emptyCount--;
  board.changeCount = 1;
}

// Puts a height into an empty cell with all that follows from it; a filled
// cell is a contradiction and changes nothing. The height need not be a
// candidate (the clue-1 start rule places N unconditionally).
inline void PlaceValue(SolveBoard& board, int column, int row, int height) {
  if (board.grid.value[CellIndex(column, row)] > 0) {
    board.status = STATUS_NO_SOLUTION;
    return;
  }
  if (board.n > kLaneCount) {
    PlaceValueOn<false>(board, column, row, height);
  } else {
    PlaceValueOn<true>(board, column, row, height);
  }
}

// Empties the field and applies the start rules of the clues.
void PrepareSolve(SolveBoard& board);

// Slot 1 belongs to the outer trial level, slot 2 to the inner one.
inline void SaveSlot(SolveBoard& board, int slot) {
  std::memcpy(&board.slots[slot - 1], &board.grid, sizeof(SolveGrid));
  board.slotSaved[slot - 1] = true;
}

inline void RestoreSlot(SolveBoard& board, int slot) {
  std::memcpy(&board.grid, &board.slots[slot - 1], sizeof(SolveGrid));
}

}  // namespace zig
