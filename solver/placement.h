// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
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
inline void LowerCounts(SolveGrid& grid, bool small, int column, int row, std::uint16_t lost) {
  std::uint8_t* inColumn = ColumnSpares(grid, small, 0) + column;
  std::uint8_t* inRow = RowSpares(grid, small, 0) + row;
#if defined(__GNUC__)
  // On a wide field, whose cells lose many heights at once, both addresses
  // are kept whole in registers: the compiler otherwise rebuilds them from
  // their parts on every height.
  if (!small) asm("" : "+r"(inColumn), "+r"(inRow));
#endif
  // A wide field's counts lie twelve bytes apart: a table spares the
  // multiplication.
  static constexpr std::uint8_t kTwelves[kMaxBoard] = {0,  12, 24, 36,  48,  60,
                                                       72, 84, 96, 108, 120, 132};
  std::uint32_t onePlaceLeft = 0;
  for (unsigned rest = lost; rest != 0; rest &= rest - 1) {
    const unsigned index = static_cast<unsigned>(std::countr_zero(rest));
    const std::size_t offset = small ? index * kCellStride : kTwelves[index];
    const bool lastInColumn = --inColumn[offset] == 0;
    const bool lastInRow = --inRow[offset] == 0;
    if (lastInColumn | lastInRow) onePlaceLeft |= rest & (0u - rest);
  }
  grid.pending.singlePositionHeights |= onePlaceLeft;
}

// Records that the cell at (column, row) lost the heights `lost` and keeps
// `now`: the counts of pass 2, and for every pass whose promise about the
// cell's lines that can break, its mark.
inline void NoteLoss(SolveGrid& grid, bool small, int column, int row, std::uint16_t lost,
                     std::uint16_t now) {
  PendingWork& pending = grid.pending;
  LowerCounts(grid, small, column, row, lost);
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
  NoteLoss(board.grid, board.n <= kSmallSparesSize, cellIndex / kCellStride,
           cellIndex % kCellStride, lost, word);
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

// Takes the placed height from the other cells of the column and the row
// of (column, row) on a field of at most seven, both lines in one block of
// bytes (CrossBytes), with the marks it calls for; returns the lines that
// lost it (as ColumnBit and RowBit).
inline std::uint32_t TakeFromCrossOfSeven(SolveGrid& grid, int column, int row, int heightIndex,
                                          std::uint16_t keep) {
  PendingWork& pending = grid.pending;
  std::uint16_t* columnCells = &grid.candidates[CellIndex(column, 0)];
  std::uint16_t* rowCells = &grid.candidates[CellIndex(0, row)];
  const Lanes down = LoadLanes(columnCells);
  const Lanes across = LoadRowLowLanes(rowCells);
  StoreLanes(columnCells, down & keep);
#pragma GCC unroll 8
  for (int c = 0; c < kLaneCount; ++c) rowCells[c * kCellStride] &= keep;

  const ByteLanes cross = CrossBytes(down, across);
  const ByteLanes now = cross & static_cast<std::uint8_t>(keep);
  const ByteLanes lostFlags = reinterpret_cast<ByteLanes>(cross != now);
  const ByteLanes rest = now & (now - 1);
  const ByteLanes atMostOne = reinterpret_cast<ByteLanes>(rest == 0);
  const ByteLanes exactlyTwo = reinterpret_cast<ByteLanes>((rest & (rest - 1)) == 0) & ~atMostOne;
  const std::uint32_t lost = FlagBits(lostFlags);
  const std::uint32_t pairs = FlagBits(lostFlags & exactlyTwo);
  const std::uint32_t singles = FlagBits(lostFlags & atMostOne);

  // Those rows and columns have one cell fewer with the height: their counts
  // lie in the lanes of the cross (adding 0xff takes one).
  std::uint8_t* spares = RowSpares(grid, true, heightIndex);
  const ByteLanes sparesNow = LoadByteLanes(spares) + lostFlags;
  StoreByteLanes(spares, sparesNow);
  if (FlagBits(reinterpret_cast<ByteLanes>(sparesNow == 0) & lostFlags) != 0) {
    pending.singlePositionHeights |= 1u << heightIndex;
  }

  const std::uint32_t columnBit = ColumnBit(column);
  const std::uint32_t rowBit = RowBit(row);
  const std::uint32_t pairRows = pairs & 0xffu;
  const std::uint32_t pairColumns = pairs >> 8;
  pending.pairLines |= (pairRows << 16) | pairColumns | (pairRows != 0 ? columnBit : 0u) |
                       (pairColumns != 0 ? rowBit : 0u);
  pending.singleCellColumns |= (singles >> 8) | ((singles & 0xffu) != 0 ? columnBit : 0u);
  return (lost >> 8) | ((lost & 0xffu) << 16);
}

// Which form of the lines a placement works on: bytes on a field of at most
// seven, one block of word lanes on one of eight, two beyond.
enum class FieldWidth { kSeven, kEight, kWide };

template <FieldWidth kWidth>
inline void PlaceValueOn(SolveBoard& board, int column, int row, int height) {
  constexpr bool kSmall = kWidth != FieldWidth::kWide;
  SolveGrid& grid = board.grid;
  PendingWork& pending = grid.pending;
  const int index = CellIndex(column, row);
  const int heightIndex = height - 1;
  const std::uint16_t bit = HeightBit(height);
  const std::uint16_t keep = static_cast<std::uint16_t>(~bit);
  const std::uint16_t lostHere = grid.candidates[index];
  grid.value[index] = static_cast<std::int8_t>(height);
  grid.candidates[index] = kFilled;
  const std::uint32_t columnBit = ColumnBit(column);
  const std::uint32_t rowBit = RowBit(row);
  const std::uint32_t placed = columnBit | rowBit;
  std::uint32_t changed = placed;
  std::uint8_t* rowSpares = RowSpares(grid, kSmall, heightIndex);
  std::uint8_t* columnSpares = ColumnSpares(grid, kSmall, heightIndex);
  // On a field of up to eight the columns' counts are lanes 8..15 of the
  // rows' block.
  std::uint8_t* columnBlock = kSmall ? rowSpares : columnSpares;

  if constexpr (kWidth == FieldWidth::kSeven) {
    changed |= TakeFromCrossOfSeven(grid, column, row, heightIndex, keep);
  } else {
    // The column in two blocks of lanes, one lane per row. A placement that
    // takes the height from no other cell of the column (every placement of
    // pass 2 from a column count, for one) has nothing more to note there.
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
    if (lostRows != 0) {
      const std::uint32_t pairRows =
          NonZeroLanes(lowLost & ExactlyTwoBits(lowNow), highLost & ExactlyTwoBits(highNow));
      const bool singleInColumn =
          AnyLane((lowLost & AtMostOneBit(lowNow)) | (highLost & AtMostOneBit(highNow)));
      // Those rows have one cell fewer with the height (adding 0xff takes one).
      // On a field of eight the flags of rows 8..15 are clear, so the
      // columns' counts in those lanes stay.
      const ByteLanes rowSparesNow = LoadByteLanes(rowSpares) + lostFlags;
      StoreByteLanes(rowSpares, rowSparesNow);
      if (FlagBits(reinterpret_cast<ByteLanes>(rowSparesNow == 0) & lostFlags) != 0) {
        pending.singlePositionHeights |= 1u << heightIndex;
      }
      changed |= lostRows << 16;
      if (pairRows != 0) pending.pairLines |= (pairRows << 16) | columnBit;
      if (singleInColumn) pending.singleCellColumns |= columnBit;
    }

    // The row, gathered into lanes the same way, one lane per column; the
    // columns beyond the field hold kFilled like the padding rows, which
    // taking the height leaves as they are.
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
#pragma GCC unroll 12
    for (int c = 0; c < (kSmall ? kLaneCount : kMaxBoard); ++c) rowCells[c * kCellStride] &= keep;
    const Lanes acrossNow = across & keep;
    const Lanes acrossHighNow = acrossHigh & keep;
    const Lanes acrossLost = across ^ acrossNow;
    const Lanes acrossHighLost = acrossHigh ^ acrossHighNow;
    const ByteLanes lostColumnFlags = ByteFlags(acrossLost != 0, acrossHighLost != 0);
    const std::uint32_t lostColumns = FlagBits(lostColumnFlags);
    if (lostColumns != 0) {
      const std::uint32_t pairColumns = NonZeroLanes(
          acrossLost & ExactlyTwoBits(acrossNow), acrossHighLost & ExactlyTwoBits(acrossHighNow));
      const std::uint32_t singleColumns = NonZeroLanes(
          acrossLost & AtMostOneBit(acrossNow), acrossHighLost & AtMostOneBit(acrossHighNow));
      // On a field of eight the columns' counts are lanes 8..15 of the block.
      const ByteLanes columnFlags = kSmall ? HighLanesFromLow(lostColumnFlags) : lostColumnFlags;
      const ByteLanes columnSparesNow = LoadByteLanes(columnBlock) + columnFlags;
      StoreByteLanes(columnBlock, columnSparesNow);
      if (FlagBits(reinterpret_cast<ByteLanes>(columnSparesNow == 0) & columnFlags) != 0) {
        pending.singlePositionHeights |= 1u << heightIndex;
      }
      changed |= lostColumns;
      if (pairColumns != 0) pending.pairLines |= pairColumns | rowBit;
      pending.singleCellColumns |= singleColumns;
    }
  }

  // The cell itself: every height it had leaves its column and row; the
  // placed one leaves them altogether.
  LowerCounts(grid, kSmall, column, row, lostHere & keep);
  columnSpares[column] = 0xff;
  rowSpares[row] = 0xff;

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
    PlaceValueOn<FieldWidth::kWide>(board, column, row, height);
  } else if (board.n == kLaneCount) {
    PlaceValueOn<FieldWidth::kEight>(board, column, row, height);
  } else {
    PlaceValueOn<FieldWidth::kSeven>(board, column, row, height);
  }
}

// PlaceValue kept out of line, for a caller that places once per call: it
// then does not carry the registers the placement needs on every path.
void PlaceValueApart(SolveBoard& board, int column, int row, int height);

// Empties the field and applies the start rules of the clues.
void PrepareSolve(SolveBoard& board);

// Slot 1 belongs to the outer trial level, slot 2 to the inner one. A save
// copies the whole record; a restore on a small field only the field's own
// part, so nothing may write past N between the two.
inline void SaveSlot(SolveBoard& board, int slot) {
  std::memcpy(&board.slots[slot - 1], &board.grid, sizeof(SolveGrid));
  board.slotSaved[slot - 1] = true;
}

// Copies what a solve on a field of at most kSize can have changed since
// `from` was saved: the parts of the arrays past the field hold what the
// load put there for the whole solve. The sizes are fixed, so the copy is a
// run of moves, a third shorter at 7 than the whole record.
template <int kSize>
inline void CopyFieldOfAtMost(SolveGrid& to, const SolveGrid& from) {
  auto copy = [&](auto SolveGrid::*first, std::size_t bytes) {
    std::memcpy(&(to.*first), &(from.*first), bytes);
  };
  constexpr std::size_t kLines = kSize * kCellStride;
  copy(&SolveGrid::candidates, kLines * sizeof(std::uint16_t));
  // A field of at most eight keeps its counts in the first eight blocks.
  static_assert(kSize <= kSmallSparesSize);
  copy(&SolveGrid::spares, kSmallSparesSize * kCellStride);
  // The line records between the counts and the values, whole.
  copy(&SolveGrid::pending, offsetof(SolveGrid, value) - offsetof(SolveGrid, pending));
  copy(&SolveGrid::value, kLines);
  copy(&SolveGrid::used, sizeof(SolveGrid) - offsetof(SolveGrid, used));
}

inline void RestoreSlot(SolveBoard& board, int slot) {
  const SolveGrid& saved = board.slots[slot - 1];
  if (board.n <= 7) {
    CopyFieldOfAtMost<7>(board.grid, saved);
  } else {
    std::memcpy(&board.grid, &saved, sizeof(SolveGrid));
  }
}

}  // namespace zig
