// SPDX-License-Identifier: MIT
#include "compose/redundant_clues.h"

#include <memory>

#include "compose/exact_search.h"

namespace zig::compose {

RedundantClues FindRedundantClues(const PuzzleState& puzzle, const Deadline& deadline) {
  RedundantClues result;
  const int n = puzzle.boardSize;
  if (!BoardSizeInRange(n)) return result;
  auto work = std::make_unique<PuzzleState>(puzzle);
  for (Side side : kSides) {
    for (int line = 0; line < n; ++line) {
      std::int8_t& clue = SideLines(*work, side)[line].clue;
      if (clue <= 0) continue;
      const std::int8_t kept = clue;
      clue = 0;
      // A limit of 2 is enough, as a second solution already shows that the clue is needed.
      const SearchResult found = FindSolutions(*work, SearchLimits{2, UINT64_MAX, deadline});
      // Put back before any return or the next clue, so that each is removed alone.
      clue = kept;
      // A search cut short may hold one solution with a second still unfound, which the size test
      // below would take for redundant.
      if (!found.finished) {
        result.finished = false;
        result.cutoff = found.cutoff;
        return result;
      }
      if (found.solutions.size() == 1) result.clues.push_back({side, line});
    }
  }
  return result;
}

}  // namespace zig::compose
