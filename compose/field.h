#pragma once

// A completed field as the composer tools pass it around: one height per
// cell, indexed [column][row] like PuzzleState's cells, with the clue lines
// read and judged the way the window draws them.

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig::compose {

struct Field {
  int n = 0;
  std::int8_t height[kMaxBoard][kMaxBoard] = {};  // [column][row], 1..n

  bool operator==(const Field& other) const;
};

// The four sides, in the order in which the solver lists a line's clues.
enum Side : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };
inline constexpr Side kSides[] = {kTop, kBottom, kLeft, kRight};

// The side records of the puzzle: top and bottom by column, left and right
// by row.
const LineRecord* SideLines(const PuzzleState& puzzle, Side side);
LineRecord* SideLines(PuzzleState& puzzle, Side side);

// The cell at a position along a line seen from a side, position 1 being
// next to the clue.
struct CellAt {
  int column;
  int row;
};
CellAt CellFromSide(int n, Side side, int line, int position);

// Towers seen from a side of a full line.
int VisibleCount(const Field& field, Side side, int line);

// True when every row and column holds each height once and every clue of
// the puzzle is met. A clue of 0 or less is no clue, as the window shows it.
bool IsSolution(const PuzzleState& puzzle, const Field& field);

// The field's towers as a puzzle's cells hold them (0 for an empty cell).
Field FieldOf(const PuzzleState& puzzle);

// The first cell in the solver's scan order (columns left to right, rows top
// to bottom within a column) where two fields differ; false when none does.
bool FirstDifference(const Field& a, const Field& b, CellAt& cell);

}  // namespace zig::compose
