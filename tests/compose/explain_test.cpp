// SPDX-License-Identifier: MIT
#include "compose/explain/explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "compose/compose_test_support.h"
#include "compose/explain/rules.h"
#include "compose/explain/text.h"
#include "compose/grade.h"
#include "io/puzzle_text.h"
#include "solver/reference/reference_solver.h"

namespace zig::compose::explain {
namespace {

using test::CluePuzzle;
using test::SideClues;

// ---------------------------------------------------------------------------
// One small field per rule where that rule, and no simpler one, applies.

struct Tower {
  int column, row, height;
};
struct Candidates {
  int column, row;
  std::vector<int> heights;
};

struct RuleFixture {
  const char* name;
  int n;
  SideClues clues;
  std::vector<Tower> towers;
  std::vector<Candidates> candidates;  // set after the towers
  Rule rule;
  std::vector<CellAt> reads;
  std::vector<Fact> places;
  std::vector<Fact> excludes;
};

Grid FixtureGrid(const RuleFixture& fixture) {
  Grid grid = GridOfClues(CluePuzzle(fixture.n, fixture.clues));
  for (const Tower& t : fixture.towers) Place(grid, t.column, t.row, t.height);
  for (const Candidates& c : fixture.candidates) {
    grid.cand[c.column][c.row] = 0;
    for (int v : c.heights) grid.cand[c.column][c.row] |= Bit(v);
  }
  return grid;
}

std::vector<CellAt> Column(int column, int n) {
  std::vector<CellAt> cells;
  for (int r = 0; r < n; ++r) cells.push_back({column, r});
  return cells;
}

const RuleFixture kRuleFixtures[] = {
    {"clue one", 4, {.top = {0, 1}}, {}, {}, Rule::kClueOne, {{1, 0}}, {{1, 0, 4}}, {}},
    {"clue N",
     4,
     {.left = {0, 4}},
     {},
     {},
     Rule::kClueFull,
     {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
     {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, 4}},
     {}},
    {"clue limits",
     5,
     {.top = {0, 3}},
     {},
     {},
     Rule::kClueLimits,
     {{1, 0}, {1, 1}},
     {},
     {{1, 0, 4}, {1, 0, 5}, {1, 1, 5}}},
    // 1 stands in columns 1..3 below row 0: row 0 has one place left for it.
    {"only place",
     4,
     {},
     {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}},
     {},
     Rule::kOnlyPlace,
     Column(0, 4),
     {{0, 0, 1}},
     {}},
    {"only height", 4, {}, {}, {{0, 0, {2}}}, Rule::kOnlyHeight, {{0, 0}}, {{0, 0, 2}}, {}},
    {"pair",
     4,
     {},
     {},
     {{0, 0, {1, 2}}, {0, 1, {1, 2}}},
     Rule::kPair,
     {{0, 0}, {0, 1}},
     {},
     {{0, 2, 1}, {0, 2, 2}, {0, 3, 1}, {0, 3, 2}}},
    // The 5 at position 3 of a clue 3 must be seen, and so must both cells
    // before it: the second is above the first, so not 1.
    {"staircase",
     5,
     {.top = {0, 3}},
     {{1, 2, 5}},
     {{1, 0, {1, 2, 3}}, {1, 1, {1, 2, 3, 4}}},
     Rule::kStaircase,
     {{1, 0}, {1, 1}, {1, 2}},
     {},
     {{1, 1, 1}}},
    // A clue 2 with 3 first and 5 fourth: nothing between may reach 3.
    {"clue two",
     5,
     {.left = {0, 2}},
     {{0, 1, 3}, {3, 1, 5}},
     {},
     Rule::kClueTwo,
     {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
     {},
     {{1, 1, 4}, {2, 1, 4}}},
    // 6 fourth and 5 behind it: the clue 3 must see two towers before 6
    // from 1..4, so the first is at most 3.
    {"hidden tallest",
     6,
     {.top = {3}},
     {{0, 3, 6}, {0, 5, 5}},
     {{0, 0, {1, 2, 3, 4}}, {0, 1, {1, 2, 3, 4}}},
     Rule::kHiddenTallest,
     Column(0, 6),
     {},
     {{0, 0, 4}}},
};

class RuleFixtures : public ::testing::TestWithParam<RuleFixture> {};

TEST_P(RuleFixtures, FirstStepNamesTheRuleWithItsCells) {
  const RuleFixture& fixture = GetParam();
  const Grid grid = FixtureGrid(fixture);
  Step step;
  ASSERT_TRUE(FindSimplestStep(grid, step));
  EXPECT_EQ(RuleId(step.rule), RuleId(fixture.rule));
  EXPECT_EQ(step.cells, fixture.reads);
  EXPECT_EQ(step.places, fixture.places);
  EXPECT_EQ(step.excludes, fixture.excludes);
}

INSTANTIATE_TEST_SUITE_P(Explain, RuleFixtures, ::testing::ValuesIn(kRuleFixtures),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

TEST(ExplainText, StepsReadAsAPersonSaysThem) {
  Step step;
  step.rule = Rule::kOnlyPlace;
  step.lines = {{false, 2}};
  step.places = {{4, 2, 7}};
  step.height = 7;
  EXPECT_EQ(DescribeStep(step), "r3c5 = 7: the only place for 7 in row 3");
  EXPECT_EQ(HintRuleText(step), "3行目: 7 を置けるのはここだけ");
  EXPECT_EQ(HintConclusionText(step), "3行5列に 7");
  EXPECT_EQ(HintRuleText(step, DisplayLanguage::English), "row 3: the only place for 7");
  EXPECT_EQ(HintConclusionText(step, DisplayLanguage::English), "row 3, column 5 holds 7");

  Step exclusion;
  exclusion.rule = Rule::kPair;
  exclusion.lines = {{true, 1}};
  exclusion.height = 2;
  exclusion.otherHeight = 3;
  exclusion.excludes = {{1, 0, 5}, {1, 0, 6}, {1, 0, 7}, {1, 3, 2}};
  EXPECT_EQ(HintRuleText(exclusion, DisplayLanguage::English),
            "column 2: 2 and 3 are in these two cells");
  EXPECT_EQ(HintConclusionText(exclusion), "1行2列から 5-7、4行2列から 2 を除く");
  EXPECT_EQ(HintConclusionText(exclusion, DisplayLanguage::English), "r1c2: not 5-7; r4c2: not 2");
  exclusion.excludes.pop_back();
  EXPECT_EQ(HintConclusionText(exclusion, DisplayLanguage::English), "row 1, column 2: not 5-7");
}

// Towers placed along one line are named as one run, so that a clue N's
// whole line fits the status line; scattered towers keep their cells.
TEST(ExplainText, PlacesAlongALineReadAsARun) {
  struct Case {
    std::vector<Fact> places;
    const char* japanese;
    const char* english;
  };
  const Case cases[] = {
      {{{3, 0, 1}, {3, 1, 2}, {3, 2, 3}, {3, 3, 4}},
       "4列目の1～4行に 1、2、3、4",
       "column 4, rows 1-4: 1, 2, 3, 4"},
      // From the bottom clue the heights rise upwards; the run still reads
      // down the column.
      {{{0, 3, 1}, {0, 2, 2}}, "1列目の3～4行に 2、1", "column 1, rows 3-4: 2, 1"},
      {{{1, 4, 5}, {2, 4, 6}, {3, 4, 7}}, "5行目の2～4列に 5、6、7", "row 5, columns 2-4: 5, 6, 7"},
      {{{0, 0, 1}, {0, 2, 3}}, "1行1列に 1、3行1列に 3", "r1c1 = 1, r3c1 = 3"},
      {{{0, 0, 1}, {1, 1, 3}}, "1行1列に 1、2行2列に 3", "r1c1 = 1, r2c2 = 3"},
  };
  for (const Case& c : cases) {
    Step step;
    step.rule = Rule::kClueFull;
    step.places = c.places;
    EXPECT_EQ(HintConclusionText(step), c.japanese);
    EXPECT_EQ(HintConclusionText(step, DisplayLanguage::English), c.english);
  }
}

// The window's English hint is English through and through.
bool PlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ---------------------------------------------------------------------------
// Whole paths over generated and peer puzzles of every size.

struct NamedPuzzle {
  std::string source;  // "9_deep", "peer", ...
  std::string id;
  PuzzleState puzzle;
};

struct PuzzleSet {
  std::vector<NamedPuzzle> puzzles;
  std::vector<std::string> unreadable;
};

PuzzleSet LoadPuzzles() {
  PuzzleSet set;
  std::ifstream in(ZIG_EXPLAIN_PUZZLES);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    NamedPuzzle entry;
    words >> entry.source >> entry.id;
    if (entry.id.empty()) continue;
    const PuzzleTextResult text = ReadPuzzleText(entry.id);
    if (text.error != PuzzleTextError::kNone) {
      set.unreadable.push_back(entry.id);
      continue;
    }
    entry.puzzle.boardSize = text.clues.boardSize;
    for (Side side : kSides) {
      for (int i = 0; i < kMaxBoard; ++i)
        SideLines(entry.puzzle, side)[i].clue = text.clues.clue[SideIndex(side)][i];
    }
    set.puzzles.push_back(std::move(entry));
  }
  return set;
}

// Read once, also when the cases are named, so it only collects what the
// tests then judge.
const PuzzleSet& LoadedPuzzles() {
  static const PuzzleSet set = LoadPuzzles();
  return set;
}

const std::vector<NamedPuzzle>& Puzzles() {
  return LoadedPuzzles().puzzles;
}

TEST(ExplainPuzzles, AllReadableAndEnoughOfThem) {
  EXPECT_TRUE(LoadedPuzzles().unreadable.empty())
      << "unreadable puzzle " << LoadedPuzzles().unreadable.front();
  EXPECT_GT(Puzzles().size(), 40u);
}

// The solver's sweeps find nothing more in the grid: the rules have reached
// the field the solver's passes reach.
bool SweepsAddNothing(const Grid& grid) {
  auto puzzle = std::make_unique<PuzzleState>();
  StoreInto(grid, *puzzle);
  auto before = std::make_unique<PuzzleState>(*puzzle);
  reference::RunSweep(*puzzle);
  if (puzzle->status != STATUS_NONE) return false;
  for (int c = 0; c < grid.n; ++c) {
    for (int r = 0; r < grid.n; ++r) {
      if (std::memcmp(&puzzle->cells[c][r], &before->cells[c][r], sizeof(CellRecord)) != 0)
        return false;
    }
  }
  return true;
}

bool KeepsSolution(const std::vector<Fact>& facts, const Field& solution, bool placed) {
  for (const Fact& fact : facts) {
    const bool isSolutions = solution.height[fact.column][fact.row] == fact.height;
    if (isSolutions != placed) return false;
  }
  return true;
}

// Each step of a chain follows from the grid before it by its rule alone
// (a step the solver's sweep took is one pass's work and is only applied);
// the chain ends in the contradiction.
void CheckChain(const Grid& start, const std::vector<Step>& chain, const std::string& where) {
  Grid grid = start;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const Step& step = chain[i];
    Step again;
    if (IsContradiction(step.rule)) {
      EXPECT_EQ(i + 1, chain.size()) << where;
      if (step.rule != Rule::kNoHeight || chain.size() == 1 || !IsTrial(chain[i - 1].rule)) {
        ASSERT_TRUE(FindContradiction(grid, again)) << where;
        EXPECT_EQ(again, step) << where;
      } else {
        const CellAt cell = step.cells.front();
        EXPECT_EQ(grid.cand[cell.column][cell.row], 0) << where;
      }
      return;
    }
    if (step.rule == Rule::kTrial) {
      bool contradicted = false;
      EXPECT_EQ(SupposeAndFollow(grid, step.tried, contradicted), step.chain) << where;
      EXPECT_TRUE(contradicted) << where;
    } else if (!step.bySweep) {
      ASSERT_TRUE(FindStep(grid, step.rule, again)) << where << " step " << i;
      EXPECT_EQ(again, step) << where << " step " << i;
    }
    ApplyStep(grid, step);
  }
}

// One case per puzzle, so that each runs as a test of its own, side by side
// with the others.
class ExplainPaths : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    // AddressSanitizer makes the explaining solve of the deep 12x12 puzzles
    // take minutes, past the test's time limit; the other builds cover them.
#if defined(__SANITIZE_ADDRESS__)
    if (Entry().source == "12_deep") GTEST_SKIP() << "too slow under the sanitizer";
#endif
  }
  const NamedPuzzle& Entry() const {
    return Puzzles()[GetParam()];
  }
};

TEST_P(ExplainPaths, EveryStepIsSoundAndReplayReachesTheSolution) {
  {
    const NamedPuzzle& entry = Entry();
    SCOPED_TRACE(entry.source + " " + entry.id);
    const Explanation explanation = Explain(entry.puzzle);
    ASSERT_EQ(VerdictId(explanation.verdict), "explained");
    ASSERT_TRUE(explanation.finished);
    const Field& solution = *explanation.solution;
    Grid grid = explanation.start;
    for (std::size_t i = 0; i < explanation.steps.size(); ++i) {
      const Step& step = explanation.steps[i];
      const std::string where = "step " + std::to_string(i) + ": " + DescribeStep(step);
      std::vector<std::string> lines;
      DescribeWithChain(step, 0, lines);
      for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << where;
      EXPECT_FALSE(HintRuleText(step).empty()) << where;
      for (const std::string& english : {HintRuleText(step, DisplayLanguage::English),
                                         HintConclusionText(step, DisplayLanguage::English)}) {
        EXPECT_FALSE(english.empty()) << where;
        EXPECT_TRUE(PlainAscii(english)) << where << ": " << english;
      }
      // The rule's words fit the status line of the smallest window.
      if (!step.bySweep) {
        EXPECT_LE(HintRuleText(step, DisplayLanguage::English).size(), 50u) << where;
      }
      EXPECT_TRUE(KeepsSolution(step.places, solution, true)) << where;
      EXPECT_TRUE(KeepsSolution(step.excludes, solution, false)) << where;
      for (int simpler = 0; simpler < std::min(RuleIndex(step.rule), RuleIndex(Rule::kTrial));
           ++simpler) {
        Step other;
        EXPECT_FALSE(FindStep(grid, static_cast<Rule>(simpler), other)) << where;
      }
      if (step.rule == Rule::kTrial) {
        CheckChain(grid, {step}, where);
      } else if (step.rule == Rule::kDeepTrial) {
        Grid inner = grid;
        Place(inner, step.tried.column, step.tried.row, step.tried.height);
        CheckChain(inner, step.chain, where);
      } else {
        Step again;
        ASSERT_TRUE(FindStep(grid, step.rule, again)) << where;
        EXPECT_EQ(again, step) << where;
      }
      ApplyStep(grid, step);
    }
    for (int c = 0; c < grid.n; ++c) {
      for (int r = 0; r < grid.n; ++r) EXPECT_EQ(grid.value[c][r], solution.height[c][r]);
    }
  }
}

// The rules reach what the solver's sweeps reach: where the path first
// needs a supposition, a sweep adds nothing, and the path needs one exactly
// where the solver needs trials.
TEST_P(ExplainPaths, AgreeWithTheSolversGrade) {
  {
    const NamedPuzzle& entry = Entry();
    SCOPED_TRACE(entry.source + " " + entry.id);
    const Explanation explanation = Explain(entry.puzzle);
    ASSERT_EQ(VerdictId(explanation.verdict), "explained");
    Grid grid = explanation.start;
    bool trialNeeded = false;
    for (const Step& step : explanation.steps) {
      if (IsTrial(step.rule) && !trialNeeded) {
        trialNeeded = true;
        EXPECT_TRUE(SweepsAddNothing(grid));
      }
      ApplyStep(grid, step);
    }
    const SolverRun run = RunSolver(entry.puzzle, &*explanation.solution);
    ASSERT_TRUE(run.solved);
    EXPECT_EQ(trialNeeded, run.level != Grade::kSweeps);
    const PathSummary summary = Summarize(explanation.steps);
    if (run.level == Grade::kSweeps) {
      EXPECT_LE(LevelOf(explanation.start, summary), 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Puzzle, ExplainPaths, ::testing::Range<std::size_t>(0, Puzzles().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::to_string(info.param) + "_" + Puzzles()[info.param].source;
                         });

TEST(ExplainVerdicts, NoPathWhereTheCluesDoNotFixOneSolution) {
  EXPECT_EQ(VerdictId(Explain(CluePuzzle(4)).verdict), "several");
  EXPECT_EQ(VerdictId(Explain(CluePuzzle(4, {.top = {1, 1}})).verdict), "none");
}

TEST(ExplainVerdicts, AWrongTowerIsNamedBeforeAnyStep) {
  ASSERT_FALSE(Puzzles().empty());
  PuzzleState puzzle = Puzzles().front().puzzle;
  const Explanation clean = Explain(puzzle);
  ASSERT_TRUE(clean.solution);
  const Field& solution = *clean.solution;
  puzzle.mode = MODE_ANSWERING;
  puzzle.cells[0][0].value = solution.height[0][0];
  puzzle.cells[1][0].value = static_cast<std::int8_t>(solution.height[1][0] % solution.n + 1);
  ExplainOptions options;
  options.useTowers = true;
  const Explanation explanation = Explain(puzzle, options);
  EXPECT_EQ(VerdictId(explanation.verdict), "mistake");
  ASSERT_TRUE(explanation.mistake);
  EXPECT_EQ(*explanation.mistake, (CellAt{1, 0}));
  EXPECT_TRUE(explanation.steps.empty());
}

TEST(ExplainVerdicts, TowersEnteredAreTheStartAndStepsCanBeCounted) {
  ASSERT_FALSE(Puzzles().empty());
  PuzzleState puzzle = Puzzles().front().puzzle;
  const Field solution = *Explain(puzzle).solution;
  puzzle.cells[2][1].value = solution.height[2][1];
  ExplainOptions options;
  options.useTowers = true;
  options.maxSteps = 2;
  const Explanation explanation = Explain(puzzle, options);
  EXPECT_EQ(VerdictId(explanation.verdict), "explained");
  EXPECT_EQ(explanation.start.value[2][1], solution.height[2][1]);
  EXPECT_EQ(explanation.steps.size(), 2u);
  EXPECT_FALSE(explanation.finished);
}

}  // namespace
}  // namespace zig::compose::explain
