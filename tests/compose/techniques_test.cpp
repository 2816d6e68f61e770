// SPDX-License-Identifier: MIT
#include "compose/explain/techniques.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compose/explain/explain.h"
#include "compose/explain/rules.h"
#include "io/puzzle_text.h"

namespace zig::compose::explain {
namespace {

PuzzleState PuzzleOfId(const std::string& id) {
  const PuzzleTextResult text = ReadPuzzleText(id);
  EXPECT_EQ(text.error, PuzzleTextError::kNone) << id;
  PuzzleState puzzle{};
  puzzle.boardSize = text.clues.boardSize;
  for (Side side : kSides) {
    for (int i = 0; i < kMaxBoard; ++i)
      SideLines(puzzle, side)[i].clue = text.clues.clue[SideIndex(side)][i];
  }
  return puzzle;
}

void FollowRules(Grid& grid) {
  Step step;
  while (FindSimplestStep(grid, step)) ApplyStep(grid, step);
}

// ---------------------------------------------------------------------------
// One field per technique where it, and nothing simpler, applies: no rule
// of the explanation and no technique before it in the rating's order.

struct Candidates {
  int column, row;
  std::vector<int> heights;
};

struct TechniqueFixture {
  const char* name;
  // Clues as a game id, whose rules are followed to their end first; or,
  // without one, an empty field of n by n.
  const char* id;
  int n;
  std::vector<Candidates> candidates;
  Technique technique;
  std::vector<Fact> excludes;
};

Grid FixtureGrid(const TechniqueFixture& fixture) {
  PuzzleState puzzle{};
  if (fixture.id[0] != '\0') {
    puzzle = PuzzleOfId(fixture.id);
  } else {
    puzzle.boardSize = static_cast<std::int8_t>(fixture.n);
  }
  Grid grid = GridOfClues(puzzle);
  FollowRules(grid);
  for (const Candidates& c : fixture.candidates) {
    grid.cand[c.column][c.row] = 0;
    for (int v : c.heights) grid.cand[c.column][c.row] |= Bit(v);
  }
  return grid;
}

const TechniqueFixture kTechniqueFixtures[] = {
    // A peer's easy 4x4 whose clue rules ours lack: once ours run out, the
    // orders of column 3 that its clue 1 above and 3 below allow never put
    // 2 in r3c3 or 1 in r4c3.
    {"line arrangements",
     "4:2/2/1/3/2/2/3/1/3/1/2/2/2/3/2/1",
     0,
     {},
     Technique::kLineArrangements,
     {{2, 2, 2}, {2, 3, 1}}},
    // Row 1: three cells holding only 3, 4 and 5 keep them from the others.
    {"naked triple",
     "",
     5,
     {{0, 0, {1, 2, 3}},
      {1, 0, {1, 2, 4}},
      {2, 0, {3, 4, 5}},
      {3, 0, {3, 4, 5}},
      {4, 0, {3, 4, 5}}},
     Technique::kSubset,
     {{0, 0, 3}, {1, 0, 4}}},
    // Row 1 of 7: 1 and 2 have only r1c1 and r1c2, which lose the rest;
    // no set of four cells or fewer holds as few heights.
    {"hidden pair",
     "",
     7,
     {{0, 0, {1, 2, 3, 4}},
      {1, 0, {1, 2, 5, 6}},
      {2, 0, {3, 4, 5, 6, 7}},
      {3, 0, {3, 4, 5, 6, 7}},
      {4, 0, {3, 4, 5, 6, 7}},
      {5, 0, {3, 4, 5, 6, 7}},
      {6, 0, {3, 4, 5, 6, 7}}},
     Technique::kSubset,
     {{0, 0, 3}, {0, 0, 4}, {1, 0, 5}, {1, 0, 6}}},
    // 1 in rows 1 and 2 only in columns 1 and 2: rows 3 and 4 lose it there.
    {"x-wing",
     "",
     4,
     {{2, 0, {2, 3, 4}}, {3, 0, {2, 3, 4}}, {2, 1, {2, 3, 4}}, {3, 1, {2, 3, 4}}},
     Technique::kFish,
     {{0, 2, 1}, {1, 2, 1}, {0, 3, 1}, {1, 3, 1}}},
    // r1c1 is 1, or else it is 2, r1c3 is 3 and r3c3 is 1: either way r3c1,
    // in line with r1c1 and r3c3, is not 1.
    {"forcing chain",
     "",
     5,
     {{0, 0, {1, 2}}, {2, 0, {2, 3}}, {2, 2, {1, 3}}},
     Technique::kForcingChain,
     {{0, 2, 1}}},
};

class TechniqueFixtures : public ::testing::TestWithParam<TechniqueFixture> {};

TEST_P(TechniqueFixtures, AppliesWhereNothingSimplerDoes) {
  const TechniqueFixture& fixture = GetParam();
  const Grid grid = FixtureGrid(fixture);
  Step step;
  ASSERT_FALSE(FindSimplestStep(grid, step)) << RuleId(step.rule);
  std::vector<Fact> excludes;
  for (int t = 0; t < static_cast<int>(fixture.technique); ++t) {
    EXPECT_FALSE(FindTechnique(grid, static_cast<Technique>(t), excludes)) << "technique " << t;
  }
  ASSERT_TRUE(FindTechnique(grid, fixture.technique, excludes));
  EXPECT_EQ(excludes, fixture.excludes);
}

INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueFixtures, ::testing::ValuesIn(kTechniqueFixtures),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == ' ' || c == '-' ? '_' : c;
                           return name;
                         });

// A line listed only where it has few arrangements: an open 6-cell line
// with a clue 2 has hundreds, and is left alone even though they rule out
// the 6 next to the clue.
TEST(Techniques, ALineWithManyArrangementsIsNotListed) {
  const Grid grid = GridOfClues(PuzzleOfId("6:2" + std::string(23, '/')));
  std::vector<Fact> excludes;
  EXPECT_FALSE(FindLineArrangements(grid, excludes));
}

// ---------------------------------------------------------------------------
// Over generated and peer puzzles of every size, each technique keeps the
// solution's heights, and the rating is as far as the rules and techniques
// reach.

struct RatedPuzzle {
  std::string source;
  std::string id;
};

std::vector<RatedPuzzle> LoadPuzzles() {
  std::vector<RatedPuzzle> puzzles;
  std::ifstream in(ZIG_EXPLAIN_PUZZLES);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    RatedPuzzle entry;
    words >> entry.source >> entry.id;
    if (!entry.id.empty()) puzzles.push_back(entry);
  }
  return puzzles;
}

const std::vector<RatedPuzzle>& Puzzles() {
  static const std::vector<RatedPuzzle> puzzles = LoadPuzzles();
  return puzzles;
}

bool RemovesSolution(const std::vector<Fact>& excludes, const Field& solution) {
  for (const Fact& fact : excludes) {
    if (solution.height[fact.column][fact.row] == fact.height) return true;
  }
  return false;
}

class RatedPuzzles : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RatedPuzzles, TechniquesKeepTheSolution) {
  const RatedPuzzle& entry = Puzzles()[GetParam()];
  SCOPED_TRACE(entry.source + " " + entry.id);
  const PuzzleState puzzle = PuzzleOfId(entry.id);
  const auto solutions = SolutionsOf(puzzle);
  ASSERT_TRUE(solutions && solutions->size() == 1);
  const Field& solution = solutions->front();
  Grid grid = GridOfClues(puzzle);
  int tier = 1;
  std::vector<Fact> excludes;
  while (true) {
    FollowRules(grid);
    if (IsFull(grid)) break;
    bool found = false;
    for (int t = 0; t < 4 && !found; ++t) {
      if (!FindTechnique(grid, static_cast<Technique>(t), excludes)) continue;
      ASSERT_FALSE(excludes.empty());
      EXPECT_FALSE(RemovesSolution(excludes, solution)) << "technique " << t;
      for (const Fact& fact : excludes) {
        grid.cand[fact.column][fact.row] &= static_cast<std::uint16_t>(~Bit(fact.height));
      }
      tier = std::max(tier, t <= static_cast<int>(Technique::kSubset) ? 3 : 4);
      found = true;
    }
    if (!found) {
      tier = 5;
      break;
    }
  }
  for (int c = 0; c < grid.n && tier < 5; ++c) {
    for (int r = 0; r < grid.n; ++r) EXPECT_EQ(grid.value[c][r], solution.height[c][r]);
  }
  const TechniqueRating rating = RateByTechniques(GridOfClues(puzzle));
  EXPECT_EQ(rating.finished, tier < 5);
  if (tier >= 3) {
    EXPECT_EQ(rating.tier, tier);
  }
}

INSTANTIATE_TEST_SUITE_P(Puzzle, RatedPuzzles, ::testing::Range<std::size_t>(0, Puzzles().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::to_string(info.param) + "_" + Puzzles()[info.param].source;
                         });

// ---------------------------------------------------------------------------
// The levels of the peer program's own puzzles, one of each of its grades,
// as the calibration (bench/explain/calibrate_levels.py) found them.

struct PeerLevel {
  const char* grade;
  const char* id;
  int level;
};

const PeerLevel kPeerLevels[] = {
    {"easy", "4:1/3/3/2/3/2/1/3/1/4/2/3/2/1/2/2", 1},
    {"easy", "4:1/2/3/2/3/1/2/3/1/2/3/2/3/1/2/3", 2},
    {"hard", "4:////2//3///1/////2/", 3},
    {"extreme", "4://///////1/3/3/2//1/", 4},
    {"unreasonable", "4:///2/1/3/3//////2///", 5},
};

TEST(Levels, ThePeersGradesInOrder) {
  for (const PeerLevel& peer : kPeerLevels) {
    SCOPED_TRACE(std::string(peer.grade) + " " + peer.id);
    const PuzzleState puzzle = PuzzleOfId(peer.id);
    const auto solutions = SolutionsOf(puzzle);
    ASSERT_TRUE(solutions && solutions->size() == 1);
    EXPECT_EQ(LevelOfPuzzle(puzzle, solutions->front()), peer.level);
  }
}

}  // namespace
}  // namespace zig::compose::explain
