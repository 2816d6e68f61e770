// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>

#include "core/screen_layout.h"
#include "core/sides.h"
#include "press_test_support.h"

namespace zig {
namespace {

namespace L = layout;
using test::Calls;
using test::PressFixture;
using test::RepaintCall;

// Both points miss every control, so the exact call list also shows that a press asks for no
// repaint by itself. The right press overwrites the point stored by the left one.
TEST(CreationModeTest, PressCapturesStoresPointAndReleaseReleases) {
  PressFixture f(6);
  PressContext ctx{f.puzzle, f.window, nullptr};
  OnLButtonDown(ctx, 3, 4);
  OnLButtonUp(ctx);
  OnRButtonDown(ctx, 5, 6);
  OnRButtonUp(ctx);
  EXPECT_EQ(f.window.calls, (Calls{"capture", "release", "capture", "release"}));
  EXPECT_EQ(f.puzzle.clickX, 5);
  EXPECT_EQ(f.puzzle.clickY, 6);
}

// A row of the table below: one press at (x, y) on a board of size n, with the number it must
// select.
struct NumberBarCase {
  int n, x, y;
  int expected;  // 0: the press misses the bar
};

class NumberBarTest : public testing::TestWithParam<NumberBarCase> {};

// The band is (y - 50) / 25 + 1 in whole numbers: y = 74 gives 1 and y = 75 gives 2. The bar works
// alike in all four modes and must not change the mode.
TEST_P(NumberBarTest, SelectsByTwentyFivePixelBands) {
  const NumberBarCase c = GetParam();
  for (std::int8_t mode : {MODE_CREATE, MODE_ANSWER_START, MODE_ANSWERING, MODE_AUTO_SOLVED}) {
    PressFixture f(c.n, mode);
    f.puzzle.selectedNumber = 2;
    const Calls calls = f.Left(c.x, c.y);
    if (c.expected == 0) {
      EXPECT_EQ(f.puzzle.selectedNumber, 2);
      EXPECT_TRUE(calls.empty());
    } else {
      EXPECT_EQ(f.puzzle.selectedNumber, c.expected);
      EXPECT_EQ(calls, (Calls{RepaintCall(L::NumberBarRect(c.n))}));
    }
    EXPECT_EQ(f.puzzle.mode, mode);
  }
}

// The bar is 24 pixels a number high but its bands are 25, so the last band is cut short. For n =
// 12, the hits end at y = 338 and number 12 has just 325 to 338; for n = 4, number 4 has 125 to
// 146.
INSTANTIATE_TEST_SUITE_P(
    Bands, NumberBarTest,
    testing::Values(NumberBarCase{6, 300, 51, 1}, NumberBarCase{6, 295, 75, 2},
                    NumberBarCase{6, 318, 194, 6}, NumberBarCase{6, 294, 100, 0},
                    NumberBarCase{6, 319, 100, 0}, NumberBarCase{6, 300, 50, 0},
                    NumberBarCase{6, 300, 195, 0}, NumberBarCase{12, 450, 74, 1},
                    NumberBarCase{12, 450, 75, 2}, NumberBarCase{12, 450, 314, 11},
                    NumberBarCase{12, 450, 325, 12}, NumberBarCase{12, 450, 338, 12},
                    NumberBarCase{12, 450, 339, 0}, NumberBarCase{4, 250, 51, 1},
                    NumberBarCase{4, 250, 124, 3}, NumberBarCase{4, 250, 125, 4},
                    NumberBarCase{4, 250, 146, 4}, NumberBarCase{4, 250, 147, 0}));

TEST(NumberBarTest, RightButtonDoesNothingThere) {
  PressFixture f(6);
  f.puzzle.selectedNumber = 2;
  EXPECT_TRUE(f.Right(300, 100).empty());
  EXPECT_EQ(f.puzzle.selectedNumber, 2);
}

// y = 60 falls in the first band, which is selected already; the press is not skipped as a change
// of nothing.
TEST(NumberBarTest, SameNumberStillRepaints) {
  PressFixture f(6);
  EXPECT_EQ(f.Left(300, 60).size(), 1u);
  EXPECT_EQ(f.puzzle.selectedNumber, 1);
}

// For a miss the side is not read, as the test returns before using it; it just tells which strip
// the point is near.
struct ClueCase {
  int n;
  Side side;
  int x, y;
  int index;  // -1: the press misses every strip
};

// Returns a reference into the puzzle, so the test sees the clue as the press left it.
LineRecord& LineOf(PuzzleState& p, Side side, int i) {
  return SideLines(p, side)[i];
}

// What setting or clearing the clue repaints: its box and its arrow.
Rect ClueRectOf(int n, Side side, int i) {
  // The top and left strips keep their place on every board size, while the bottom and right ones
  // lie past the field and so need n.
  switch (side) {
    case Side::kTop:
      return L::TopClueRect(i);
    case Side::kBottom:
      return L::BottomClueRect(n, i);
    case Side::kLeft:
      return L::LeftClueRect(i);
    case Side::kRight:
      return L::RightClueRect(n, i);
  }
  // Not reached for the four sides; it gives the function a value on the path after the switch.
  return {};
}

class ClueStripTest : public testing::TestWithParam<ClueCase> {};

// Each hit goes through a whole cycle: set 3, refuse 5, clear, clear again. Changing a clue
// therefore takes a right press first. Setting and clearing must repaint the same rectangle.
TEST_P(ClueStripTest, LeftSetsOnceRightClears) {
  const ClueCase c = GetParam();
  PressFixture f(c.n);
  f.puzzle.selectedNumber = 3;
  const Calls set = f.Left(c.x, c.y);
  if (c.index < 0) {
    EXPECT_TRUE(set.empty());
    // A miss still stores the click point, so the expected record carries it, along with the
    // fixture's starting paintPhase of 2. The byte comparison then catches a stray write to any
    // other field.
    PuzzleState untouched;
    untouched.boardSize = f.puzzle.boardSize;
    untouched.paintPhase = 2;
    untouched.selectedNumber = 3;
    untouched.clickX = c.x;
    untouched.clickY = c.y;
    EXPECT_EQ(std::memcmp(&untouched, &f.puzzle, sizeof untouched), 0);
    return;
  }
  const Calls expected{RepaintCall(ClueRectOf(c.n, c.side, c.index))};
  EXPECT_EQ(set, expected);
  EXPECT_EQ(LineOf(f.puzzle, c.side, c.index).clue, 3);

  f.puzzle.selectedNumber = 5;
  EXPECT_TRUE(f.Left(c.x, c.y).empty()) << "a set clue is not overwritten";
  EXPECT_EQ(LineOf(f.puzzle, c.side, c.index).clue, 3);

  EXPECT_EQ(f.Right(c.x, c.y), expected);
  EXPECT_EQ(LineOf(f.puzzle, c.side, c.index).clue, 0);
  EXPECT_TRUE(f.Right(c.x, c.y).empty()) << "clearing an empty slot asks for nothing";
}

// Along a strip the index is (x - 80) / 24 or (y - 100) / 24, with both outer edges excluded. For
// n = 6, x = 223 gives 5 and x = 224 misses; for n = 4, y = 195 gives 3 and y = 196 misses.
// Several points sit one pixel inside or right on an edge.
INSTANTIATE_TEST_SUITE_P(
    Strips, ClueStripTest,
    testing::Values(ClueCase{6, Side::kTop, 133, 60, 2}, ClueCase{6, Side::kTop, 81, 51, 0},
                    ClueCase{6, Side::kTop, 223, 74, 5}, ClueCase{6, Side::kTop, 224, 60, -1},
                    ClueCase{6, Side::kTop, 100, 75, -1}, ClueCase{6, Side::kBottom, 110, 280, 1},
                    ClueCase{6, Side::kBottom, 110, 270, -1},
                    ClueCase{6, Side::kBottom, 110, 295, -1}, ClueCase{6, Side::kLeft, 40, 101, 0},
                    ClueCase{6, Side::kLeft, 54, 243, 5}, ClueCase{6, Side::kLeft, 40, 244, -1},
                    ClueCase{6, Side::kLeft, 55, 150, -1}, ClueCase{6, Side::kRight, 251, 130, 1},
                    ClueCase{6, Side::kRight, 250, 130, -1}, ClueCase{12, Side::kTop, 367, 60, 11},
                    ClueCase{12, Side::kBottom, 367, 420, 11},
                    ClueCase{12, Side::kLeft, 40, 387, 11},
                    ClueCase{12, Side::kRight, 400, 387, 11},
                    ClueCase{4, Side::kRight, 210, 195, 3}, ClueCase{4, Side::kLeft, 40, 196, -1}));

// The three points are cell (2, 2), the lower button and the upper button. Towers belong to the
// answer modes, so a left press on the field places nothing here.
TEST(CreationModeTest, FieldAndButtonsIgnoreTheRightButtonAndTheFieldIgnoresBoth) {
  PressFixture f(6);
  const PuzzleState before = f.puzzle;
  for (auto [x, y] : {std::pair{150, 150}, {350, 250}, {350, 170}}) {
    EXPECT_TRUE(f.Right(x, y).empty());
  }
  EXPECT_TRUE(f.Left(150, 150).empty());
  EXPECT_EQ(f.puzzle.cells[2][2].value, 0);
  EXPECT_EQ(f.puzzle.mode, before.mode);
}

// The point (335, 241) is the first pixel inside the button's corner. Entering drops the 17 old
// history entries, so undo can't reach changes from an earlier round, and sets the selection back
// to 1.
TEST(CreationModeTest, LowerButtonEntersAnswerModeKeepingCluesAndStatus) {
  PressFixture f(6);
  f.puzzle.topLines[0].clue = 2;
  f.puzzle.status = STATUS_CANNOT_SOLVE;
  f.puzzle.historyLength = 17;
  f.puzzle.selectedNumber = 4;
  EXPECT_EQ(f.Left(335, 241), (Calls{"all"}));
  EXPECT_EQ(f.puzzle.mode, MODE_ANSWER_START);
  EXPECT_EQ(f.puzzle.historyLength, 0);
  EXPECT_EQ(f.puzzle.selectedNumber, 1);
  EXPECT_EQ(f.puzzle.topLines[0].clue, 2);
  EXPECT_EQ(f.puzzle.status, STATUS_CANNOT_SOLVE);
}

// The board has 5 lines a side, but all kMaxBoard records are filled and must be emptied; a clue
// left past the edge would otherwise come back on a larger board. The button's x moves by 24
// pixels a column, hence 24 * 5 + 250 = 370.
TEST(CreationModeTest, UpperButtonClearsEveryClueEvenBeyondTheBoard) {
  PressFixture f(5);
  for (int i = 0; i < kMaxBoard; ++i) f.puzzle.rightLines[i].clue = 4;
  f.puzzle.selectedNumber = 5;
  f.puzzle.status = STATUS_READ_ERROR;
  EXPECT_EQ(f.Left(24 * 5 + 250, 195), (Calls{"all"}));
  for (int i = 0; i < kMaxBoard; ++i) EXPECT_EQ(f.puzzle.rightLines[i].clue, 0);
  EXPECT_EQ(f.puzzle.selectedNumber, 1);
  EXPECT_EQ(f.puzzle.status, STATUS_NONE);
  // A handled press here moves paintPhase from the fixture's 2 to 1; a press that misses leaves it
  // at 2, as the next test checks.
  EXPECT_EQ(f.puzzle.paintPhase, 1);
  EXPECT_EQ(f.puzzle.mode, MODE_CREATE);
}

// The first six points lie exactly on an edge of one button while inside its other range, so each
// tests a single bound; the last, y = 220, is in the gap between the two.
TEST(CreationModeTest, ButtonBoundsAreStrict) {
  // N = 6: buttons span 334 < x < 434; lower 240 < y < 276, upper 160 < y < 196.
  for (auto [x, y] : {std::pair{334, 250},
                      {434, 250},
                      {350, 240},
                      {350, 276},
                      {350, 160},
                      {350, 196},
                      {350, 220}}) {
    // A new fixture for each point keeps an earlier press from affecting the next.
    PressFixture f(6);
    EXPECT_TRUE(f.Left(x, y).empty()) << x << "," << y;
    EXPECT_EQ(f.puzzle.mode, MODE_CREATE);
    EXPECT_EQ(f.puzzle.paintPhase, 2);
  }
}

}  // namespace
}  // namespace zig
