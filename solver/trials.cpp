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

// Calls trial(column, row, height) for every candidate of every empty cell of
// the field, column by column, row by row, lowest height first, until a
// trial returns true; tells whether one did.
template <class Trial>
bool TryEachCandidate(const SolveGrid& field, int n, Trial trial) {
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      const int cell = CellIndex(column, row);
      if (field.value[cell] > 0) continue;
      for (unsigned rest = field.candidates[cell]; rest != 0; rest &= rest - 1) {
        if (trial(column, row, std::countr_zero(rest) + 1)) return true;
      }
    }
  }
  return false;
}

void RuleOut(SolveBoard& board, int column, int row, int height) {
  RestoreSlot(board, 1);
  board.status = STATUS_NONE;
  ExcludeCandidate(board, column, row, height);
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

// True when some empty cell of the field in slot 2 has no candidate that
// survives its trial.
bool SomeCellFailsEverywhere(SolveBoard& board) {
  const int n = board.n;
  const SolveGrid& inner = board.slots[1];
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      if (inner.value[CellIndex(column, row)] > 0) continue;
      if (EveryCandidateFails(board, column, row)) return true;
    }
  }
  return false;
}

}  // namespace

void TryCandidates(SolveBoard& board) {
  const int n = board.n;
  SaveSlot(board, 1);
  // Every trial is undone, so the candidates read from the saved field stay
  // valid for both levels.
  const SolveGrid& saved = board.slots[0];

  const bool ruledOutAlone = TryEachCandidate(saved, n, [&](int column, int row, int height) {
    PlaceAndPropagate(board, column, row, height);
    if (board.status == STATUS_NO_SOLUTION) {
      RuleOut(board, column, row, height);
      return true;
    }
    RestoreSlot(board, 1);
    return false;
  });
  if (ruledOutAlone) return;

  const bool ruledOutWithAnother = TryEachCandidate(saved, n, [&](int column, int row, int height) {
    PlaceAndPropagate(board, column, row, height);
    SaveSlot(board, 2);
    if (SomeCellFailsEverywhere(board)) {
      RuleOut(board, column, row, height);
      return true;
    }
    RestoreSlot(board, 1);
    return false;
  });
  if (ruledOutWithAnother) return;

  board.status = STATUS_CANNOT_SOLVE;
}

int DeepestTrialLevel(const SolveBoard& board) {
  // LoadBoard clears the slot marks; slot 1 is written by every trial round,
  // slot 2 only by its second level.
  if (board.slotSaved[1]) return 2;
  return board.slotSaved[0] ? 1 : 0;
}

}  // namespace zig
