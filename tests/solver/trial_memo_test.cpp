// SPDX-License-Identifier: MIT
// The records the second trial level keeps between trials: the memo of outer
// fields whose inner trials found no failing cell, and the survivors' guesses.
// Either one wrong would skip a trial that had to be made or hide a guess.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "solver/solve_board.h"
#include "solver/survivor_guesses.h"
#include "solver/trials.h"

namespace zig {
namespace {

SolveGrid FieldWith(int seed) {
  SolveGrid field;
  std::memset(&field, 0, sizeof field);
  for (int cell = 0; cell < kMaxBoard * kCellStride; ++cell) {
    field.candidates[cell] = static_cast<std::uint16_t>((cell * 37 + seed * 101) & 0x7f);
  }
  field.emptyCount = static_cast<std::int16_t>(seed);
  return field;
}

TEST(OuterTrialMemo, FindsAKeptFieldWhicheverTrialLeavesItAgain) {
  auto memo = std::make_unique<OuterTrialMemo>();
  const SolveGrid kept = FieldWith(1);
  EXPECT_FALSE(memo->Repeats(CellIndex(0, 0), 1, kept));
  memo->Keep(CellIndex(0, 0), 1, kept, 40);
  EXPECT_TRUE(memo->Repeats(CellIndex(0, 0), 1, kept));
  EXPECT_TRUE(memo->Repeats(CellIndex(3, 2), 5, kept));

  // Any byte of the record tells the fields apart, the passes' marks too.
  struct Change {
    const char* what;
    void (*apply)(SolveGrid&);
  };
  const Change changes[] = {
      {"a candidate", [](SolveGrid& f) { f.candidates[CellIndex(6, 6)] ^= 1; }},
      {"a tower", [](SolveGrid& f) { f.value[CellIndex(2, 5)] = 3; }},
      {"a pass mark", [](SolveGrid& f) { f.pending.pairLines ^= RowBit(4); }},
      {"a count", [](SolveGrid& f) { f.spares[35] ^= 1; }},
      {"the empty count", [](SolveGrid& f) { f.emptyCount++; }},
  };
  for (const Change& change : changes) {
    SolveGrid other = kept;
    change.apply(other);
    EXPECT_FALSE(memo->Repeats(CellIndex(0, 0), 1, other)) << change.what;
    EXPECT_FALSE(memo->Repeats(CellIndex(3, 2), 5, other)) << change.what;
  }
}

TEST(OuterTrialMemo, AFieldKeptOverIsFoundNoLonger) {
  auto memo = std::make_unique<OuterTrialMemo>();
  memo->Keep(CellIndex(1, 1), 2, FieldWith(1), 8);
  memo->Keep(CellIndex(4, 0), 3, FieldWith(2), 8);
  // The same trials leave new fields, many times over: the table of hashes
  // fills with entries whose slots moved on and is made anew.
  for (int seed = 3; seed < 400; seed += 2) {
    memo->Keep(CellIndex(1, 1), 2, FieldWith(seed), 8);
    memo->Keep(CellIndex(4, 0), 3, FieldWith(seed + 1), 8);
    ASSERT_TRUE(memo->Repeats(CellIndex(0, 5), 1, FieldWith(seed))) << seed;
    ASSERT_TRUE(memo->Repeats(CellIndex(0, 5), 1, FieldWith(seed + 1))) << seed;
    ASSERT_FALSE(memo->Repeats(CellIndex(0, 5), 1, FieldWith(seed - 2))) << seed;
    ASSERT_FALSE(memo->Repeats(CellIndex(1, 1), 2, FieldWith(seed - 1))) << seed;
  }
}

// A survivor's guesses are the towers it placed in the columns from its own
// on; the first survivor to place a cell keeps it until the next outer field.
TEST(SurvivorGuesses, NoteTheTowersASurvivorPlacedFromItsColumnOn) {
  SolveGrid outer;
  std::memset(&outer, 0, sizeof outer);
  auto place = [](SolveGrid& field, int column, int row, int height) {
    field.value[CellIndex(column, row)] = static_cast<std::int8_t>(height);
    field.towerIndexes[ColumnLine(column)] |= static_cast<std::uint16_t>(1u << row);
    field.towerIndexes[RowLine(row)] |= static_cast<std::uint16_t>(1u << column);
    field.emptyCount--;
  };
  outer.emptyCount = 81;
  place(outer, 5, 5, 9);  // stood before the trials: no guess from it
  const std::uint16_t all = 0x1ff;

  SurvivorGuesses guesses;
  guesses.StartOuterField();
  SolveGrid first = outer;
  place(first, 3, 4, 2);  // the trial's own tower
  place(first, 1, 2, 6);  // a column already passed
  place(first, 3, 7, 5);  // the same column, further down
  place(first, 4, 0, 1);
  place(first, 11, 8, 7);  // past the first blocks of four columns
  guesses.NoteSurvivor(outer, first, 12, CellIndex(3, 4), 2);
  SolveGrid second = outer;
  place(second, 3, 5, 3);
  place(second, 4, 0, 8);  // the first survivor's guess stands
  place(second, 6, 6, 4);
  guesses.NoteSurvivor(outer, second, 12, CellIndex(3, 5), 3);
  SolveGrid alone = outer;
  place(alone, 3, 6, 4);  // placed nothing but its own tower
  guesses.NoteSurvivor(outer, alone, 12, CellIndex(3, 6), 4);

  struct Case {
    int column, row, expected;
  };
  const Case cases[] = {
      {3, 7, 5}, {4, 0, 1}, {11, 8, 7}, {6, 6, 4},
      {1, 2, 0}, {5, 5, 0}, {7, 7, 0},  {3, 6, 4},  // the height that last survived there
  };
  for (const Case& c : cases) {
    EXPECT_EQ(guesses.FirstHeight(CellIndex(c.column, c.row), all), c.expected)
        << c.column << "," << c.row;
  }
  // A guess that is no candidate any more gives way.
  EXPECT_EQ(guesses.FirstHeight(CellIndex(3, 7), all & ~HeightBit(5)), 0);
  guesses.StartOuterField();
  EXPECT_EQ(guesses.FirstHeight(CellIndex(4, 0), all), 0);
}

}  // namespace
}  // namespace zig
