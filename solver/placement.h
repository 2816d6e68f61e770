#pragma once

#include <cstring>

#include "solver/solve_board.h"

namespace zig {

// Puts a height into an empty cell with all that follows from it; a filled
// cell is a contradiction and changes nothing. The height need not be a
// candidate (the clue-1 start rule places N unconditionally).
inline void PlaceValue(SolveBoard& board, int column, int row, int height) {
  SolveGrid& grid = board.grid;
  const int index = CellIndex(column, row);
  if (grid.value[index] > 0) {
    board.status = STATUS_NO_SOLUTION;
    return;
  }
  grid.value[index] = static_cast<std::int8_t>(height);
  const std::uint16_t keep = static_cast<std::uint16_t>(~HeightBit(height));
  std::uint16_t* columnCells = &grid.candidates[CellIndex(column, 0)];
  for (int r = 0; r < kCellStride; ++r) columnCells[r] &= keep;
  for (int c = 0; c < board.n; ++c) grid.candidates[CellIndex(c, row)] &= keep;
  grid.candidates[index] = kFilled;
  grid.used[ColumnLine(column)] |= HeightBit(height);
  grid.placedCount[ColumnLine(column)]++;
  grid.used[RowLine(row)] |= HeightBit(height);
  grid.placedCount[RowLine(row)]++;
  grid.emptyCount--;
  board.changeCount = 1;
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
