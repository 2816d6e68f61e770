// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/screen_layout.h"
#include "press_test_support.h"

namespace zig {
namespace {

namespace L = layout;
using test::Calls;
using test::PressFixture;
using test::RepaintCall;

// N = 6: cell (c, r) is pressed at its middle, a button ten pixels into it.
constexpr int kN = 6;
// Twelve pixels past the cell's corner is the middle, as cells are 24 pixels wide: for N = 6,
// column 2 runs from x = 128, so presses land at about 140, clear of the shared edges.
int CellX(int c) {
  return L::Cell(c, 0).x + 12;
}
int CellY(int r) {
  return L::Cell(0, r).y + 12;
}
// The buttons move with the board size, so a test on another size must ask for its own x; kButtonX
// holds for kN alone.
int ButtonX(int n) {
  return L::UpperButton(n).x + 10;
}
// What these two buttons do depends on the mode. Upper: auto-solve in MODE_ANSWER_START, undo in
// MODE_ANSWERING, clear all in MODE_AUTO_SOLVED. Lower: back to creation in MODE_ANSWER_START,
// restart in the other two.
constexpr int kButtonX = L::UpperButton(kN).x + 10;
constexpr int kUpperY = L::UpperButton(kN).y + 10;
constexpr int kLowerY = L::LowerButton(kN).y + 10;

struct ModeCase {
  std::int8_t mode;
  bool modeRepaint;  // the mode label and buttons are asked to repaint
};

class PlaceTest : public testing::TestWithParam<ModeCase> {};

// The pixel (130, 180) lies in cell (2, 3). Height 4 is flagged as excluded there beforehand, to
// show that placing neither consults nor changes the flags. The status stays too, whereas clearing
// a tower or undoing resets it.
TEST_P(PlaceTest, PlacesSelectedHeightAndRecordsHistory) {
  PressFixture f(kN, GetParam().mode);
  f.puzzle.selectedNumber = 4;
  f.puzzle.status = STATUS_CANNOT_SOLVE;
  f.puzzle.cells[2][3].excluded(4) = 1;
  const Calls calls = f.Left(130, 180);

  Calls expected;
  // The comparison is ordered: the mode column must be asked for before the cell.
  if (GetParam().modeRepaint) expected.push_back(RepaintCall(L::ModeColumnRect(kN)));
  expected.push_back(RepaintCall(L::CellRect(2, 3)));
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(f.puzzle.cells[2][3].value, 4);
  EXPECT_EQ(f.puzzle.cells[2][3].excluded(4), 1) << "placing leaves the flags alone";
  EXPECT_EQ(f.puzzle.mode, MODE_ANSWERING);
  EXPECT_EQ(f.puzzle.status, STATUS_CANNOT_SOLVE);
  ASSERT_EQ(f.puzzle.historyLength, 1);
  EXPECT_EQ(f.puzzle.historyColumn[0], 2);
  EXPECT_EQ(f.puzzle.historyRow[0], 3);
  // The entry stores the height before the change, here 0 for an empty cell, because undo writes
  // that value back.
  EXPECT_EQ(f.puzzle.historyPrevious[0], 0);
}

// Placing a tower always ends in MODE_ANSWERING, so the mode column needs repainting just in the
// two cases that start in another mode.
INSTANTIATE_TEST_SUITE_P(Modes, PlaceTest,
                         testing::Values(ModeCase{MODE_ANSWER_START, true},
                                         ModeCase{MODE_ANSWERING, false},
                                         ModeCase{MODE_AUTO_SOLVED, true}));

// Two 4s in row 3 are both accepted. The third press hits an occupied cell and must leave no
// history entry, or a later undo would appear to do nothing; hence the length stays 2.
TEST(AnswerModeTest, PlacementIsNotCheckedAgainstTheRules) {
  PressFixture f(kN, MODE_ANSWERING);
  f.puzzle.selectedNumber = 4;
  f.Left(CellX(0), CellY(3));
  f.Left(CellX(2), CellY(3));
  EXPECT_EQ(f.puzzle.cells[0][3].value, 4);
  EXPECT_EQ(f.puzzle.cells[2][3].value, 4);
  EXPECT_TRUE(f.Left(CellX(2), CellY(3)).empty()) << "a tower is replaced only after clearing";
  EXPECT_EQ(f.puzzle.historyLength, 2);
}

// One cell goes 0, 4, 0 and back again. Clearing is itself a recorded change with previous height
// 4, so the first undo brings the 4 back and the second removes it, taking the length from 2 to 1
// to 0.
TEST(AnswerModeTest, ClearUndoAndUndoAgain) {
  PressFixture f(kN, MODE_ANSWER_START);
  f.puzzle.selectedNumber = 4;
  f.Left(130, 180);
  f.puzzle.status = STATUS_NO_SOLUTION;

  EXPECT_EQ(f.Right(130, 180), (Calls{RepaintCall(L::CellRect(2, 3))}));
  EXPECT_EQ(f.puzzle.cells[2][3].value, 0);
  EXPECT_EQ(f.puzzle.status, STATUS_NONE);
  ASSERT_EQ(f.puzzle.historyLength, 2);
  EXPECT_EQ(f.puzzle.historyColumn[1], 2);
  EXPECT_EQ(f.puzzle.historyRow[1], 3);
  EXPECT_EQ(f.puzzle.historyPrevious[1], 4);

  // Undo clears the status by itself, whatever set it.
  f.puzzle.status = STATUS_CANNOT_SOLVE;
  // Undo repaints the whole field, where placing and clearing ask for the one cell.
  EXPECT_EQ(f.Left(kButtonX, kUpperY), (Calls{RepaintCall(L::FieldRect(kN))}));
  EXPECT_EQ(f.puzzle.cells[2][3].value, 4);
  EXPECT_EQ(f.puzzle.status, STATUS_NONE);
  f.Left(kButtonX, kUpperY);
  EXPECT_EQ(f.puzzle.cells[2][3].value, 0);
  EXPECT_EQ(f.puzzle.historyLength, 0);

  EXPECT_TRUE(f.Left(kButtonX, kUpperY).empty()) << "undo with no history";
  // Running out of history does not return to MODE_ANSWER_START, so the upper button stays undo
  // and does not turn into auto-solve.
  EXPECT_EQ(f.puzzle.mode, MODE_ANSWERING);
}

// The 5 is written directly and has no entry of its own; clearing it records previous 5. After the
// undo, the placement in (1, 1) reuses history slot 0 and must overwrite that 5 with 0, or the
// second undo would put a 5 into the wrong cell.
TEST(AnswerModeTest, UndoRestoresThePreviousOfItsOwnEntry) {
  PressFixture f(kN, MODE_ANSWERING);
  f.puzzle.cells[0][0].value = 5;
  f.Right(CellX(0), CellY(0));
  f.Left(kButtonX, kUpperY);
  EXPECT_EQ(f.puzzle.cells[0][0].value, 5);
  f.puzzle.selectedNumber = 2;
  f.Left(CellX(1), CellY(1));
  f.Left(kButtonX, kUpperY);
  EXPECT_EQ(f.puzzle.cells[1][1].value, 0);
  EXPECT_EQ(f.puzzle.cells[0][0].value, 5);
}

// A tower is present in the two refused modes, so the empty call list comes from the mode and not
// from an empty cell.
TEST(AnswerModeTest, RightButtonClearsOnlyWhileAnswering) {
  for (std::int8_t mode : {MODE_ANSWER_START, MODE_AUTO_SOLVED}) {
    PressFixture f(kN, mode);
    f.puzzle.cells[1][1].value = 3;
    EXPECT_TRUE(f.Right(CellX(1), CellY(1)).empty());
    EXPECT_EQ(f.puzzle.cells[1][1].value, 3);
    EXPECT_EQ(f.puzzle.historyLength, 0);
  }
  PressFixture f(kN, MODE_ANSWERING);
  EXPECT_TRUE(f.Right(CellX(1), CellY(1)).empty()) << "an empty cell has nothing to clear";
  EXPECT_EQ(f.puzzle.historyLength, 0);
}

// Cell (11, 11) lies far outside the 4x4 board, yet its record is emptied too. The history is
// dropped by its length alone: historyColumn[4] keeps its 3, and entries at or past historyLength
// carry no meaning.
TEST(AnswerModeTest, RestartEmptiesAllCellRecordsAndKeepsTheRest) {
  for (std::int8_t mode : {MODE_ANSWERING, MODE_AUTO_SOLVED}) {
    PressFixture f(4, mode);
    f.puzzle.cells[11][11].value = 9;
    f.puzzle.cells[0][0].excluded(3) = 1;
    f.puzzle.topLines[1].clue = 2;
    f.puzzle.selectedNumber = 3;
    f.puzzle.status = STATUS_CANNOT_SOLVE;
    f.puzzle.historyLength = 5;
    f.puzzle.historyColumn[4] = 3;
    EXPECT_EQ(f.Left(ButtonX(4), kLowerY), (Calls{"all"}));
    EXPECT_EQ(f.puzzle.mode, MODE_ANSWER_START);
    EXPECT_EQ(f.puzzle.historyLength, 0);
    EXPECT_EQ(f.puzzle.historyColumn[4], 3);
    EXPECT_EQ(f.puzzle.cells[11][11].value, 0);
    EXPECT_EQ(f.puzzle.cells[0][0].excluded(3), 0);
    EXPECT_EQ(f.puzzle.topLines[1].clue, 2);
    EXPECT_EQ(f.puzzle.selectedNumber, 3);
    EXPECT_EQ(f.puzzle.status, STATUS_CANNOT_SOLVE);
  }
}

// The towers survive the change of mode, here the 2 in cell (0, 0); the selection falls back to 1.
TEST(AnswerModeTest, BackToCreationModeClearsStatusAndSelection) {
  PressFixture f(kN, MODE_ANSWER_START);
  f.puzzle.selectedNumber = 5;
  f.puzzle.status = STATUS_CANNOT_SOLVE;
  f.puzzle.cells[0][0].value = 2;
  EXPECT_EQ(f.Left(kButtonX, kLowerY), (Calls{"all"}));
  EXPECT_EQ(f.puzzle.mode, MODE_CREATE);
  EXPECT_EQ(f.puzzle.selectedNumber, 1);
  EXPECT_EQ(f.puzzle.status, STATUS_NONE);
  EXPECT_EQ(f.puzzle.cells[0][0].value, 2);
}

// FakeSolver is a plain function and can't capture the fixture, so it leaves what it saw in these
// globals for the test to read.
PuzzleState* gSolvedPuzzle = nullptr;
std::int8_t gStatusSeenBySolver = -1;
void FakeSolver(PuzzleState& p) {
  gSolvedPuzzle = &p;
  gStatusSeenBySolver = p.status;
  p.status = STATUS_CANNOT_SOLVE;
  p.cells[0][0].value = 6;
}

// The solver must get the fixture's own puzzle, not a copy, with the status clear. Its status must
// outlast the press, so nothing may reset it afterwards. The history stays empty, so a solved
// field can't be undone tower by tower.
TEST(AnswerModeTest, AutoSolveShowsTheWaitingMessageFirst) {
  PressFixture f(kN, MODE_ANSWER_START);
  f.solver = &FakeSolver;
  f.puzzle.historyLength = 0;
  EXPECT_EQ(f.Left(kButtonX, kUpperY), (Calls{"now", "all"}));
  EXPECT_EQ(gSolvedPuzzle, &f.puzzle);
  EXPECT_EQ(gStatusSeenBySolver, STATUS_NONE);
  EXPECT_EQ(f.puzzle.mode, MODE_AUTO_SOLVED);
  EXPECT_EQ(f.puzzle.status, STATUS_CANNOT_SOLVE);
  EXPECT_EQ(f.puzzle.historyLength, 0);
}

// Unlike restart, which keeps the clues, this empties clues and cells together and goes back to
// creation mode.
TEST(AnswerModeTest, ClearAllAfterAutoSolveResetsThePuzzle) {
  PressFixture f(kN, MODE_AUTO_SOLVED);
  f.puzzle.cells[0][0].value = 3;
  f.puzzle.leftLines[2].clue = 2;
  f.puzzle.selectedNumber = 6;
  f.puzzle.status = STATUS_NO_SOLUTION;
  EXPECT_EQ(f.Left(kButtonX, kUpperY), (Calls{"all"}));
  EXPECT_EQ(f.puzzle.mode, MODE_CREATE);
  EXPECT_EQ(f.puzzle.cells[0][0].value, 0);
  EXPECT_EQ(f.puzzle.leftLines[2].clue, 0);
  EXPECT_EQ(f.puzzle.selectedNumber, 1);
  EXPECT_EQ(f.puzzle.status, STATUS_NONE);
}

// The top press hits slot 2, which is set, so the right button would have something to clear; the
// left press hits slot 2 of the left strip, which is empty, so the left button would have
// something to set.
TEST(AnswerModeTest, CluesCannotBeEditedInAnswerModes) {
  for (std::int8_t mode : {MODE_ANSWER_START, MODE_ANSWERING, MODE_AUTO_SOLVED}) {
    PressFixture f(kN, mode);
    f.puzzle.topLines[2].clue = 3;
    EXPECT_TRUE(f.Left(133, 60).empty());
    EXPECT_TRUE(f.Right(133, 60).empty());
    EXPECT_TRUE(f.Left(40, 150).empty());
    EXPECT_EQ(f.puzzle.topLines[2].clue, 3);
    EXPECT_EQ(f.puzzle.leftLines[2].clue, 0);
  }
}

// The full history is shifted down by one to make room, so the length stays at kHistorySize while
// each entry's index drops by one.
TEST(HistoryTest, TheThreeHundredFirstChangeDropsTheOldestEntry) {
  PressFixture f(kN, MODE_ANSWERING);
  f.puzzle.selectedNumber = 1;
  // 300 changes: place and clear cell (0,0) alternately, then one more.
  for (int i = 0; i < kHistorySize; ++i) {
    // Pairs of changes walk along row 0: i = 0 and 1 place and clear column 0, i = 2 and 3 column
    // 1, up to column 5, and i = 12 starts again. Varying the column lets the check below notice
    // arrays shifted out of step.
    if (i % 2 == 0) {
      f.Left(CellX(i % 12 / 2), CellY(0));
    } else {
      f.Right(CellX(i % 12 / 2), CellY(0));
    }
  }
  ASSERT_EQ(f.puzzle.historyLength, kHistorySize);
  // Even changes place into an empty cell, previous 0; odd ones clear the 1 just placed, previous
  // 1.
  EXPECT_EQ(f.puzzle.historyPrevious[0], 0);
  EXPECT_EQ(f.puzzle.historyPrevious[1], 1);

  f.puzzle.selectedNumber = 5;
  f.Left(CellX(5), CellY(5));
  ASSERT_EQ(f.puzzle.historyLength, kHistorySize);
  EXPECT_EQ(f.puzzle.historyPrevious[0], 1) << "oldest entry dropped";
  // The three arrays moved in step: entry k is change k + 1.
  for (int k = 0; k < kHistorySize - 1; ++k) {
    const int change = k + 1;
    ASSERT_EQ(f.puzzle.historyColumn[k], change % 12 / 2) << k;
    ASSERT_EQ(f.puzzle.historyRow[k], 0) << k;
    ASSERT_EQ(f.puzzle.historyPrevious[k], change % 2) << k;
  }
  EXPECT_EQ(f.puzzle.historyColumn[kHistorySize - 1], 5);
  EXPECT_EQ(f.puzzle.historyRow[kHistorySize - 1], 5);
  EXPECT_EQ(f.puzzle.historyPrevious[kHistorySize - 1], 0);

  // All 300 newest changes undo, newest first, each into its own cell: the
  // field is left as the first, dropped, change made it.
  for (int i = 0; i < kHistorySize; ++i) f.Left(kButtonX, kUpperY);
  // The last undo reverses change 1, the clearing of (0, 0), and so restores its 1. Change 0,
  // which placed it, is no longer recorded, so that tower can't be undone.
  EXPECT_EQ(f.puzzle.historyLength, 0);
  for (int c = 0; c < kN; ++c) {
    for (int r = 0; r < kN; ++r) {
      EXPECT_EQ(f.puzzle.cells[c][r].value, c == 0 && r == 0 ? 1 : 0)
          << "column " << c << " row " << r;
    }
  }
}

}  // namespace
}  // namespace zig
