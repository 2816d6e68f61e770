// SPDX-License-Identifier: MIT
#include "solver/reference/side_access.h"

namespace zig::reference {

void PlaceAndPropagate(PuzzleState& puzzle, int column, int row, int height) {
  PlaceValue(puzzle, column, row, height);
  puzzle.status = STATUS_NONE;
  for (;;) {
    RunSweep(puzzle);
    if (puzzle.status == STATUS_NO_SOLUTION || puzzle.emptyCount == 0) return;
    if (puzzle.changeCount == 0) break;
  }
  puzzle.status = STATUS_CANNOT_SOLVE;
}

namespace {

// Calls trial(column, row, height) for every candidate of every empty cell,
// column by column, row by row, lowest height first, until a trial returns
// true; tells whether one did. The field is read as it stands at each step:
// every trial undoes itself before the next one is chosen.
template <class Trial>
bool TryEachCandidate(PuzzleState& puzzle, Trial trial) {
  const int n = puzzle.boardSize;
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      if (!IsEmpty(puzzle.cells[column][row])) continue;
      for (int height = 1; height <= n; ++height) {
        if (puzzle.cells[column][row].excluded(height) != 0) continue;
        if (trial(column, row, height)) return true;
      }
    }
  }
  return false;
}

void RuleOut(PuzzleState& puzzle, int column, int row, int height) {
  RestoreSlot(puzzle, 1);
  puzzle.status = STATUS_NONE;
  puzzle.cells[column][row].excluded(height) = 1;
}

// True when every candidate of the cell leads to a contradiction (or it has
// none), starting each trial from slot 2.
bool EveryCandidateFails(PuzzleState& puzzle, int column, int row) {
  const int n = puzzle.boardSize;
  for (int height = 1; height <= n; ++height) {
    if (puzzle.cells[column][row].excluded(height) != 0) continue;
    PlaceAndPropagate(puzzle, column, row, height);
    RestoreSlot(puzzle, 2);
    if (puzzle.status != STATUS_NO_SOLUTION) return false;
  }
  return true;
}

// True when some empty cell of the field saved in slot 2 has no candidate
// that survives its trial.
bool SomeCellFailsEverywhere(PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      if (!IsEmpty(puzzle.cells[column][row])) continue;
      if (EveryCandidateFails(puzzle, column, row)) return true;
    }
  }
  return false;
}

}  // namespace

void TryCandidates(PuzzleState& puzzle) {
  SaveSlot(puzzle, 1);

  const bool ruledOutAlone = TryEachCandidate(puzzle, [&](int column, int row, int height) {
    PlaceAndPropagate(puzzle, column, row, height);
    if (puzzle.status == STATUS_NO_SOLUTION) {
      RuleOut(puzzle, column, row, height);
      return true;
    }
    RestoreSlot(puzzle, 1);
    return false;
  });
  if (ruledOutAlone) return;

  const bool ruledOutWithAnother = TryEachCandidate(puzzle, [&](int column, int row, int height) {
    PlaceAndPropagate(puzzle, column, row, height);
    SaveSlot(puzzle, 2);
    if (SomeCellFailsEverywhere(puzzle)) {
      RuleOut(puzzle, column, row, height);
      return true;
    }
    RestoreSlot(puzzle, 1);
    return false;
  });
  if (ruledOutWithAnother) return;

  puzzle.status = STATUS_CANNOT_SOLVE;
}

}  // namespace zig::reference
