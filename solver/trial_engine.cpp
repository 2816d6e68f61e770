// SPDX-License-Identifier: MIT
#include "solver/trial_engine.h"

#include <bit>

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

int CandidatesLeft(const SolveBoard& board) {
  int left = 0;
  for (int column = 0; column < board.n; ++column) {
    for (int row = 0; row < board.n; ++row) {
      const int cell = CellIndex(column, row);
      left += board.grid.value[cell] > 0
                  ? 1
                  : std::popcount(static_cast<unsigned>(board.grid.candidates[cell]));
    }
  }
  return left;
}

SolveEnd EndOfRound(RoundEnd round, const TrialWatch& watch) {
  if (round == RoundEnd::kCapReached) return SolveEnd::kCapReached;
  if (round == RoundEnd::kHalted)
    return watch.Why() == TrialWatch::Halt::kBudget ? SolveEnd::kBudgetSpent : SolveEnd::kStopped;
  return SolveEnd::kStuck;
}

// The working form lives on the stack for the one solve; only the memo of
// the second trial level asks for memory.
SolveReport SolveOnBoard(SolveBoard& board, const TrialOptions& options) {
  if (options.known != nullptr) AdoptKnownSolution(board, *options.known);
  board.solutionSource = options.source;
  SolveReport report = RunTrialEngine(board, options);
  report.candidatesLeft = CandidatesLeft(board);
  return report;
}

}  // namespace

SolveReport RunTrialEngine(SolveBoard& board, const TrialOptions& options) {
  OuterTrialMemo memo;
  SurvivorGuesses guesses;
  TrialWatch watch(options);
  TrialRound round{options.levelCap, options.outerTrialMemo ? &memo : nullptr,
                   options.survivorGuesses ? &guesses : nullptr, &watch};
  SolveReport report;
  PrepareSolve(board);
  for (;;) {
    RunSweep(board);
    if (board.status == STATUS_NO_SOLUTION) {
      report.end = SolveEnd::kNoSolution;
      break;
    }
    if (board.grid.emptyCount == 0) {
      const bool solution = FullFieldIsSolution(board);
      if (!solution) board.status = STATUS_NO_SOLUTION;
      report.end = solution ? SolveEnd::kSolved : SolveEnd::kNoSolution;
      break;
    }
    if (board.changeCount != 0) continue;
    if (options.levelCap < 1) {
      board.status = STATUS_CANNOT_SOLVE;
      report.end = SolveEnd::kCapReached;
      break;
    }
    AskForSolution(board);
    const RoundEnd end = TryCandidates(board, round);
    if (end != RoundEnd::kRuledOut) {
      report.end = EndOfRound(end, watch);
      break;
    }
  }
  report.deepestLevel = round.deepestLevel;
  report.propagations = board.propagationCount;
  report.provenTrials = board.provenTrials;
  report.repeatedTrials = board.repeatedTrials;
  return report;
}

SolveReport SolveClues(const PuzzleState& puzzle, const TrialOptions& options) {
  SolveReport report;
  if (!BoardSizeInRange(puzzle.boardSize)) return report;
  SolveBoard board;
  LoadClues(board, puzzle);
  return SolveOnBoard(board, options);
}

SolveReport SolveInPlace(PuzzleState& puzzle, const TrialOptions& options) {
  // Loading and the size command keep N in range; should a bad size ever get
  // through, the field is left alone rather than read outside its arrays.
  if (!BoardSizeInRange(puzzle.boardSize)) {
    puzzle.status = STATUS_CANNOT_SOLVE;
    return {};
  }
  SolveBoard board;
  LoadBoard(board, puzzle);
  const SolveReport report = SolveOnBoard(board, options);
  StoreBoard(board, puzzle);
  return report;
}

}  // namespace zig
