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
  // Bounds the solution search; a search cut short gives the verdict
  // "unknown" and no grade.
  double seconds = 60;
};

// Prints the verdict on the clues (none, unique, several), the grade, the
// solver's propagations, the solution or two different solutions with the
// first cell where they differ, and the check of the towers in the field;
// one JSON object with --json. Returns 0 for a verdict, kExitTimeUp when the
// time ran out first (the verdict "unknown"), 1 when the marked puzzle could
// not be written.
int RunCheck(const PuzzleState& puzzle, const CheckOptions& options, std::ostream& out,
             std::ostream& err);
int RunCheck(const PuzzleState& puzzle, bool json, std::ostream& out);

}  // namespace zig::cli
