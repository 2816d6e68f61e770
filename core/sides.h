// SPDX-License-Identifier: MIT
#pragma once

// The four sides of the field, from which a line's clues look along it. Top
// and bottom clues belong to columns, left and right ones to rows; position
// 1 of a line is the cell next to its clue. Every part of the program that
// walks a line from a side goes through here, so the mapping is written once.

#include "core/puzzle_state.h"

namespace zig {

// In the order in which the puzzle stores the clue arrays and the solver
// lists a line's clues: each line's two sides are neighbours.
enum class Side : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };
inline constexpr Side kSides[] = {Side::kTop, Side::kBottom, Side::kLeft, Side::kRight};
inline constexpr int kSideCount = 4;

constexpr int SideIndex(Side side) {
  return static_cast<int>(side);
}

// True for top and bottom, whose lines are columns.
constexpr bool IsColumnSide(Side side) {
  return side == Side::kTop || side == Side::kBottom;
}

// "top", "bottom", "left", "right".
constexpr const char* SideName(Side side) {
  constexpr const char* kNames[] = {"top", "bottom", "left", "right"};
  return kNames[SideIndex(side)];
}

// The one of four things kept per side that belongs to the side.
template <class T>
constexpr T& BySide(Side side, T& top, T& bottom, T& left, T& right) {
  switch (side) {
    case Side::kTop:
      return top;
    case Side::kBottom:
      return bottom;
    case Side::kLeft:
      return left;
    case Side::kRight:
    default:
      return right;
  }
}

// The clue array of a side, top and bottom by column, left and right by row,
// of anything that holds the four (the puzzle and the solver's snapshots).
template <class Holder>
constexpr auto SideLines(Holder& holder, Side side) -> decltype(&holder.topLines[0]) {
  return BySide(side, holder.topLines, holder.bottomLines, holder.leftLines, holder.rightLines);
}

struct CellAt {
  int column;
  int row;

  bool operator==(const CellAt&) const = default;
};

// The cell at position p (1..n) of line i seen from a side.
constexpr CellAt CellFromSide(int n, Side side, int line, int position) {
  switch (side) {
    case Side::kTop:
      return {line, position - 1};
    case Side::kBottom:
      return {line, n - position};
    case Side::kLeft:
      return {position - 1, line};
    case Side::kRight:
    default:
      return {n - position, line};
  }
}

// Towers seen from a side of a line of a full field; heights[column][row]
// holds each cell's height.
template <class Heights>
constexpr int VisibleCount(const Heights& heights, int n, Side side, int line) {
  int seen = 0;
  int tallest = 0;
  for (int p = 1; p <= n; ++p) {
    const CellAt cell = CellFromSide(n, side, line, p);
    const int h = heights[cell.column][cell.row];
    if (h > tallest) {
      tallest = h;
      ++seen;
    }
  }
  return seen;
}

}  // namespace zig
