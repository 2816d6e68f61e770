// SPDX-License-Identifier: MIT
#pragma once

// The explaining solve's own picture of the field: a tower or a set of
// candidate heights per cell, and the clues. It is deliberately plain (one
// bit per height, no caches) so that every rule reads like its description;
// the fast solver is only asked whether a trial ends in a contradiction.

#include <cstdint>

#include "core/puzzle_state.h"
#include "core/sides.h"

namespace zig::compose::explain {

struct Grid {
  int n = 0;
  std::int8_t clue[kSideCount][kMaxBoard] = {};   // by SideIndex, then line; 0 = none
  std::int8_t value[kMaxBoard][kMaxBoard] = {};   // [column][row], 0 = empty
  std::uint16_t cand[kMaxBoard][kMaxBoard] = {};  // bit v - 1: height v possible; 0 when filled

  bool operator==(const Grid&) const = default;
};

inline constexpr std::uint16_t Bit(int height) {
  return static_cast<std::uint16_t>(1u << (height - 1));
}
inline constexpr std::uint16_t AllHeights(int n) {
  return static_cast<std::uint16_t>((1u << n) - 1u);
}
int CountHeights(std::uint16_t set);
int LowestHeight(std::uint16_t set);   // 0 for the empty set
int HighestHeight(std::uint16_t set);  // 0 for the empty set

// The clues of the puzzle and an empty field with every height possible.
Grid GridOfClues(const PuzzleState& puzzle);

// A tower of this height in this cell: the cell has no candidate left, and
// its height leaves the cell's row and column.
void Place(Grid& grid, int column, int row, int height);

// Clue of a side's line, 0 when there is none (a clue of 0 or below, or one
// beyond N, which no rule reads).
int ClueOf(const Grid& grid, Side side, int line);

// Whether a height already stands in a column or row.
bool ColumnHas(const Grid& grid, int column, int height);
bool RowHas(const Grid& grid, int row, int height);

bool IsFull(const Grid& grid);

// The grid as the solver's byte flags: towers, excluded flags, the lines'
// placed heights and counts, emptyCount; status STATUS_NONE.
void StoreInto(const Grid& grid, PuzzleState& puzzle);

}  // namespace zig::compose::explain
