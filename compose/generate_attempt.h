// SPDX-License-Identifier: MIT
#pragma once

// One attempt at one puzzle of a generate run. Puzzle k of a run is the
// first attempt in the order 0, 1, 2, ... that succeeds, each attempt
// drawing from its own random source seeded by the run's seed, k and the
// attempt's number, and bounded by work counts rather than time. So a
// puzzle depends on the seed and its place in the run only, however many
// threads make attempts side by side.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "compose/clue_minimality.h"
#include "compose/deadline.h"
#include "compose/field.h"
#include "compose/grade.h"
#include "compose/random_source.h"
#include "core/puzzle_state.h"

namespace zig::compose {

enum class ClueAmount {
  kAll,      // every clue the square shows, 4N of them
  kMinimal,  // none can go without losing the grade (uniqueness for any)
  // None can go without losing uniqueness, whatever the grade then becomes.
  kMinimalUnique,
  // Of several minimal clue sets made within one attempt, the smallest.
  kFewest,
};

// Which clues are kept or taken away together, as puzzle books lay them out.
enum class ClueSymmetry {
  kNone,
  kRotational,  // a clue and its partner on the board turned half round
  kMirror,      // a clue and its partner in the board mirrored left to right
};

struct GeneratedPuzzle {
  PuzzleState puzzle;  // creation mode, as a new puzzle is written
  Field solution;
  Grade grade = Grade::kSweeps;
  std::uint32_t propagations = 0;  // of the solver's run on it
  int clueCount = 0;
  double seconds = 0;  // from the start of its first attempt until it was known
  int index = 0;       // its place in the run, from 0
  // What could still go: nothing within the grade for minimal clues, and
  // what the removable-clue search finds with one solution kept.
  ClueMinimality minimality;
};

// What the attempts of a run went through, shared by all its threads.
struct AttemptTally {
  std::atomic<int> squaresTried{0};
  // The fewest solutions a square's clues were counted to have; 0 while no
  // square was counted (the solver's route proves one solution or nothing).
  std::atomic<int> fewestSolutions{0};
  // Unique puzzles finished in a grade other than the one asked.
  std::atomic<int> otherGrades{0};
  // Squares refused for a pattern in them (a group table renamed, or rows
  // or columns that are rotations of one another).
  std::atomic<int> patternRefusals{0};

  void NoteSolutions(int solutions);
};

// Solutions are counted up to this many while a square is improved; a
// square with more is as bad as one with this many, so a fewest count of
// this many means this many or more.
inline constexpr int kGenerateCountCap = 12;

struct AttemptRequest {
  int n = 6;
  std::optional<Grade> grade;  // unset: any
  ClueAmount clues = ClueAmount::kMinimal;
  ClueSymmetry symmetry = ClueSymmetry::kNone;
};

// One clue, or two that go together.
struct ClueGroup {
  std::int8_t* clue[2] = {};
  int size = 0;

  bool Present() const { return *clue[0] > 0; }
};

// The puzzle's clue places in groups for the symmetry; returns how many
// groups `groups` (room for 4N) received.
int GroupClues(PuzzleState& puzzle, ClueSymmetry symmetry, ClueGroup* groups);

// Requests no clue set can meet, as enumerating all of them shows: no 4x4
// clue set of any kind is deep or beyond, and no full 5x5 clue set is
// beyond.
enum class Impossible { kNo, kFourTooEasy, kFullFiveSolved };
Impossible WhyImpossible(const AttemptRequest& request);
// The reason in English; null when the request can be met.
const char* ImpossibleRequest(const AttemptRequest& request);

// The random source of attempt `attempt` at puzzle `index` of a run.
RandomSource AttemptRandom(std::uint64_t seed, int index, int attempt);

// An empty creation-mode puzzle of size n, as a new puzzle is written.
void MakeCreationPuzzle(int n, PuzzleState& puzzle);

// Fills in made.minimality by the removable-clue search; left unknown when
// the deadline passed first. `noneKeepsGrade` says that the removal already
// proved each clue needed within the grade, one by one, so that of the
// clues that could go with one solution kept none keeps the grade, and
// the solves that would show it are spared.
void FindMinimality(GeneratedPuzzle& made, const Deadline& deadline, bool noneKeepsGrade = false);

// The clues shown on all four sides.
int ClueCount(const PuzzleState& puzzle);

}  // namespace zig::compose
