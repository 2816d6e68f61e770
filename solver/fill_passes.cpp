#include <bit>
#include <cstring>

#include "solver/lanes.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

void FillSingleCandidates(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const int n = board.n;
  SolveGrid& grid = board.grid;
  std::uint32_t& pendingColumns = grid.pending.singleCellColumns;
  for (std::uint32_t rest = pendingColumns; rest != 0;) {
    const int c = std::countr_zero(rest);
    pendingColumns &= ~ColumnBit(c);
    const std::uint16_t* column = &grid.candidates[CellIndex(c, 0)];
    for (int r = 0; r < n; ++r) {
      const std::uint16_t word = column[r];
      if ((word & kFilled) != 0 || !AtMostOneHeight(word)) continue;
      if (word == 0) {
        pendingColumns |= ColumnBit(c);
        board.status = STATUS_NO_SOLUTION;
        return;
      }
      PlaceValue(board, c, r, std::countr_zero(word) + 1);
    }
    rest = pendingColumns & ~((2u << c) - 1u);
  }
}

namespace {

// Folds the eight lanes of a column block into lane 0: `once` ends with the
// heights found in at least one lane, `twice` with those found in at least
// two. Each round pairs every lane with one half the remaining width away
// and keeps in `twice` what either had twice or both had once.
//
// Example, heights as sets, `twice` empty at the start:
//   once  = {1,2} {2} {3} {} | {1} {} {} {}
//   lanes 0..3 with 4..7: lane 0 {1,2}+{1}: once {1,2}, twice {1}
//                         lane 1 {2}, lane 2 {3}, lane 3 {}
//   lanes 0,1 with 2,3:   lane 0 {1,2}+{3}: once {1,2,3}, twice {1}
//                         lane 1 {2}
//   lane 0 with lane 1:   once {1,2,3}, twice {1} + ({1,2,3} and {2}) = {1,2}
// once & ~twice = {3}: height 3 is the one with a single place in the block.
void FoldLanes(Lanes& once, Lanes& twice) {
  Lanes otherOnce = __builtin_shufflevector(once, once, 4, 5, 6, 7, 0, 1, 2, 3);
  Lanes otherTwice = __builtin_shufflevector(twice, twice, 4, 5, 6, 7, 0, 1, 2, 3);
  twice = twice | otherTwice | (once & otherOnce);
  once = once | otherOnce;
  otherOnce = __builtin_shufflevector(once, once, 2, 3, 0, 1, 2, 3, 0, 1);
  otherTwice = __builtin_shufflevector(twice, twice, 2, 3, 0, 1, 2, 3, 0, 1);
  twice = twice | otherTwice | (once & otherOnce);
  once = once | otherOnce;
  otherOnce = __builtin_shufflevector(once, once, 1, 0, 1, 0, 1, 0, 1, 0);
  otherTwice = __builtin_shufflevector(twice, twice, 1, 0, 1, 0, 1, 0, 1, 0);
  twice = twice | otherTwice | (once & otherOnce);
  once = once | otherOnce;
}

// The heights with exactly one possible cell left in a column. The two
// blocks of a column start the fold: a height in both is there twice.
std::uint16_t ColumnSingles(const std::uint16_t* column) {
  const Lanes low = LoadLanes(column);
  const Lanes high = LoadLanes(column + kLaneCount);
  Lanes once = low | high;
  Lanes twice = low & high;
  FoldLanes(once, twice);
  return static_cast<std::uint16_t>(once[0] & ~twice[0]);
}

// True when one of the heights marked for a line has exactly one possible
// cell left in that line.
bool AnySinglePosition(const SolveBoard& board) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  const PendingWork& pending = grid.pending;
  const Lanes lowRows = LoadLanes(pending.rowHeights);
  const Lanes highRows = LoadLanes(pending.rowHeights + kLaneCount);
  if (AnyLane(lowRows | highRows)) {
    // Rows are lanes: going through the columns counts every row at once.
    Lanes once[2] = {};
    Lanes twice[2] = {};
    for (int c = 0; c < n; ++c) {
      const std::uint16_t* column = &grid.candidates[CellIndex(c, 0)];
      for (int half = 0; half < 2; ++half) {
        const Lanes words = LoadLanes(column + half * kLaneCount);
        twice[half] |= once[half] & words;
        once[half] |= words;
      }
    }
    if (AnyLane((once[0] & ~twice[0] & lowRows) | (once[1] & ~twice[1] & highRows))) return true;
  }
  for (int c = 0; c < n; ++c) {
    const std::uint16_t heights = pending.columnHeights[c];
    if (heights != 0 && (ColumnSingles(&grid.candidates[CellIndex(c, 0)]) & heights) != 0) {
      return true;
    }
  }
  return false;
}

// The pass itself, over the marked heights of the marked lines only.
void PlaceSinglePositions(SolveBoard& board) {
  const int n = board.n;
  SolveGrid& grid = board.grid;
  PendingWork& pending = grid.pending;
  for (int v = 1; v <= n; ++v) {
    const std::uint16_t bit = HeightBit(v);
    for (int c = 0; c < n; ++c) {
      if ((pending.columnHeights[c] & bit) == 0) continue;
      int count = 0;
      int found = 0;
      for (int r = 0; r < n; ++r) {
        if ((grid.candidates[CellIndex(c, r)] & bit) != 0) {
          ++count;
          found = r;
        }
      }
      // A placement takes the height from the line; one refused leaves the
      // count at one, so the mark stays either way.
      if (count == 1) {
        PlaceValue(board, c, found, v);
      } else {
        pending.columnHeights[c] &= static_cast<std::uint16_t>(~bit);
      }
    }
    for (int r = 0; r < n; ++r) {
      if ((pending.rowHeights[r] & bit) == 0) continue;
      int count = 0;
      int found = 0;
      for (int c = 0; c < n; ++c) {
        if ((grid.candidates[CellIndex(c, r)] & bit) != 0) {
          ++count;
          found = c;
        }
      }
      if (count == 1) {
        PlaceValue(board, found, r, v);
      } else {
        pending.rowHeights[r] &= static_cast<std::uint16_t>(~bit);
      }
    }
  }
}

}  // namespace

void FillSinglePositions(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  if (AnySinglePosition(board)) {
    PlaceSinglePositions(board);
    return;
  }
  PendingWork& pending = board.grid.pending;
  std::memset(pending.columnHeights, 0, sizeof pending.columnHeights);
  std::memset(pending.rowHeights, 0, sizeof pending.rowHeights);
}

}  // namespace zig
