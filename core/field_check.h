// SPDX-License-Identifier: MIT
#pragma once

#include "core/puzzle_state.h"

namespace zig {

// What the player's window marks as wrong in the field as it stands.
struct FieldMistakes {
  // A height that stands more than once in the cell's row or column.
  bool cells[kMaxBoard][kMaxBoard] = {};  // [column][row]
  // A clue whose line is full and does not show that many towers.
  bool top[kMaxBoard] = {};
  bool bottom[kMaxBoard] = {};
  bool left[kMaxBoard] = {};
  bool right[kMaxBoard] = {};
  bool any = false;
};

FieldMistakes FindMistakes(const PuzzleState& puzzle);

// Every cell holds a height 1..N, no height repeats in a row or column, and
// every clue sees as many towers as it says.
bool FieldSolved(const PuzzleState& puzzle);

}  // namespace zig
