// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/auto_solve.h"
#include "solver/known_solution.h"
#include "solver/trial_engine.h"
#include "tests/solver/random_puzzle.h"
#include "tests/solver/solver_test_support.h"

namespace zig::test {
namespace {

// True clues come from a random solution; random ones are any number 1..N+1,
// so they may contradict each other or lie above N.
enum class ClueSource { kTrue, kRandom };

// True clues leave their square in `square` when one is given.
PuzzleState RandomPuzzle(int n, int keepPercent, ClueSource source, std::mt19937& rng,
                         Square* square = nullptr) {
  PuzzleState puzzle;
  if (source == ClueSource::kTrue) {
    const Square made = RandomLatinSquare(n, rng);
    MakePuzzle(puzzle, made, keepPercent / 100.0, rng);
    if (square != nullptr) *square = made;
    return puzzle;
  }
  puzzle = Puzzle(n);
  std::bernoulli_distribution kept(keepPercent / 100.0);
  std::uniform_int_distribution<int> clue(1, n + 1);
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (kept(rng)) SideLines(puzzle, side)[i].clue = static_cast<std::int8_t>(clue(rng));
    }
  }
  return puzzle;
}

struct PuzzleKind {
  int n;
  int keepPercent;
  ClueSource source;
};

std::string Describe(const PuzzleKind& kind, int round) {
  return "N " + std::to_string(kind.n) + ", keep " + std::to_string(kind.keepPercent) + "%, " +
         (kind.source == ClueSource::kTrue ? "true" : "random") + " clues, round " +
         std::to_string(round);
}

KnownSolution SolutionOf(const Square& square) {
  KnownSolution known;
  for (int c = 0; c < square.n; ++c) {
    for (int r = 0; r < square.n; ++r)
      known.height[c][r] = static_cast<std::int8_t>(square.height[c][r]);
  }
  return known;
}

// The trial engine with what it may switch off or bound without changing a
// result: the memo and the guesses only spare and reorder trials, and a
// budget or a deadline that never comes ends nothing.
struct EngineVariant {
  const char* name;
  TrialOptions options;
};
const EngineVariant kEngineVariants[] = {
    {"without the memo", {.outerTrialMemo = false}},
    {"without the guesses", {.survivorGuesses = false}},
    {"in the plain order", {.outerTrialMemo = false, .survivorGuesses = false}},
    {"within a budget and a deadline never reached",
     {.propagationBudget = 10'000'000,
      .deadline = std::chrono::steady_clock::now() + std::chrono::hours(24)}},
};

// Whole solves of small random puzzles: the program's solver and the
// reference must leave identical bytes, whatever the outcome; with true
// clues, so must the program's solver that knows the square they came from
// and skips the trials it proves.
TEST(SolverForms, AgreeOnWholeSolvesOfSmallPuzzles) {
  const PuzzleKind kinds[] = {
      {4, 50, ClueSource::kTrue},   {4, 80, ClueSource::kTrue}, {4, 40, ClueSource::kRandom},
      {5, 30, ClueSource::kTrue},   {5, 60, ClueSource::kTrue}, {5, 90, ClueSource::kTrue},
      {5, 50, ClueSource::kRandom}, {6, 50, ClueSource::kTrue}, {6, 80, ClueSource::kTrue},
      {6, 30, ClueSource::kRandom}, {7, 70, ClueSource::kTrue}, {7, 100, ClueSource::kTrue},
  };
  std::mt19937 rng(77);
  for (const PuzzleKind& kind : kinds) {
    // The reference takes long over the trials of the larger boards.
    const int rounds = kind.n <= 5 ? 6 : kind.n == 6 ? 4 : 2;
    for (int round = 0; round < rounds; ++round) {
      Square square;
      const PuzzleState puzzle = RandomPuzzle(kind.n, kind.keepPercent, kind.source, rng, &square);
      PuzzleState expected = puzzle;
      reference::AutoSolve(expected);
      PuzzleState actual = puzzle;
      AutoSolve(actual);
      ASSERT_EQ(FirstDifference(expected, actual), "") << Describe(kind, round);
      for (const EngineVariant& variant : kEngineVariants) {
        PuzzleState varied = puzzle;
        SolveInPlace(varied, variant.options);
        ASSERT_EQ(FirstDifference(expected, varied), "")
            << variant.name << ", " << Describe(kind, round);
      }
      if (kind.source != ClueSource::kTrue) continue;
      PuzzleState knowing = puzzle;
      AutoSolve(knowing, SolutionOf(square));
      ASSERT_EQ(FirstDifference(expected, knowing), "") << "knowing, " << Describe(kind, round);
    }
  }
}

// The seven passes of a sweep on both forms, one at a time.
struct PassPair {
  const char* name;
  void (*onReference)(PuzzleState&);
  void (*onBoard)(SolveBoard&);
};

const PassPair kPasses[] = {
    {"FillSingleCandidates", reference::FillSingleCandidates, FillSingleCandidates},
    {"FillSinglePositions", reference::FillSinglePositions, FillSinglePositions},
    {"ExcludePairs", reference::ExcludePairs, ExcludePairs},
    {"ApplyStaircases", reference::ApplyStaircases, ApplyStaircases},
    {"ApplyClueTwo", reference::ApplyClueTwo, ApplyClueTwo},
    {"ApplyHiddenTallest", reference::ApplyHiddenTallest, ApplyHiddenTallest},
    {"CheckClues", reference::CheckClues, CheckClues},
};

// Both forms side by side from one start, compared after every step. The
// working form keeps notes on what each pass may still find; a note that
// wrongly lets a pass skip shows up here as the first step where the forms
// part.
class SideBySide {
 public:
  explicit SideBySide(const PuzzleState& start) : initial_(start), expected_(start) {
    LoadBoard(board_, start);
  }

  bool Agree(const SolveBoard& board, const PuzzleState& expected, const std::string& step) {
    PuzzleState actual = initial_;
    StoreBoard(board, actual);
    const std::string difference = FirstDifference(expected, actual);
    EXPECT_EQ(difference, "") << "after " << step;
    return difference.empty();
  }
  bool Agree(const std::string& step) { return Agree(board_, expected_, step); }

  PuzzleState& expected() { return expected_; }
  SolveBoard& board() { return board_; }

 private:
  PuzzleState initial_;
  PuzzleState expected_;
  SolveBoard board_;
};

// Stuck: a random candidate of a random empty cell.
Tower RandomCandidate(const PuzzleState& puzzle, std::mt19937& rng) {
  const int n = puzzle.boardSize;
  Tower tower{};
  do {
    tower.column = static_cast<int>(rng() % n);
    tower.row = static_cast<int>(rng() % n);
  } while (puzzle.cells[tower.column][tower.row].value > 0);
  do {
    tower.height = 1 + static_cast<int>(rng() % n);
  } while (puzzle.cells[tower.column][tower.row].excluded(tower.height) != 0);
  return tower;
}

// Walks a solve pass by pass on both forms. When the sweeps are stuck it
// tries a random candidate as the trials do: on a copy of the board, as a
// solution counter would, or through the save slots, then either rules it
// out (it contradicted) or keeps it for real so that the walk goes deeper.
void WalkBothForms(const PuzzleState& start, std::mt19937& rng) {
  SideBySide both(start);
  PuzzleState& expected = both.expected();
  SolveBoard& board = both.board();
  reference::PrepareSolve(expected);
  PrepareSolve(board);
  if (!both.Agree("PrepareSolve")) return;

  for (int step = 0; step < 80; ++step) {
    expected.changeCount = 0;
    board.changeCount = 0;
    for (const PassPair& pass : kPasses) {
      pass.onReference(expected);
      pass.onBoard(board);
      if (!both.Agree(pass.name)) return;
    }
    if (expected.status == STATUS_NO_SOLUTION || expected.emptyCount == 0) return;
    if (expected.changeCount != 0) continue;

    const Tower tower = RandomCandidate(expected, rng);
    if (rng() % 3 == 0) {
      PuzzleState expectedCopy = expected;
      SolveBoard copy = board;
      reference::PlaceAndPropagate(expectedCopy, tower.column, tower.row, tower.height);
      PlaceAndPropagate(copy, tower.column, tower.row, tower.height);
      if (!both.Agree(copy, expectedCopy, "PlaceAndPropagate on a copy")) return;
    }
    reference::SaveSlot(expected, 1);
    SaveSlot(board, 1);
    reference::PlaceAndPropagate(expected, tower.column, tower.row, tower.height);
    PlaceAndPropagate(board, tower.column, tower.row, tower.height);
    if (!both.Agree("PlaceAndPropagate")) return;
    const bool contradicted = expected.status == STATUS_NO_SOLUTION;
    if (contradicted) {
      // The contradiction must be found again by a sweep once the status is
      // cleared without undoing the field.
      PuzzleState expectedAgain = expected;
      SolveBoard again = board;
      expectedAgain.status = STATUS_NONE;
      again.status = STATUS_NONE;
      reference::RunSweep(expectedAgain);
      RunSweep(again);
      if (!both.Agree(again, expectedAgain, "a sweep over the contradiction")) return;
    }
    reference::RestoreSlot(expected, 1);
    RestoreSlot(board, 1);
    if (contradicted) {
      expected.cells[tower.column][tower.row].excluded(tower.height) = 1;
      ExcludeCandidate(board, tower.column, tower.row, tower.height);
    } else {
      reference::PlaceValue(expected, tower.column, tower.row, tower.height);
      PlaceValue(board, tower.column, tower.row, tower.height);
    }
    expected.status = STATUS_NONE;
    board.status = STATUS_NONE;
    if (!both.Agree(contradicted ? "ruling out" : "placing for real")) return;
  }
}

// Every board size and a range of clue densities; larger boards, where whole
// solves take too long for a unit test, get as many walks as small ones.
TEST(SolverForms, AgreePassByPassOnEveryBoardSize) {
  std::mt19937 rng(4242);
  for (int n = kMinBoard; n <= kMaxBoard; ++n) {
    for (int keep : {0, 25, 50, 70, 85, 100}) {
      for (ClueSource source : {ClueSource::kTrue, ClueSource::kRandom}) {
        if (keep == 0 && source == ClueSource::kRandom) continue;
        const PuzzleKind kind{n, keep, source};
        for (int round = 0; round < 3; ++round) {
          SCOPED_TRACE(Describe(kind, round));
          WalkBothForms(RandomPuzzle(n, keep, source, rng), rng);
          if (HasFailure()) return;
        }
      }
    }
  }
}

// Trial placements on a field the sweeps have finished, as TryCandidates
// makes them one after another from the same save slot: every candidate of
// every empty cell, each trial undone before the next.
TEST(SolverForms, AgreeOnConsecutiveTrialsFromOneSlot) {
  std::mt19937 rng(99);
  for (int n : {6, 9, 12}) {
    for (int keep : {0, 50, 80}) {
      SCOPED_TRACE("N " + std::to_string(n) + ", keep " + std::to_string(keep) + "%");
      PuzzleState start = RandomPuzzle(n, keep, ClueSource::kTrue, rng);
      SideBySide both(start);
      PuzzleState& expected = both.expected();
      SolveBoard& board = both.board();
      reference::PrepareSolve(expected);
      PrepareSolve(board);
      do {
        reference::RunSweep(expected);
        RunSweep(board);
      } while (expected.status == STATUS_NONE && expected.emptyCount > 0 &&
               expected.changeCount != 0);
      ASSERT_TRUE(both.Agree("the sweeps"));
      if (expected.status != STATUS_NONE || expected.emptyCount == 0) continue;
      reference::SaveSlot(expected, 1);
      SaveSlot(board, 1);
      for (int column = 0; column < n; ++column) {
        for (int row = 0; row < n; ++row) {
          for (int height = 1; height <= n; ++height) {
            if (expected.cells[column][row].value > 0 ||
                expected.cells[column][row].excluded(height) != 0) {
              continue;
            }
            reference::PlaceAndPropagate(expected, column, row, height);
            PlaceAndPropagate(board, column, row, height);
            const std::string trial = "trial " + std::to_string(column) + "," +
                                      std::to_string(row) + " = " + std::to_string(height);
            ASSERT_TRUE(both.Agree(trial));
            reference::RestoreSlot(expected, 1);
            RestoreSlot(board, 1);
          }
        }
      }
    }
  }
}

// The trials a known solution proves, over many more and larger puzzles than
// the reference can afford: the solve that skips them must leave the bytes
// of the one that makes them (itself held to the reference above), whether
// the clues have one solution, several, or leave the solver stuck. And the
// skipping must happen, or this proves nothing.
TEST(SolverForms, KnownSolutionSkipsTrialsWithoutChangingAByte) {
  std::mt19937 rng(2323);
  std::uint64_t withoutIt = 0;
  std::uint64_t withIt = 0;
  for (int n = 6; n <= 8; ++n) {
    for (int keep : {60, 80, 100}) {
      for (int round = 0; round < (n == 8 ? 2 : 4); ++round) {
        const PuzzleKind kind{n, keep, ClueSource::kTrue};
        Square square;
        const PuzzleState puzzle = RandomPuzzle(n, keep, ClueSource::kTrue, rng, &square);
        SolveBoard plain;
        LoadBoard(plain, puzzle);
        AutoSolve(plain);
        SolveBoard knowing;
        LoadBoard(knowing, puzzle);
        ASSERT_TRUE(AdoptKnownSolution(knowing, SolutionOf(square))) << Describe(kind, round);
        AutoSolve(knowing);
        PuzzleState expected = puzzle;
        StoreBoard(plain, expected);
        PuzzleState actual = puzzle;
        StoreBoard(knowing, actual);
        ASSERT_EQ(FirstDifference(expected, actual), "") << Describe(kind, round);
        ASSERT_LE(knowing.propagationCount, plain.propagationCount) << Describe(kind, round);
        withoutIt += plain.propagationCount;
        withIt += knowing.propagationCount;
      }
    }
  }
  EXPECT_LT(withIt, withoutIt - withoutIt / 10);
}

// An outer trial of the second level that leaves exactly the field it left in
// an earlier round has its inner trials skipped. The solves where that
// happens must still leave the reference's bytes, and it must happen.
TEST(SolverForms, RepeatedOuterTrialsLeaveTheReferencesBytes) {
  std::mt19937 rng(4242);
  int checked = 0;
  for (int round = 0; round < 400 && checked < 3; ++round) {
    const PuzzleState puzzle = RandomPuzzle(7, 100, ClueSource::kTrue, rng);
    SolveBoard board;
    LoadBoard(board, puzzle);
    AutoSolve(board);
    if (board.repeatedTrials == 0) continue;
    PuzzleState fast = puzzle;
    StoreBoard(board, fast);
    PuzzleState reference = puzzle;
    reference::AutoSolve(reference);
    ASSERT_EQ(FirstDifference(reference, fast), "") << "round " << round;
    ++checked;
  }
  EXPECT_EQ(checked, 3);
}

// The ground the skipping stands on, tested on its own on every board size:
// from a stuck field of a solve, a trial of the height the square has in a
// cell never contradicts and leaves a field that still allows the whole
// square, and so does a second trial of the square's height on top of it.
TEST(SolverForms, TrialsOfASolutionsHeightsNeverContradict) {
  std::mt19937 rng(808);
  int trials = 0;
  for (int n = kMinBoard; n <= kMaxBoard; ++n) {
    for (int keep : {30, 45, 60, 75, 90, 100}) {
      Square square;
      const PuzzleState puzzle = RandomPuzzle(n, keep, ClueSource::kTrue, rng, &square);
      SCOPED_TRACE("N " + std::to_string(n) + ", keep " + std::to_string(keep) + "%");
      SolveBoard board;
      LoadBoard(board, puzzle);
      ASSERT_TRUE(AdoptKnownSolution(board, SolutionOf(square)));
      PrepareSolve(board);
      do {
        RunSweep(board);
      } while (board.status == STATUS_NONE && board.grid.emptyCount > 0 && board.changeCount != 0);
      ASSERT_NE(board.status, STATUS_NO_SOLUTION);
      ASSERT_TRUE(FieldAllowsSolution(board));
      if (board.grid.emptyCount == 0) continue;
      SaveSlot(board, 1);
      std::vector<Tower> empty;
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
          if (board.grid.value[CellIndex(c, r)] <= 0) empty.push_back({c, r, square.height[c][r]});
        }
      }
      for (const Tower& outer : empty) {
        PlaceAndPropagate(board, outer.column, outer.row, outer.height);
        ++trials;
        ASSERT_NE(board.status, STATUS_NO_SOLUTION) << outer.column << "," << outer.row;
        ASSERT_TRUE(FieldAllowsSolution(board)) << outer.column << "," << outer.row;
        SaveSlot(board, 2);
        // A few inner trials per outer one keep the test short on N = 12.
        for (int k = 0; k < 4; ++k) {
          const Tower& inner = empty[rng() % empty.size()];
          if (board.grid.value[CellIndex(inner.column, inner.row)] > 0) continue;
          PlaceAndPropagate(board, inner.column, inner.row, inner.height);
          ++trials;
          ASSERT_NE(board.status, STATUS_NO_SOLUTION);
          ASSERT_TRUE(FieldAllowsSolution(board));
          RestoreSlot(board, 2);
        }
        RestoreSlot(board, 1);
      }
    }
  }
  EXPECT_GT(trials, 1000);
}

// Only a solution of the clues is taken; anything else leaves the solve as
// it would be without one.
TEST(SolverForms, OnlyASolutionOfTheCluesIsTaken) {
  std::mt19937 rng(5);
  Square square;
  const PuzzleState puzzle = RandomPuzzle(6, 100, ClueSource::kTrue, rng, &square);
  const KnownSolution solution = SolutionOf(square);
  KnownSolution twice = solution;  // a height twice in column 0 and in row 0
  twice.height[0][0] = twice.height[0][1];
  KnownSolution outOfRange = solution;
  outOfRange.height[2][3] = 7;
  KnownSolution swapped = solution;  // columns 0 and 1 swapped: Latin, but
  for (int r = 0; r < 6; ++r) {      // the side clues of the rows see otherwise
    std::swap(swapped.height[0][r], swapped.height[1][r]);
  }
  PuzzleState tooHigh = puzzle;
  tooHigh.topLines[0].clue = 7;
  const struct {
    const char* name;
    const PuzzleState& puzzle;
    const KnownSolution& known;
    bool taken;
  } cases[] = {
      {"the square of the clues", puzzle, solution, true},
      {"a height twice", puzzle, twice, false},
      {"a height above N", puzzle, outOfRange, false},
      {"two columns swapped", puzzle, swapped, false},
      {"a clue above N", tooHigh, solution, false},
  };
  for (const auto& c : cases) {
    SolveBoard board;
    LoadBoard(board, c.puzzle);
    EXPECT_EQ(AdoptKnownSolution(board, c.known), c.taken) << c.name;
    EXPECT_EQ(board.knowsSolution, c.taken) << c.name;
    PuzzleState expected = c.puzzle;
    AutoSolve(expected);
    PuzzleState actual = c.puzzle;
    AutoSolve(actual, c.known);
    EXPECT_EQ(FirstDifference(expected, actual), "") << c.name;
  }
}

// A solve asks its source for a solution once, and only when it first needs
// trials: a puzzle the sweeps finish costs no search.
TEST(SolverForms, AsksForASolutionOnceTrialsAreNeeded) {
  struct Asked {
    Square square;
    mutable int times = 0;
  };
  const SolutionSource source{[](const void* context, KnownSolution& solution) {
                                const Asked& asked = *static_cast<const Asked*>(context);
                                ++asked.times;
                                solution = SolutionOf(asked.square);
                                return true;
                              },
                              nullptr};
  std::mt19937 rng(31);
  int sweptAlone = 0;
  int neededTrials = 0;
  for (int round = 0; round < 12; ++round) {
    Asked asked;
    const int n = round % 2 == 0 ? 4 : 6;
    const PuzzleState puzzle = RandomPuzzle(n, 100, ClueSource::kTrue, rng, &asked.square);
    SolutionSource asking = source;
    asking.context = &asked;
    SolveBoard board;
    LoadBoard(board, puzzle);
    board.solutionSource = &asking;
    AutoSolve(board);
    const bool trials = board.slotSaved[0];
    EXPECT_EQ(asked.times, trials ? 1 : 0) << "round " << round;
    EXPECT_EQ(board.knowsSolution, trials) << "round " << round;
    ++(trials ? neededTrials : sweptAlone);
  }
  EXPECT_GT(sweptAlone, 0);
  EXPECT_GT(neededTrials, 0);
}

}  // namespace
}  // namespace zig::test
