// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>

#include "tests/solver/solver_test_support.h"

namespace zig::test {
namespace {

// One placement must take a rival's candidate at once, and a dead cell must end the pass with the
// earlier placement kept.
TEST(FillSingleCandidates, PlacesInOrderAndStopsAtFirstDeadCell) {
  PuzzleState start = Prepared(4, {});
  KeepOnly(start, 0, 0, {2});
  KeepOnly(start, 2, 0, {2, 4});  // its rival 2 goes with the placement at (0,0)
  KeepOnly(start, 1, 1, {});      // no candidate: the pass ends here
  KeepOnly(start, 2, 2, {3});     // later in column order: left alone

  const PuzzleState after = ON_BOTH_FORMS(start, FillSingleCandidates(s));

  EXPECT_EQ(after.status, STATUS_NO_SOLUTION);
  EXPECT_EQ(Candidates(after, 0, 0), "[2]");
  EXPECT_EQ(Candidates(after, 2, 0), "4");  // column 2 comes after the dead cell
  EXPECT_EQ(Candidates(after, 2, 2), "3");
  // Of the 16 empty cells only (0,0) was filled; (2,0) is down to one candidate but was never
  // reached.
  EXPECT_EQ(after.emptyCount, 15);

  // With two candidates (1,1) is neither dead nor single, so the pass walks on. By the time it
  // reaches column 2, the 2 placed at (0,0) has left (2,0) with only 4, which is placed in the
  // same pass.
  KeepOnly(start, 1, 1, {1, 3});
  const PuzzleState cascade = ON_BOTH_FORMS(start, FillSingleCandidates(s));
  EXPECT_EQ(cascade.status, STATUS_NONE);
  EXPECT_EQ(Candidates(cascade, 2, 0), "[4]");
  EXPECT_EQ(Candidates(cascade, 2, 2), "[3]");
}

TEST(FillSinglePositions, PlacesTheOnlyPlaceOfAHeight) {
  PuzzleState start = Prepared(4, {});
  for (int r = 0; r < 3; ++r) start.cells[0][r].excluded(2) = 1;  // column 0: 2 only in row 3
  for (int c = 0; c < 4; ++c) start.cells[c][1].excluded(3) = 1;  // row 1: 3 nowhere

  const PuzzleState after = ON_BOTH_FORMS(start, FillSinglePositions(s));

  // A height without any place in a line, here 3 in row 1, is passed over and sets no
  // contradiction.
  EXPECT_EQ(after.status, STATUS_NONE);
  EXPECT_EQ(Candidates(after, 0, 3), "[2]");
  EXPECT_EQ(Candidates(after, 1, 3), "134");
  // The placement counts as one change; the 2 it strikes from cells such as (1,3) adds nothing.
  EXPECT_EQ(after.changeCount, 1);
}

TEST(ExcludePairs, TwoEqualPairsClearTheirLine) {
  PuzzleState start = Prepared(6, {});
  KeepOnly(start, 1, 2, {2, 5});
  KeepOnly(start, 4, 2, {2, 5});
  start.cells[0][2].excluded(5) = 1;  // already gone: not counted again

  const PuzzleState after = ON_BOTH_FORMS(start, ExcludePairs(s));

  EXPECT_EQ(Candidates(after, 0, 2), "1346");
  EXPECT_EQ(Candidates(after, 5, 2), "1346");
  EXPECT_EQ(Candidates(after, 1, 2), "25");
  EXPECT_EQ(Candidates(after, 1, 3), "123456");
  // Four other cells in row 2 could each lose 2 and 5, which makes 8 exclusions, less the one
  // already set at (0,2).
  EXPECT_EQ(after.changeCount, 7);
}

TEST(ExcludePairs, ThreeEqualPairsEmptyEachOtherAndContradictNextSweep) {
  PuzzleState start = Prepared(6, {});
  for (int c : {0, 1, 3}) KeepOnly(start, c, 2, {2, 5});

  const PuzzleState after = ON_BOTH_FORMS(start, ExcludePairs(s));
  for (int c : {0, 1, 3}) EXPECT_EQ(Candidates(after, c, 2), "") << "column " << c;
  // The pass empties the cells without judging them, so the status changes only when the next
  // sweep meets a cell with no candidate.
  EXPECT_EQ(after.status, STATUS_NONE);

  const PuzzleState next = ON_BOTH_FORMS(after, RunSweep(s));
  EXPECT_EQ(next.status, STATUS_NO_SOLUTION);
}

TEST(ApplyStaircases, CellsInFrontOfASeenTowerRise) {
  // 3 + 5 = 5 + 3: the tower 5 at position 3 must be the third one seen.
  const PuzzleState start = Prepared(5, {.top = {0, 3}}, {{1, 2, 5}});
  // A clue limits the height at each position to N - clue + position: 5 - 3 + 1 = 3 in row 0 and 5
  // - 3 + 2 = 4 in row 1.
  ASSERT_EQ(Candidates(start, 1, 0), "123");
  ASSERT_EQ(Candidates(start, 1, 1), "1234");

  const PuzzleState after = ON_BOTH_FORMS(start, ApplyStaircases(s));

  EXPECT_EQ(Candidates(after, 1, 0), "123");
  // If all three towers are seen, the one at position 2 has a lower one before it, so it cannot be
  // 1. That is the single change counted below.
  EXPECT_EQ(Candidates(after, 1, 1), "234");
  EXPECT_EQ(after.changeCount, 1);
}

TEST(ApplyStaircases, NeedsAnEmptyCellInFront) {
  // The tower is at its limit, 3 + 3 = 5 + 1, so the equation holds, but at position 1 there is no
  // cell before it to narrow.
  const PuzzleState start = Prepared(5, {.top = {0, 3}}, {{1, 0, 3}});
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyStaircases(s));
  EXPECT_EQ(FirstDifference(start, after), "");
}

TEST(ApplyStaircases, WalksFromTheBottomAndRightToo) {
  // Right clue 4 on row 0 with 5 at position 4 (column 1): 4 + 5 = 5 + 4.
  // Bottom clue 3 on column 2 with 5 at position 3 (row 2): 3 + 5 = 5 + 3.
  const PuzzleState start =
      Prepared(5, {.bottom = {0, 0, 3}, .right = {4}}, {{1, 0, 5}, {2, 2, 5}});
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyStaircases(s));
  EXPECT_GT(after.changeCount, 0);
  // From the right: columns 4, 3, 2 rise toward the 5 in column 1.
  EXPECT_EQ(Candidates(after, 4, 0), "12");
  // On a rising run, position p holds at least p and at most 5 - 4 + p, so position 2 keeps 2 and
  // 3, and position 3 keeps 3 and 4.
  EXPECT_EQ(Candidates(after, 3, 0), "23");
  EXPECT_EQ(Candidates(after, 2, 0), "34");
  // From the bottom of column 2: rows 4 and 3 rise toward the 5 in row 2.
  EXPECT_EQ(Candidates(after, 2, 4), "123");
  EXPECT_EQ(Candidates(after, 2, 3), "234");
}

TEST(ApplyClueTwo, FirstTowerAndNPlaced) {
  const PuzzleState start = Prepared(5, {.left = {0, 2}}, {{0, 1, 3}, {3, 1, 5}});
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyClueTwo(s));
  // The 3 and the 5 are already the two seen towers, so the cells between them must stay below 3
  // and each loses its 4. Column 4 is behind the 5 and keeps its candidates.
  EXPECT_EQ(Candidates(after, 1, 1), "12");
  EXPECT_EQ(Candidates(after, 2, 1), "12");
  EXPECT_EQ(Candidates(after, 4, 1), "124");
  EXPECT_EQ(after.changeCount, 2);
}

TEST(ApplyClueTwo, FirstEmptyMustTopEverythingBeforeN) {
  // Count 2 (columns 1 and 2), tallest 2 (the tower, and 1 as the smallest
  // candidate of column 2): column 0 must be above 2.
  const PuzzleState start = Prepared(5, {.left = {0, 2}}, {{1, 1, 2}, {3, 1, 5}});
  ASSERT_EQ(Candidates(start, 2, 1), "134");
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyClueTwo(s));
  // Column 0 must hide both cells before the 5. Its limit is 5 - 2 + 1 = 4, so it starts with 1, 3
  // and 4 and loses only the 1.
  EXPECT_EQ(Candidates(after, 0, 1), "34");
  EXPECT_EQ(after.changeCount, 1);
}

TEST(ApplyClueTwo, NNextToTheClueContradictsButLaterSidesStillWork) {
  const PuzzleState start =
      Prepared(5, {.top = {2}, .left = {0, 0, 2}}, {{0, 0, 5}, {0, 2, 3}, {3, 2, 5}});
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyClueTwo(s));
  // With 5 at position 1 nothing else can be seen, which contradicts the top clue 2. The pass
  // records that and still narrows row 2 from the left.
  EXPECT_EQ(after.status, STATUS_NO_SOLUTION);
  EXPECT_EQ(Candidates(after, 1, 2), "12");
  EXPECT_EQ(Candidates(after, 2, 2), "12");
}

TEST(ApplyClueTwo, NCannotStandBehindASecondSeenTower) {
  const PuzzleState start = Prepared(5, {.top = {2}}, {{0, 0, 2}, {0, 1, 4}});
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyClueTwo(s));
  // The 2 and the 4 are both seen already, so a 5 behind them would be a third.
  EXPECT_EQ(Candidates(after, 0, 2), "13");
  EXPECT_EQ(Candidates(after, 0, 3), "13");
  EXPECT_EQ(Candidates(after, 0, 4), "135");
  EXPECT_EQ(after.changeCount, 2);
}

TEST(ApplyClueTwo, FirstEmptyMustTopTheRunOfTowersBehindIt) {
  const PuzzleState start = Prepared(5, {.left = {2}}, {{1, 0, 3}, {2, 0, 1}});
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyClueTwo(s));
  // A 2 in column 0 would leave 2, 3 and finally 5 in view, one too many. The limit 5 - 2 + 1 = 4
  // has already ruled out 5, so only 4 remains.
  EXPECT_EQ(Candidates(after, 0, 0), "4");
  EXPECT_EQ(after.changeCount, 1);
}

TEST(SmallestCandidate, NoCandidateIsAContradiction) {
  PuzzleState start = Prepared(5, {});
  KeepOnly(start, 2, 3, {});
  // The two forms address a cell differently, by column and row or by one index, so each needs its
  // own call. Both return 0 and also write the status, so this query can change the state.
  const PuzzleState after = RunBoth(
      start, [](PuzzleState& s) { EXPECT_EQ(reference::SmallestCandidate(s, 2, 3), 0); },
      [](SolveBoard& s) { EXPECT_EQ(SmallestCandidate(s, CellIndex(2, 3)), 0); });
  EXPECT_EQ(after.status, STATUS_NO_SOLUTION);
}

TEST(ApplyHiddenTallest, TowersBehindNLowerTheLimits) {
  // 6 at row 2 and 5 behind it at row 4: K = 5, one tower hidden.
  const PuzzleState start = Prepared(6, {.top = {3}}, {{0, 2, 6}, {0, 4, 5}});
  const PuzzleState after = ON_BOTH_FORMS(start, ApplyHiddenTallest(s));
  // With 5 behind the 6, the tallest tower in front is at most 4. Clue 3 needs two seen before the
  // 6, so the first is at most 3 and row 0 loses its 4.
  EXPECT_EQ(Candidates(after, 0, 0), "123");
  EXPECT_EQ(Candidates(after, 0, 1), "1234");
  EXPECT_EQ(after.changeCount, 1);
}

struct ClueCheckCase {
  const char* name;
  int n;
  SideClues clues;
  std::vector<Tower> towers;
  // 1 where the towers contradict the clue, 0 where they do not.
  int status;

  // GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
  // of the raw bytes of the struct.
  friend void PrintTo(const ClueCheckCase& test, std::ostream* out) { *out << test.name; }
};

class ClueChecks : public testing::TestWithParam<ClueCheckCase> {};

TEST_P(ClueChecks, Judges) {
  const ClueCheckCase& test = GetParam();
  PuzzleState start = Prepared(test.n, test.clues);
  // The towers go in after the clue limits have been applied, so a case can set a height already
  // struck: 3 at position 1 under clue 4 on five, where the limit is 5 - 4 + 1 = 2.
  for (const Tower& t : test.towers) reference::PlaceValue(start, t.column, t.row, t.height);
  const PuzzleState after = ON_BOTH_FORMS(start, CheckClues(s));
  EXPECT_EQ(after.status, test.status);
}

// A count is judged only when the cells from the clue up to N are filled. 1, 2, 4 shows three
// towers against clue 2, while 1, 3, 4 from the right matches clue 3 although column 0, behind N,
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClueChecks,
    testing::Values(
        ClueCheckCase{"ThreeSeenForTwo",
                      4,
                      {.left = {0, 2}},
                      {{0, 1, 1}, {1, 1, 2}, {2, 1, 4}, {3, 1, 3}},
                      1},
        ClueCheckCase{
            "GapBeforeNGivesNoVerdict", 4, {.left = {0, 2}}, {{0, 1, 1}, {1, 1, 2}, {3, 1, 4}}, 0},
        ClueCheckCase{
            "RunReachingNMatches", 4, {.right = {0, 3}}, {{3, 1, 1}, {2, 1, 3}, {1, 1, 4}}, 0},
        ClueCheckCase{"TowerAboveTheLimit", 5, {.top = {4}}, {{0, 0, 3}}, 1},
        ClueCheckCase{"TowerAtTheLimit", 5, {.bottom = {4}}, {{0, 4, 2}, {0, 3, 3}}, 0},
        // Clue 1 is never counted; its limit N at position 1 holds for any tower.
        ClueCheckCase{"ClueOne", 4, {.top = {1}}, {{0, 1, 1}}, 0},
        ClueCheckCase{"ClueAboveN", 4, {.top = {0, 0, 7}}, {{2, 0, 4}}, 1}),
    [](const testing::TestParamInfo<ClueCheckCase>& info) { return std::string(info.param.name); });

TEST(CheckVisibleCount, CountsNNextToTheClueAsASecondTower) {
  // The row reads 4 1 2 3, so one tower is seen, yet the count comes to 2 and equals the clue.
  // Rejecting such a line rests on the limit 4 - 2 + 1 = 3 at position 1.
  const PuzzleState start =
      Prepared(4, {.left = {0, 2}}, {{0, 1, 4}, {1, 1, 1}, {2, 1, 2}, {3, 1, 3}});
  const PuzzleState after = RunBoth(
      start, [](PuzzleState& s) { reference::CheckVisibleCount(s, reference::kLeft, 1, 2); },
      [](SolveBoard& s) { CheckVisibleCount(s, s.sides[SideIndex(Side::kLeft)][1]); });
  EXPECT_EQ(after.status, STATUS_NONE);
  // The height limit of position 1 still rejects the line.
  EXPECT_EQ(ON_BOTH_FORMS(start, CheckClues(s)).status, STATUS_NO_SOLUTION);
}

TEST(RunSweep, DoesNothingAfterAContradiction) {
  PuzzleState start = Prepared(4, {.top = {2}}, {{0, 0, 4}});
  // The single candidate and the equal pair in row 3 give the passes something to change, so a
  // pass that still ran would show up in the comparison.
  KeepOnly(start, 2, 2, {3});
  KeepOnly(start, 1, 3, {1, 2});
  KeepOnly(start, 2, 3, {1, 2});
  start.status = STATUS_NO_SOLUTION;
  start.changeCount = 5;
  const PuzzleState after = ON_BOTH_FORMS(start, RunSweep(s));
  PuzzleState expected = start;
  // The counter is cleared even when no pass runs, so a loop that sweeps until nothing changes
  // ends here instead of reading the old 5.
  expected.changeCount = 0;
  EXPECT_EQ(FirstDifference(expected, after), "");
}

}  // namespace
}  // namespace zig::test
