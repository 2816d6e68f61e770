#include "solver/reference/reference_solver.h"

namespace zig::reference {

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
