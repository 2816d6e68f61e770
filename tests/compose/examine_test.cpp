// SPDX-License-Identifier: MIT
#include "compose/examine.h"

#include <gtest/gtest.h>

#include <atomic>

#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

using compose::Cutoff;
using compose::Verdict;

const SideClues kExample = {
    .top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}};
const SideClues kTwoSolutions = {
    .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}};

// The verdict and the grade go together; the mark only with several, the
// clues that could go only with one solution.
TEST(Examine, VerdictGradeMarkAndCluesAgree) {
  struct Case {
    const char* name;
    PuzzleState puzzle;
    Verdict verdict;
    compose::Grade grade;
    std::size_t solutions;
  };
  const Case cases[] = {
      {"unique", CluePuzzle(4, kExample), Verdict::kUnique, compose::Grade::kSweeps, 1},
      {"several", CluePuzzle(4, kTwoSolutions), Verdict::kSeveral, compose::Grade::kSeveral, 2},
      {"none", CluePuzzle(4, {.top = {1}, .bottom = {1}}), Verdict::kNone, compose::Grade::kNone,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    compose::ExamineOptions options;
    options.redundantClues = true;
    const compose::Examination found = compose::Examine(c.puzzle, options);
    EXPECT_EQ(found.verdict, c.verdict);
    EXPECT_EQ(found.grade, c.grade);
    EXPECT_EQ(found.solutions.size(), c.solutions);
    EXPECT_TRUE(found.propagations.has_value());
    EXPECT_EQ(found.mark.has_value(), c.verdict == Verdict::kSeveral);
    EXPECT_EQ(found.redundant.has_value(), c.verdict == Verdict::kUnique);
    EXPECT_TRUE(found.Whole().IsFinished());
    EXPECT_FALSE(found.level.has_value());
  }
}

// A count cut short is no verdict, whatever it found so far, and says
// whether the time or the stop flag cut it.
TEST(Examine, ACountCutShortIsUnknownWithItsReason) {
  const PuzzleState open = CluePuzzle(12);
  std::atomic<bool> stop{true};
  struct Case {
    const char* name;
    compose::Deadline deadline;
    Cutoff why;
  };
  const Case cases[] = {
      {"time", compose::Deadline::AfterSeconds(0), Cutoff::kTime},
      {"stopped", compose::Deadline::Never().StoppedBy(&stop), Cutoff::kStopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    compose::ExamineOptions options;
    options.deadline = c.deadline;
    const compose::Examination found = compose::Examine(open, options);
    EXPECT_EQ(found.verdict, Verdict::kUnknown);
    EXPECT_FALSE(found.grade.has_value());
    EXPECT_FALSE(found.mark.has_value());
    EXPECT_EQ(found.count.Why(), c.why);
    EXPECT_EQ(found.Whole().Why(), c.why);
  }
  // Only the count, as the live count asks: no solver run.
  compose::ExamineOptions countOnly;
  countOnly.grade = false;
  const compose::Examination counted = compose::Examine(CluePuzzle(4, kExample), countOnly);
  EXPECT_EQ(counted.verdict, Verdict::kUnique);
  EXPECT_FALSE(counted.propagations.has_value());
  EXPECT_FALSE(counted.grade.has_value());
}

}  // namespace
}  // namespace zig::test
