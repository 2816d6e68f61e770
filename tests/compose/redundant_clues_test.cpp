// SPDX-License-Identifier: MIT
#include "compose/redundant_clues.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "compose/generator.h"
#include "compose/latin_square.h"
#include "compose/random_source.h"
#include "tests/compose/compose_test_support.h"
#include "tests/support/all_solutions.h"

namespace zig::test {
namespace {

using compose::ClueAt;

// Every clue whose removal alone leaves the plain enumerator one solution.
std::vector<ClueAt> RedundantByEnumeration(PuzzleState puzzle) {
  std::vector<ClueAt> redundant;
  AllSolutions plain;
  for (Side side : kSides) {
    for (int line = 0; line < puzzle.boardSize; ++line) {
      // The puzzle is a by-value copy and this reference points into it, so blanking a clue here
      // never reaches the caller's puzzle.
      std::int8_t& clue = SideLines(puzzle, side)[line].clue;
      if (clue == 0) continue;
      const std::int8_t kept = clue;
      clue = 0;
      // Dropping a clue can only add solutions. A puzzle that already has several therefore yields
      // an empty list, and a count of 2 means this clue is needed.
      if (plain.Find(puzzle, 2).size() == 1) redundant.push_back({side, line});
      // Put back before the next turn, so that each clue is tried with all the others present;
      // otherwise later clues would be judged on a thinner puzzle.
      clue = kept;
    }
  }
  return redundant;
}

TEST(RedundantClues, NamesEachClueThatCanGoAloneInSideOrder) {
  // All clues of random squares, and the same with some clues gone: every
  // size the plain enumerator manages, each clue judged on its own.
  for (int n : {4, 5, 6}) {
    for (int keep : {100, 70}) {
      // Gives each size and share its own repeatable seed: n 4 with keep 70 uses 110, n 6 with
      // keep 100 uses 160.
      compose::RandomSource random(static_cast<std::uint64_t>(10 * n + keep));
      PuzzleState puzzle = CluePuzzle(n);
      compose::PutAllClues(compose::RandomSquare(n, random), puzzle);
      for (Side side : kSides) {
        for (int i = 0; i < n; ++i) {
          if (!random.Percent(keep)) SideLines(puzzle, side)[i].clue = 0;
        }
      }
      SCOPED_TRACE(testing::Message() << "n " << n << " keep " << keep);
      const compose::RedundantClues found = compose::FindRedundantClues(puzzle);
      EXPECT_TRUE(found.finished);
      // Vectors compare element by element, so the order by side and then line must match too.
      EXPECT_EQ(found.clues, RedundantByEnumeration(puzzle));
    }
  }
}

TEST(RedundantClues, NoneInAMinimalPuzzle) {
  compose::GenerateOptions options;
  options.n = 6;
  options.seed = 3;
  const compose::GenerateResult made = compose::Generate(options);
  // Must stop the test here on failure, since the next line indexes the first puzzle.
  ASSERT_EQ(made.puzzles.size(), 1u);
  const compose::RedundantClues found = compose::FindRedundantClues(made.puzzles[0].puzzle);
  EXPECT_TRUE(found.finished);
  EXPECT_TRUE(found.clues.empty());
}

TEST(RedundantClues, AStopEndsTheWorkUnfinished) {
  PuzzleState puzzle = CluePuzzle(9);
  compose::RandomSource random(9);
  compose::PutAllClues(compose::RandomSquare(9, random), puzzle);
  // Raised before the call, and with no time limit the flag alone can end the work.
  const std::atomic<bool> stop{true};
  const compose::RedundantClues found =
      compose::FindRedundantClues(puzzle, compose::Deadline::Never().StoppedBy(&stop));
  EXPECT_FALSE(found.finished);
}

}  // namespace
}  // namespace zig::test
