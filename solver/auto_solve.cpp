#include "solver/auto_solve.h"

#include "solver/known_solution.h"
#include "solver/placement.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"

namespace zig {

namespace {

// Asks the board's source, if any, for a solution; the source is asked once.
void AskForSolution(SolveBoard& board) {
  const SolutionSource* source = board.solutionSource;
  board.solutionSource = nullptr;
  if (source == nullptr || source->find == nullptr || board.knowsSolution) return;
  KnownSolution solution;
  if (source->find(source->context, solution)) AdoptKnownSolution(board, solution);
}

}  // namespace

void AutoSolve(SolveBoard& board) {
  PrepareSolve(board);
  for (;;) {
    RunSweep(board);
    if (board.status == STATUS_NO_SOLUTION || board.grid.emptyCount == 0) return;
    if (board.changeCount != 0) continue;
    AskForSolution(board);
    TryCandidates(board);
    if (board.status == STATUS_CANNOT_SOLVE) return;
  }
}

namespace {

void SolveInPlace(PuzzleState& puzzle, const KnownSolution* known, const SolutionSource* source) {
  // Loading and the size command keep N in range; should a bad size ever get
  // through, the field is left alone rather than read outside its arrays.
  if (puzzle.boardSize < kMinBoard || puzzle.boardSize > kMaxBoard) {
    puzzle.status = STATUS_CANNOT_SOLVE;
    return;
  }
  // The working form lives on the stack for the one solve; nothing allocates.
  SolveBoard board;
  LoadBoard(board, puzzle);
  if (known != nullptr) AdoptKnownSolution(board, *known);
  board.solutionSource = source;
  AutoSolve(board);
  StoreBoard(board, puzzle);
}

}  // namespace

void AutoSolve(PuzzleState& puzzle) {
  SolveInPlace(puzzle, nullptr, nullptr);
}

void AutoSolve(PuzzleState& puzzle, const KnownSolution& known) {
  SolveInPlace(puzzle, &known, nullptr);
}

void AutoSolve(PuzzleState& puzzle, const SolutionSource& source) {
  SolveInPlace(puzzle, nullptr, &source);
}

}  // namespace zig
