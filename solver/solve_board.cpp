#include "solver/solve_board.h"

#include <cstring>

namespace zig {

namespace {

const LineRecord* SideRecords(const PuzzleState& puzzle, int side) {
  switch (side) {
    case kSideTop:
      return puzzle.topLines;
    case kSideBottom:
      return puzzle.bottomLines;
    case kSideLeft:
      return puzzle.leftLines;
    default:
      return puzzle.rightLines;
  }
}

SideRef MakeSide(int n, int side, int lineNumber, int clue) {
  SideRef ref{};
  ref.side = static_cast<std::int8_t>(side);
  ref.lineNumber = static_cast<std::int8_t>(lineNumber);
  ref.clue = static_cast<std::int8_t>(clue);
  switch (side) {
    case kSideTop:
      ref.line = ColumnLine(lineNumber);
      ref.first = CellIndex(lineNumber, 0);
      ref.step = 1;
      break;
    case kSideBottom:
      ref.line = ColumnLine(lineNumber);
      ref.first = CellIndex(lineNumber, n - 1);
      ref.step = -1;
      break;
    case kSideLeft:
      ref.line = RowLine(lineNumber);
      ref.first = CellIndex(0, lineNumber);
      ref.step = kCellStride;
      break;
    default:
      ref.line = RowLine(lineNumber);
      ref.first = CellIndex(n - 1, lineNumber);
      ref.step = -kCellStride;
      break;
  }
  return ref;
}

// Columns take their line record from the top side, rows from the left;
// the solver keeps both sides of a line equal.
void ReadGrid(SolveGrid& grid, int n, const CellRecord (&cells)[kMaxBoard][kMaxBoard],
              const LineRecord* columns, const LineRecord* rows, std::int16_t emptyCount) {
  for (std::uint16_t& word : grid.candidates) word = kFilled;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const CellRecord& cell = cells[c][r];
      const int index = CellIndex(c, r);
      grid.value[index] = cell.value;
      grid.candidates[index] = cell.value > 0 ? kFilled : 0;
      for (int v = 1; v <= n; ++v) {
        if (cell.excluded(v) == 0) grid.candidates[index] |= HeightBit(v);
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int v = 1; v <= kMaxBoard; ++v) {
      if (columns[i].used(v) != 0) grid.used[ColumnLine(i)] |= HeightBit(v);
      if (rows[i].used(v) != 0) grid.used[RowLine(i)] |= HeightBit(v);
    }
    grid.placedCount[ColumnLine(i)] = columns[i].placedCount;
    grid.placedCount[RowLine(i)] = rows[i].placedCount;
  }
  grid.emptyCount = emptyCount;
}

void WriteGrid(const SolveGrid& grid, int n, CellRecord (&cells)[kMaxBoard][kMaxBoard],
               LineRecord* const (&sides)[4], std::int16_t& emptyCount) {
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      CellRecord& cell = cells[c][r];
      const int index = CellIndex(c, r);
      cell.value = grid.value[index];
      for (int v = 1; v <= n; ++v)
        cell.excluded(v) = (grid.candidates[index] & HeightBit(v)) ? 0 : 1;
    }
  }
  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i < n; ++i) {
      LineRecord& record = sides[side][i];
      const int line = side < kSideLeft ? ColumnLine(i) : RowLine(i);
      for (int v = 1; v <= kMaxBoard; ++v)
        record.used(v) = (grid.used[line] & HeightBit(v)) ? 1 : 0;
      record.placedCount = grid.placedCount[line];
    }
  }
  emptyCount = grid.emptyCount;
}

}  // namespace

void RecheckEverything(const SolveBoard& board, SolveGrid& grid) {
  const int n = board.n;
  const std::uint32_t columns = (1u << n) - 1u;
  const std::uint32_t lines = columns | (columns << 16);
  PendingWork& pending = grid.pending;
  for (int index = 0; index < kMaxBoard; ++index) {
    for (int line = 0; line < kCellStride; ++line) {
      grid.columnCounts[index][line] = 0;
      grid.rowCounts[index][line] = 0;
    }
  }
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const std::uint16_t word = grid.candidates[CellIndex(c, r)];
      for (int index = 0; index < n; ++index) {
        if ((word & (1u << index)) == 0) continue;
        grid.columnCounts[index][c]++;
        grid.rowCounts[index][r]++;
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

  grid.staircaseStarts = 0;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int height = grid.value[CellIndex(c, r)];
      if (height <= 0) continue;
      if (board.sides[kSideTop][c].clue + height == n + r + 1 ||
          board.sides[kSideBottom][c].clue + height == n + n - r) {
        grid.staircaseStarts |= ColumnBit(c);
      }
      if (board.sides[kSideLeft][r].clue + height == n + c + 1 ||
          board.sides[kSideRight][r].clue + height == n + n - c) {
        grid.staircaseStarts |= RowBit(r);
      }
    }
  }
}

void LoadBoard(SolveBoard& board, const PuzzleState& puzzle) {
  std::memset(&board, 0, sizeof board);
  const int n = puzzle.boardSize;
  board.n = n;
  board.allHeights = HeightRange(n, 1, n);
  board.changeCount = puzzle.changeCount;
  board.status = puzzle.status;
  board.heightLimitsAtRisk = true;

  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i < n; ++i) {
      const int clue = SideRecords(puzzle, side)[i].clue;
      board.sides[side][i] = MakeSide(n, side, i, clue);
      const std::uint32_t line = side < kSideLeft ? ColumnBit(i) : RowBit(i);
      if (clue >= 1) board.clueLines |= line;
      if (clue == 2) board.clueTwoLines |= line;
      if (clue > 2) board.clueAboveTwoLines |= line;
    }
  }

  ReadGrid(board.grid, n, puzzle.cells, puzzle.topLines, puzzle.leftLines, puzzle.emptyCount);
  ReadGrid(board.slots[0], n, puzzle.saveSlot1.cells, puzzle.saveSlot1.topLines,
           puzzle.saveSlot1.leftLines, puzzle.saveSlot1.emptyCount);
  ReadGrid(board.slots[1], n, puzzle.saveSlot2.cells, puzzle.saveSlot2.topLines,
           puzzle.saveSlot2.leftLines, puzzle.saveSlot2.emptyCount);
  RecheckEverything(board, board.grid);
  RecheckEverything(board, board.slots[0]);
  RecheckEverything(board, board.slots[1]);
}

void StoreBoard(const SolveBoard& board, PuzzleState& puzzle) {
  const int n = board.n;
  LineRecord* const sides[4] = {puzzle.topLines, puzzle.bottomLines, puzzle.leftLines,
                                puzzle.rightLines};
  WriteGrid(board.grid, n, puzzle.cells, sides, puzzle.emptyCount);
  puzzle.changeCount = board.changeCount;
  puzzle.status = board.status;

  // A slot copies whole arrays; outside the N by N field and lines 0..N-1
  // nothing changes during a solve, so those parts come from the puzzle.
  for (int slot = 0; slot < 2; ++slot) {
    if (!board.slotSaved[slot]) continue;
    SolverSnapshot& snapshot = slot == 0 ? puzzle.saveSlot1 : puzzle.saveSlot2;
    std::memcpy(snapshot.cells, puzzle.cells, sizeof snapshot.cells);
    std::memcpy(snapshot.topLines, puzzle.topLines, sizeof snapshot.topLines);
    std::memcpy(snapshot.bottomLines, puzzle.bottomLines, sizeof snapshot.bottomLines);
    std::memcpy(snapshot.leftLines, puzzle.leftLines, sizeof snapshot.leftLines);
    std::memcpy(snapshot.rightLines, puzzle.rightLines, sizeof snapshot.rightLines);
    LineRecord* const slotSides[4] = {snapshot.topLines, snapshot.bottomLines, snapshot.leftLines,
                                      snapshot.rightLines};
    WriteGrid(board.slots[slot], n, snapshot.cells, slotSides, snapshot.emptyCount);
  }
}

}  // namespace zig
