// SPDX-License-Identifier: MIT
#pragma once

// The solver's working form of the puzzle while a solve runs. Each cell keeps
// its candidates as a bit set (bit v-1 set: height v still possible), each
// line its placed heights as a bit set, so a sweep tests and clears whole
// candidate sets at once and a save slot is one flat copy of a small record.
// LoadBoard and StoreBoard translate from and to the byte flags of
// PuzzleState; what lands there is exactly what the byte-flag rules produce.

#include <cstdint>
#include <cstring>

#include "core/puzzle_state.h"
#include "core/sides.h"

namespace zig {

// Cells are kept column by column, each column padded to kCellStride entries
// so that a column is one aligned block. A cell's word holds its candidates
// in bits 0..11 and kFilled exactly when a tower stands there (value > 0);
// during a solve a filled cell has no candidate left. Padding entries hold
// kFilled, so whole-column tests need no knowledge of N.
inline constexpr int kCellStride = 16;
inline constexpr int kLineCount = 2 * kMaxBoard;  // columns 0..11, then rows 0..11
inline constexpr std::uint16_t kFilled = 0x8000;
// The largest field whose counts of pass 2 keep a height's rows and columns
// in one block (see SolveGrid::spares).
inline constexpr int kSmallSparesSize = 8;

inline constexpr int CellIndex(int column, int row) {
  return column * kCellStride + row;
}
inline constexpr int ColumnLine(int column) {
  return column;
}
inline constexpr int RowLine(int row) {
  return kMaxBoard + row;
}

// Sets of lines: column c is bit c, row r is bit 16 + r, so that the rows of
// one column's cells (one bit per cell) shift straight into place.
inline constexpr std::uint32_t ColumnBit(int column) {
  return 1u << column;
}
inline constexpr std::uint32_t RowBit(int row) {
  return 1u << (16 + row);
}
inline constexpr std::uint32_t kColumnBits = 0xffffu;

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

// What each pass of a sweep may still find. A sweep after a placement would
// otherwise rescan the whole field although a placement changes one column,
// one row and one height of the lines crossing them. Each entry is a promise
// about the field as it stands: where a bit is clear, that pass's work on
// that line (or height of a line) is known to change nothing and to report
// nothing. PlaceValue and ExcludeHeights set the bits that a change can break;
// a pass clears a bit when it has looked at that part and found nothing left
// to do. The record travels with the field through the save slots, so a
// restored field brings back its own promises.
struct PendingWork {
  // Pass 1: columns that may hold an empty cell with one candidate or none.
  std::uint32_t singleCellColumns;
  // Pass 2: heights that may have exactly one possible cell left in some
  // column or row (see SolveGrid's counts).
  std::uint32_t singlePositionHeights;
  // Pass 3: lines where a cell became a two-candidate cell.
  std::uint32_t pairLines;
  // Pass 4: lines whose candidates or towers changed.
  std::uint32_t staircaseLines;
  // Pass 5: lines that got a tower; watched lines (see SolveGrid) whose
  // candidates changed.
  std::uint32_t clueTwoPlacedLines;
  std::uint32_t clueTwoChangedLines;
  // Passes 6 and 7 depend on towers alone: lines that got a tower.
  std::uint32_t hiddenTallestLines;
  std::uint32_t clueCheckLines;
};

// Everything a save slot holds: the field, the lines' placements, and what
// the passes know about them.
struct alignas(32) SolveGrid {
  std::uint16_t candidates[kMaxBoard * kCellStride];  // candidate bits, or kFilled
  // For each height and line, the number of the line's cells whose word has
  // the height's bit, less one (0xff for none), so that pass 2 finds a height
  // with one place left without counting, and a cell losing a height sees
  // the count reach it from the decrement alone. On a field of up to eight a
  // height's counts are one block of sixteen byte lanes, rows in lanes 0..7
  // and columns in lanes 8..15 (as CrossBytes lays out a placement's cross),
  // so that one addition takes a placement's height from all of them; on a
  // wider field twelve bytes per height hold the columns, then twelve per
  // height the rows. A block of sixteen lanes is read and written whole: the
  // lanes past a height's twelve lines are the next one's and get nothing
  // added, and four bytes at the end let the last rows be read that way.
  // ColumnSpares and RowSpares find a height's counts.
  std::uint8_t spares[2 * kMaxBoard * kMaxBoard + 4];
  PendingWork pending;
  // Lines where a staircase walk may start (pass 4): set when a tower is
  // placed at a position p with height N + p - k for one of the line's clues
  // k, cleared when pass 4 finds no walk to start in the line.
  std::uint32_t staircaseStarts;
  // Each line's towers as bits of their index along it (row for a column,
  // column for a row), and for each side of a line the indexes of the
  // towers that start a walk toward that side's clue, so that pass 4 finds
  // its walks without reading the line.
  std::uint16_t towerIndexes[kLineCount];
  std::uint16_t staircaseStartIndexes[kSideCount][kMaxBoard];
  // For each side and line, the most towers hidden behind N for which pass 6
  // has lowered the height limits: fewer or as many take nothing more.
  std::int8_t hiddenApplied[kSideCount][kMaxBoard];
  // Lines where a clue 2 has an empty first cell and N stands in the line:
  // of the clue-2 rule's cases only this one can start to act when
  // candidates merely disappear (a smallest candidate rises). Worked out by
  // pass 5 for every line it looks at; a line that gets a tower is always
  // looked at.
  std::uint32_t clueTwoWatching;
  std::int8_t value[kMaxBoard * kCellStride];
  std::uint16_t used[kLineCount];
  std::int8_t placedCount[kLineCount];
  std::int16_t emptyCount;
};

// Where the counts of pass 2 lie (see SolveGrid::spares): the bytes from one
// height's counts to the next, and the count of column 0 / row 0 for a
// height, the other lines following it.
inline constexpr int SpareStride(bool small) {
  return small ? kCellStride : kMaxBoard;
}
inline constexpr int ColumnSparesOffset(bool small, int heightIndex) {
  return heightIndex * SpareStride(small) + (small ? kSmallSparesSize : 0);
}
inline constexpr int RowSparesOffset(bool small, int heightIndex) {
  return heightIndex * SpareStride(small) + (small ? 0 : kMaxBoard * kMaxBoard);
}
inline std::uint8_t* ColumnSpares(SolveGrid& grid, bool small, int heightIndex) {
  return grid.spares + ColumnSparesOffset(small, heightIndex);
}
inline std::uint8_t* RowSpares(SolveGrid& grid, bool small, int heightIndex) {
  return grid.spares + RowSparesOffset(small, heightIndex);
}
inline const std::uint8_t* ColumnSpares(const SolveGrid& grid, bool small, int heightIndex) {
  return grid.spares + ColumnSparesOffset(small, heightIndex);
}
inline const std::uint8_t* RowSpares(const SolveGrid& grid, bool small, int heightIndex) {
  return grid.spares + RowSparesOffset(small, heightIndex);
}
static_assert(kSmallSparesSize * kCellStride <= static_cast<int>(sizeof SolveGrid::spares));
static_assert(RowSparesOffset(false, kMaxBoard - 1) + kCellStride <=
              static_cast<int>(sizeof SolveGrid::spares));

struct SolutionSource;

// One side of one line, with its cells as an arithmetic walk: position p is
// cell first + (p-1) * step.
struct SideRef {
  std::int8_t side;        // SideIndex of its side
  std::int8_t lineNumber;  // column for top and bottom, row for left and right
  std::int8_t clue;        // as in the puzzle; 0 or below means none
  std::int8_t line;        // index into used / placedCount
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
  // Trials that a known solution proved and that were therefore not made.
  std::uint32_t provenTrials;
  // Outer trials of the second level whose inner trials were not made again
  // because they left the very field they left in an earlier round.
  std::uint32_t repeatedTrials;
  // False when no tower can break a clue's height limits: every placement of
  // a solve is a candidate, and the start rules took the heights above the
  // limits from the candidates, so only a clue-1 tower placed by the start
  // rules can stand above one. Worked out by PrepareSolve; LoadBoard sets it.
  bool heightLimitsAtRisk;

  // Every side of lines 0..n-1, clue or not: sides[SideIndex(side)][line].
  SideRef sides[kSideCount][kMaxBoard];
  // Lines with a clue of at least 1 / exactly 2 / above 2 on either side.
  std::uint32_t clueLines;
  std::uint32_t clueTwoLines;
  std::uint32_t clueAboveTwoLines;
  // For each cell and side, the height of a tower there that starts a
  // staircase walk toward that side's clue (pass 4); 0 where none can.
  std::int8_t walkStartHeights[kMaxBoard * kCellStride][kSideCount];

  SolveGrid slots[2];
  bool slotSaved[2];

  // A solution of the clues, when the caller knows one (known_solution.h):
  // the bit of its height in each cell. Or where to ask for one, once.
  bool knowsSolution;
  std::uint16_t solutionBits[kMaxBoard * kCellStride];
  const SolutionSource* solutionSource;
};

// Towers seen from a side along its line, empty cells counting as no tower;
// meaningful as a clue check once the line is full.
inline int TowersSeen(const SolveBoard& board, const SideRef& side) {
  int count = 0;
  int tallest = 0;
  for (int p = 1; p <= board.n; ++p) {
    const int height = board.grid.value[side.CellAt(p)];
    if (height > tallest) {
      tallest = height;
      ++count;
    }
  }
  return count;
}

// Records a tower of this height at (column, row) among its lines' towers,
// and where it starts a staircase walk, among the starts of that side and
// the lines of grid.staircaseStarts.
[[gnu::always_inline]] inline void NoteTower(const SolveBoard& board, SolveGrid& grid, int column,
                                             int row, int height) {
  const std::uint16_t inColumn = static_cast<std::uint16_t>(1u << row);
  const std::uint16_t inRow = static_cast<std::uint16_t>(1u << column);
  grid.towerIndexes[ColumnLine(column)] |= inColumn;
  grid.towerIndexes[RowLine(row)] |= inRow;
  const std::int8_t* starts = board.walkStartHeights[CellIndex(column, row)];
  // Most towers start no walk: the four sides' start heights read as one
  // word hold no byte equal to the height.
  static_assert(kSideCount == 4);
  std::uint32_t startWord;
  std::memcpy(&startWord, starts, sizeof startWord);
  const std::uint32_t differences = startWord ^ (0x01010101u * static_cast<std::uint32_t>(height));
  if (((differences - 0x01010101u) & ~differences & 0x80808080u) == 0) return;
  auto startsAt = [&](Side side, int lineNumber, std::uint16_t index) {
    if (starts[SideIndex(side)] != height) return false;
    grid.staircaseStartIndexes[SideIndex(side)][lineNumber] |= index;
    return true;
  };
  const bool fromTop = startsAt(Side::kTop, column, inColumn);
  const bool fromBottom = startsAt(Side::kBottom, column, inColumn);
  const bool fromLeft = startsAt(Side::kLeft, row, inRow);
  const bool fromRight = startsAt(Side::kRight, row, inRow);
  if (fromTop || fromBottom) grid.staircaseStarts |= ColumnBit(column);
  if (fromLeft || fromRight) grid.staircaseStarts |= RowBit(row);
}

// Takes N, the clues and the whole solver state (cells, line records, counts,
// status, save slots) from the puzzle.
void LoadBoard(SolveBoard& board, const PuzzleState& puzzle);

// Takes N and the clues alone, for a solve whose start rules wipe the rest:
// the field is blank and the save slots unwritten. A solve from here leaves
// what it leaves after LoadBoard.
void LoadClues(SolveBoard& board, const PuzzleState& puzzle);

// Writes the solver state back: the N by N cells (value and the flags of
// heights 1..N), the line records 0..N-1 of all four sides, emptyCount,
// changeCount, status, and each save slot that was written since LoadBoard.
// Entries beyond N are left as they are.
void StoreBoard(const SolveBoard& board, PuzzleState& puzzle);

// Makes every pass look at the whole field in its next sweep. Code that
// writes grid.candidates or grid.value other than through PlaceValue,
// ExcludeHeights and RestoreSlot must call it afterwards.
void RecheckEverything(const SolveBoard& board, SolveGrid& grid);
inline void RecheckEverything(SolveBoard& board) {
  RecheckEverything(board, board.grid);
}

}  // namespace zig
