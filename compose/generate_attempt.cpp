// SPDX-License-Identifier: MIT
#include "compose/generate_attempt.h"

#include "compose/redundant_clues.h"

namespace zig::compose {
namespace {

// Each line's two sides are neighbours in the order of Side.
Side OppositeSide(Side side) {
  // Flipping the lowest bit pairs index 0 with 1 and 2 with 3, and doing it twice gives the first
  // side back.
  return static_cast<Side>(SideIndex(side) ^ 1);
}

}  // namespace

void AttemptTally::NoteSolutions(int solutions) {
  int fewest = fewestSolutions.load();
  // Zero stands for no count yet, so the first count replaces it whatever its size. A failed
  // exchange reloads `fewest`, so the loop tests again against what another thread stored and ends
  // once that is as low.
  while ((fewest == 0 || solutions < fewest) &&
         !fewestSolutions.compare_exchange_weak(fewest, solutions)) {
  }
}

RandomSource AttemptRandom(std::uint64_t seed, int index, int attempt) {
  // splitmix64 steps, so that neighbouring seeds, puzzles and attempts start
  // far apart in the generator's sequence.
  auto mix = [](std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
  };
  // The puzzle takes the high half and the attempt the low half: index 1, attempt 2 gives
  // 0x100000002. The unsigned cast keeps a negative attempt from spreading its sign over the
  // index.
  const std::uint64_t where =
      (static_cast<std::uint64_t>(index) << 32) | static_cast<std::uint32_t>(attempt);
  // Mixing the seed before the place is joined to it matters: with a plain XOR, seed 1 at attempt
  // 0 of puzzle 0 would draw the same as seed 0 at attempt 1.
  return RandomSource(mix(mix(seed) ^ where));
}

void MakeCreationPuzzle(int n, PuzzleState& puzzle) {
  ResetPuzzle(puzzle);
  puzzle.boardSize = static_cast<std::int8_t>(n);
  puzzle.paintPhase = 2;
}

// The groups point into `puzzle`, so clearing a clue through them changes it, and it must outlive
// them. Its board size must be set first. Each place lands in one group: at size 6, rotation makes
// 12 pairs out of 24 places.
int GroupClues(PuzzleState& puzzle, ClueSymmetry symmetry, ClueGroup* groups) {
  const int n = puzzle.boardSize;
  bool taken[4][kMaxBoard] = {};
  int count = 0;
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) {
      if (taken[SideIndex(side)][i]) continue;
      Side otherSide = side;
      int other = i;
      if (symmetry == ClueSymmetry::kRotational) {
        otherSide = OppositeSide(side);
        other = n - 1 - i;
      } else if (symmetry == ClueSymmetry::kMirror) {
        // Left to right: top and bottom lines swap places within their side,
        // the left and right sides swap.
        if (IsColumnSide(side)) {
          other = n - 1 - i;
        } else {
          otherSide = OppositeSide(side);
        }
      }
      ClueGroup& group = groups[count++];
      group.size = 0;
      group.clue[group.size++] = &SideLines(puzzle, side)[i].clue;
      taken[SideIndex(side)][i] = true;
      // The place itself was marked just above, so one that is its own partner fails here and
      // stays alone. That holds for every place without symmetry, and for the middle column of an
      // odd board when mirrored: 5 - 1 - 2 = 2.
      if (!taken[SideIndex(otherSide)][other]) {
        group.clue[group.size++] = &SideLines(puzzle, otherSide)[other].clue;
        taken[SideIndex(otherSide)][other] = true;
      }
    }
  }
  return count;
}

Impossible WhyImpossible(const AttemptRequest& request) {
  if (!request.grade) return Impossible::kNo;
  const Grade grade = *request.grade;
  if (request.n == 4 && (grade == Grade::kDeep || grade == Grade::kBeyond))
    return Impossible::kFourTooEasy;
  if (request.n == 5 && grade == Grade::kBeyond && request.clues == ClueAmount::kAll)
    return Impossible::kFullFiveSolved;
  return Impossible::kNo;
}

const char* ImpossibleRequest(const AttemptRequest& request) {
  switch (WhyImpossible(request)) {
    case Impossible::kNo:
      return nullptr;
    case Impossible::kFourTooEasy:
      return "the solver solves every 4x4 clue set that has one solution without trials of "
             "level two";
    case Impossible::kFullFiveSolved:
      return "the solver solves every full 5x5 clue set that has one solution";
  }
  return nullptr;
}

void FindMinimality(GeneratedPuzzle& made, const Deadline& deadline, bool noneKeepsGrade) {
  const RedundantClues redundant = FindRedundantClues(made.puzzle, deadline);
  if (!redundant.finished) return;
  const int keeping =
      noneKeepsGrade ? 0 : CountGradeKeeping(made.puzzle, redundant.clues, made.grade, deadline);
  // A negative count means the answer is not known. Both numbers are written together below, so
  // giving up at either step leaves neither half filled in.
  if (keeping < 0) return;
  made.minimality.uniqueRemovable = static_cast<int>(redundant.clues.size());
  made.minimality.gradeRemovable = keeping;
}

int ClueCount(const PuzzleState& puzzle) {
  int count = 0;
  for (Side side : kSides) {
    for (int i = 0; i < puzzle.boardSize; ++i) count += SideLines(puzzle, side)[i].clue > 0;
  }
  return count;
}

}  // namespace zig::compose
