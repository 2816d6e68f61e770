// SPDX-License-Identifier: MIT
#include "compose/capped_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "compose/latin_square.h"
#include "compose/random_source.h"
#include "solver/trial_engine.h"
#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

using compose::Grade;

// Clues of a random square, each kept with the given chance: from clues the
// solver decides by deduction to ones it cannot solve at all.
std::unique_ptr<PuzzleState> RandomClues(int n, int keepPercent, compose::RandomSource& random) {
  auto puzzle = std::make_unique<PuzzleState>();
  *puzzle = CluePuzzle(n);
  compose::PutAllClues(compose::RandomSquare(n, random), *puzzle);
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (!random.Percent(keepPercent)) SideLines(*puzzle, side)[i].clue = 0;
    }
  }
  return puzzle;
}

// Trials of level two on a 5x5 board.
PuzzleState DeepPuzzle() {
  return CluePuzzle(5, {.top = {0, 2, 4, 0, 0},
                        .bottom = {2, 3, 0, 3, 0},
                        .left = {2, 0, 1, 0, 2},
                        .right = {2, 0, 4, 0, 3}});
}

// The generator trusts a capped solve to say what AutoSolve would: a solve
// the cap allows is AutoSolve's own, and one it refuses needs more.
void ExpectAgreement(const PuzzleState& puzzle, int (&seen)[4]) {
  SCOPED_TRACE(CluesText(puzzle));
  const compose::SolverRun run = compose::RunSolver(puzzle);
  ++seen[run.solved ? static_cast<int>(run.level) : 3];
  const compose::CappedSolve full = compose::SolveWithin(puzzle, Grade::kDeep);
  EXPECT_EQ(full.solved, run.solved);
  EXPECT_FALSE(full.budgetSpent);
  if (run.solved) {
    EXPECT_EQ(compose::GradeName(full.level), compose::GradeName(run.level));
    EXPECT_EQ(full.propagations, run.propagations);
    EXPECT_EQ(full.candidatesLeft, puzzle.boardSize * puzzle.boardSize);
  }
  for (Grade cap : {Grade::kSweeps, Grade::kTrials}) {
    const compose::CappedSolve capped = compose::SolveWithin(puzzle, cap);
    EXPECT_EQ(capped.solved, run.solved && run.level <= cap) << compose::GradeName(cap);
  }
}

TEST(CappedSolve, AgreesWithTheSolverAtEveryCap) {
  compose::RandomSource random(2024);
  int seen[4] = {};  // sweeps, trials, deep, unsolved
  ExpectAgreement(DeepPuzzle(), seen);
  for (int n = 4; n <= 6; ++n) {
    for (int keep : {50, 80, 100}) {
      for (int i = 0; i < 8; ++i) ExpectAgreement(*RandomClues(n, keep, random), seen);
    }
  }
  // The table reaches every outcome, or it proves little.
  for (int outcome = 0; outcome < 4; ++outcome) {
    EXPECT_GT(seen[outcome], 0) << seen[0] << " " << seen[1] << " " << seen[2] << " " << seen[3];
  }
}

TEST(CappedSolve, GivesUpOnItsBudget) {
  // Far more than ten propagations.
  const PuzzleState puzzle = DeepPuzzle();
  const compose::SolverRun run = compose::RunSolver(puzzle);
  ASSERT_TRUE(run.solved);
  ASSERT_EQ(run.level, Grade::kDeep);
  const compose::CappedSolve cut = compose::SolveWithin(puzzle, Grade::kDeep, 10);
  EXPECT_FALSE(cut.solved);
  EXPECT_TRUE(cut.budgetSpent);
  EXPECT_LT(cut.candidatesLeft, 5 * 5 * 5);
  const compose::CappedSolve whole = compose::SolveWithin(puzzle, Grade::kDeep, run.propagations);
  EXPECT_TRUE(whole.solved);
}

// A stop flag or a deadline ends the solve before its next trial, whatever
// the grade allows; the grading solve gives up the same way.
TEST(CappedSolve, StopsOnItsDeadlineOrStopFlag) {
  const PuzzleState puzzle = DeepPuzzle();
  std::atomic<bool> stop{true};
  struct Case {
    const char* name;
    compose::Deadline deadline;
  };
  const Case cases[] = {
      {"stop flag", compose::Deadline::Never().StoppedBy(&stop)},
      {"deadline passed", compose::Deadline::AfterSeconds(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const compose::CappedSolve cut =
        compose::SolveWithin(puzzle, Grade::kDeep, UINT32_MAX, c.deadline);
    EXPECT_FALSE(cut.solved);
    EXPECT_TRUE(cut.stopped);
    EXPECT_FALSE(cut.budgetSpent);
    EXPECT_EQ(cut.propagations, 0u);
    const compose::SolverRun run = compose::RunSolver(puzzle, nullptr, c.deadline);
    EXPECT_TRUE(run.stopped);
    EXPECT_FALSE(run.solved);
  }
  // Sweeps alone need no trial, and nothing stops them.
  const PuzzleState easy = CluePuzzle(
      4,
      {.top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}});
  EXPECT_TRUE(compose::SolveWithin(easy, Grade::kDeep, UINT32_MAX, cases[0].deadline).solved);
}

// The clues of a game id, "N:c1/c2/.../c4N" (top and bottom by column, left
// and right by row, a missing clue as nothing).
std::unique_ptr<PuzzleState> PuzzleOfId(const std::string& id) {
  const std::size_t colon = id.find(':');
  const int n = std::stoi(id.substr(0, colon));
  std::vector<int> clues;
  std::size_t at = colon + 1;
  for (int i = 0; i < 4 * n; ++i) {
    const std::size_t slash = std::min(id.find('/', at), id.size());
    clues.push_back(slash > at ? std::stoi(id.substr(at, slash - at)) : 0);
    at = slash + 1;
  }
  auto puzzle = std::make_unique<PuzzleState>();
  *puzzle = CluePuzzle(n);
  for (int s = 0; s < 4; ++s) {
    for (int i = 0; i < n; ++i)
      SideLines(*puzzle, kSides[s])[i].clue = static_cast<std::int8_t>(clues[s * n + i]);
  }
  return puzzle;
}

// The capped solve is the solver's own trial round, memo included: with no
// cap and no budget it makes exactly AutoSolve's propagations. The peer sets
// need both trial levels and many repeated outer trials, where a copy of the
// round without the memo parts from it.
// One test per set, so that they run side by side.
class PeerSet : public ::testing::TestWithParam<const char*> {};

TEST_P(PeerSet, MakesAutoSolvesPropagations) {
  const char* set = GetParam();
  int compared = 0;
  std::uint32_t repeated = 0;
  std::ifstream ids(std::string(ZIG_PEER_SETS) + "/" + set + ".ids");
  ASSERT_TRUE(ids) << set;
  for (std::string id; std::getline(ids, id);) {
    if (id.empty()) continue;
    SCOPED_TRACE(id);
    const std::unique_ptr<PuzzleState> puzzle = PuzzleOfId(id);
    auto solved = std::make_unique<PuzzleState>(*puzzle);
    solved->mode = MODE_ANSWER_START;
    const SolveReport report = SolveInPlace(*solved, TrialOptions{});
    ASSERT_EQ(solved->status, STATUS_NONE);
    const compose::CappedSolve capped = compose::SolveWithin(*puzzle, Grade::kDeep);
    EXPECT_TRUE(capped.solved);
    EXPECT_EQ(capped.propagations, report.propagations);
    repeated += report.repeatedTrials;
    ++compared;
  }
  EXPECT_GT(compared, 0);
  // The memo spared trials here, so a round without it would count more.
  EXPECT_GT(repeated, 0u);
}

INSTANTIATE_TEST_SUITE_P(CappedSolve, PeerSet,
                         ::testing::Values("7dh", "7du", "7dx", "8deep", "9deep"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace zig::test
