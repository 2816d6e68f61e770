// SPDX-License-Identifier: MIT
#include "compose/other_solution_mark.h"

#include <gtest/gtest.h>

#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

PuzzleState Marked(PuzzleState puzzle) {
  puzzle.status = STATUS_OTHER_SOLUTION;
  return puzzle;
}

TEST(OtherSolutionMark, NamesTheFirstCellWhereTwoSolutionsDiffer) {
  // Without its top clues the rules picture's example has exactly the two
  // solutions 4321 / 3412 / 1243 / 2134 and 4213 / 3142 / 1324 / 2431:
  // column 0 agrees, column 1 differs first in row 0.
  const PuzzleState twoSolutions =
      Marked(CluePuzzle(4, {.bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}}));
  const auto mark = compose::FindOtherSolutionMark(twoSolutions);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->column, 1);
  EXPECT_EQ(mark->row, 0);
  EXPECT_TRUE(mark->height == 3 || mark->height == 2) << mark->height;
  // The first solution holds the other one of the two.
  EXPECT_EQ(mark->firstHeight + mark->height, 5);
}

TEST(OtherSolutionMark, NothingWithoutTwoSolutionsOrTheStatus) {
  const PuzzleState unique = Marked(CluePuzzle(
      4,
      {.top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}}));
  EXPECT_FALSE(compose::FindOtherSolutionMark(unique).has_value());
  const PuzzleState none = Marked(CluePuzzle(4, {.top = {1}, .bottom = {1}}));
  EXPECT_FALSE(compose::FindOtherSolutionMark(none).has_value());
  // Several solutions, but the puzzle does not say so: the window shows no
  // message, so there is nothing to mark.
  EXPECT_FALSE(compose::FindOtherSolutionMark(CluePuzzle(5)).has_value());
}

TEST(OtherSolutionMark, ASearchCutShortMarksNothing) {
  const PuzzleState open = Marked(CluePuzzle(12));
  EXPECT_FALSE(
      compose::FindOtherSolutionMark(open, {2, UINT64_MAX, compose::Deadline::AfterSeconds(0)}));
  EXPECT_FALSE(compose::FindOtherSolutionMark(open, {2, 1, compose::Deadline::Never()}));
  std::atomic<bool> stop{true};
  EXPECT_FALSE(compose::FindOtherSolutionMark(
      open, {2, UINT64_MAX, compose::Deadline::Never().StoppedBy(&stop)}));
}

TEST(OtherSolutionMark, TheWorkBudgetAloneDecidesWhenTimeIsAmple) {
  // The same puzzle and budget give the same mark whatever time is left, so
  // a loaded machine shows what an idle one shows.
  const PuzzleState open = Marked(CluePuzzle(9, {.top = {3, 0, 0, 4}, .left = {0, 2}}));
  const auto relaxed = compose::FindOtherSolutionMark(open);
  ASSERT_TRUE(relaxed.has_value());
  const compose::SearchLimits untimed{2, compose::kOtherSolutionBranchings,
                                      compose::Deadline::Never()};
  EXPECT_EQ(compose::FindOtherSolutionMark(open, untimed), relaxed);
}

}  // namespace
}  // namespace zig::test
