// SPDX-License-Identifier: MIT
#pragma once

// The orders in which the passes visit lines, over a set of lines (see
// ColumnBit and RowBit) that the visits themselves may change: the set is
// read again after every visit, and a line is visited only if it belongs to
// the set when its turn comes. A visit receives whether the line is a row and
// its index.

#include <bit>
#include <cstdint>

#include "solver/solve_board.h"

namespace zig {

// The set bits of mask above the given one.
inline std::uint32_t BitsAbove(std::uint32_t mask, int bit) {
  return mask & ~((2u << bit) - 1u);
}

// Columns 0..N-1, then rows 0..N-1.
template <class LinesNow, class Visit>
void ForEachLineByKind(LinesNow linesNow, Visit visit) {
  for (std::uint32_t rest = linesNow(); rest != 0;) {
    const int bit = std::countr_zero(rest);
    visit(bit >= 16, bit & 15);
    rest = BitsAbove(linesNow(), bit);
  }
}

// Column 0, row 0, column 1, row 1, ...
template <class LinesNow, class Visit>
void ForEachLineByIndex(LinesNow linesNow, Visit visit) {
  for (int index = 0;; ++index) {
    const std::uint32_t lines = linesNow();
    const std::uint32_t indexes = ((lines | (lines >> 16)) & kColumnBits) >> index;
    if (indexes == 0) return;
    index += std::countr_zero(indexes);
    if ((lines & ColumnBit(index)) != 0) visit(false, index);
    if ((linesNow() & RowBit(index)) != 0) visit(true, index);
  }
}

// The bit of a line given as a visit receives it.
inline std::uint32_t LineBit(bool isRow, int index) {
  return isRow ? RowBit(index) : ColumnBit(index);
}

// The index in SolveBoard::sides of the first of a line's two sides; the
// second follows it. The passes take them in that order.
inline int FirstSideOf(bool isRow) {
  return SideIndex(isRow ? Side::kLeft : Side::kTop);
}

}  // namespace zig
