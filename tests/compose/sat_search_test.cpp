// SPDX-License-Identifier: MIT
#include "compose/sat_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "compose/exact_search.h"
#include "solver/trial_engine.h"
#include "tests/compose/compose_test_support.h"
#include "tests/solver/random_puzzle.h"

namespace zig::test {
namespace {

using compose::Field;
using compose::SearchResult;

// The own search alone, to its end.
SearchResult OwnSearch(const PuzzleState& puzzle, int limit) {
  compose::SearchLimits limits;
  limits.solutions = limit;
  limits.handOver = UINT64_MAX;
  return compose::FindSolutions(puzzle, limits);
}

// What both engines must agree on: how many solutions up to the limit, and
// the solutions themselves when there are fewer. Where the limit is reached,
// which ones each engine finds first is its own affair; they must be true
// and distinct.
void ExpectSameAnswer(const PuzzleState& puzzle, const SearchResult& own, const SearchResult& sat,
                      int limit) {
  ASSERT_TRUE(own.finished);
  ASSERT_TRUE(sat.finished);
  ASSERT_EQ(own.solutions.size(), sat.solutions.size());
  const bool all = static_cast<int>(own.solutions.size()) < limit;
  for (std::size_t i = 0; i < sat.solutions.size(); ++i) {
    const Field& field = sat.solutions[i];
    EXPECT_TRUE(compose::IsSolution(puzzle, field)) << Rows(field);
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(field == sat.solutions[j]) << Rows(field);
    if (all) {
      EXPECT_NE(std::find(own.solutions.begin(), own.solutions.end(), field), own.solutions.end())
          << Rows(field);
    }
  }
}

// Clues a random square shows, each kept with the given chance; or, for each
// line on its own, the clues of a random ordering of 1..N, which look like
// real clues but often contradict each other across lines.
PuzzleState RandomSet(int n, int keepPercent, bool fromSquare, std::mt19937& rng) {
  PuzzleState puzzle;
  if (fromSquare) {
    MakePuzzle(puzzle, RandomLatinSquare(n, rng), keepPercent / 100.0, rng);
    return puzzle;
  }
  puzzle = CluePuzzle(n);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int i = 0; i < n; ++i) {
    for (int pair = 0; pair < 2; ++pair) {
      int order[1][kMaxBoard];
      for (int j = 0; j < n; ++j) order[0][j] = j + 1;
      std::shuffle(order[0], order[0] + n, rng);
      // Read as a column: its top and bottom clues.
      const int start = VisibleCount(order, n, Side::kTop, 0);
      const int end = VisibleCount(order, n, Side::kBottom, 0);
      if (percent(rng) < keepPercent)
        SideLines(puzzle, kSides[2 * pair])[i].clue = static_cast<std::int8_t>(start);
      if (percent(rng) < keepPercent)
        SideLines(puzzle, kSides[2 * pair + 1])[i].clue = static_cast<std::int8_t>(end);
    }
  }
  return puzzle;
}

// Random clue sets of one size: how many, how full, and how many solutions
// the searches look for.
struct RandomSetCase {
  int n;
  int keepPercent;
  bool fromSquare;
  int sets;
  int limit;
};

TEST(SatSearch, AgreesWithTheOwnSearchOnRandomSets) {
  const RandomSetCase cases[] = {
      {4, 50, true, 20, 30}, {4, 60, false, 20, 30}, {5, 40, true, 12, 5},
      {5, 70, false, 12, 5}, {6, 60, true, 10, 2},   {6, 80, false, 10, 2},
      {7, 70, true, 6, 2},   {7, 85, false, 6, 2},   {8, 75, false, 4, 2},
  };
  std::mt19937 rng(20261216);
  for (const RandomSetCase& c : cases) {
    for (int i = 0; i < c.sets; ++i) {
      const PuzzleState puzzle = RandomSet(c.n, c.keepPercent, c.fromSquare, rng);
      SCOPED_TRACE("N " + std::to_string(c.n) + ": " + CluesText(puzzle));
      ExpectSameAnswer(puzzle, OwnSearch(puzzle, c.limit),
                       compose::FindSolutionsBySat(puzzle, c.limit), c.limit);
    }
  }
}

// What the solver's solve of the clues alone leaves, for the engine to
// start from.
PuzzleState DeducedBySolver(const PuzzleState& puzzle, int levelCap) {
  PuzzleState work = puzzle;
  TrialOptions options;
  options.levelCap = levelCap;
  SolveInPlace(work, options);
  return work;
}

TEST(SatSearch, FromTheSolversDeductionsAgreesWithTheOwnSearch) {
  const RandomSetCase cases[] = {
      {4, 50, true, 12, 30}, {5, 40, true, 8, 5},  {5, 70, false, 8, 5}, {6, 50, true, 8, 2},
      {7, 60, true, 5, 2},   {7, 85, false, 5, 2}, {8, 55, true, 3, 2},  {8, 75, false, 3, 2},
  };
  std::mt19937 rng(20270102);
  for (const RandomSetCase& c : cases) {
    for (int i = 0; i < c.sets; ++i) {
      const PuzzleState puzzle = RandomSet(c.n, c.keepPercent, c.fromSquare, rng);
      const SearchResult own = OwnSearch(puzzle, c.limit);
      for (int levelCap : {0, 1}) {
        SCOPED_TRACE("N " + std::to_string(c.n) + ", level " + std::to_string(levelCap) + ": " +
                     CluesText(puzzle));
        ExpectSameAnswer(
            puzzle, own,
            compose::FindSolutionsBySatFromDeduced(DeducedBySolver(puzzle, levelCap), c.limit),
            c.limit);
      }
    }
  }
}

// The towers and the excluded heights are facts to the engine: of the two
// solutions, the one a tower or an exclusion rules out is not found.
TEST(SatSearch, FromDeducedTakesTheFieldAsFacts) {
  const PuzzleState puzzle = CluePuzzle(4, {.top = {0, 2}, .bottom = {3}, .left = {0, 2}});
  const SearchResult both = OwnSearch(puzzle, 1000);
  ASSERT_GE(both.solutions.size(), 2u);
  ASSERT_LT(both.solutions.size(), 1000u);
  const Field& kept = both.solutions[0];
  const Field& other = both.solutions[1];
  int column = 0;
  int row = 0;
  while (kept.height[column][row] == other.height[column][row]) {
    if (++row == 4) {
      row = 0;
      ++column;
    }
  }
  PuzzleState placed = puzzle;
  placed.cells[column][row].value = kept.height[column][row];
  PuzzleState excluded = puzzle;
  excluded.cells[column][row].excluded(other.height[column][row]) = 1;
  for (const PuzzleState& deduced : {placed, excluded}) {
    const SearchResult found = compose::FindSolutionsBySatFromDeduced(deduced, 1000);
    ASSERT_TRUE(found.finished);
    EXPECT_NE(std::find(found.solutions.begin(), found.solutions.end(), kept),
              found.solutions.end());
    EXPECT_EQ(std::find(found.solutions.begin(), found.solutions.end(), other),
              found.solutions.end());
    for (const Field& field : found.solutions) EXPECT_TRUE(compose::IsSolution(puzzle, field));
  }
}

TEST(SatSearch, AgreesWithTheOwnSearchOnATable) {
  struct Case {
    const char* name;
    int n;
    SideClues clues;
    int solutions;  // up to 2
  };
  const Case cases[] = {
      {"worked example",
       4,
       {.top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}},
       1},
      {"two clues 1 on one column", 4, {.top = {1}, .bottom = {1}}, 0},
      {"clue above N", 5, {.top = {0, 6}}, 0},
      {"clue N and clue 2 on one row", 6, {.left = {6}, .right = {2}}, 0},
      {"clue N and clue 1 on one row", 6, {.left = {6}, .right = {1}}, 2},
      {"no clues", 12, {}, 2},
      {"unique 8x8 with minimal clues",
       8,
       {.top = {0, 3, 2, 0, 4, 2, 0, 3},
        .bottom = {3, 3, 0, 7, 0, 4, 3, 0},
        .left = {3, 0, 2, 0, 0, 7, 0, 2},
        .right = {4, 4, 0, 0, 4, 0, 3, 4}},
       1},
      {"8x8: two clues 1 on top, left 3, right 4",
       8,
       {.top = {0, 0, 1, 1}, .left = {0, 0, 0, 0, 0, 0, 0, 3}, .right = {0, 0, 0, 0, 0, 0, 4}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PuzzleState puzzle = CluePuzzle(c.n, c.clues);
    const SearchResult sat = compose::FindSolutionsBySat(puzzle, 2);
    EXPECT_EQ(static_cast<int>(sat.solutions.size()), c.solutions);
    ExpectSameAnswer(puzzle, OwnSearch(puzzle, 2), sat, 2);
  }
}

// A consistent 12x12 set on which the own search branches for minutes
// without finding a solution; handed over, it is decided at once.
TEST(SatSearch, DecidesTheOwnSearchsHardTail) {
  const PuzzleState puzzle = CluePuzzle(12, {.top = {3, 3, 3, 0, 3, 2, 5, 0, 4, 0, 0, 3},
                                             .bottom = {2, 4, 0, 0, 5, 0, 2, 0, 3, 4, 2, 3},
                                             .left = {2, 4, 0, 0, 0, 0, 2, 4, 1, 4, 3, 0},
                                             .right = {3, 2, 5, 3, 7, 0, 6, 0, 0, 2, 4, 4}});
  const SearchResult found = compose::FindSolutions(puzzle, 2);
  EXPECT_TRUE(found.finished);
  EXPECT_TRUE(found.bySat);
  EXPECT_EQ(found.branchings, compose::kHandOverBranchings);
  ASSERT_EQ(found.solutions.size(), 2u);
  EXPECT_TRUE(compose::IsSolution(puzzle, found.solutions[0]));
  EXPECT_TRUE(compose::IsSolution(puzzle, found.solutions[1]));
  EXPECT_FALSE(found.solutions[0] == found.solutions[1]);
}

TEST(SatSearch, KeepsTheKnownSolutionsFirstAndLooksOnlyForOthers) {
  const PuzzleState puzzle = CluePuzzle(5, {.top = {5}, .left = {5}});
  const SearchResult own = OwnSearch(puzzle, 1000);
  ASSERT_GE(own.solutions.size(), 3u);
  const std::vector<Field> known = {own.solutions[2], own.solutions[0]};
  const SearchResult sat =
      compose::FindSolutionsBySat(puzzle, 1000, compose::Deadline::Never(), known);
  ASSERT_TRUE(sat.finished);
  ASSERT_EQ(sat.solutions.size(), own.solutions.size());
  EXPECT_TRUE(sat.solutions[0] == known[0]);
  EXPECT_TRUE(sat.solutions[1] == known[1]);
  ExpectSameAnswer(puzzle, own, sat, 1000);
  // Known solutions at the limit already: nothing to look for.
  const SearchResult full =
      compose::FindSolutionsBySat(puzzle, 1, compose::Deadline::Never(), known);
  EXPECT_TRUE(full.finished);
  ASSERT_EQ(full.solutions.size(), 1u);
  EXPECT_TRUE(full.solutions[0] == known[0]);
}

TEST(SatSearch, GivesUpAtAPassedDeadline) {
  const SearchResult found =
      compose::FindSolutionsBySat(CluePuzzle(12), 2, compose::Deadline::AfterSeconds(0));
  EXPECT_FALSE(found.finished);
  EXPECT_TRUE(found.solutions.empty());
}

TEST(SatSearch, RefusesWhatTheOwnSearchRefuses) {
  for (int n : {0, 3, 13, -1}) {
    PuzzleState puzzle{};
    puzzle.boardSize = static_cast<std::int8_t>(n);
    const SearchResult found = compose::FindSolutionsBySat(puzzle, 2);
    EXPECT_TRUE(found.finished) << n;
    EXPECT_TRUE(found.solutions.empty()) << n;
  }
  EXPECT_TRUE(compose::FindSolutionsBySat(CluePuzzle(6, {.right = {0, 7}}), 2).solutions.empty());
}

}  // namespace
}  // namespace zig::test
