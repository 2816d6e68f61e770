#include "compose/ambiguous_cell.h"

#include <gtest/gtest.h>

#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

TEST(AmbiguousCell, NamesTheFirstCellWhereTwoSolutionsDiffer) {
  // Without its top clues the rules picture's example has exactly the two
  // solutions 4321 / 3412 / 1243 / 2134 and 4213 / 3142 / 1324 / 2431:
  // column 0 agrees, column 1 differs first in row 0.
  const PuzzleState twoSolutions =
      CluePuzzle(4, {.bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}});
  const auto cell = compose::FindAmbiguousCell(twoSolutions, compose::Deadline::Never());
  ASSERT_TRUE(cell.has_value());
  EXPECT_EQ(cell->column, 1);
  EXPECT_EQ(cell->row, 0);
  const int heights[] = {3, 2};
  EXPECT_NE(cell->secondHeight, 0);
  EXPECT_TRUE(cell->secondHeight == heights[0] || cell->secondHeight == heights[1]);
  // The first solution holds the other one of the two.
  EXPECT_EQ(cell->firstHeight + cell->secondHeight, heights[0] + heights[1]);

  const PuzzleState unique = CluePuzzle(
      4,
      {.top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}});
  EXPECT_FALSE(compose::FindAmbiguousCell(unique, compose::Deadline::Never()).has_value());
  const PuzzleState none = CluePuzzle(4, {.top = {1}, .bottom = {1}});
  EXPECT_FALSE(compose::FindAmbiguousCell(none, compose::Deadline::Never()).has_value());
  const PuzzleState open = CluePuzzle(12);
  EXPECT_FALSE(compose::FindAmbiguousCell(open, compose::Deadline::AfterSeconds(0)).has_value());
}

}  // namespace
}  // namespace zig::test
