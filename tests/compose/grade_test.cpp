// SPDX-License-Identifier: MIT
#include "compose/grade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compose/generator.h"
#include "solver/propagator.h"
#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

using compose::Grade;

TEST(Grade, NamesPuzzlesOfKnownOutcome) {
  struct Case {
    const char* name;
    int n;
    SideClues clues;
    Grade grade;
  };
  const Case cases[] = {
      {"the rules picture's example",
       4,
       {.top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}},
       Grade::kSweeps},
      {"trials of level one",
       4,
       {.top = {0, 3, 2, 1}, .bottom = {0, 0, 0, 2}, .left = {0, 3, 0, 0}, .right = {1, 0, 2, 0}},
       Grade::kTrials},
      {"trials of level two",
       5,
       {.top = {0, 2, 4, 0, 0},
        .bottom = {2, 3, 0, 3, 0},
        .left = {2, 0, 1, 0, 2},
        .right = {2, 0, 4, 0, 3}},
       Grade::kDeep},
      {"two solutions: the example without its top clues",
       4,
       {.bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}},
       Grade::kSeveral},
      {"no clues", 6, {}, Grade::kSeveral},
      {"a column seen as one tower from both ends", 4, {.top = {1}, .bottom = {1}}, Grade::kNone},
      {"a clue above N", 4, {.left = {0, 5}}, Grade::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const compose::Assessment assessment = compose::Assess(CluePuzzle(c.n, c.clues));
    ASSERT_TRUE(assessment.grade.has_value());
    EXPECT_EQ(compose::GradeName(*assessment.grade), compose::GradeName(c.grade));
    const bool solvable = c.grade == Grade::kSweeps || c.grade == Grade::kTrials ||
                          c.grade == Grade::kDeep || c.grade == Grade::kBeyond;
    EXPECT_EQ(assessment.search.solutions.size(), solvable                  ? 1u
                                                  : c.grade == Grade::kNone ? 0u
                                                                            : 2u);
    // Trials are what the solver counts; a puzzle with several solutions
    // always ends in them.
    if (c.grade != Grade::kNone) {
      EXPECT_EQ(assessment.propagations > 0, c.grade != Grade::kSweeps);
    }
  }
}

// A solve that may rule candidates out only by trials of level one, in the
// solver's own order, written out over the propagator: the same steps as
// the full solve until the first time level one finds nothing.
bool SolvesWithLevelOne(const PuzzleState& puzzle) {
  Propagator propagator(1);
  propagator.Load(puzzle);
  const int n = propagator.Size();
  for (;;) {
    if (propagator.Contradicted()) return false;
    if (propagator.EmptyCount() == 0) return true;
    FieldView field;
    propagator.Read(field);
    propagator.Save(0);
    bool ruledOut = false;
    for (int x = 0; x < n && !ruledOut; ++x) {
      for (int y = 0; y < n && !ruledOut; ++y) {
        if (field.height[x][y] > 0) continue;
        for (int v = 1; v <= n && !ruledOut; ++v) {
          if ((field.allowed[x][y] & (1u << (v - 1))) == 0) continue;
          propagator.Place(x, y, v);
          ruledOut = propagator.Contradicted();
          propagator.Restore(0);
          if (ruledOut) propagator.Exclude(x, y, static_cast<std::uint16_t>(1u << (v - 1)));
        }
      }
    }
    if (!ruledOut) return false;
    propagator.Sweep();
  }
}

// Which trial level a solve needed is read from what the unchanged solver
// leaves behind; a solve restricted to level one must agree on every puzzle.
TEST(Grade, TellsLevelOneFromLevelTwoAsARestrictedSolveDoes) {
  struct Batch {
    int n;
    std::optional<Grade> grade;
    int count;
  };
  const Batch batches[] = {{4, std::nullopt, 20},  {5, std::nullopt, 20}, {6, std::nullopt, 10},
                           {5, Grade::kTrials, 5}, {6, Grade::kDeep, 2},  {6, Grade::kBeyond, 5}};
  int seen[6] = {};
  for (const Batch& batch : batches) {
    compose::GenerateOptions options;
    options.n = batch.n;
    options.count = batch.count;
    options.grade = batch.grade;
    options.seed = 77;
    options.seconds = kGenerateSeconds;
    const compose::GenerateResult result = compose::Generate(options);
    ASSERT_FALSE(result.timedOut) << "N " << batch.n;
    for (const compose::GeneratedPuzzle& made : result.puzzles) {
      const compose::SolverRun run = compose::RunSolver(made.puzzle);
      ++seen[static_cast<int>(compose::GradeOf(1, run))];
      SCOPED_TRACE(CluesText(made.puzzle));
      ASSERT_EQ(SolvesWithLevelOne(made.puzzle), run.solved && run.level != Grade::kDeep);
      ASSERT_EQ(run.propagations == 0, run.solved && run.level == Grade::kSweeps);
    }
  }
  // The sample holds every outcome, so each branch above was taken.
  for (Grade grade : {Grade::kSweeps, Grade::kTrials, Grade::kDeep, Grade::kBeyond})
    EXPECT_GT(seen[static_cast<int>(grade)], 0) << compose::GradeName(grade);
}

// The deadline bounds the solve as well as the search: once it has passed,
// the solve does not run and no grade is claimed, even where the search
// needed no time. Within it, the bounded solve is the plain one.
TEST(Grade, DeadlineBoundsTheSolveToo) {
  // Trials of level two.
  const PuzzleState puzzle = CluePuzzle(5, {.top = {0, 2, 4, 0, 0},
                                            .bottom = {2, 3, 0, 3, 0},
                                            .left = {2, 0, 1, 0, 2},
                                            .right = {2, 0, 4, 0, 3}});
  const compose::Assessment late = compose::Assess(puzzle, compose::Deadline::AfterSeconds(0));
  EXPECT_FALSE(late.grade.has_value());
  EXPECT_FALSE(late.propagations.has_value());
  EXPECT_FALSE(compose::RunSolverWithin(puzzle, compose::Deadline::AfterSeconds(0)).has_value());

  const compose::SolverRun plain = compose::RunSolver(puzzle);
  const std::optional<compose::SolverRun> bounded =
      compose::RunSolverWithin(puzzle, compose::Deadline::AfterSeconds(600));
  ASSERT_TRUE(bounded.has_value());
  EXPECT_EQ(bounded->solved, plain.solved);
  EXPECT_EQ(bounded->level, plain.level);
  EXPECT_EQ(bounded->propagations, plain.propagations);
  // Assess hands the solve the solution it found.
  const compose::Assessment inTime = compose::Assess(puzzle, compose::Deadline::AfterSeconds(600));
  ASSERT_EQ(inTime.search.solutions.size(), 1u);
  const compose::SolverRun knowing = compose::RunSolver(puzzle, &inTime.search.solutions[0]);
  EXPECT_EQ(inTime.propagations, knowing.propagations);
  EXPECT_EQ(inTime.grade, compose::GradeOf(1, plain));
  const std::optional<compose::SolverRun> boundedKnowing = compose::RunSolverWithin(
      puzzle, compose::Deadline::AfterSeconds(600), &inTime.search.solutions[0]);
  ASSERT_TRUE(boundedKnowing.has_value());
  EXPECT_EQ(boundedKnowing->propagations, knowing.propagations);
}

TEST(Grade, NamesRoundTrip) {
  for (Grade grade : {Grade::kSweeps, Grade::kTrials, Grade::kDeep, Grade::kBeyond, Grade::kSeveral,
                      Grade::kNone}) {
    EXPECT_EQ(compose::GradeFromName(compose::GradeName(grade)), grade);
  }
  EXPECT_FALSE(compose::GradeFromName("any").has_value());
  EXPECT_FALSE(compose::GradeFromName("").has_value());
}

}  // namespace
}  // namespace zig::test
