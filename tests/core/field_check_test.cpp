// SPDX-License-Identifier: MIT
// Mistakes in a field and a solved field, as the player's window marks them.
#include "core/field_check.h"

#include <gtest/gtest.h>

#include "tests/core/rules_example.h"

namespace zig {
namespace {

using test::RulesExample;

TEST(FieldCheckTest, TheSolutionIsSolvedAndShowsNoMistake) {
  const PuzzleState p = RulesExample(true);
  EXPECT_TRUE(FieldSolved(p));
  EXPECT_FALSE(FindMistakes(p).any);
}

TEST(FieldCheckTest, AnEmptyOrPartFieldIsNotSolvedAndNotWrong) {
  PuzzleState p = RulesExample(false);
  EXPECT_FALSE(FieldSolved(p));
  EXPECT_FALSE(FindMistakes(p).any);
  p = RulesExample(true);
  p.cells[2][2].value = 0;
  EXPECT_FALSE(FieldSolved(p));
  EXPECT_FALSE(FindMistakes(p).any);
}

TEST(FieldCheckTest, RepeatsAreMarkedInBothCells) {
  PuzzleState p = RulesExample(false);
  p.cells[0][1].value = 3;
  p.cells[2][1].value = 3;  // same row
  p.cells[0][3].value = 3;  // same column as the first
  p.cells[3][3].value = 1;
  const FieldMistakes m = FindMistakes(p);
  EXPECT_TRUE(m.cells[0][1]);
  EXPECT_TRUE(m.cells[2][1]);
  EXPECT_TRUE(m.cells[0][3]);
  EXPECT_FALSE(m.cells[3][3]);
  EXPECT_TRUE(m.any);
}

TEST(FieldCheckTest, AClueIsWrongOnlyOnceItsLineIsFull) {
  // Top row read from the left: 4 3 2 1 sees one tower; right clue 2 of row 1
  // reads 2 1 4 3 from the right and sees two.
  PuzzleState p = RulesExample(true);
  // Swap two rows: every column keeps its heights, but what the clues see
  // changes.
  for (int c = 0; c < 4; ++c) std::swap(p.cells[c][0].value, p.cells[c][3].value);
  const FieldMistakes m = FindMistakes(p);
  EXPECT_FALSE(FieldSolved(p));
  EXPECT_TRUE(m.top[3]) << "column 3 now reads 4 2 3 1 from the top";
  EXPECT_TRUE(m.bottom[0]) << "column 0 reads 4 1 3 2 from the bottom";
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(m.cells[c][r]);
  }
  p.cells[3][0].value = 0;
  EXPECT_FALSE(FindMistakes(p).top[3]) << "column 3 is no longer full";
  EXPECT_TRUE(FindMistakes(p).bottom[0]);
}

TEST(FieldCheckTest, HeightsOutsideTheBoardAreNeverSolved) {
  PuzzleState p = RulesExample(true);
  p.boardSize = 4;
  p.cells[0][0].value = 9;
  EXPECT_FALSE(FieldSolved(p));
  p.boardSize = 0;
  EXPECT_FALSE(FieldSolved(p));
}

}  // namespace
}  // namespace zig
