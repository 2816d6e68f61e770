// SPDX-License-Identifier: MIT
#include "solver/solve_board.h"

#include <cstring>

namespace zig {

namespace {

// Position 1 is the cell next to the clue, and the sign of step leads away from it. With n = 5,
// the right side of row 2 gets first = 4 * 16 + 2 = 66 and step = -16, so position 5 is 66 - 64 =
// 2, the cell in column 0 of that row.
SideRef MakeSide(int n, Side side, int lineNumber, int clue) {
  SideRef ref{};
  ref.side = static_cast<std::int8_t>(SideIndex(side));
  ref.lineNumber = static_cast<std::int8_t>(lineNumber);
  ref.clue = static_cast<std::int8_t>(clue);
  switch (side) {
    case Side::kTop:
      ref.line = ColumnLine(lineNumber);
      ref.first = CellIndex(lineNumber, 0);
      ref.step = 1;
      break;
    case Side::kBottom:
      ref.line = ColumnLine(lineNumber);
      ref.first = CellIndex(lineNumber, n - 1);
      ref.step = -1;
      break;
    case Side::kLeft:
      ref.line = RowLine(lineNumber);
      ref.first = CellIndex(0, lineNumber);
      ref.step = kCellStride;
      break;
    case Side::kRight:
      ref.line = RowLine(lineNumber);
      ref.first = CellIndex(n - 1, lineNumber);
      ref.step = -kCellStride;
      break;
  }
  return ref;
}

// Columns take their line record from the top side, rows from the left;
// the solver keeps both sides of a line equal. The holder is the puzzle or
// one of its save slots.
template <class Holder>
void ReadGrid(SolveGrid& grid, int n, const Holder& holder) {
  const LineRecord* columns = SideLines(holder, Side::kTop);
  const LineRecord* rows = SideLines(holder, Side::kLeft);
  // The loops below visit only the N by N field, so the padding and the cells past N get their
  // kFilled here.
  for (std::uint16_t& word : grid.candidates) word = kFilled;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const CellRecord& cell = holder.cells[c][r];
      const int index = CellIndex(c, r);
      grid.value[index] = cell.value;
      // A filled cell whose flags are not all set ends up with kFilled and candidate bits side by
      // side, so readers of a freshly loaded word must allow for both.
      grid.candidates[index] = cell.value > 0 ? kFilled : 0;
      for (int v = 1; v <= n; ++v) {
        if (cell.excluded(v) == 0) grid.candidates[index] |= HeightBit(v);
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int v = 1; v <= kMaxBoard; ++v) {
      // Bits are only ever added to used, so the grid must arrive zeroed; LoadCluesOnly's memset
      // sees to that.
      if (columns[i].used(v) != 0) grid.used[ColumnLine(i)] |= HeightBit(v);
      if (rows[i].used(v) != 0) grid.used[RowLine(i)] |= HeightBit(v);
    }
    grid.placedCount[ColumnLine(i)] = columns[i].placedCount;
    grid.placedCount[RowLine(i)] = rows[i].placedCount;
  }
  grid.emptyCount = holder.emptyCount;
}

// The reverse of ReadGrid. Only flags of heights 1..n are written, and kFilled has no flag of its
// own: a tower is carried by value alone.
template <class Holder>
void WriteGrid(const SolveGrid& grid, int n, Holder& holder) {
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      CellRecord& cell = holder.cells[c][r];
      const int index = CellIndex(c, r);
      cell.value = grid.value[index];
      for (int v = 1; v <= n; ++v)
        cell.excluded(v) = (grid.candidates[index] & HeightBit(v)) ? 0 : 1;
    }
  }
  // Both sides of a line are written from the same grid entry, which keeps their records equal.
  // The clue in the record is not touched.
  for (Side side : kSides) {
    LineRecord* records = SideLines(holder, side);
    for (int i = 0; i < n; ++i) {
      LineRecord& record = records[i];
      const int line = IsColumnSide(side) ? ColumnLine(i) : RowLine(i);
      for (int v = 1; v <= kMaxBoard; ++v)
        record.used(v) = (grid.used[line] & HeightBit(v)) ? 1 : 0;
      record.placedCount = grid.placedCount[line];
    }
  }
  holder.emptyCount = grid.emptyCount;
}

// A tower at position p of a side's line starts a walk toward its clue k
// when it stands N + p - k high.
void NoteWalkStarts(SolveBoard& board) {
  const int n = board.n;
  for (const auto& sidesOfKind : board.sides) {
    for (int i = 0; i < n; ++i) {
      const SideRef& side = sidesOfKind[i];
      for (int p = 1; p <= n; ++p) {
        // With n = 5 and clue 4, position 1 needs height 2 and position 4 needs 5; position 5
        // would need 6, which does not exist, so 0 is stored. No tower has height 0, so that entry
        // never matches.
        const int height = side.clue > 0 ? n + p - side.clue : 0;
        board.walkStartHeights[side.CellAt(p)][side.side] =
            static_cast<std::int8_t>(height >= 1 && height <= n ? height : 0);
      }
    }
  }
}

}  // namespace

// Reads candidates, value and the board's walkStartHeights, so all three must be in place before
// the call.
void RecheckEverything(const SolveBoard& board, SolveGrid& grid) {
  const int n = board.n;
  const std::uint32_t columns = (1u << n) - 1u;
  // Columns sit in the low half and rows in the high half: n = 5 gives 0x1f and 0x1f001f.
  const std::uint32_t lines = columns | (columns << 16);
  PendingWork& pending = grid.pending;
  // The counts are kept less one, so they start at 0xff and the first increment wraps to 0; three
  // possible cells end at 2.
  std::memset(grid.spares, 0xff, sizeof grid.spares);
  const bool small = n <= kSmallSparesSize;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const std::uint16_t word = grid.candidates[CellIndex(c, r)];
      for (int index = 0; index < n; ++index) {
        if ((word & (1u << index)) == 0) continue;
        ColumnSpares(grid, small, index)[c]++;
        RowSpares(grid, small, index)[r]++;
      }
    }
  }
  pending.singlePositionHeights = board.allHeights;
  pending.singleCellColumns = columns;
  pending.pairLines = lines;
  pending.staircaseLines = lines;
  pending.clueTwoPlacedLines = lines;
  pending.clueTwoChangedLines = lines;
  pending.hiddenTallestLines = lines;
  pending.clueCheckLines = lines;
  grid.clueTwoWatching = lines;

  // NoteTower only sets bits, so the old towers and starts must be wiped before the field's towers
  // are noted again.
  grid.staircaseStarts = 0;
  std::memset(grid.towerIndexes, 0, sizeof grid.towerIndexes);
  std::memset(grid.staircaseStartIndexes, 0, sizeof grid.staircaseStartIndexes);
  // Zero means that no lowering of height limits is on record, so pass 6 takes nothing as already
  // done.
  std::memset(grid.hiddenApplied, 0, sizeof grid.hiddenApplied);
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int height = grid.value[CellIndex(c, r)];
      if (height > 0) NoteTower(board, grid, c, r, height);
    }
  }
}

namespace {

// N and the clues, with everything derived from them; the grids are blank.
void LoadCluesOnly(SolveBoard& board, const PuzzleState& puzzle) {
  // Beyond blanking the grids, this leaves slotSaved and knowsSolution false and solutionSource
  // null.
  std::memset(&board, 0, sizeof board);
  const int n = puzzle.boardSize;
  board.n = n;
  board.allHeights = HeightRange(n, 1, n);
  board.changeCount = puzzle.changeCount;
  board.status = puzzle.status;
  board.heightLimitsAtRisk = true;

  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      const int clue = SideLines(puzzle, side)[i].clue;
      board.sides[SideIndex(side)][i] = MakeSide(n, side, i, clue);
      const std::uint32_t line = IsColumnSide(side) ? ColumnBit(i) : RowBit(i);
      // The masks join both sides of a line: a column with clue 2 on top and 4 below is in all
      // three.
      if (clue >= 1) board.clueLines |= line;
      if (clue == 2) board.clueTwoLines |= line;
      if (clue > 2) board.clueAboveTwoLines |= line;
    }
  }

  // Must follow the loop above, since it reads the clue and cell walk of every side.
  NoteWalkStarts(board);
}

}  // namespace

// The clues come first because that step zeroes the board and fills the walk starts
// RecheckEverything needs. Both slots are converted as well, yet slotSaved stays false, so loading
// alone does not make StoreBoard write them back.
void LoadBoard(SolveBoard& board, const PuzzleState& puzzle) {
  LoadCluesOnly(board, puzzle);
  const int n = board.n;
  ReadGrid(board.grid, n, puzzle);
  ReadGrid(board.slots[0], n, puzzle.saveSlot1);
  ReadGrid(board.slots[1], n, puzzle.saveSlot2);
  RecheckEverything(board, board.grid);
  RecheckEverything(board, board.slots[0]);
  RecheckEverything(board, board.slots[1]);
}

void LoadClues(SolveBoard& board, const PuzzleState& puzzle) {
  LoadCluesOnly(board, puzzle);
  // Even cells inside the field read as kFilled here while their value is 0, and no pending work
  // is set. Candidates have to be written, and RecheckEverything called, before a sweep can find
  // anything.
  for (std::uint16_t& word : board.grid.candidates) word = kFilled;
}

void StoreBoard(const SolveBoard& board, PuzzleState& puzzle) {
  const int n = board.n;
  WriteGrid(board.grid, n, puzzle);
  puzzle.changeCount = board.changeCount;
  puzzle.status = board.status;

  // A slot copies whole arrays; outside the N by N field and lines 0..N-1
  // nothing changes during a solve, so those parts come from the puzzle.
  for (int slot = 0; slot < 2; ++slot) {
    if (!board.slotSaved[slot]) continue;
    SolverSnapshot& snapshot = slot == 0 ? puzzle.saveSlot1 : puzzle.saveSlot2;
    // The copy must precede WriteGrid, which then overwrites just the N by N part with the slot's
    // own state. The clues in the slot's line records come from the puzzle.
    std::memcpy(snapshot.cells, puzzle.cells, sizeof snapshot.cells);
    for (Side side : kSides) {
      std::memcpy(SideLines(snapshot, side), SideLines(puzzle, side),
                  sizeof(LineRecord) * kMaxBoard);
    }
    WriteGrid(board.slots[slot], n, snapshot);
  }
}

}  // namespace zig
