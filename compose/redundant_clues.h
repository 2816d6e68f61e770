// SPDX-License-Identifier: MIT
#pragma once

// Which clues of a puzzle with one solution could go, each on its own, with
// the solution staying the only one: what a composer trims next.

#include <vector>

#include "compose/completion.h"
#include "compose/deadline.h"
#include "compose/field.h"
#include "core/puzzle_state.h"
#include "core/sides.h"

namespace zig::compose {

struct ClueAt {
  Side side;
  int line;  // column for top and bottom, row for left and right

  bool operator==(const ClueAt&) const = default;
};

struct RedundantClues {
  // By side (top, bottom, left, right), then by line.
  std::vector<ClueAt> clues;
  // False when the deadline, or a search that could not be finished,
  // ended the work before every clue was tried; the clues found so far are
  // still redundant.
  bool finished = true;
  Cutoff cutoff = Cutoff::kTime;  // why, when not finished

  Completion completion() const {
    return finished ? Completion::Finished() : Completion::CutBy(cutoff);
  }
};

// Tries each clue of the puzzle in turn: removed alone, do the other clues
// still have exactly one solution? Meant for clues that have one solution
// themselves; for any others every clue is named or none.
RedundantClues FindRedundantClues(const PuzzleState& puzzle,
                                  const Deadline& deadline = Deadline::Never());

}  // namespace zig::compose
