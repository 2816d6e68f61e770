#include "solver/auto_solve.h"

#include "solver/placement.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"

namespace zig {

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

void AutoSolve(PuzzleState& puzzle) {
  // Loading and the size command keep N in range; should a bad size ever get
  // through, the field is left alone rather than read outside its arrays.
  if (puzzle.boardSize < kMinBoard || puzzle.boardSize > kMaxBoard) {
    puzzle.status = STATUS_CANNOT_SOLVE;
    return;
  }
  // The working form lives on the stack for the one solve; nothing allocates.
  SolveBoard board;
  LoadBoard(board, puzzle);
  AutoSolve(board);
  StoreBoard(board, puzzle);
}

}  // namespace zig
