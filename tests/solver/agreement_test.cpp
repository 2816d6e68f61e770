#include <gtest/gtest.h>

#include <random>

#include "solver/auto_solve.h"
#include "tests/solver/random_puzzle.h"
#include "tests/solver/solver_test_support.h"

namespace zig::test {
namespace {

// Whole solves of small random puzzles: the program's solver and the
// reference must leave identical bytes, whatever the outcome.
TEST(SolverForms, AgreeOnWholeSolvesOfSmallPuzzles) {
  std::mt19937 rng(77);
  for (int round = 0; round < 40; ++round) {
    const int n = 4 + round % 2;
    const Square square = RandomLatinSquare(n, rng);
    PuzzleState puzzle;
    MakePuzzle(puzzle, square, 0.5 + 0.1 * (round % 5), rng);
    if (round % 4 == 3) puzzle.rightLines[round % n].clue = static_cast<std::int8_t>(1 + round % n);
    PuzzleState expected = puzzle;
    reference::AutoSolve(expected);
    PuzzleState actual = puzzle;
    AutoSolve(actual);
    ASSERT_EQ(FirstDifference(expected, actual), "") << "round " << round;
  }
}

// Larger boards, where whole solves take too long for a unit test: both forms
// go through the same sweeps and trial placements step by step, from a start
// with random true clues, and are compared after every step.
TEST(SolverForms, AgreeStepByStepOnLargeBoards) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 18; ++round) {
    const int n = 6 + round % 7;
    SCOPED_TRACE("round " + std::to_string(round) + ", N " + std::to_string(n));
    const Square square = RandomLatinSquare(n, rng);
    PuzzleState initial;
    MakePuzzle(initial, square, 0.5 + 0.1 * (round % 6), rng);

    PuzzleState expected = initial;
    SolveBoard board;
    LoadBoard(board, initial);
    auto compare = [&](const char* step) {
      PuzzleState actual = initial;
      StoreBoard(board, actual);
      const std::string difference = FirstDifference(expected, actual);
      EXPECT_EQ(difference, "") << "after " << step;
      return difference.empty();
    };

    reference::PrepareSolve(expected);
    PrepareSolve(board);
    if (!compare("PrepareSolve")) continue;
    for (int step = 0; step < 60; ++step) {
      reference::RunSweep(expected);
      RunSweep(board);
      if (!compare("RunSweep")) break;
      if (expected.status == STATUS_NO_SOLUTION || expected.emptyCount == 0) break;
      if (expected.changeCount != 0) continue;

      // Stuck: place a random candidate of a random empty cell on trial,
      // undo it, and rule it out if it contradicts, as the trials do.
      int column = 0;
      int row = 0;
      do {
        column = static_cast<int>(rng() % n);
        row = static_cast<int>(rng() % n);
      } while (expected.cells[column][row].value > 0);
      int height = 0;
      do {
        height = 1 + static_cast<int>(rng() % n);
      } while (expected.cells[column][row].excluded(height) != 0);
      reference::SaveSlot(expected, 1);
      SaveSlot(board, 1);
      reference::PlaceAndPropagate(expected, column, row, height);
      PlaceAndPropagate(board, column, row, height);
      if (!compare("PlaceAndPropagate")) break;
      const bool contradicted = expected.status == STATUS_NO_SOLUTION;
      reference::RestoreSlot(expected, 1);
      RestoreSlot(board, 1);
      if (contradicted) {
        expected.cells[column][row].excluded(height) = 1;
        board.grid.candidates[CellIndex(column, row)] &=
            static_cast<std::uint16_t>(~HeightBit(height));
      } else {
        // Keep the placement for real so that the walk goes deeper.
        reference::PlaceValue(expected, column, row, height);
        PlaceValue(board, column, row, height);
      }
      expected.status = STATUS_NONE;
      board.status = STATUS_NONE;
      if (!compare("RestoreSlot")) break;
    }
  }
}

}  // namespace
}  // namespace zig::test
