// SPDX-License-Identifier: MIT
#pragma once

// What "minimal" means for a puzzle's clues, in words the generator, the
// check and the window share: which clues could still go, each on its own,
// with the solution staying the only one, and of those how many the solver
// would then still solve without harder solving than the puzzle's grade.

#include <string>
#include <vector>

#include "compose/deadline.h"
#include "compose/grade.h"
#include "compose/redundant_clues.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct ClueMinimality {
  // Clues that could go, each on its own, with one solution kept; -1: not
  // known.
  int uniqueRemovable = -1;
  // Of those, the ones whose removal leaves the solver solving the rest
  // within the grade; -1: not known.
  int gradeRemovable = -1;
};

// The redundant clues (as FindRedundantClues names them) of a puzzle of
// this grade whose removal the solver still solves within it; none for
// grade beyond. -1 when the deadline passed first.
int CountGradeKeeping(const PuzzleState& puzzle, const std::vector<ClueAt>& redundant, Grade grade,
                      const Deadline& deadline = Deadline::Never());

// "no clue can go without needing harder solving; 5 more could go if harder
// solving is allowed", or "no clue can go without a second solution"; empty
// when nothing is known.
std::string MinimalityWords(const ClueMinimality& minimality);

}  // namespace zig::compose
