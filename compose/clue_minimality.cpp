// SPDX-License-Identifier: MIT
#include "compose/clue_minimality.h"

#include <memory>

#include "compose/capped_solve.h"

namespace zig::compose {

// Counts the redundant clues that can go without harder solving, and puts such counts into words.
// Each clue is cleared in a working copy and put back before the next, so removals are judged
// singly and never add up.
int CountGradeKeeping(const PuzzleState& puzzle, const std::vector<ClueAt>& redundant, Grade grade,
                      const Deadline& deadline) {
  // SolveWithin takes only these three grades as its cap.
  if (grade != Grade::kSweeps && grade != Grade::kTrials && grade != Grade::kDeep) return 0;
  auto work = std::make_unique<PuzzleState>(puzzle);
  int keeping = 0;
  for (const ClueAt& at : redundant) {
    // A partial count would look like a complete one, so -1 is returned instead.
    if (deadline.Passed()) return -1;
    std::int8_t& clue = SideLines(*work, at.side)[at.line].clue;
    const std::int8_t kept = clue;
    clue = 0;
    keeping += SolveWithin(*work, grade).solved;
    clue = kept;
  }
  return keeping;
}

std::string MinimalityWords(const ClueMinimality& minimality) {
  const int unique = minimality.uniqueRemovable;
  const int keeping = minimality.gradeRemovable;
  if (unique < 0) return {};
  if (unique == 0) return "no clue can go without a second solution";
  auto clues = [](int count) { return std::to_string(count) + (count == 1 ? " clue" : " clues"); };
  if (keeping == 0) {
    return "no clue can go without needing harder solving; " + std::to_string(unique) +
           " more could go if harder solving is allowed";
  }
  if (keeping < 0) return clues(unique) + " could go with one solution kept";
  // With keeping 1 and unique 3 this reads "1 clue could go without needing harder solving, 3
  // clues with one solution kept".
  return clues(keeping) + " could go without needing harder solving, " + clues(unique) +
         " with one solution kept";
}

}  // namespace zig::compose
