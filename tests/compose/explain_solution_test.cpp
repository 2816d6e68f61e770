// SPDX-License-Identifier: MIT
// The explaining solve takes the clues' solution from a short exact search,
// else from whichever answers first of the solver's own solve, the exact
// search to the end and the SAT engine: every route must give the same
// verdict and the same solution on every kind of clues.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compose/compose_test_support.h"
#include "compose/explain/explain.h"
#include "compose/generator.h"
#include "compose/grade.h"

namespace zig::test {
namespace {

namespace ex = compose::explain;

void ExpectSameAsTheSearch(const PuzzleState& puzzle, std::size_t solutions) {
  const std::optional<std::vector<compose::Field>> searched = ex::SearchedSolutionsOf(puzzle);
  const std::optional<std::vector<compose::Field>> taken = ex::SolutionsOf(puzzle);
  ASSERT_TRUE(searched.has_value());
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(searched->size(), solutions);
  ASSERT_EQ(taken->size(), searched->size());
  if (solutions == 1) {
    EXPECT_TRUE(taken->front() == searched->front());
  }
  // One solution leaves the path to the rules (it may be stuck beyond the
  // solver); otherwise the verdict is the search's.
  const ex::Verdict verdict = ex::Explain(puzzle).verdict;
  if (solutions == 1) {
    EXPECT_NE(verdict, ex::Verdict::kSeveral);
    EXPECT_NE(verdict, ex::Verdict::kNone);
  } else {
    EXPECT_EQ(verdict, solutions == 0 ? ex::Verdict::kNone : ex::Verdict::kSeveral);
  }
}

TEST(ExplainSolution, SolverAndSearchAgreeOnTheVerdict) {
  struct Case {
    const char* name;
    int n;
    SideClues clues;
    std::size_t solutions;  // 2 for several
    bool solverFinishes;
  };
  const Case cases[] = {
      {"sweeps only",
       4,
       {.top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}},
       1,
       true},
      {"trials of level one",
       4,
       {.top = {0, 3, 2, 1}, .bottom = {0, 0, 0, 2}, .left = {0, 3, 0, 0}, .right = {1, 0, 2, 0}},
       1,
       true},
      {"trials of level two",
       5,
       {.top = {0, 2, 4, 0, 0},
        .bottom = {2, 3, 0, 3, 0},
        .left = {2, 0, 1, 0, 2},
        .right = {2, 0, 4, 0, 3}},
       1,
       false},
      {"more placements than the quick search makes",
       9,
       {.top = {0, 0, 0, 3, 6, 8, 7, 4, 6},
        .bottom = {2, 2, 2, 2, 0, 0, 0, 2, 0},
        .left = {0, 0, 0, 0, 1, 0, 5, 0, 0},
        .right = {0, 0, 0, 0, 3, 1, 0, 2, 0}},
       1,
       false},
      {"several",
       4,
       {.bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}},
       2,
       false},
      {"no clues", 6, {}, 2, false},
      {"none", 4, {.top = {1}, .bottom = {1}}, 0, false},
      {"a clue above N", 4, {.left = {0, 5}}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PuzzleState puzzle = CluePuzzle(c.n, c.clues);
    EXPECT_EQ(ex::SolvedBySolver(puzzle).has_value(), c.solverFinishes);
    ExpectSameAsTheSearch(puzzle, c.solutions);
    if (c.solverFinishes) {
      EXPECT_EQ(ex::Explain(puzzle).verdict, ex::Verdict::kExplained);
    }
  }
}

// Clues of one solution the solver cannot finish are left to the search.
TEST(ExplainSolution, BeyondTheSolverTheSearchAnswers) {
  compose::GenerateOptions options;
  options.n = 6;
  options.count = 3;
  options.grade = compose::Grade::kBeyond;
  options.seed = 77;
  options.seconds = kGenerateSeconds;
  const compose::GenerateResult result = compose::Generate(options);
  ASSERT_FALSE(result.timedOut);
  ASSERT_FALSE(result.puzzles.empty());
  for (const compose::GeneratedPuzzle& made : result.puzzles) {
    SCOPED_TRACE(CluesText(made.puzzle));
    EXPECT_FALSE(ex::SolvedBySolver(made.puzzle).has_value());
    ExpectSameAsTheSearch(made.puzzle, 1);
    EXPECT_TRUE(ex::SolutionsOf(made.puzzle)->front() == made.solution);
  }
}

}  // namespace
}  // namespace zig::test
