// SPDX-License-Identifier: MIT
#include "compose/exact_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "compose/sat_search.h"
#include "tests/compose/compose_test_support.h"
#include "tests/solver/random_puzzle.h"
#include "tests/support/all_solutions.h"
#include "tests/support/clues.h"

namespace zig::test {
namespace {

using compose::Field;
using compose::FindSolutions;

std::vector<Field> AsFields(const std::vector<PlainField>& plain) {
  std::vector<Field> fields;
  for (const PlainField& solution : plain) {
    Field field;
    field.n = solution.n;
    for (int c = 0; c < field.n; ++c) {
      for (int r = 0; r < field.n; ++r)
        field.height[c][r] = static_cast<std::int8_t>(solution.height[c][r]);
    }
    fields.push_back(field);
  }
  return fields;
}

std::vector<std::string> Sorted(const std::vector<Field>& fields) {
  std::vector<std::string> rows;
  for (const Field& field : fields) rows.push_back(Rows(field));
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Random clue sets: those a random square shows, each kept with a
// probability, and clues drawn at random, which often admit no solution.
PuzzleState RandomClues(int n, int keepPercent, bool fromSquare, std::mt19937& rng) {
  PuzzleState puzzle;
  if (fromSquare) {
    MakePuzzle(puzzle, RandomLatinSquare(n, rng), keepPercent / 100.0, rng);
    return puzzle;
  }
  puzzle = PuzzleState{};
  puzzle.boardSize = static_cast<std::int8_t>(n);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> clue(1, n);
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (percent(rng) < keepPercent)
        SideLines(puzzle, side)[i].clue = static_cast<std::int8_t>(clue(rng));
    }
  }
  return puzzle;
}

// The search must find exactly the solutions the plain enumeration finds:
// a deduction pass that wrongly removed a solution, or a full field let
// through against its clues, shows up as a difference here.
TEST(ExactSearch, FindsTheSameSolutionsAsPlainEnumeration) {
  struct Case {
    int n;
    int keepPercent;
    bool fromSquare;
    int puzzles;
  };
  const Case cases[] = {
      {4, 25, true, 300},  {4, 50, true, 300},  {4, 100, true, 100}, {4, 30, false, 300},
      {4, 60, false, 300}, {5, 30, true, 80},   {5, 60, true, 150},  {5, 100, true, 60},
      {5, 25, false, 80},  {5, 50, false, 150}, {6, 70, true, 6},    {6, 85, true, 20},
  };
  constexpr int kLimit = 1000;
  std::mt19937 rng(20240611);
  AllSolutions plain;
  for (const Case& c : cases) {
    for (int i = 0; i < c.puzzles; ++i) {
      const PuzzleState puzzle = RandomClues(c.n, c.keepPercent, c.fromSquare, rng);
      const std::vector<Field> expected = AsFields(plain.Find(puzzle, kLimit));
      const compose::SearchResult found = FindSolutions(puzzle, kLimit);
      SCOPED_TRACE("N " + std::to_string(c.n) + ": " + CluesText(puzzle));
      ASSERT_TRUE(found.finished);
      if (static_cast<int>(expected.size()) < kLimit) {
        ASSERT_EQ(Sorted(found.solutions), Sorted(expected));
      } else {
        // Too many to list both ways: the search must still stop at the
        // limit with distinct true solutions.
        ASSERT_EQ(found.solutions.size(), static_cast<std::size_t>(kLimit));
        const std::vector<std::string> rows = Sorted(found.solutions);
        ASSERT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
        for (const Field& field : found.solutions) ASSERT_TRUE(compose::IsSolution(puzzle, field));
      }
    }
  }
}

TEST(ExactSearch, StopsAtTheLimitAndNamesWhatItFound) {
  struct Case {
    const char* name;
    int n;
    SideClues clues;
    int limit;
    std::vector<std::string> solutions;
  };
  const Case cases[] = {
      {"worked example, unique",
       4,
       {.top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}},
       2,
       {"4321 / 3412 / 1243 / 2134"}},
      {"a clue N fixes its line, the rest stays open", 4, {.left = {4}}, 2, {"*", "*"}},
      {"two clues 1 on one column", 4, {.top = {1}, .bottom = {1}}, 2, {}},
      {"clue above N", 5, {.top = {0, 6}}, 2, {}},
      // The sweeps fill every cell here, heights twice in a line and all;
      // only the whole-field check at the end turns the field down.
      {"a field the sweeps fill against the clues",
       4,
       {.top = {3, 1, 0, 1}, .bottom = {0, 1, 0, 1}, .left = {0, 4, 0, 1}, .right = {1, 1}},
       2,
       {}},
      {"no clues, N 12", 12, {}, 2, {"*", "*"}},
      {"no clues, limit 1", 7, {}, 1, {"*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PuzzleState puzzle = CluePuzzle(c.n, c.clues);
    const compose::SearchResult found = FindSolutions(puzzle, c.limit);
    EXPECT_TRUE(found.finished);
    ASSERT_EQ(found.solutions.size(), c.solutions.size());
    for (std::size_t i = 0; i < c.solutions.size(); ++i) {
      EXPECT_TRUE(compose::IsSolution(puzzle, found.solutions[i]));
      if (c.solutions[i] != "*") {
        EXPECT_EQ(Rows(found.solutions[i]), c.solutions[i]);
      }
    }
  }
}

// Clues that make the solver's passes place a height twice in a line, or
// fill a line against its clue, have nothing below the node where that
// happens. A search that noticed only at full fields walked the whole
// subtree (a minute for the 8x8 case); here each must end within a handful
// of placements, long before the second engine would take over.
TEST(ExactSearch, RejectsClashingTowersAtOnce) {
  struct Case {
    const char* name;
    int n;
    SideClues clues;
  };
  const Case cases[] = {
      {"8x8: two clues 1 on top, left 3, right 4",
       8,
       {.top = {0, 0, 1, 1}, .left = {0, 0, 0, 0, 0, 0, 0, 3}, .right = {0, 0, 0, 0, 0, 0, 4}}},
      {"7x7: two clues 1 on top, left 3, right 4",
       7,
       {.top = {0, 0, 1, 1}, .left = {0, 0, 0, 0, 0, 0, 3}, .right = {0, 0, 0, 0, 0, 4}}},
      {"5x5: two clues 1 on top", 5, {.top = {0, 1, 0, 1}}},
      {"6x6: clues 1 at both ends of a row", 6, {.left = {0, 0, 1}, .right = {0, 0, 1}}},
      {"9x9: two clues 1 on the left, a clue 2 beside", 9, {.top = {2}, .left = {0, 1, 1}}},
      {"10x10: two clues 1 on the bottom", 10, {.bottom = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}}},
      {"11x11: clue N on top, 2 below it",
       11,
       {.top = {0, 0, 0, 0, 11}, .bottom = {0, 0, 0, 0, 2}}},
      {"12x12: two clues 1 on the right, a clue 12 on top",
       12,
       {.top = {12}, .right = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}}},
      {"12x12: clue N on the left, 1 on top", 12, {.top = {0, 0, 0, 1}, .left = {12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    compose::SearchLimits limits;
    limits.branchings = 50;
    const compose::SearchResult found = FindSolutions(CluePuzzle(c.n, c.clues), limits);
    EXPECT_TRUE(found.finished);
    EXPECT_TRUE(found.solutions.empty());
  }
}

// Random clue sets with two clues 1 on one side, on top of a random
// square's clues: never a solution, always found out at once.
TEST(ExactSearch, DecidesTwoCluesOneOnASideAtOnce) {
  std::mt19937 rng(20261216);
  for (int n = 5; n <= 12; ++n) {
    for (int i = 0; i < 6; ++i) {
      PuzzleState puzzle = RandomClues(n, 50, true, rng);
      const Side side = kSides[rng() % 4];
      const int first = static_cast<int>(rng() % n);
      const int second = (first + 1 + static_cast<int>(rng() % (n - 1))) % n;
      SideLines(puzzle, side)[first].clue = 1;
      SideLines(puzzle, side)[second].clue = 1;
      SCOPED_TRACE("N " + std::to_string(n) + ": " + CluesText(puzzle));
      compose::SearchLimits limits;
      limits.branchings = 50;
      const compose::SearchResult found = FindSolutions(puzzle, limits);
      EXPECT_TRUE(found.finished);
      EXPECT_TRUE(found.solutions.empty());
    }
  }
}

TEST(ExactSearch, LooksOnlyAtTheClues) {
  // Towers, flags, status and mode left in the puzzle change nothing.
  PuzzleState puzzle{};
  puzzle.boardSize = 4;
  puzzle.topLines[0].clue = 4;
  puzzle.mode = MODE_AUTO_SOLVED;
  puzzle.status = STATUS_NO_SOLUTION;
  puzzle.cells[0][0].value = 3;
  puzzle.cells[1][1].excluded(2) = 1;
  const compose::SearchResult found = FindSolutions(puzzle, 1000);
  PuzzleState cluesOnly{};
  cluesOnly.boardSize = 4;
  cluesOnly.topLines[0].clue = 4;
  EXPECT_EQ(Sorted(found.solutions), Sorted(FindSolutions(cluesOnly, 1000).solutions));
  EXPECT_EQ(found.solutions.size(), 24u);
}

TEST(ExactSearch, RefusesBoardSizesOutOfRange) {
  for (int n : {0, 3, 13, -1}) {
    PuzzleState puzzle{};
    puzzle.boardSize = static_cast<std::int8_t>(n);
    EXPECT_TRUE(FindSolutions(puzzle, 2).solutions.empty()) << n;
  }
}

TEST(ExactSearch, GivesUpAtAPassedDeadline) {
  PuzzleState puzzle{};
  puzzle.boardSize = 12;
  const compose::SearchResult found =
      FindSolutions(puzzle, 1000000, compose::Deadline::AfterSeconds(0));
  EXPECT_FALSE(found.finished);
}

// A generated 12x12 puzzle on which the search alone wanders for long
// before it has proved the one solution: the answer is the second engine's.
TEST(ExactSearch, ProvesAHardUniquePuzzleAsTheSecondEngineDoes) {
  // Top, bottom, left and right clues by index, 0 for none.
  const SideClues clues = {{0, 0, 0, 9, 0, 7, 11, 10, 8, 0, 0, 12},
                           {2, 2, 2, 0, 2, 0, 0, 0, 0, 2, 2, 0},
                           {0, 1, 5, 0, 0, 0, 0, 0, 2, 0, 0, 0},
                           {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}};
  const PuzzleState puzzle = CluePuzzle(12, clues);
  const compose::SearchResult found = FindSolutions(puzzle, 2);
  const compose::SearchResult second = compose::FindSolutionsBySat(puzzle, 2);
  ASSERT_TRUE(found.finished);
  ASSERT_TRUE(second.finished);
  ASSERT_EQ(found.solutions.size(), 1u);
  ASSERT_EQ(second.solutions.size(), 1u);
  EXPECT_EQ(Rows(found.solutions[0]), Rows(second.solutions[0]));
}

}  // namespace
}  // namespace zig::test
