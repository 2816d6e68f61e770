/*
 * Solves a set of clues by sweeps, turning to trials only when a sweep changes nothing.
 * SolveWithin loads the clues into a working board, and Run alternates RunSweep with TrialRound,
 * which places candidates as a test and strikes out the first that fails. Each strike sends
 * control back to the sweeps. The steps share one SolveBoard, whose slot 1 holds the field as the
 * trial round found it, so a trial has to be undone from there before the next begins.
 */
#include "compose/capped_solve.h"

#include <bit>
#include <memory>

#include "solver/placement.h"
#include "solver/solve_board.h"
#include "solver/survivor_guesses.h"
#include "solver/sweep.h"
#include "solver/trials.h"

namespace zig::compose {
namespace {

// What a trial or a whole round came to: kNothing lets EachCandidate go on, while the other two
// stop it at once.
enum class Round { kRuledOut, kNothing, kBudgetSpent };

class Solve {
 public:
  Solve(SolveBoard& board, Grade cap, std::uint32_t budget)
      : board_(board), cap_(cap), budget_(budget) {}

  CappedSolve Run() {
    CappedSolve result;
    PrepareSolve(board_);
    for (;;) {
      RunSweep(board_);
      if (board_.status == STATUS_NO_SOLUTION) break;
      if (board_.grid.emptyCount == 0) {
        result.solved = true;
        break;
      }
      if (board_.changeCount != 0) continue;
      const Round round = TrialRound();
      if (round == Round::kBudgetSpent) result.budgetSpent = true;
      if (round != Round::kRuledOut) break;
    }
    result.level = level_;
    result.propagations = board_.propagationCount;
    result.candidatesLeft = CandidatesLeft();
    return result;
  }

 private:
  // The round of TryCandidates, level by level as far as the cap allows.
  Round TrialRound() {
    if (cap_ == Grade::kSweeps) return Round::kNothing;
    SaveSlot(board_, 1);
    const SolveGrid& saved = board_.slots[0];
    Round round = EachCandidate(saved, [&](int column, int row, int height) {
      PlaceAndPropagate(board_, column, row, height);
      if (board_.status == STATUS_NO_SOLUTION) return RuleOut(column, row, height, Grade::kTrials);
      RestoreSlot(board_, 1);
      return Round::kNothing;
    });
    if (round != Round::kNothing || cap_ == Grade::kTrials) return Finish(round);
    const LastCandidate last(saved, board_.n);
    round = EachCandidate(saved, [&](int column, int row, int height) {
      // The first pass placed this same candidate on the same field without a contradiction, so
      // only the inner trials judge it here. Slot 2 takes the field with the candidate placed,
      // while slot 1 keeps the round's start.
      PlaceAndPropagate(board_, column, row, height);
      SaveSlot(board_, 2);
      // In AutoSolve's order, the last outer trial's inner trials included.
      SurvivorGuesses* guesses = last.Is(column, row, height) ? nullptr : &guesses_;
      const InnerRound inner = RunInnerTrials(board_, guesses, budget_);
      if (inner == InnerRound::kSomeCellFails) return RuleOut(column, row, height, Grade::kDeep);
      RestoreSlot(board_, 1);
      return inner == InnerRound::kBudgetSpent ? Round::kBudgetSpent : Round::kNothing;
    });
    return Finish(round);
  }

  // Where no candidate could be ruled out, the field is left as the round
  // found it, as the solver leaves it.
  Round Finish(Round round) {
    if (round != Round::kRuledOut) RestoreSlot(board_, 1);
    return round;
  }

  // The field goes back first, as restoring after the exclusion would undo it. Clearing the status
  // keeps the trial's contradiction from counting against the clues themselves. The level only
  // rises: a deep strike followed by a plain one stays deep.
  Round RuleOut(int column, int row, int height, Grade level) {
    RestoreSlot(board_, 1);
    board_.status = STATUS_NONE;
    ExcludeCandidate(board_, column, row, height);
    if (level_ < level) level_ = level;
    return Round::kRuledOut;
  }

  template <class Trial>
  Round EachCandidate(const SolveGrid& field, Trial trial) {
    const int n = board_.n;
    for (int column = 0; column < n; ++column) {
      for (int row = 0; row < n; ++row) {
        const int cell = CellIndex(column, row);
        if (field.value[cell] > 0) continue;
        // Bit h - 1 stands for height h: with heights 2 and 5 left, the word 18 gives 2, then the
        // remaining 16 gives 5.
        for (unsigned rest = field.candidates[cell]; rest != 0; rest &= rest - 1) {
          // Tested before a trial, so one trial may carry the count past the budget; a solve that
          // sweeps alone can finish never meets this test.
          if (board_.propagationCount >= budget_) return Round::kBudgetSpent;
          const Round round = trial(column, row, std::countr_zero(rest) + 1);
          if (round != Round::kNothing) return round;
        }
      }
    }
    return Round::kNothing;
  }

  int CandidatesLeft() const {
    int left = 0;
    for (int column = 0; column < board_.n; ++column) {
      for (int row = 0; row < board_.n; ++row) {
        const int cell = CellIndex(column, row);
        left += board_.grid.value[cell] > 0
                    ? 1
                    : std::popcount(static_cast<unsigned>(board_.grid.candidates[cell]));
      }
    }
    return left;
  }

  SolveBoard& board_;
  Grade cap_;
  std::uint32_t budget_;
  Grade level_ = Grade::kSweeps;
  SurvivorGuesses guesses_;
};

}  // namespace

CappedSolve SolveWithin(const PuzzleState& puzzle, Grade cap, std::uint32_t budget) {
  CappedSolve result;
  const int n = puzzle.boardSize;
  if (n < kMinBoard || n > kMaxBoard) return result;
  // A fresh puzzle carries the clues alone, so the towers in `puzzle` never reach LoadBoard and
  // the caller's puzzle stays as it was.
  auto clues = std::make_unique<PuzzleState>();
  clues->boardSize = puzzle.boardSize;
  for (int i = 0; i < kMaxBoard; ++i) {
    clues->topLines[i].clue = puzzle.topLines[i].clue;
    clues->bottomLines[i].clue = puzzle.bottomLines[i].clue;
    clues->leftLines[i].clue = puzzle.leftLines[i].clue;
    clues->rightLines[i].clue = puzzle.rightLines[i].clue;
  }
  auto board = std::make_unique<SolveBoard>();
  LoadBoard(*board, *clues);
  return Solve(*board, cap, budget).Run();
}

}  // namespace zig::compose
