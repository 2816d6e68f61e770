#pragma once

// The solver's working form of the puzzle while a solve runs. Each cell keeps
// its candidates as a bit set (bit v-1 set: height v still possible), each
// line its placed heights as a bit set, so a sweep tests and clears whole
// candidate sets at once and a save slot is one flat copy of a small record.
// LoadBoard and StoreBoard translate from and to the byte flags of
// PuzzleState; what lands there is exactly what the byte-flag rules produce.

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig {

// Cells are kept column by column, each column padded to kCellStride entries
// so that a column is one aligned block. A cell's word holds its candidates
// in bits 0..11 and kFilled exactly when a tower stands there (value > 0);
// during a solve a filled cell has no candidate left. Padding entries hold
// kFilled, so whole-column tests need no knowledge of N.
inline constexpr int kCellStride = 16;
inline constexpr int kLineCount = 2 * kMaxBoard;  // columns 0..11, then rows 0..11
inline constexpr std::uint16_t kFilled = 0x8000;

inline constexpr int CellIndex(int column, int row) {
  return column * kCellStride + row;
}
inline constexpr int ColumnLine(int column) {
  return column;
}
inline constexpr int RowLine(int row) {
  return kMaxBoard + row;
}

// Bit set of the heights low..high, clamped to 1..n; empty when low > high.
inline constexpr std::uint16_t HeightRange(int n, int low, int high) {
  if (low < 1) low = 1;
  if (high > n) high = n;
  if (low > high) return 0;
  return static_cast<std::uint16_t>(((1u << high) - 1u) & ~((1u << (low - 1)) - 1u));
}

inline constexpr std::uint16_t HeightBit(int height) {
  return static_cast<std::uint16_t>(1u << (height - 1));
}

// Everything a save slot holds: the field and the lines' placements.
struct alignas(32) SolveGrid {
  std::uint16_t candidates[kMaxBoard * kCellStride];  // candidate bits, or kFilled
  std::int8_t value[kMaxBoard * kCellStride];
  std::uint16_t used[kLineCount];
  std::int8_t placedCount[kLineCount];
  std::int16_t emptyCount;
};

enum : int { kSideTop = 0, kSideBottom = 1, kSideLeft = 2, kSideRight = 3 };

// One side of one line with a clue, with its cells as an arithmetic walk:
// position p is cell first + (p-1) * step.
struct SideRef {
  std::int8_t side;
  std::int8_t lineNumber;  // column for top and bottom, row for left and right
  std::int8_t clue;
  std::int8_t line;  // index into used / placedCount
  std::int16_t first;
  std::int16_t step;

  int CellAt(int position) const { return first + (position - 1) * step; }
};

struct SolveBoard {
  SolveGrid grid;
  int n;
  std::uint16_t allHeights;  // heights 1..n
  std::int16_t changeCount;
  std::int8_t status;
  std::uint32_t propagationCount;  // PlaceAndPropagate calls since LoadBoard
  // False when no tower can break a clue's height limits: every placement of
  // a solve is a candidate, and the start rules took the heights above the
  // limits from the candidates, so only a clue-1 tower placed by the start
  // rules can stand above one. Worked out by PrepareSolve; LoadBoard sets it.
  bool heightLimitsAtRisk;

  // The sides with clues, each list in the order in which its rules visit
  // them: columns (top, bottom) then rows (left, right) for the start rules
  // and passes 4 and 6; line by line (top, bottom, left, right) for passes 5
  // and 7.
  SideRef byLineKind[4 * kMaxBoard];  // clue >= 1
  int byLineKindCount;
  SideRef byIndex[4 * kMaxBoard];  // clue >= 1
  int byIndexCount;
  SideRef clueTwo[4 * kMaxBoard];  // clue == 2, by index
  int clueTwoCount;
  SideRef clueAboveTwo[4 * kMaxBoard];  // clue > 2, by line kind
  int clueAboveTwoCount;

  SolveGrid slots[2];
  bool slotSaved[2];
};

// Takes N, the clues and the whole solver state (cells, line records, counts,
// status, save slots) from the puzzle.
void LoadBoard(SolveBoard& board, const PuzzleState& puzzle);

// Writes the solver state back: the N by N cells (value and the flags of
// heights 1..N), the line records 0..N-1 of all four sides, emptyCount,
// changeCount, status, and each save slot that was written since LoadBoard.
// Entries beyond N are left as they are.
void StoreBoard(const SolveBoard& board, PuzzleState& puzzle);

}  // namespace zig
