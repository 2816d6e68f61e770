#include "solver/auto_solve.h"

#include "solver/solve_board.h"
#include "solver/trials.h"

namespace zig {

void AutoSolve(PuzzleState& puzzle) {
  // The working form lives on the stack for the one solve; nothing allocates.
  SolveBoard board;
  LoadBoard(board, puzzle);
  AutoSolve(board);
  StoreBoard(board, puzzle);
}

}  // namespace zig
