// SPDX-License-Identifier: MIT
#include "compose/explain/grid.h"

#include <bit>
#include <initializer_list>

namespace zig::compose::explain {

// Keeps the field the explaining steps work on: for each cell a tower or 0, and a set of candidate
// heights. GridOfClues starts with every height open, Place narrows the sets tower by tower, and
// StoreInto writes the result into a PuzzleState for the solver.
int CountHeights(std::uint16_t set) {
  return std::popcount(static_cast<unsigned>(set));
}

// Height h is bit h - 1: for 0b0110 one trailing zero gives 2 here, and 29 leading zeros give 3 in
// HighestHeight. An empty set gives 0.
int LowestHeight(std::uint16_t set) {
  return set == 0 ? 0 : std::countr_zero(static_cast<unsigned>(set)) + 1;
}

int HighestHeight(std::uint16_t set) {
  return set == 0 ? 0 : 32 - std::countl_zero(static_cast<unsigned>(set));
}

// Towers in the puzzle are not taken over; Explain places them afterwards when asked to.
Grid GridOfClues(const PuzzleState& puzzle) {
  Grid grid;
  grid.n = puzzle.boardSize;
  for (Side side : kSides) {
    const LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < grid.n; ++i) grid.clue[SideIndex(side)][i] = lines[i].clue;
  }
  for (int c = 0; c < grid.n; ++c) {
    for (int r = 0; r < grid.n; ++r) grid.cand[c][r] = AllHeights(grid.n);
  }
  return grid;
}

void Place(Grid& grid, int column, int row, int height) {
  grid.value[column][row] = static_cast<std::int8_t>(height);
  // A filled cell keeps no candidates, so an empty set is a dead end only where value is 0.
  grid.cand[column][row] = 0;
  const auto keep = static_cast<std::uint16_t>(~Bit(height));
  for (int i = 0; i < grid.n; ++i) {
    grid.cand[column][i] &= keep;
    grid.cand[i][row] &= keep;
  }
}

// A stored clue outside 1 to n reads as 0.
int ClueOf(const Grid& grid, Side side, int line) {
  const int clue = grid.clue[SideIndex(side)][line];
  return clue >= 1 && clue <= grid.n ? clue : 0;
}

bool ColumnHas(const Grid& grid, int column, int height) {
  for (int r = 0; r < grid.n; ++r) {
    if (grid.value[column][r] == height) return true;
  }
  return false;
}

bool RowHas(const Grid& grid, int row, int height) {
  for (int c = 0; c < grid.n; ++c) {
    if (grid.value[c][row] == height) return true;
  }
  return false;
}

bool IsFull(const Grid& grid) {
  for (int c = 0; c < grid.n; ++c) {
    for (int r = 0; r < grid.n; ++r) {
      if (grid.value[c][r] == 0) return false;
    }
  }
  return true;
}

void StoreInto(const Grid& grid, PuzzleState& puzzle) {
  const int n = grid.n;
  puzzle.boardSize = static_cast<std::int8_t>(n);
  int empty = n * n;
  for (Side side : kSides) {
    LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < n; ++i) {
      // The marks and counts below build on a cleared record, since Probe reuses one PuzzleState
      // for many grids.
      lines[i] = LineRecord{};
      lines[i].clue = grid.clue[SideIndex(side)][i];
    }
  }
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      CellRecord& cell = puzzle.cells[c][r];
      const int v = grid.value[c][r];
      cell.value = static_cast<std::int8_t>(v);
      // A filled cell has every height excluded, its own included.
      for (int h = 1; h <= n; ++h) cell.excluded(h) = (grid.cand[c][r] & Bit(h)) != 0 ? 0 : 1;
      if (v == 0) continue;
      --empty;
      for (LineRecord* line : {&puzzle.topLines[c], &puzzle.bottomLines[c], &puzzle.leftLines[r],
                               &puzzle.rightLines[r]}) {
        line->used(v) = 1;
        ++line->placedCount;
      }
    }
  }
  puzzle.emptyCount = static_cast<std::int16_t>(empty);
  puzzle.status = STATUS_NONE;
  puzzle.changeCount = 0;
}

}  // namespace zig::compose::explain
