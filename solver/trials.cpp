#include "solver/trials.h"

#include <bit>

#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

void PlaceAndPropagate(SolveBoard& board, int column, int row, int height) {
  ++board.propagationCount;
  PlaceValue(board, column, row, height);
  board.status = STATUS_NONE;
  do {
    RunSweep(board);
    if (board.status == STATUS_NO_SOLUTION || board.grid.emptyCount == 0) return;
  } while (board.changeCount != 0);
  board.status = STATUS_CANNOT_SOLVE;
}

namespace {

void RuleOut(SolveBoard& board, int column, int row, int height) {
  RestoreSlot(board, 1);
  board.status = STATUS_NONE;
  board.grid.candidates[CellIndex(column, row)] &= static_cast<std::uint16_t>(~HeightBit(height));
}

// True when every candidate of the cell (or its lack of any) leads to a
// contradiction; each trial starts from slot 2 and is undone there.
bool EveryCandidateFails(SolveBoard& board, int column, int row) {
  for (unsigned rest = board.grid.candidates[CellIndex(column, row)]; rest != 0; rest &= rest - 1) {
    PlaceAndPropagate(board, column, row, std::countr_zero(rest) + 1);
    RestoreSlot(board, 2);
    if (board.status != STATUS_NO_SOLUTION) return false;
  }
  return true;
}

}  // namespace

void TryCandidates(SolveBoard& board) {
  const int n = board.n;
  SaveSlot(board, 1);
  // Every trial is undone, so the candidates read from the saved field stay
  // valid for the whole loop over one cell.
  const SolveGrid& saved = board.slots[0];

  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const int cell = CellIndex(x, y);
      if (saved.value[cell] > 0) continue;
      for (unsigned rest = saved.candidates[cell]; rest != 0; rest &= rest - 1) {
        const int v = std::countr_zero(rest) + 1;
        PlaceAndPropagate(board, x, y, v);
        if (board.status == STATUS_NO_SOLUTION) {
          RuleOut(board, x, y, v);
          return;
        }
        RestoreSlot(board, 1);
      }
    }
  }

  const SolveGrid& inner = board.slots[1];
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const int cell = CellIndex(x, y);
      if (saved.value[cell] > 0) continue;
      for (unsigned rest = saved.candidates[cell]; rest != 0; rest &= rest - 1) {
        const int v = std::countr_zero(rest) + 1;
        PlaceAndPropagate(board, x, y, v);
        SaveSlot(board, 2);
        for (int k = 0; k < n; ++k) {
          for (int l = 0; l < n; ++l) {
            if (inner.value[CellIndex(k, l)] > 0) continue;
            if (EveryCandidateFails(board, k, l)) {
              RuleOut(board, x, y, v);
              return;
            }
          }
        }
        RestoreSlot(board, 1);
      }
    }
  }

  board.status = STATUS_CANNOT_SOLVE;
}

void AutoSolve(SolveBoard& board) {
  PrepareSolve(board);
  for (;;) {
    RunSweep(board);
    if (board.status == STATUS_NO_SOLUTION || board.grid.emptyCount == 0) return;
    if (board.changeCount != 0) continue;
    TryCandidates(board);
    if (board.status == STATUS_CANNOT_SOLVE) return;
  }
}

}  // namespace zig
