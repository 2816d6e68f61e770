// SPDX-License-Identifier: MIT
#pragma once

// Judges the towers a player has put into the field: lines holding a height
// twice, full lines that break a clue, whether the field is full, and
// whether the towers agree with the puzzle's one solution.

#include <optional>
#include <vector>

#include "compose/field.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct Clash {
  bool inColumn;  // a column (else a row)
  int line;       // its index
  int height;     // the height standing there more than once
};

struct BrokenClue {
  Side side;
  int line;  // column for top and bottom, row for left and right
  int clue;
  int seen;  // towers seen from that side
};

struct AnswerCheck {
  std::vector<Clash> clashes;           // columns left to right, then rows top to bottom
  std::vector<BrokenClue> brokenClues;  // by side, then by line
  bool complete = false;                // every cell holds a tower 1..N
  // Unset unless the clues have exactly one solution: then whether every
  // tower stands where the solution has it.
  std::optional<bool> agreesWithSolution;
};

// `solution` is the clues' only solution when they have exactly one. A tower
// outside 1..N (only a damaged file can bring one) counts as no tower.
AnswerCheck CheckAnswer(const PuzzleState& puzzle, const std::optional<Field>& solution);

}  // namespace zig::compose
