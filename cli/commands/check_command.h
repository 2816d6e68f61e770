// SPDX-License-Identifier: MIT
#pragma once

// zigguret-cli check: what a puzzle's clues admit, how hard the solver finds
// it, and how the towers in its field stand.

#include <optional>
#include <ostream>
#include <string>

#include "core/puzzle_state.h"

namespace zig::cli {

struct CheckOptions {
  bool json = false;
  // --mark -o OUT: writes the puzzle there, with status STATUS_OTHER_SOLUTION
  // when the clues have several solutions and with its status unchanged
  // otherwise, so that the window shows the message of a puzzle with
  // another solution exactly when it has one. "-" writes it to out instead
  // of the report.
  std::optional<std::string> markOutput;
  // Bounds the whole check: the solution search, the grading solve and the
  // clue check. Whatever the time cut short is reported as unknown.
  double seconds = 60;
  // --clues: for a unique puzzle, the clues that can be removed one at a
  // time with the solution staying the only one, and whether there are none
  // (the puzzle is minimal).
  bool clues = false;
};

// Prints the verdict on the clues (none, unique, several), the grade, the
// solver's propagations, the solution or two different solutions with the
// first cell where they differ, the check of the towers in the field and,
// with --clues, the redundant clues; one JSON object with --json. Whatever
// could not be decided reads "unknown", with the reason of the first such
// part ("time", "engine-missing", "memory"). Returns kExitTimeUp when the
// verdict is unknown, 1 when the marked puzzle could not be written, 0
// otherwise, also when only the grade or the clues are unknown (which
// standard error then says).
int RunCheck(const PuzzleState& puzzle, const CheckOptions& options, std::ostream& out,
             std::ostream& err);
int RunCheck(const PuzzleState& puzzle, bool json, std::ostream& out);

}  // namespace zig::cli
