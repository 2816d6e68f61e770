#include <bit>

#include "solver/lanes.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// Lanes of empty cells with exactly two candidates.
Lanes PairCells(Lanes words) {
  return ExactlyTwoBits(words) & LanesWhere((words & static_cast<std::uint16_t>(kFilled)) == 0);
}

bool IsPairCell(std::uint16_t word) {
  const std::uint16_t rest = word & (word - 1);
  return (word & kFilled) == 0 && rest != 0 && (rest & (rest - 1)) == 0;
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
      const std::uint16_t heights = pairHeights[i];
      int added = 0;
      for (int k = 0; k < n; ++k) {
        if (k == pairIndex[i] || k == pairIndex[j]) continue;
        std::uint16_t& word = grid.candidates[first + k * step];
        added += std::popcount(static_cast<unsigned>(word & heights));
        word &= static_cast<std::uint16_t>(~heights);
      }
      board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
    }
  }
}

}  // namespace

void ExcludePairs(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const int n = board.n;
  const std::uint16_t* cells = board.grid.candidates;

  // A column's exclusions stay within that column, so each column is judged
  // on its own; one without any pair cell cannot change anything.
  for (int c = 0; c < n; ++c) {
    const std::uint16_t* column = cells + CellIndex(c, 0);
    if (AnyLane(PairCells(LoadLanes(column)) | PairCells(LoadLanes(column + kLaneCount)))) {
      ExcludePairsInLine(board, CellIndex(c, 0), 1);
    }
  }

  // Rows see what the columns left: count pair cells per row across columns.
  Lanes once[2] = {};
  Lanes twice[2] = {};
  for (int c = 0; c < n; ++c) {
    const std::uint16_t* column = cells + CellIndex(c, 0);
    for (int half = 0; half < 2; ++half) {
      const Lanes pairs = PairCells(LoadLanes(column + half * kLaneCount));
      twice[half] |= once[half] & pairs;
      once[half] |= pairs;
    }
  }
  if (!AnyLane(twice[0] | twice[1])) return;
  for (int r = 0; r < n; ++r) {
    if (twice[r / kLaneCount][r % kLaneCount] != 0)
      ExcludePairsInLine(board, CellIndex(0, r), kCellStride);
  }
}

}  // namespace zig
