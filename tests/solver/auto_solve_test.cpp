// SPDX-License-Identifier: MIT
#include "solver/auto_solve.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <ostream>
#include <random>

#include "solver/placement.h"
#include "solver/sweep.h"
#include "solver/trial_engine.h"
#include "solver/trials.h"
#include "tests/solver/random_puzzle.h"
#include "tests/solver/solver_test_support.h"
#include "tests/support/all_solutions.h"

namespace zig::test {
namespace {

// Solves with the program's solver and with the reference; both must leave
// the same bytes.
PuzzleState Solve(const PuzzleState& start) {
  PuzzleState expected = start;
  reference::AutoSolve(expected);
  PuzzleState actual = start;
  AutoSolve(actual);
  EXPECT_EQ(FirstDifference(expected, actual), "");
  return actual;
}

std::string Rows(const PuzzleState& puzzle) {
  std::string text;
  for (int r = 0; r < puzzle.boardSize; ++r) {
    if (r > 0) text += " / ";
    for (int c = 0; c < puzzle.boardSize; ++c) text += std::to_string(puzzle.cells[c][r].value);
  }
  return text;
}

const SideClues kWorkedExample = {
    .top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}};

TEST(AutoSolve, SolvesTheWorkedExampleAndLeavesThePlayAlone) {
  PuzzleState start = Puzzle(4, kWorkedExample);
  start.selectedNumber = 3;
  start.historyLength = 2;
  start.historyColumn[1] = 3;
  start.historyPrevious[1] = 2;
  const PuzzleState after = Solve(start);

  EXPECT_EQ(after.status, STATUS_NONE);
  EXPECT_EQ(after.emptyCount, 0);
  EXPECT_EQ(Rows(after), "4321 / 3412 / 1243 / 2134");
  EXPECT_EQ(after.mode, MODE_ANSWER_START);
  EXPECT_EQ(after.selectedNumber, 3);
  EXPECT_EQ(after.historyLength, 2);
  EXPECT_EQ(std::memcmp(after.historyColumn, start.historyColumn, sizeof start.historyColumn), 0);
  EXPECT_EQ(std::memcmp(after.historyPrevious, start.historyPrevious, sizeof start.historyPrevious),
            0);
  EXPECT_EQ(after.topLines[3].clue, 4);
}

TEST(AutoSolve, DiscardsTowersAndFlagsLeftInTheField) {
  PuzzleState start = Puzzle(4, kWorkedExample);
  // Both towers contradict the solution, which has 4 at column 0, row 0 and 3 at column 2, row 3.
  // The expected rows can come out only if the solve drops them and starts from the clues.
  start.cells[0][0].value = 1;
  start.cells[2][3].value = 4;
  start.cells[1][1].excluded(3) = 1;
  start.cells[3][2].excluded(1) = 1;
  const PuzzleState after = Solve(start);
  EXPECT_EQ(after.status, STATUS_NONE);
  EXPECT_EQ(Rows(after), "4321 / 3412 / 1243 / 2134");
}

TEST(AutoSolve, SweepsAloneNeverTouchTheTrialSlots) {
  PuzzleState start = Puzzle(5, {.top = {1, 3, 3, 2, 2},
                                 .bottom = {2, 0, 3, 0, 2},
                                 .left = {0, 0, 2, 0, 0},
                                 .right = {0, 2, 0, 0, 4}});
  // The pattern stands in both slots before the solve, so a trial that saved its board there would
  // break the comparison at the end.
  std::memset(static_cast<void*>(&start.saveSlot1), 0x5a, sizeof start.saveSlot1);
  std::memset(static_cast<void*>(&start.saveSlot2), 0x5a, sizeof start.saveSlot2);
  const PuzzleState after = Solve(start);
  EXPECT_EQ(after.status, STATUS_NONE);
  EXPECT_EQ(Rows(after), "52134 / 14253 / 31542 / 23415 / 45321");
  EXPECT_EQ(std::memcmp(&after.saveSlot1, &start.saveSlot1, sizeof start.saveSlot1), 0);
  EXPECT_EQ(std::memcmp(&after.saveSlot2, &start.saveSlot2, sizeof start.saveSlot2), 0);
}

struct OutcomeCase {
  const char* name;
  int n;
  SideClues clues;
  int status;
  std::vector<Tower> towers;  // towers the field must hold
  bool onlyThese;             // and no others

  friend void PrintTo(const OutcomeCase& test, std::ostream* out) { *out << test.name; }
};

class Outcomes : public testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcomes, End) {
  const OutcomeCase& test = GetParam();
  const PuzzleState after = Solve(Puzzle(test.n, test.clues));
  EXPECT_EQ(after.status, test.status);
  for (const Tower& t : test.towers) EXPECT_EQ(after.cells[t.column][t.row].value, t.height);
  // The listed towers were matched above, so an equal count means that no other cell is filled.
  // Without onlyThese the field may hold more towers, placed before the solve ended.
  if (test.onlyThese) {
    int towers = 0;
    for (int c = 0; c < test.n; ++c) {
      for (int r = 0; r < test.n; ++r) towers += after.cells[c][r].value > 0 ? 1 : 0;
    }
    EXPECT_EQ(towers, static_cast<int>(test.towers.size()));
  }
}

// In FourOnEveryRowLeavesOneTower a clue 4 on a board of 4 limits position 1 to 4 - 4 + 1 = 1.
// Column 0, row 0 takes the 1, which leaves row 1 of that column without a candidate, so the solve
// ends with one tower.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, Outcomes,
    testing::Values(
        OutcomeCase{"FourOnEveryRowLeavesOneTower",
                    4,
                    {.left = {4, 4, 4, 4}},
                    STATUS_NO_SOLUTION,
                    {{0, 0, 1}},
                    true},
        OutcomeCase{"ClueOneAtBothEnds",
                    4,
                    {.top = {1}, .bottom = {1}},
                    STATUS_NO_SOLUTION,
                    {{0, 0, 4}, {0, 3, 4}},
                    false},
        // Nothing looks for a height standing twice in a line: these clues
        // contradict each other without the solver finding out.
        OutcomeCase{"TwoClueOnesInOneRow",
                    5,
                    {.top = {1, 0, 0, 0, 1}},
                    STATUS_CANNOT_SOLVE,
                    {{0, 0, 5}, {4, 0, 5}},
                    true},
        // A clue-1 tower standing above another clue's limit: next to that
        // clue, and further along its line, where only the limit catches it.
        OutcomeCase{"ClueOneTowerAboveAnotherLimit",
                    4,
                    {.top = {1}, .left = {3}},
                    STATUS_NO_SOLUTION,
                    {{0, 0, 4}},
                    false},
        OutcomeCase{"ClueOneTowerAboveALimitFurtherOn",
                    5,
                    {.top = {0, 0, 1}, .left = {4}},
                    STATUS_NO_SOLUTION,
                    {{2, 0, 5}},
                    true},
        // Clues above N only come from a data file; the positions that cannot
        // hold any height leave the solve without a solution.
        OutcomeCase{"ClueAboveN", 4, {.top = {0, 5}}, STATUS_NO_SOLUTION, {}, true},
        OutcomeCase{
            "ClueTwelveOnSmallestBoard", 4, {.right = {0, 0, 12}}, STATUS_NO_SOLUTION, {}, true},
        OutcomeCase{"ClueAboveNOnACornerFilledByClueOne",
                    4,
                    {.top = {1}, .left = {9}},
                    STATUS_NO_SOLUTION,
                    {{0, 0, 4}},
                    true}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// Clues without a solution that the clue-1 start rule and the sweeps fill
// up, leaving a height twice in some line. The field stays as the solve left
// it; only the outcome says that it is no solution.
struct FullButWrongCase {
  const char* name;
  int n;
  SideClues clues;

  friend void PrintTo(const FullButWrongCase& test, std::ostream* out) { *out << test.name; }
};

class FullButWrong : public testing::TestWithParam<FullButWrongCase> {};

TEST_P(FullButWrong, EndsWithoutASolution) {
  const FullButWrongCase& test = GetParam();
  // Guards the premise: with a solvable clue set the expectations below would be meaningless. One
  // solution found is enough to know, hence the limit 1.
  ASSERT_TRUE(AllSolutions().Find(Puzzle(test.n, test.clues), 1).empty());
  const PuzzleState after = Solve(Puzzle(test.n, test.clues));
  EXPECT_EQ(after.status, STATUS_NO_SOLUTION) << Rows(after);
  EXPECT_EQ(after.emptyCount, 0);
}

// In TwoClueOnesAlongTheTop both top clue-1 towers are 4s in row 0, at columns 2 and 3, so that
// row holds a height twice.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, FullButWrong,
    testing::Values(
        // Both clue-1 towers of column 2 and the one of row 3 stand in the
        // bottom row: "4 2 4 1".
        FullButWrongCase{"ClueOnesAtBothEndsOfAColumn",
                         4,
                         {.top = {0, 0, 1}, .bottom = {0, 0, 1}, .left = {0, 0, 0, 1}}},
        FullButWrongCase{"TwoClueOnesAlongTheTop", 4, {.top = {0, 0, 1, 1}, .right = {0, 1, 2}}},
        FullButWrongCase{"ClueOnesMeetingInACorner",
                         4,
                         {.top = {1}, .bottom = {0, 0, 1}, .right = {0, 3, 1, 1}}},
        FullButWrongCase{"ClueOnesOnEverySide",
                         4,
                         {.top = {1}, .bottom = {0, 1, 0, 1}, .left = {1, 0, 1}, .right = {1}}},
        FullButWrongCase{"ClueOnesOnFive",
                         5,
                         {.top = {0, 1},
                          .bottom = {3, 0, 2},
                          .left = {0, 0, 3, 3, 4},
                          .right = {1, 0, 0, 0, 1}}}),
    [](const testing::TestParamInfo<FullButWrongCase>& info) {
      return std::string(info.param.name);
    });

// Random clue sets rich in ones meet the case above often; a solve may only
// call a full field solved when it is a solution.
TEST(AutoSolve, CallsAFullFieldSolvedOnlyWhenItSolvesTheClues) {
  // The fixed seed makes a failing round repeatable; the standard leaves the distributions'
  // algorithms open, so another library may draw other puzzles.
  std::mt19937 rng(20261216);
  AllSolutions solutions;
  int fullButWrong = 0;
  for (int round = 0; round < 1000; ++round) {
    const int n = 4 + round % 2;
    PuzzleState puzzle = Puzzle(n);
    std::uniform_int_distribution<int> clue(1, n);
    std::bernoulli_distribution kept(0.3);
    // A kept clue is 1 with probability 0.6 + 0.4 / n, as the uniform draw can give 1 too: 0.7 on
    // a board of 4, 0.68 on 5.
    std::bernoulli_distribution one(0.6);
    for (Side side : kSides) {
      for (int i = 0; i < n; ++i) {
        if (kept(rng))
          SideLines(puzzle, side)[i].clue = static_cast<std::int8_t>(one(rng) ? 1 : clue(rng));
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const PuzzleState after = Solve(puzzle);
    if (after.emptyCount != 0) continue;
    if (after.status == STATUS_NONE) {
      // A limit of 2 suffices to tell one solution from several. The size check must be an ASSERT,
      // since found[0] is read next and an empty list has no such entry.
      const std::vector<PlainField> found = solutions.Find(puzzle, 2);
      ASSERT_EQ(found.size(), 1u);
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) ASSERT_EQ(after.cells[c][r].value, found[0].height[c][r]);
      }
    } else if (after.status == STATUS_NO_SOLUTION && solutions.Find(puzzle, 1).empty()) {
      ++fullButWrong;
    }
  }
  EXPECT_GT(fullButWrong, 0);
}

TEST(AutoSolve, TwoSolutionsLeaveTheirCellsOpen) {
  // The 1 and 2 of rows 0 and 3, columns 2 and 3, may swap.
  const PuzzleState after =
      Solve(Puzzle(4, {.top = {1, 2, 3}, .bottom = {0, 0, 2, 3}, .left = {0, 4}}));
  EXPECT_EQ(after.status, STATUS_CANNOT_SOLVE);
  EXPECT_EQ(Rows(after), "4300 / 1234 / 2143 / 3400");
  // Either height in one of these cells leads on to a full field that meets the clues, 4312 / 1234
  // / 2143 / 3421 or 4321 / 1234 / 2143 / 3412, so no trial can rule one out and both candidates
  // stay.
  for (int c : {2, 3}) {
    for (int r : {0, 3}) EXPECT_EQ(Candidates(after, c, r), "12");
  }
}

TEST(AutoSolve, ClueAboveNTouchesNothingBeyondTheBoard) {
  // By the limit N - clue + position, the clue 11 allows at most 5 - 11 + 1 = -5 at position 1,
  // outside the range of heights. The values and flags set next fill the unused part of the
  // arrays, where a stray write would show.
  PuzzleState start = Puzzle(5, {.top = {0, 0, 11}, .left = {0, 9}});
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      if (c >= 5 || r >= 5) start.cells[c][r].value = 7;
      for (int v = 1; v <= kMaxBoard; ++v)
        start.cells[c][r].excluded(v) = static_cast<std::int8_t>((c * r + v) % 2);
    }
  }
  for (int i = 5; i < kMaxBoard; ++i) {
    start.topLines[i].clue = 3;
    start.rightLines[i].used(2) = 1;
    start.bottomLines[i].placedCount = 4;
  }
  const PuzzleState after = Solve(start);
  EXPECT_EQ(after.status, STATUS_NO_SOLUTION);
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      // On the board the flags of heights 1 to 5 belong to the solve, so the comparison starts at
      // 6 and covers 12 - 6 + 1 = 7 flags. Elsewhere it starts at 1 and covers the full 12.
      const int from = c < 5 && r < 5 ? 6 : 1;
      EXPECT_EQ(std::memcmp(&after.cells[c][r].excludedFlags[from - 1],
                            &start.cells[c][r].excludedFlags[from - 1],
                            static_cast<std::size_t>(kMaxBoard - from + 1)),
                0)
          << "cell " << c << "," << r;
      if (c >= 5 || r >= 5) {
        EXPECT_EQ(after.cells[c][r].value, 7);
      }
    }
  }
  EXPECT_EQ(std::memcmp(&after.topLines[5], &start.topLines[5], 7 * sizeof(LineRecord)), 0);
  EXPECT_EQ(std::memcmp(&after.rightLines[5], &start.rightLines[5], 7 * sizeof(LineRecord)), 0);
  EXPECT_EQ(std::memcmp(&after.bottomLines[5], &start.bottomLines[5], 7 * sizeof(LineRecord)), 0);
}

TEST(AutoSolve, BoardSizeOutOfRangeChangesOnlyTheStatus) {
  for (int size : {0, 3, 13, -4}) {
    PuzzleState start = Puzzle(4, kWorkedExample);
    start.boardSize = static_cast<std::int8_t>(size);
    PuzzleState after = start;
    // Calls the solver directly, without the reference. The status is put back before the
    // comparison, so that one check covers the remaining state.
    AutoSolve(after);
    EXPECT_EQ(after.status, STATUS_CANNOT_SOLVE);
    after.status = start.status;
    EXPECT_EQ(FirstDifference(start, after), "") << "size " << size;
  }
}

TEST(TryCandidates, RulesOutOneCandidateAndUndoesEveryTrial) {
  PuzzleState start = Puzzle(4, {.bottom = {0, 0, 3, 0}, .left = {0, 0, 0, 1}, .right = {2}});
  reference::PrepareSolve(start);
  // Sweeps until one changes nothing, ends in a contradiction or fills the field. The two ASSERTs
  // then make sure that the trial pass has a field with open cells and no contradiction to work
  // on.
  do {
    reference::RunSweep(start);
  } while (start.changeCount != 0 && start.status == STATUS_NONE && start.emptyCount > 0);
  ASSERT_EQ(start.status, STATUS_NONE);
  ASSERT_GT(start.emptyCount, 0);

  const PuzzleState after = ON_BOTH_FORMS(start, TryCandidates(s));

  EXPECT_EQ(after.status, STATUS_NONE);
  PuzzleState expected = start;
  expected.cells[2][0].excluded(3) = 1;
  // The number of changes and the contents of the save slots are taken over from the result, so
  // this test does not judge them; the rest must equal the start except for the one flag.
  expected.changeCount = after.changeCount;
  std::memcpy(&expected.saveSlot1, &after.saveSlot1, sizeof expected.saveSlot1);
  std::memcpy(&expected.saveSlot2, &after.saveSlot2, sizeof expected.saveSlot2);
  EXPECT_EQ(FirstDifference(expected, after), "");
}

TEST(AutoSolve, WithoutCluesRunsBothTrialLevelsInFull) {
  for (int n : {4, 5}) {
    const PuzzleState after = Solve(Puzzle(n));
    // Without clues a trial height always fits into some Latin square, so no trial can end in a
    // contradiction and the candidates stay complete.
    EXPECT_EQ(after.status, STATUS_CANNOT_SOLVE);
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r)
        EXPECT_EQ(Candidates(after, c, r), std::string("123456").substr(0, n));
    }
  }

  // The largest board: every array entry in use, N^3 first-level trials and
  // N^3 * N^2 second-level ones.
  SolveBoard board;
  LoadBoard(board, Puzzle(12));
  AutoSolve(board);
  EXPECT_EQ(board.status, STATUS_CANNOT_SOLVE);
  // 12^3 = 1728 first-level trials, each with 144 more below it, give 1728 * 145 = 250560
  // propagations.
  EXPECT_EQ(board.propagationCount, 1728u * (1 + 144));
  EXPECT_EQ(board.grid.emptyCount, 144);
  for (int c = 0; c < 12; ++c) {
    // 0xfff has its twelve low bits set, one for each height from 1 to 12.
    for (int r = 0; r < 12; ++r) EXPECT_EQ(board.grid.candidates[CellIndex(c, r)], 0xfff);
  }
}

// Small puzzles against a full count of their solutions: a solve only ends
// with a full field when that field is the one solution, and a contradiction
// only when there is none.
// A solve the engine gives up on, whether at its level cap or on its budget
// or stop flag before the first trial, leaves the field the sweeps alone
// leave, with the outcome STATUS_CANNOT_SOLVE; the report says why.
TEST(TrialEngine, ASolveGivenUpLeavesTheFieldItsRoundBeganFrom) {
  // Trials of level two on a 5x5 board.
  const PuzzleState start = Puzzle(5, {.top = {0, 2, 4, 0, 0},
                                       .bottom = {2, 3, 0, 3, 0},
                                       .left = {2, 0, 1, 0, 2},
                                       .right = {2, 0, 4, 0, 3}});
  const std::atomic<bool> stopped{true};
  struct Case {
    const char* name;
    TrialOptions options;
    SolveEnd end;
  };
  const Case cases[] = {
      {"the sweeps alone", {.levelCap = 0}, SolveEnd::kCapReached},
      {"no budget", {.propagationBudget = 0}, SolveEnd::kBudgetSpent},
      {"stopped", {.stop = &stopped}, SolveEnd::kStopped},
      {"past the deadline", {.deadline = std::chrono::steady_clock::now()}, SolveEnd::kStopped},
  };
  std::string sweptField;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleState puzzle = start;
    const SolveReport report = SolveInPlace(puzzle, c.options);
    EXPECT_EQ(static_cast<int>(report.end), static_cast<int>(c.end));
    EXPECT_EQ(report.propagations, 0u);
    EXPECT_EQ(report.CutShort(), c.end != SolveEnd::kCapReached);
    EXPECT_EQ(puzzle.status, STATUS_CANNOT_SOLVE);
    EXPECT_GT(puzzle.emptyCount, 0);
    std::string field;
    for (int column = 0; column < 5; ++column) {
      for (int row = 0; row < 5; ++row) field += Candidates(puzzle, column, row) + " ";
    }
    if (sweptField.empty()) sweptField = field;
    EXPECT_EQ(field, sweptField);
  }
  PuzzleState whole = start;
  const SolveReport solved = SolveInPlace(whole, TrialOptions{});
  EXPECT_TRUE(solved.Solved());
  EXPECT_EQ(solved.deepestLevel, 2);
  EXPECT_EQ(solved.candidatesLeft, 25);
}

// The budget, the stop flag and the deadline are looked at before every
// trial, inner trials of the second level included: a solve with a budget
// below its own needs makes exactly the budget's propagations, never the
// rest of the round it was in.
TEST(TrialEngine, LooksAtItsBoundsBeforeEveryTrial) {
  const PuzzleState puzzle = Puzzle(5, {.top = {0, 2, 4, 0, 0},
                                        .bottom = {2, 3, 0, 3, 0},
                                        .left = {2, 0, 1, 0, 2},
                                        .right = {2, 0, 4, 0, 3}});
  const SolveReport whole = SolveClues(puzzle, {.survivorGuesses = false});
  ASSERT_TRUE(whole.Solved());
  ASSERT_EQ(whole.deepestLevel, 2);
  for (std::uint32_t budget = 1; budget < whole.propagations; ++budget) {
    const SolveReport cut =
        SolveClues(puzzle, {.propagationBudget = budget, .survivorGuesses = false});
    ASSERT_EQ(static_cast<int>(cut.end), static_cast<int>(SolveEnd::kBudgetSpent)) << budget;
    ASSERT_EQ(cut.propagations, budget);
  }
}

// A stop flag set while the inner trials of an outer field are under way
// ends them before their next trial.
TEST(TrialEngine, AStopEndsTheInnerTrialsAtOnce) {
  const PuzzleState puzzle = Puzzle(5, {.top = {0, 2, 4, 0, 0},
                                        .bottom = {2, 3, 0, 3, 0},
                                        .left = {2, 0, 1, 0, 2},
                                        .right = {2, 0, 4, 0, 3}});
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped);
    SolveBoard board;
    LoadClues(board, puzzle);
    PrepareSolve(board);
    do {
      RunSweep(board);
    } while (board.changeCount != 0);
    ASSERT_GT(board.grid.emptyCount, 0);
    // The outer trial of the first candidate, as the second level makes it.
    SaveSlot(board, 1);
    int cell = -1;
    for (int at = 0; at < 5 * 5 && cell < 0; ++at) {
      if (board.grid.value[CellIndex(at / 5, at % 5)] <= 0) cell = CellIndex(at / 5, at % 5);
    }
    ASSERT_GE(cell, 0);
    PlaceAndPropagate(board, cell / kCellStride, cell % kCellStride,
                      std::countr_zero(static_cast<unsigned>(board.grid.candidates[cell])) + 1);
    SaveSlot(board, 2);
    const std::atomic<bool> stop{stopped};
    TrialWatch watch(TrialOptions{.stop = &stop});
    const std::uint32_t before = board.propagationCount;
    const InnerRound inner = RunInnerTrials(board, nullptr, watch);
    EXPECT_EQ(inner == InnerRound::kHalted, stopped);
    if (stopped) {
      EXPECT_EQ(board.propagationCount, before);
    } else {
      EXPECT_GT(board.propagationCount, before);
    }
  }
}

// Small puzzles against a full count of their solutions: a solve only ends
// with a full field when that field is the one solution, and a contradiction
// only when there is none.
TEST(AutoSolve, AgreesWithCountedSolutions) {
  std::mt19937 rng(20240611);
  AllSolutions plain;
  int solved = 0;
  int several = 0;
  int none = 0;
  for (int round = 0; round < 120; ++round) {
    const int n = round % 3 == 2 ? 5 : 4;
    PuzzleState puzzle;
    // Even rounds build the puzzle from a Latin square; odd rounds draw clues without regard to
    // any square, so that they may contradict each other.
    if (round % 2 == 0) {
      const Square square = RandomLatinSquare(n, rng);
      MakePuzzle(puzzle, square, 0.3 + 0.1 * (round % 7), rng);
    } else {
      puzzle = Puzzle(n);
      std::uniform_int_distribution<int> clue(1, n);
      std::bernoulli_distribution kept(0.3);
      for (Side side : kSides) {
        for (int i = 0; i < n; ++i) {
          if (kept(rng)) SideLines(puzzle, side)[i].clue = static_cast<std::int8_t>(clue(rng));
        }
      }
    }
    const std::vector<PlainField> found = plain.Find(puzzle, 2);
    const int solutions = static_cast<int>(found.size());
    PuzzleState after = puzzle;
    AutoSolve(after);
    SCOPED_TRACE("round " + std::to_string(round));
    if (after.status == STATUS_NONE) {
      ++solved;
      ASSERT_EQ(solutions, 1);
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) ASSERT_EQ(after.cells[c][r].value, found[0].height[c][r]);
      }
    } else if (after.status == STATUS_NO_SOLUTION) {
      ++none;
      ASSERT_EQ(solutions, 0);
    } else {
      ASSERT_EQ(after.status, STATUS_CANNOT_SOLVE);
      // Giving up is accepted with whatever count: TwoClueOnesInOneRow ends so with no solution,
      // TwoSolutionsLeaveTheirCellsOpen with two. This counter takes just the rounds with two or
      // more.
      if (solutions >= 2) ++several;
    }
  }
  // The random sets must have reached every outcome for the test to mean much.
  EXPECT_GT(solved, 0);
  EXPECT_GT(several, 0);
  EXPECT_GT(none, 0);
}

}  // namespace
}  // namespace zig::test
