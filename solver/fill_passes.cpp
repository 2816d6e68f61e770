#include <bit>

#include "solver/lanes.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// Lanes of empty cells with one candidate or none.
Lanes NeedsFilling(Lanes words) {
  return AtMostOneBit(words) & LanesWhere(words != static_cast<std::uint16_t>(kFilled));
}

}  // namespace

void FillSingleCandidates(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  for (int c = 0; c < n; ++c) {
    const std::uint16_t* column = &grid.candidates[CellIndex(c, 0)];
    if (!AnyLane(NeedsFilling(LoadLanes(column)) | NeedsFilling(LoadLanes(column + kLaneCount)))) {
      continue;
    }
    for (int r = 0; r < n; ++r) {
      const std::uint16_t word = column[r];
      if ((word & kFilled) != 0 || (word & (word - 1)) != 0) continue;
      if (word == 0) {
        board.status = STATUS_NO_SOLUTION;
        return;
      }
      PlaceValue(board, c, r, std::countr_zero(word) + 1);
    }
  }
}

namespace {

// Folds the counts of eight lanes into lane 0: once holds the heights seen at
// least once, twice those seen at least twice.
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

// For every column and row, the heights that have exactly one possible cell
// left in it; the result is the union over all lines.
std::uint16_t FindSinglePositions(const SolveBoard& board,
                                  std::uint16_t (&columnSingles)[kMaxBoard],
                                  std::uint16_t (&rowSingles)[kCellStride]) {
  const int n = board.n;
  const std::uint16_t heights = board.allHeights;
  Lanes rowOnce[2] = {};
  Lanes rowTwice[2] = {};
  Lanes anyLanes = {};
  for (int c = 0; c < n; ++c) {
    const std::uint16_t* column = &board.grid.candidates[CellIndex(c, 0)];
    const Lanes low = LoadLanes(column);
    const Lanes high = LoadLanes(column + kLaneCount);
    rowTwice[0] |= rowOnce[0] & low;
    rowOnce[0] |= low;
    rowTwice[1] |= rowOnce[1] & high;
    rowOnce[1] |= high;
    Lanes once = low | high;
    Lanes twice = low & high;
    FoldLanes(once, twice);
    const Lanes single = once & ~twice;
    columnSingles[c] = single[0] & heights;
    anyLanes |= single;
  }
  const Lanes lowSingles = rowOnce[0] & ~rowTwice[0];
  const Lanes highSingles = rowOnce[1] & ~rowTwice[1];
  std::memcpy(rowSingles, &lowSingles, sizeof lowSingles);
  std::memcpy(rowSingles + kLaneCount, &highSingles, sizeof highSingles);
  anyLanes |= lowSingles | highSingles;
  std::uint16_t any = 0;
  for (int i = 0; i < kLaneCount; ++i) any |= anyLanes[i];
  return any & heights;
}

}  // namespace

void FillSinglePositions(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const int n = board.n;
  const std::uint16_t* cells = board.grid.candidates;
  std::uint16_t columnSingles[kMaxBoard];
  std::uint16_t rowSingles[kCellStride];
  std::uint16_t any = FindSinglePositions(board, columnSingles, rowSingles);
  if (any == 0) return;
  // Each placement changes the counts of the lines still to come, so the
  // singles are worked out again after every one.
  for (int v = 1; v <= n; ++v) {
    const std::uint16_t bit = HeightBit(v);
    if ((any & bit) == 0) continue;
    for (int c = 0; c < n; ++c) {
      if ((columnSingles[c] & bit) == 0) continue;
      int r = 0;
      while ((cells[CellIndex(c, r)] & bit) == 0) ++r;
      PlaceValue(board, c, r, v);
      any = FindSinglePositions(board, columnSingles, rowSingles);
    }
    for (int r = 0; r < n; ++r) {
      if ((rowSingles[r] & bit) == 0) continue;
      int c = 0;
      while ((cells[CellIndex(c, r)] & bit) == 0) ++c;
      PlaceValue(board, c, r, v);
      any = FindSinglePositions(board, columnSingles, rowSingles);
    }
  }
}

}  // namespace zig
