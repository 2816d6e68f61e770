// SPDX-License-Identifier: MIT
#include "core/puzzle_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zig {
namespace {

// A puzzle in which every byte of the record is non-zero, so that a reset that
// reaches too far or not far enough shows up.
PuzzleState FilledPuzzle() {
  PuzzleState p;
  // Sets each byte to 7, so the one-byte fields read 7. The cast to void* tells the compiler that
  // writing raw bytes over a class object is intended.
  std::memset(static_cast<void*>(&p), 7, sizeof p);
  p.boardSize = 4;
  p.mode = MODE_AUTO_SOLVED;
  p.status = STATUS_CANNOT_SOLVE;
  p.paintPhase = 2;
  // Differs from the filler on purpose: the length has to survive a reset that zeroes the entries
  // themselves.
  p.historyLength = 42;
  return p;
}

TEST(PuzzleStateTest, ProgramStartsWithSixByTwoInCreationMode) {
  // Reads the program's global puzzle as it was initialized, so the expectations hold only while
  // nothing else in the test process has changed it.
  EXPECT_EQ(thePuzzle.boardSize, 6);
  EXPECT_EQ(thePuzzle.selectedNumber, 1);
  EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
  EXPECT_EQ(thePuzzle.paintPhase, 0);
  EXPECT_EQ(thePuzzle.status, STATUS_NONE);
  EXPECT_EQ(thePuzzle.historyLength, 0);
  EXPECT_EQ(thePuzzle.cells[11][11].value, 0);
}

TEST(PuzzleStateTest, ResetClearsTheWholeRecordBeyondTheBoard) {
  PuzzleState p = FilledPuzzle();
  ResetPuzzle(p);

  // Runs to kMaxBoard although the puzzle has size 4, because cells outside the current board must
  // be cleared too.
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      EXPECT_EQ(p.cells[c][r].value, 0) << c << "," << r;
      // Exclusions are looked up by height, which counts from 1 and not from 0.
      for (int v = 1; v <= kMaxBoard; ++v) EXPECT_EQ(p.cells[c][r].excluded(v), 0);
    }
  }
  for (int i = 0; i < kMaxBoard; ++i) {
    EXPECT_EQ(p.topLines[i].clue, 0);
    EXPECT_EQ(p.bottomLines[i].clue, 0);
    EXPECT_EQ(p.leftLines[i].clue, 0);
    EXPECT_EQ(p.rightLines[i].clue, 0);
  }
  for (int i = 0; i < kHistorySize; ++i) {
    EXPECT_EQ(p.historyColumn[i], 0);
    EXPECT_EQ(p.historyRow[i], 0);
    EXPECT_EQ(p.historyPrevious[i], 0);
  }
  EXPECT_EQ(p.status, STATUS_NONE);
  EXPECT_EQ(p.mode, MODE_CREATE);
  // Phase 1 makes the next paint fill the background without resetting again, as phase 0 would.
  EXPECT_EQ(p.paintPhase, 1);
}

TEST(PuzzleStateTest, ResetKeepsSizeSelectionHistoryLengthAndSolverData) {
  PuzzleState p = FilledPuzzle();
  // Most of these fields hold the filler, so a reset that zeroed one of them would differ from the
  // copy.
  const PuzzleState before = p;
  ResetPuzzle(p);

  EXPECT_EQ(p.boardSize, 4);
  EXPECT_EQ(p.selectedNumber, before.selectedNumber);
  EXPECT_EQ(p.historyLength, 42);
  EXPECT_EQ(p.resizePending, before.resizePending);
  EXPECT_EQ(p.clickX, before.clickX);
  EXPECT_EQ(p.clickY, before.clickY);
  EXPECT_EQ(p.emptyCount, before.emptyCount);
  EXPECT_EQ(p.changeCount, before.changeCount);
  for (int i = 0; i < kMaxBoard; ++i) {
    // The same line records had their clues cleared in the test above, so a reset must go field by
    // field and cannot wipe a line as a whole.
    EXPECT_EQ(p.topLines[i].placedCount, 7);
    EXPECT_EQ(p.leftLines[i].used(12), 7);
  }
  EXPECT_EQ(std::memcmp(&p.saveSlot1, &before.saveSlot1, sizeof p.saveSlot1), 0);
  EXPECT_EQ(std::memcmp(&p.saveSlot2, &before.saveSlot2, sizeof p.saveSlot2), 0);
}

}  // namespace
}  // namespace zig
