#include "compose/capped_solve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compose/latin_square.h"
#include "compose/random_source.h"
#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

using compose::Grade;

// Clues of a random square, each kept with the given chance: from clues the
// solver decides by deduction to ones it cannot solve at all.
std::unique_ptr<PuzzleState> RandomClues(int n, int keepPercent, compose::RandomSource& random) {
  auto puzzle = std::make_unique<PuzzleState>();
  *puzzle = CluePuzzle(n);
  compose::PutAllClues(compose::RandomSquare(n, random), *puzzle);
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (!random.Percent(keepPercent)) SideLines(*puzzle, side)[i].clue = 0;
    }
  }
  return puzzle;
}

// Trials of level two on a 5x5 board.
PuzzleState DeepPuzzle() {
  return CluePuzzle(5, {.top = {0, 2, 4, 0, 0},
                        .bottom = {2, 3, 0, 3, 0},
                        .left = {2, 0, 1, 0, 2},
                        .right = {2, 0, 4, 0, 3}});
}

// The generator trusts a capped solve to say what AutoSolve would: a solve
// the cap allows is AutoSolve's own, and one it refuses needs more.
void ExpectAgreement(const PuzzleState& puzzle, int (&seen)[4]) {
  SCOPED_TRACE(CluesText(puzzle));
  const compose::SolverRun run = compose::RunSolver(puzzle);
  ++seen[run.solved ? static_cast<int>(run.level) : 3];
  const compose::CappedSolve full = compose::SolveWithin(puzzle, Grade::kDeep);
  EXPECT_EQ(full.solved, run.solved);
  EXPECT_FALSE(full.budgetSpent);
  if (run.solved) {
    EXPECT_EQ(compose::GradeName(full.level), compose::GradeName(run.level));
    EXPECT_EQ(full.propagations, run.propagations);
    EXPECT_EQ(full.candidatesLeft, puzzle.boardSize * puzzle.boardSize);
  }
  for (Grade cap : {Grade::kSweeps, Grade::kTrials}) {
    const compose::CappedSolve capped = compose::SolveWithin(puzzle, cap);
    EXPECT_EQ(capped.solved, run.solved && run.level <= cap) << compose::GradeName(cap);
  }
}

TEST(CappedSolve, AgreesWithTheSolverAtEveryCap) {
  compose::RandomSource random(2024);
  int seen[4] = {};  // sweeps, trials, deep, unsolved
  ExpectAgreement(DeepPuzzle(), seen);
  for (int n = 4; n <= 6; ++n) {
    for (int keep : {50, 80, 100}) {
      for (int i = 0; i < 8; ++i) ExpectAgreement(*RandomClues(n, keep, random), seen);
    }
  }
  // The table reaches every outcome, or it proves little.
  for (int outcome = 0; outcome < 4; ++outcome) {
    EXPECT_GT(seen[outcome], 0) << seen[0] << " " << seen[1] << " " << seen[2] << " " << seen[3];
  }
}

TEST(CappedSolve, GivesUpOnItsBudget) {
  // Far more than ten propagations.
  const PuzzleState puzzle = DeepPuzzle();
  const compose::SolverRun run = compose::RunSolver(puzzle);
  ASSERT_TRUE(run.solved);
  ASSERT_EQ(run.level, Grade::kDeep);
  const compose::CappedSolve cut = compose::SolveWithin(puzzle, Grade::kDeep, 10);
  EXPECT_FALSE(cut.solved);
  EXPECT_TRUE(cut.budgetSpent);
  EXPECT_LT(cut.candidatesLeft, 5 * 5 * 5);
  const compose::CappedSolve whole = compose::SolveWithin(puzzle, Grade::kDeep, run.propagations);
  EXPECT_TRUE(whole.solved);
}

}  // namespace
}  // namespace zig::test
