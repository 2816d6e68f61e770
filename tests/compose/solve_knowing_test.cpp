// SPDX-License-Identifier: MIT
#include "compose/solve_knowing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "compose/generator.h"
#include "compose/grade.h"
#include "solver/auto_solve.h"
#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

using compose::Grade;

// The solve that searches first must leave the bytes of the plain one on
// every kind of puzzle: one solution reached or not, several, none, and the
// small boards it does not search on.
TEST(SolveKnowing, LeavesTheBytesOfThePlainSolve) {
  struct Batch {
    int n;
    std::optional<Grade> grade;
    int count;
  };
  const Batch batches[] = {{5, std::nullopt, 3},
                           {6, Grade::kDeep, 3},
                           {6, Grade::kBeyond, 2},
                           {7, Grade::kTrials, 2},
                           {7, Grade::kDeep, 2}};
  auto plain = std::make_unique<PuzzleState>();
  auto knowing = std::make_unique<PuzzleState>();
  for (const Batch& batch : batches) {
    compose::GenerateOptions options;
    options.n = batch.n;
    options.count = batch.count;
    options.grade = batch.grade;
    options.seed = 23;
    for (const compose::GeneratedPuzzle& made : compose::Generate(options).puzzles) {
      SCOPED_TRACE(CluesText(made.puzzle));
      *plain = made.puzzle;
      AutoSolve(*plain);
      *knowing = made.puzzle;
      compose::AutoSolveWithSearch(*knowing);
      ASSERT_EQ(std::memcmp(plain.get(), knowing.get(), sizeof(PuzzleState)), 0);

      // The grade's run with the solution: the same outcome and level, and
      // fewer trials made wherever there were trials to skip.
      const compose::SolverRun without = compose::RunSolver(made.puzzle);
      const compose::SolverRun with = compose::RunSolver(made.puzzle, &made.solution);
      EXPECT_EQ(with.solved, without.solved);
      EXPECT_EQ(with.level, without.level);
      EXPECT_LE(with.propagations, without.propagations);
      if (with.level == Grade::kDeep) {
        EXPECT_LT(with.propagations, without.propagations);
      }
    }
  }
  const PuzzleState noSolution = CluePuzzle(6, {.top = {1}, .bottom = {1}});
  const PuzzleState several = CluePuzzle(6, {.left = {0, 3}});
  for (const PuzzleState* puzzle : {&noSolution, &several}) {
    *plain = *puzzle;
    AutoSolve(*plain);
    *knowing = *puzzle;
    compose::AutoSolveWithSearch(*knowing);
    EXPECT_EQ(std::memcmp(plain.get(), knowing.get(), sizeof(PuzzleState)), 0);
  }
}

}  // namespace
}  // namespace zig::test
