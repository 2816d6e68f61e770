// SPDX-License-Identifier: MIT
#pragma once

// Where a puzzle with several solutions leaves the choice open: the cell the
// other-solution message circles, with the height of the second solution
// written after the message and the first solution's after a slash. The window, the picture of the
// command line and check all take it from here.

#include <cstdint>
#include <optional>

#include "compose/exact_search.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct OtherSolutionMark {
  int column = 0;
  int row = 0;
  int height = 0;       // the cell's height in the second solution found
  int firstHeight = 0;  // and in the first; 0 writes none

  bool operator==(const OtherSolutionMark&) const = default;
};

// The search for the mark is bounded by its work, so that a puzzle gets the
// same mark on every machine however loaded, and by time, so that a
// machine far slower still gives up. Clues with several solutions mostly
// show two within about 100 branchings up to 12 by 12, the hardest 12 by 12
// sets found within about 3,500. At the budget the hardest set found takes
// about 2.3 s of CPU on the development machine (bench/compose_bench.cpp);
// the search runs beside the window, and the time bound only counts when it
// gets less than a twentieth of a core of such a machine.
inline constexpr std::uint64_t kOtherSolutionBranchings = 5000;
inline constexpr double kOtherSolutionSeconds = 60.0;

inline SearchLimits OtherSolutionLimits() {
  return SearchLimits{2, kOtherSolutionBranchings, Deadline::AfterSeconds(kOtherSolutionSeconds)};
}

// The first cell in the solver's scan order (columns left to right, rows
// top to bottom within a column) where the first two solutions found differ;
// nothing when fewer than two were found.
std::optional<OtherSolutionMark> MarkOf(const SearchResult& found);

// The mark of a puzzle that carries STATUS_OTHER_SOLUTION and whose clues
// have two solutions or more. Nothing for any other status, for one solution
// or none, or when the limits ended the search first: a search cut short
// shows no mark, never a wrong one.
std::optional<OtherSolutionMark> FindOtherSolutionMark(
    const PuzzleState& puzzle, const SearchLimits& limits = OtherSolutionLimits());

}  // namespace zig::compose
