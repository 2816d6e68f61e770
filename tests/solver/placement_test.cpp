// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "tests/solver/solver_test_support.h"

namespace zig::test {
namespace {

// Runs tower placement, the start rules and the save slots through ON_BOTH_FORMS, which makes the
// same calls on the reference and on the working form and fails if the two PuzzleStates differ. It
// returns the reference's result, so the later expectations judge that one and hold for the
// working form through the equality. Start states come from Puzzle, which sets size, mode and
// clues, or from Prepared, which also applies the start rules and placements and then zeroes
// changeCount. Cells are indexed [column][row], top and bottom lines by column, left and right
// lines by row.
TEST(PlaceValue, MarksCellLinesAndCounts) {
  const PuzzleState start = Prepared(6, {});
  const PuzzleState after = ON_BOTH_FORMS(start, PlaceValue(s, 2, 3, 5));

  EXPECT_EQ(after.cells[2][3].value, 5);
  EXPECT_EQ(Candidates(after, 2, 3), "[5]");
  // A filled cell has every height excluded, its own 5 too, so its flags alone look like a cell
  // without candidates; value has to be read first, as Candidates does.
  for (int v = 1; v <= 6; ++v) EXPECT_EQ(after.cells[2][3].excluded(v), 1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(after.cells[2][i].excluded(5), 1) << "row " << i;
    EXPECT_EQ(after.cells[i][3].excluded(5), 1) << "column " << i;
  }
  // Row 2 and column 1 do not touch the tower at column 2, row 3. If column and row were swapped,
  // the 5 would be gone here.
  EXPECT_EQ(Candidates(after, 1, 2), "123456");
  // Flags for heights above N start at 0 and must stay so, even in the tower's own cell, where 1
  // to 6 are all set.
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      for (int v = 7; v <= kMaxBoard; ++v) EXPECT_EQ(after.cells[c][r].excluded(v), 0);
    }
  }
  for (const LineRecord* record :
       {&after.topLines[2], &after.bottomLines[2], &after.leftLines[3], &after.rightLines[3]}) {
    EXPECT_EQ(record->used(5), 1);
    EXPECT_EQ(record->placedCount, 1);
  }
  EXPECT_EQ(after.topLines[3].placedCount, 0);
  EXPECT_EQ(after.emptyCount, 35);
  EXPECT_EQ(after.changeCount, 1);
}

TEST(PlaceValue, IntoFilledCellOnlyReportsContradiction) {
  const PuzzleState start = Prepared(6, {}, {{2, 3, 5}});
  const PuzzleState after = ON_BOTH_FORMS(start, PlaceValue(s, 2, 3, 1));

  EXPECT_EQ(after.status, STATUS_NO_SOLUTION);
  // Apart from the status nothing may move: the old 5, the flags, the line records, emptyCount and
  // changeCount are all compared with the start.
  PuzzleState expected = start;
  expected.status = STATUS_NO_SOLUTION;
  EXPECT_EQ(FirstDifference(expected, after), "");
}

// One board with what the start rules must leave on it. The list of towers is complete, because
// the test also compares their number, while limits only samples some cells.
struct StartRuleCase {
  const char* name;
  int n;
  SideClues clues;
  std::vector<Tower> towers;                          // expected towers
  std::vector<std::pair<Tower, const char*>> limits;  // cell (height unused) -> candidates
  int emptyCount;

  friend void PrintTo(const StartRuleCase& test, std::ostream* out) { *out << test.name; }
};

class StartRules : public testing::TestWithParam<StartRuleCase> {};

TEST_P(StartRules, LeaveTheseCandidates) {
  const StartRuleCase& test = GetParam();
  const PuzzleState after = ON_BOTH_FORMS(Puzzle(test.n, test.clues), PrepareSolve(s));

  EXPECT_EQ(after.status, STATUS_NONE);
  EXPECT_EQ(after.emptyCount, test.emptyCount);
  int towers = 0;
  for (int c = 0; c < test.n; ++c) {
    for (int r = 0; r < test.n; ++r) towers += after.cells[c][r].value > 0 ? 1 : 0;
  }
  EXPECT_EQ(towers, static_cast<int>(test.towers.size()));
  for (const Tower& t : test.towers) EXPECT_EQ(after.cells[t.column][t.row].value, t.height);
  for (const auto& [cell, candidates] : test.limits) {
    EXPECT_EQ(Candidates(after, cell.column, cell.row), candidates)
        << "cell " << cell.column << "," << cell.row;
  }
}

// A clue k above 1 limits the cell p steps from its side, counted from 0, to heights up to N - k +
// 1 + p. For clue 3 on N 5 that gives 3, 4, 5; for clue 6 on N 4 it gives -1, 0, 1, 2, so the
// first two cells keep no candidate, yet the status stays STATUS_NONE. A clue of 1 puts N next to
// it; two such clues at one corner fill a single cell, and two facing each other put N into one
// column twice without a contradiction being reported.
INSTANTIATE_TEST_SUITE_P(
    Clues, StartRules,
    testing::Values(
        StartRuleCase{"NoClues", 6, {}, {}, {{{0, 0, 0}, "123456"}, {{5, 5, 0}, "123456"}}, 36},
        StartRuleCase{
            "TopThree",
            5,
            {.top = {0, 3}},
            {},
            {{{1, 0, 0}, "123"}, {{1, 1, 0}, "1234"}, {{1, 2, 0}, "12345"}, {{0, 0, 0}, "12345"}},
            25},
        StartRuleCase{
            "LeftFour",
            4,
            {.left = {0, 0, 4}},
            {},
            {{{0, 2, 0}, "1"}, {{1, 2, 0}, "12"}, {{2, 2, 0}, "123"}, {{3, 2, 0}, "1234"}},
            16},
        StartRuleCase{
            "BottomAndRightCountFromTheirSide",
            5,
            {.bottom = {0, 0, 0, 4}, .right = {3}},
            {},
            {{{3, 4, 0}, "12"}, {{3, 3, 0}, "123"}, {{3, 0, 0}, "1234"}, {{4, 0, 0}, "123"}},
            25},
        StartRuleCase{
            "CornerSharedByTwoClueOnes", 5, {.top = {1}, .left = {1}}, {{0, 0, 5}}, {}, 24},
        StartRuleCase{"TopAndBottomOneInOneColumn",
                      5,
                      {.top = {0, 0, 1}, .bottom = {0, 0, 1}},
                      {{2, 0, 5}, {2, 4, 5}},
                      {},
                      23},
        StartRuleCase{"NegativeClueCountsAsNone",
                      4,
                      {.top = {-3}, .left = {-1}},
                      {},
                      {{{0, 0, 0}, "1234"}},
                      16},
        // A clue above N: the limit drops below 1 at the first positions.
        StartRuleCase{"ClueAboveN",
                      4,
                      {.top = {0, 6}},
                      {},
                      {{{1, 0, 0}, ""}, {{1, 1, 0}, ""}, {{1, 2, 0}, "1"}, {{1, 3, 0}, "12"}},
                      16}),
    [](const testing::TestParamInfo<StartRuleCase>& info) { return std::string(info.param.name); });

TEST(PrepareSolve, DiscardsEarlierWorkButNothingBeyondTheBoard) {
  PuzzleState start = Puzzle(5, {.top = {2}});
  // Left-overs of an earlier solve and of a data file, inside and outside N.
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      start.cells[c][r].value = static_cast<std::int8_t>((c + r) % 5 + 1);
      for (int v = 1; v <= kMaxBoard; ++v) start.cells[c][r].excluded(v) = (c + r + v) % 2;
    }
  }
  for (int i = 0; i < kMaxBoard; ++i) {
    for (LineRecord* record :
         {&start.topLines[i], &start.bottomLines[i], &start.leftLines[i], &start.rightLines[i]}) {
      for (int v = 1; v <= kMaxBoard; ++v) record->used(v) = 1;
      // The 9 serves as a marker: a record that is reset shows 0, one left alone still shows 9.
      record->placedCount = 9;
    }
  }
  start.status = STATUS_CANNOT_SOLVE;

  const PuzzleState after = ON_BOTH_FORMS(start, PrepareSolve(s));

  EXPECT_EQ(after.status, STATUS_NONE);
  EXPECT_EQ(after.emptyCount, 25);
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      const CellRecord& cell = after.cells[c][r];
      const CellRecord& before = start.cells[c][r];
      if (c < 5 && r < 5) {
        EXPECT_EQ(cell.value, 0);
        for (int v = 6; v <= kMaxBoard; ++v) EXPECT_EQ(cell.excluded(v), before.excluded(v));
      } else {
        EXPECT_EQ(std::memcmp(&cell, &before, sizeof cell), 0) << "cell " << c << "," << r;
      }
    }
  }
  // The clue 2 above column 0 allows 5 - 2 + 1 = 4 at its first cell. The full lists also show
  // that the mixed flags set above were cleared up to N.
  EXPECT_EQ(Candidates(after, 0, 0), "1234");
  EXPECT_EQ(Candidates(after, 3, 3), "12345");
  for (int i = 0; i < kMaxBoard; ++i) {
    EXPECT_EQ(after.topLines[i].placedCount, i < 5 ? 0 : 9);
    // Within the board even used(12) goes back to 0, so line records are cleared past N, whereas
    // the cells keep their flags above N.
    EXPECT_EQ(after.rightLines[i].used(12), i < 5 ? 0 : 1);
  }
}

TEST(SaveSlots, NestedSavesRestoreExactly) {
  const PuzzleState start = Prepared(5, {.top = {3}}, {{1, 1, 2}});
  // Slot 1 is saved before the first placement and slot 2 after it, so restoring slot 2 removes
  // only the tower at (3,3). The second placement there hits a filled cell and sets the status,
  // which the restore leaves standing.
  const PuzzleState after = ON_BOTH_FORMS(start, {
    SaveSlot(s, 1);
    PlaceValue(s, 0, 4, 4);
    SaveSlot(s, 2);
    PlaceValue(s, 3, 3, 1);
    PlaceValue(s, 3, 3, 1);  // a contradiction: status 1
    RestoreSlot(s, 2);
  });
  PuzzleState expected = start;
  reference::PlaceValue(expected, 0, 4, 4);
  expected.status = STATUS_NO_SOLUTION;
  // The slots' own bytes are not predicted here, so they are copied over to keep them out of this
  // comparison; RunBoth has already compared them between the two forms.
  std::memcpy(&expected.saveSlot1, &after.saveSlot1, sizeof expected.saveSlot1);
  std::memcpy(&expected.saveSlot2, &after.saveSlot2, sizeof expected.saveSlot2);
  EXPECT_EQ(FirstDifference(expected, after), "");

  // This second run starts from the stored result, so slot 1 also has to survive StoreBoard and a
  // fresh LoadBoard in the working form.
  const PuzzleState restored = ON_BOTH_FORMS(after, RestoreSlot(s, 1));
  PuzzleState first = start;
  first.changeCount = 1;  // left by the placements, not part of a slot
  first.status = STATUS_NO_SOLUTION;
  std::memcpy(&first.saveSlot1, &after.saveSlot1, sizeof first.saveSlot1);
  std::memcpy(&first.saveSlot2, &after.saveSlot2, sizeof first.saveSlot2);
  EXPECT_EQ(FirstDifference(first, restored), "");
}

}  // namespace
}  // namespace zig::test
