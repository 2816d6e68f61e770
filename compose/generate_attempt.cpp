/*
 * Seeds the attempts of a run, sets up their blank puzzles, and keeps the lowest solution count
 * their threads share.
 */
#include "compose/generate_attempt.h"

namespace zig::compose {

void AttemptTally::NoteSolutions(int solutions) {
  int fewest = fewestSolutions.load();
  // A failed exchange reloads fewest, so the test repeats on the newer value: 3 replaces 5, 7 does
  // not.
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
  // Puzzle 1, attempt 2 gives 0x100000002: the halves never overlap, so each pair gets its own
  // value.
  const std::uint64_t where =
      (static_cast<std::uint64_t>(index) << 32) | static_cast<std::uint32_t>(attempt);
  return RandomSource(mix(mix(seed) ^ where));
}

void MakeCreationPuzzle(int n, PuzzleState& puzzle) {
  ResetPuzzle(puzzle);
  puzzle.boardSize = static_cast<std::int8_t>(n);
  puzzle.paintPhase = 2;
}

int ClueCount(const PuzzleState& puzzle) {
  int count = 0;
  for (Side side : kSides) {
    for (int i = 0; i < puzzle.boardSize; ++i) count += SideLines(puzzle, side)[i].clue > 0;
  }
  return count;
}

}  // namespace zig::compose
