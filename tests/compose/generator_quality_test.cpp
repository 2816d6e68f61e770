// SPDX-License-Identifier: MIT
// What generated puzzles are made of: solutions without a pattern, and the
// clue modes and layouts, judged by the plain enumeration.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "compose/capped_solve.h"
#include "compose/exact_search.h"
#include "compose/generator.h"
#include "compose/redundant_clues.h"
#include "compose/square_structure.h"
#include "tests/compose/compose_test_support.h"
#include "tests/support/all_solutions.h"

namespace zig::test {
namespace {

using compose::ClueAmount;
using compose::ClueSymmetry;
using compose::Grade;

struct Request {
  int n;
  std::optional<Grade> grade;
  ClueAmount clues = ClueAmount::kMinimal;
  ClueSymmetry symmetry = ClueSymmetry::kNone;
};

std::string Name(const Request& r) {
  return std::to_string(r.n) + " " +
         (r.grade ? std::string(compose::GradeName(*r.grade)) : std::string("any"));
}

compose::GenerateResult Make(const Request& r, std::uint64_t seed, int jobs = 0, int count = 1,
                             double seconds = kGenerateSeconds) {
  compose::GenerateOptions options;
  options.n = r.n;
  options.grade = r.grade;
  options.clues = r.clues;
  options.symmetry = r.symmetry;
  options.seed = seed;
  options.count = count;
  options.jobs = jobs;
  options.seconds = seconds;
  return compose::Generate(options);
}

// Long enough for most puzzles; what takes longer is left out.
constexpr double kShortSeconds = 2;

// A name for a case of its own: size, grade, clue amount and layout.
std::string CaseName(const Request& r) {
  static const char* const kAmounts[] = {"all", "minimal", "minimalunique", "fewest"};
  static const char* const kLayouts[] = {"free", "rotational", "mirror"};
  std::string name = "n" + std::to_string(r.n) + "_" +
                     (r.grade ? std::string(compose::GradeName(*r.grade)) : std::string("any")) +
                     "_" + kAmounts[static_cast<int>(r.clues)] + "_" +
                     kLayouts[static_cast<int>(r.symmetry)];
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Judges the solution of the puzzle made for a size and grade: no group
// table renamed, few rotated rows or columns, and the only solution of its
// clues. Where `always` says a run always makes its puzzle, it must.
struct PatternCase {
  Request request;
  bool always;
};

std::vector<PatternCase> PatternCases() {
  const std::optional<Grade> grades[] = {Grade::kSweeps, Grade::kTrials, Grade::kDeep, std::nullopt,
                                         Grade::kBeyond};
  std::vector<PatternCase> cases;
  for (int n : {6, 8, 10, 12}) {
    for (const std::optional<Grade>& grade : grades) {
      const bool always = n == 6   ? grade != Grade::kBeyond
                          : n == 8 ? grade == Grade::kSweeps || grade == Grade::kTrials
                                   : false;
      cases.push_back({{n, grade}, always});
    }
  }
  return cases;
}

// One test per size and grade, so that they run side by side.
class GeneratedSolutions : public ::testing::TestWithParam<PatternCase> {};

TEST_P(GeneratedSolutions, ShowNoPattern) {
  const PatternCase& c = GetParam();
  const int n = c.request.n;
  SCOPED_TRACE(Name(c.request));
  const compose::GenerateResult result =
      Make(c.request, 1, 0, 1, c.always ? kGenerateSeconds : kShortSeconds);
  if (c.always) {
    ASSERT_EQ(result.puzzles.size(), 1u);
  }
  for (const compose::GeneratedPuzzle& made : result.puzzles) {
    const compose::SquareStructure structure = compose::StructureOf(made.solution);
    EXPECT_FALSE(structure.groupIsotope) << Rows(made.solution);
    EXPECT_LE(structure.rowRotations, compose::RotationShareBound(n)) << Rows(made.solution);
    EXPECT_LE(structure.columnRotations, compose::RotationShareBound(n)) << Rows(made.solution);
    const compose::SearchResult found = compose::FindSolutions(made.puzzle, 2);
    ASSERT_EQ(found.solutions.size(), 1u) << CluesText(made.puzzle);
    EXPECT_EQ(Rows(found.solutions[0]), Rows(made.solution));
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, GeneratedSolutions, ::testing::ValuesIn(PatternCases()),
                         [](const ::testing::TestParamInfo<PatternCase>& info) {
                           return CaseName(info.param.request);
                         });

class SameThreads : public ::testing::TestWithParam<Request> {};

// Puzzle k is the same whether one thread or several make it. A run cut
// short by its time keeps the puzzles before the cut, so what both runs
// made is compared; a run that was not cut short made them all.
TEST_P(SameThreads, SameWhateverTheNumberOfThreads) {
  const Request& r = GetParam();
  SCOPED_TRACE(Name(r));
  const compose::GenerateResult alone = Make(r, 4, 1, 2);
  const compose::GenerateResult many = Make(r, 4, 3, 2);
  if (!alone.timedOut) {
    EXPECT_EQ(alone.puzzles.size(), 2u);
  }
  if (!many.timedOut) {
    EXPECT_EQ(many.puzzles.size(), 2u);
  }
  const std::size_t both = std::min(alone.puzzles.size(), many.puzzles.size());
  for (std::size_t i = 0; i < both; ++i) {
    EXPECT_EQ(alone.puzzles[i].index, many.puzzles[i].index) << i;
    EXPECT_EQ(CluesText(alone.puzzles[i].puzzle), CluesText(many.puzzles[i].puzzle)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    GeneratedSolutions, SameThreads,
    ::testing::Values(Request{10, Grade::kSweeps}, Request{8, Grade::kTrials},
                      Request{6, Grade::kSweeps, ClueAmount::kFewest},
                      Request{8, Grade::kSweeps, ClueAmount::kMinimal, ClueSymmetry::kRotational},
                      Request{6, Grade::kTrials, ClueAmount::kMinimalUnique}),
    [](const ::testing::TestParamInfo<Request>& info) { return CaseName(info.param); });

int PlainSolutions(const PuzzleState& puzzle) {
  AllSolutions all;
  return static_cast<int>(all.Find(puzzle, 2).size());
}

// The partner a clue is kept or taken away with.
compose::ClueAt Partner(ClueSymmetry symmetry, int n, Side side, int line) {
  const Side opposite = static_cast<Side>(SideIndex(side) ^ 1);
  switch (symmetry) {
    case ClueSymmetry::kNone:
      return {side, line};
    case ClueSymmetry::kRotational:
      return {opposite, n - 1 - line};
    case ClueSymmetry::kMirror:
      return IsColumnSide(side) ? compose::ClueAt{side, n - 1 - line}
                                : compose::ClueAt{opposite, line};
  }
  return {side, line};
}

// Each mode on small boards: the clues have one solution, as the plain
// enumeration counts them, the layout keeps its pairs, and taking away any
// clue (with its partner) loses what the mode keeps: uniqueness for
// minimal-unique, the grade or uniqueness for minimal and fewest.
struct SeededRequest {
  Request request;
  std::uint64_t seed;
};

// Every request with each of the seeds, one test apiece.
std::vector<SeededRequest> WithSeeds(std::initializer_list<Request> requests,
                                     std::initializer_list<std::uint64_t> seeds) {
  std::vector<SeededRequest> cases;
  for (const Request& r : requests) {
    for (std::uint64_t seed : seeds) cases.push_back({r, seed});
  }
  return cases;
}

std::string SeededName(const ::testing::TestParamInfo<SeededRequest>& info) {
  return CaseName(info.param.request) + "_seed" + std::to_string(info.param.seed);
}

// One test per request, seed and side: the plain enumeration after taking
// each clue away is the cost, so the sides run side by side.
class ClueModes : public ::testing::TestWithParam<std::tuple<SeededRequest, Side>> {};

TEST_P(ClueModes, EachModeKeepsWhatItPromises) {
  {
    const Request& r = std::get<0>(GetParam()).request;
    const std::uint64_t seed = std::get<0>(GetParam()).seed;
    const Side side = std::get<1>(GetParam());
    {
      SCOPED_TRACE(Name(r) + " clues " + std::to_string(static_cast<int>(r.clues)) + " symmetry " +
                   std::to_string(static_cast<int>(r.symmetry)) + " seed " + std::to_string(seed));
      const compose::GenerateResult result = Make(r, seed);
      ASSERT_EQ(result.puzzles.size(), 1u);
      const compose::GeneratedPuzzle& made = result.puzzles[0];
      PuzzleState puzzle = made.puzzle;
      SCOPED_TRACE(CluesText(puzzle));
      ASSERT_EQ(PlainSolutions(puzzle), 1);
      if (r.grade) {
        EXPECT_EQ(made.grade, *r.grade);
      }
      // Uniqueness alone counts for minimal-unique, and for the exact
      // route's minimal clues (up to 9x9 with any grade); the fewest clues
      // with any grade may come of either route.
      const bool uniqueOnly =
          r.clues == ClueAmount::kMinimalUnique || (!r.grade && r.clues != ClueAmount::kFewest);
      const Grade cap = r.grade.value_or(Grade::kDeep);
      {
        for (int line = 0; line < r.n; ++line) {
          std::int8_t& clue = SideLines(puzzle, side)[line].clue;
          const compose::ClueAt partner = Partner(r.symmetry, r.n, side, line);
          std::int8_t& other = SideLines(puzzle, partner.side)[partner.line].clue;
          EXPECT_EQ(clue > 0, other > 0) << SideName(side) << " " << line;
          if (clue == 0) continue;
          const std::int8_t kept = clue;
          const std::int8_t keptOther = other;
          clue = 0;
          other = 0;
          const bool unique = PlainSolutions(puzzle) == 1;
          if (uniqueOnly) {
            EXPECT_FALSE(unique) << SideName(side) << " " << line;
          } else {
            EXPECT_FALSE(unique && compose::SolveWithin(puzzle, cap).solved)
                << SideName(side) << " " << line;
          }
          other = keptOther;
          clue = kept;
        }
      }
      if (side == Side::kTop && r.clues != ClueAmount::kAll && r.symmetry == ClueSymmetry::kNone) {
        const compose::RedundantClues redundant = compose::FindRedundantClues(made.puzzle);
        EXPECT_EQ(made.minimality.uniqueRemovable, static_cast<int>(redundant.clues.size()));
        EXPECT_EQ(made.minimality.gradeRemovable, 0);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    GeneratedClues, ClueModes,
    ::testing::Combine(::testing::ValuesIn(WithSeeds(
                           {
                               {4, std::nullopt, ClueAmount::kMinimalUnique},
                               {5, Grade::kTrials, ClueAmount::kMinimalUnique},
                               {5, Grade::kSweeps, ClueAmount::kMinimal},
                               {6, Grade::kTrials, ClueAmount::kMinimal},
                               {5, Grade::kTrials, ClueAmount::kFewest},
                               {6, std::nullopt, ClueAmount::kFewest},
                               {5, Grade::kSweeps, ClueAmount::kMinimal, ClueSymmetry::kRotational},
                               {6, Grade::kTrials, ClueAmount::kMinimal, ClueSymmetry::kMirror},
                               {5, std::nullopt, ClueAmount::kMinimal, ClueSymmetry::kMirror},
                               {6, std::nullopt, ClueAmount::kMinimalUnique,
                                ClueSymmetry::kRotational},
                           },
                           {1, 2})),
                       ::testing::ValuesIn(kSides)),
    [](const ::testing::TestParamInfo<std::tuple<SeededRequest, Side>>& info) {
      const SeededRequest& c = std::get<0>(info.param);
      return CaseName(c.request) + "_seed" + std::to_string(c.seed) + "_" +
             SideName(std::get<1>(info.param));
    });

// The smallest of several minimal clue sets is never larger than the
// minimal set the same seed makes.
class FewestClues : public ::testing::TestWithParam<SeededRequest> {};

TEST_P(FewestClues, FewestNeverMoreThanMinimal) {
  {
    Request r = GetParam().request;
    const std::uint64_t seed = GetParam().seed;
    {
      SCOPED_TRACE(Name(r) + " seed " + std::to_string(seed));
      r.clues = ClueAmount::kMinimal;
      const compose::GenerateResult minimal = Make(r, seed);
      r.clues = ClueAmount::kFewest;
      const compose::GenerateResult fewest = Make(r, seed);
      ASSERT_EQ(minimal.puzzles.size(), 1u);
      ASSERT_EQ(fewest.puzzles.size(), 1u);
      EXPECT_LE(fewest.puzzles[0].clueCount, minimal.puzzles[0].clueCount);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedClues, FewestClues,
                         ::testing::ValuesIn(WithSeeds({{6, Grade::kTrials},
                                                        {8, Grade::kSweeps},
                                                        {6, std::nullopt},
                                                        {10, Grade::kSweeps}},
                                                       {1, 2, 3})),
                         SeededName);

// Requests that no clue set can meet end at once with nothing made.
TEST(GeneratedClues, RefusesImpossibleRequestsAtOnce) {
  const struct {
    Request request;
    bool impossible;
  } cases[] = {
      {{4, Grade::kDeep}, true},
      {{4, Grade::kBeyond, ClueAmount::kAll}, true},
      {{4, Grade::kBeyond, ClueAmount::kMinimalUnique}, true},
      {{5, Grade::kBeyond, ClueAmount::kAll}, true},
      {{5, Grade::kBeyond}, false},
      {{5, Grade::kDeep, ClueAmount::kAll}, false},
      {{4, Grade::kTrials}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.request));
    const compose::AttemptRequest request{c.request.n, c.request.grade, c.request.clues,
                                          c.request.symmetry};
    EXPECT_EQ(compose::ImpossibleRequest(request) != nullptr, c.impossible);
    if (!c.impossible) continue;
    const compose::GenerateResult result = Make(c.request, 1);
    EXPECT_TRUE(result.puzzles.empty());
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.tally.squaresTried, 0);
  }
}

}  // namespace
}  // namespace zig::test
