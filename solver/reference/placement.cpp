// SPDX-License-Identifier: MIT
#include <cstring>
#include <initializer_list>

#include "solver/reference/side_access.h"

namespace zig::reference {

// Changes the field for the solver: it clears the board and applies the start rules, places single
// towers, and copies the field to and from two slots. A placement updates the cell, the candidates
// of its row and column, and the records on all four sides together, since the passes read
// whichever of these suits them. PrepareSolve has to run before other placements, because they
// count down from the totals it sets.
void PlaceValue(PuzzleState& puzzle, int column, int row, int height) {
  const int n = puzzle.boardSize;
  CellRecord& cell = puzzle.cells[column][row];
  if (cell.value > 0) {
    puzzle.status = STATUS_NO_SOLUTION;
    return;
  }
  cell.value = static_cast<std::int8_t>(height);
  // A filled cell has all its flags set, so scans for candidates pass over it without looking at
  // its value.
  for (int v = 1; v <= n; ++v) cell.excluded(v) = 1;
  for (int c = 0; c < n; ++c) puzzle.cells[c][row].excluded(height) = 1;
  for (int r = 0; r < n; ++r) puzzle.cells[column][r].excluded(height) = 1;
  // Each line has a record at both ends, and both must agree, because a rule reads only the one on
  // its own side.
  puzzle.topLines[column].used(height) = 1;
  puzzle.topLines[column].placedCount++;
  puzzle.bottomLines[column].used(height) = 1;
  puzzle.bottomLines[column].placedCount++;
  puzzle.emptyCount--;
  // Set to 1, not raised, so counts gathered earlier in the sweep are replaced; the value still
  // tells the loop that something changed.
  puzzle.changeCount = 1;
  puzzle.leftLines[row].used(height) = 1;
  puzzle.leftLines[row].placedCount++;
  puzzle.rightLines[row].used(height) = 1;
  puzzle.rightLines[row].placedCount++;
}

namespace {

// The start rule of one clue. Positions stop at n, so a clue above n (only a
// data file brings one) empties the cells its limit reaches below height 1.
void ApplyStartRule(PuzzleState& puzzle, Side side, int line, bool onlyIntoEmpty) {
  const int n = puzzle.boardSize;
  const int k = SideRecord(puzzle, side, line).clue;
  if (k == 1) {
    CellRecord& first = CellAt(puzzle, side, line, 1);
    // A corner may already hold n from a column's clue 1. Placing it again would be taken for a
    // contradiction, though one tower serves both clues.
    if (onlyIntoEmpty && !IsEmpty(first)) return;
    const Coords at = CoordsAt(n, side, line, 1);
    PlaceValue(puzzle, at.column, at.row, n);
  } else if (k >= 2) {
    for (int p = 1; p <= k - 1 && p <= n; ++p) {
      CellRecord& cell = CellAt(puzzle, side, line, p);
      // With n = 6 and clue 4, the first three cells keep heights up to 3, 4 and 5, which leaves
      // room for the taller towers that must follow.
      for (int v = n; v >= n - k + p + 1 && v >= 1; --v) cell.excluded(v) = 1;
    }
  }
}

}  // namespace

void PrepareSolve(PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  // The count and status are set before the start rules, which may already place towers or find a
  // contradiction.
  puzzle.emptyCount = static_cast<std::int16_t>(n * n);
  puzzle.status = STATUS_NONE;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      CellRecord& cell = puzzle.cells[c][r];
      cell.value = 0;
      for (int v = 1; v <= n; ++v) cell.excluded(v) = 0;
    }
  }
  for (int i = 0; i < n; ++i) {
    for (LineRecord* record : {&puzzle.topLines[i], &puzzle.bottomLines[i], &puzzle.leftLines[i],
                               &puzzle.rightLines[i]}) {
      for (int v = 1; v <= kMaxBoard; ++v) record->used(v) = 0;
      record->placedCount = 0;
    }
  }
  for (int c = 0; c < n; ++c) {
    ApplyStartRule(puzzle, kTop, c, false);
    ApplyStartRule(puzzle, kBottom, c, false);
  }
  for (int r = 0; r < n; ++r) {
    ApplyStartRule(puzzle, kLeft, r, true);
    ApplyStartRule(puzzle, kRight, r, true);
  }
}

// Slot 1 is the first store and any other number means the second. Neither status nor changeCount
// is kept, so after RestoreSlot a contradiction found in between still stands until the caller
// clears it.
void SaveSlot(PuzzleState& puzzle, int slot) {
  SolverSnapshot& snapshot = slot == 1 ? puzzle.saveSlot1 : puzzle.saveSlot2;
  std::memcpy(snapshot.cells, puzzle.cells, sizeof snapshot.cells);
  std::memcpy(snapshot.topLines, puzzle.topLines, sizeof snapshot.topLines);
  std::memcpy(snapshot.bottomLines, puzzle.bottomLines, sizeof snapshot.bottomLines);
  std::memcpy(snapshot.leftLines, puzzle.leftLines, sizeof snapshot.leftLines);
  std::memcpy(snapshot.rightLines, puzzle.rightLines, sizeof snapshot.rightLines);
  snapshot.emptyCount = puzzle.emptyCount;
}

void RestoreSlot(PuzzleState& puzzle, int slot) {
  const SolverSnapshot& snapshot = slot == 1 ? puzzle.saveSlot1 : puzzle.saveSlot2;
  std::memcpy(puzzle.cells, snapshot.cells, sizeof snapshot.cells);
  std::memcpy(puzzle.topLines, snapshot.topLines, sizeof snapshot.topLines);
  std::memcpy(puzzle.bottomLines, snapshot.bottomLines, sizeof snapshot.bottomLines);
  std::memcpy(puzzle.leftLines, snapshot.leftLines, sizeof snapshot.leftLines);
  std::memcpy(puzzle.rightLines, snapshot.rightLines, sizeof snapshot.rightLines);
  puzzle.emptyCount = snapshot.emptyCount;
}

}  // namespace zig::reference
