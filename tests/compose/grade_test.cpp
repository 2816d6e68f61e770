#include "compose/grade.h"

#include <gtest/gtest.h>

#include <string>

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
