#include "solver/auto_solve.h"

#include "solver/known_solution.h"
#include "solver/placement.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"

namespace zig {
namespace {

bool HoldsEveryHeightOnce(const SolveBoard& board, const SideRef& side) {
  std::uint16_t seen = 0;
  for (int p = 1; p <= board.n; ++p) {
    const int height = board.grid.value[side.CellAt(p)];
    if (height < 1 || height > board.n) return false;
    seen = static_cast<std::uint16_t>(seen | HeightBit(height));
  }
  return seen == board.allHeights;
}

// The clue-1 start rule places N without looking at what else stands in the
// line, and the sweeps only judge what they were asked to watch, so clues
// that contradict each other can fill the field with a height twice in a line
// or a clue unmet. A full field is only a solution once it has been read as
// a whole.
bool FullFieldIsSolution(const SolveBoard& board) {
  for (int line = 0; line < board.n; ++line) {
    if (!HoldsEveryHeightOnce(board, board.sides[SideIndex(Side::kTop)][line])) return false;
    if (!HoldsEveryHeightOnce(board, board.sides[SideIndex(Side::kLeft)][line])) return false;
  }
  for (const auto& sides : board.sides) {
    for (int line = 0; line < board.n; ++line) {
      const SideRef& side = sides[line];
      if (side.clue > 0 && TowersSeen(board, side) != side.clue) return false;
    }
  }
  return true;
}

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
  TrialRecall recall;
  PrepareSolve(board);
  for (;;) {
    RunSweep(board);
    if (board.status == STATUS_NO_SOLUTION) return;
    if (board.grid.emptyCount == 0) {
      if (!FullFieldIsSolution(board)) board.status = STATUS_NO_SOLUTION;
      return;
    }
    if (board.changeCount != 0) continue;
    AskForSolution(board);
    TryCandidates(board, recall);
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
  // The working form lives on the stack for the one solve; only the memo of
  // the second trial level asks for memory.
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
