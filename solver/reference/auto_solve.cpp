// SPDX-License-Identifier: MIT
#include <initializer_list>

#include "solver/reference/side_access.h"

namespace zig::reference {
namespace {

// Solves the puzzle in place: start rules first, then sweeps for as long as they change something,
// and trial placements only when a sweep changes nothing. The loop ends on a contradiction, on a
// full field or when the trials give up. A full field is accepted only after its rows, columns and
// clues have been checked, and puzzle.status carries the outcome.
bool HoldsEveryHeightOnce(PuzzleState& puzzle, Side side, int line) {
  const int n = puzzle.boardSize;
  bool seen[kMaxBoard + 1] = {};
  for (int p = 1; p <= n; ++p) {
    const int height = CellAt(puzzle, side, line, p).value;
    if (height < 1 || height > n || seen[height]) return false;
    seen[height] = true;
  }
  return true;
}

// Counts each tower that beats all before it: 2, 1, 4, 3 gives 2.
int TowersSeen(PuzzleState& puzzle, Side side, int line) {
  int count = 0;
  int tallest = 0;
  for (int p = 1; p <= puzzle.boardSize; ++p) {
    const int height = CellAt(puzzle, side, line, p).value;
    if (height > tallest) {
      tallest = height;
      ++count;
    }
  }
  return count;
}

// Contradictory clues can fill the field through the clue-1 start rule, which
// places N whatever else stands in the line; only the whole field tells.
bool FullFieldIsSolution(PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  for (int line = 0; line < n; ++line) {
    if (!HoldsEveryHeightOnce(puzzle, kTop, line)) return false;
    if (!HoldsEveryHeightOnce(puzzle, kLeft, line)) return false;
  }
  for (Side side : {kTop, kBottom, kLeft, kRight}) {
    for (int line = 0; line < n; ++line) {
      const int clue = SideRecord(puzzle, side, line).clue;
      if (clue > 0 && TowersSeen(puzzle, side, line) != clue) return false;
    }
  }
  return true;
}

}  // namespace

void AutoSolve(PuzzleState& puzzle) {
  PrepareSolve(puzzle);
  for (;;) {
    RunSweep(puzzle);
    if (puzzle.status == STATUS_NO_SOLUTION) return;
    if (puzzle.emptyCount == 0) {
      if (!FullFieldIsSolution(puzzle)) puzzle.status = STATUS_NO_SOLUTION;
      return;
    }
    if (puzzle.changeCount != 0) continue;
    TryCandidates(puzzle);
    // Any other status goes back to a sweep, after which a contradiction or a full field ends the
    // loop.
    if (puzzle.status == STATUS_CANNOT_SOLVE) return;
  }
}

}  // namespace zig::reference
