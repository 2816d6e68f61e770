// SPDX-License-Identifier: MIT
#pragma once

#include "solver/reference/reference_solver.h"

namespace zig::reference {

struct Coords {
  int column;
  int row;
};

// Column and row of position p (1-based) of a side's line.
inline Coords CoordsAt(int n, Side side, int line, int position) {
  switch (side) {
    case kTop:
      return {line, position - 1};
    case kBottom:
      return {line, n - position};
    case kLeft:
      return {position - 1, line};
    case kRight:
    default:
      return {n - position, line};
  }
}

inline CellRecord& CellAt(PuzzleState& puzzle, Side side, int line, int position) {
  const Coords at = CoordsAt(puzzle.boardSize, side, line, position);
  return puzzle.cells[at.column][at.row];
}

inline LineRecord& SideRecord(PuzzleState& puzzle, Side side, int line) {
  switch (side) {
    case kTop:
      return puzzle.topLines[line];
    case kBottom:
      return puzzle.bottomLines[line];
    case kLeft:
      return puzzle.leftLines[line];
    case kRight:
    default:
      return puzzle.rightLines[line];
  }
}

inline bool IsEmpty(const CellRecord& cell) {
  return cell.value <= 0;
}

// Sets the flag of height v and tells whether it was newly set.
inline bool Exclude(CellRecord& cell, int v) {
  if (cell.excluded(v) != 0) return false;
  cell.excluded(v) = 1;
  return true;
}

// Excludes the heights from high down to low, clamped to 1..n; returns how
// many flags were newly set.
inline int ExcludeRange(CellRecord& cell, int n, int low, int high) {
  int added = 0;
  for (int v = high < n ? high : n; v >= 1 && v >= low; --v) added += Exclude(cell, v) ? 1 : 0;
  return added;
}

}  // namespace zig::reference
