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

void RuleOut(PuzzleState& puzzle, int column, int row, int height) {
  RestoreSlot(puzzle, 1);
  puzzle.status = STATUS_NONE;
  puzzle.cells[column][row].excluded(height) = 1;
}

// True when every candidate of the cell leads to a contradiction (or it has
// none), starting each trial from slot 2.
bool EveryCandidateFails(PuzzleState& puzzle, int column, int row) {
  const int n = puzzle.boardSize;
  for (int w = 1; w <= n; ++w) {
    if (puzzle.cells[column][row].excluded(w) != 0) continue;
    PlaceAndPropagate(puzzle, column, row, w);
    RestoreSlot(puzzle, 2);
    if (puzzle.status != STATUS_NO_SOLUTION) return false;
  }
  return true;
}

}  // namespace

void TryCandidates(PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  SaveSlot(puzzle, 1);

  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      if (!IsEmpty(puzzle.cells[x][y])) continue;
      for (int v = 1; v <= n; ++v) {
        if (puzzle.cells[x][y].excluded(v) != 0) continue;
        PlaceAndPropagate(puzzle, x, y, v);
        if (puzzle.status == STATUS_NO_SOLUTION) {
          RuleOut(puzzle, x, y, v);
          return;
        }
        RestoreSlot(puzzle, 1);
      }
    }
  }

  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      if (!IsEmpty(puzzle.cells[x][y])) continue;
      for (int v = 1; v <= n; ++v) {
        if (puzzle.cells[x][y].excluded(v) != 0) continue;
        PlaceAndPropagate(puzzle, x, y, v);
        SaveSlot(puzzle, 2);
        for (int k = 0; k < n; ++k) {
          for (int l = 0; l < n; ++l) {
            if (!IsEmpty(puzzle.cells[k][l])) continue;
            if (EveryCandidateFails(puzzle, k, l)) {
              RuleOut(puzzle, x, y, v);
              return;
            }
          }
        }
        RestoreSlot(puzzle, 1);
      }
    }
  }

  puzzle.status = STATUS_CANNOT_SOLVE;
}

void AutoSolve(PuzzleState& puzzle) {
  PrepareSolve(puzzle);
  for (;;) {
    RunSweep(puzzle);
    if (puzzle.status == STATUS_NO_SOLUTION) return;
    if (puzzle.emptyCount == 0) return;
    if (puzzle.changeCount != 0) continue;
    TryCandidates(puzzle);
    if (puzzle.status == STATUS_CANNOT_SOLVE) return;
  }
}

}  // namespace zig::reference
