// SPDX-License-Identifier: MIT
#pragma once

// The 4 x 4 example of the rules dialog, which the tests of the field check
// and of playing in the window both use.

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig::test {

// Its one solution, rows from top to bottom.
inline constexpr int kRulesExampleSolution[4][4] = {
    {4, 3, 2, 1}, {3, 4, 1, 2}, {1, 2, 4, 3}, {2, 1, 3, 4}};

// A fresh puzzle with its clues, the field empty or holding the solution.
inline PuzzleState RulesExample(bool filled = false) {
  PuzzleState p;
  p.boardSize = 4;
  const int top[] = {0, 2, 0, 4}, left[] = {0, 2, 3, 0}, right[] = {0, 2, 0, 0},
            bottom[] = {3, 0, 2, 0};
  for (int i = 0; i < 4; ++i) {
    p.topLines[i].clue = static_cast<std::int8_t>(top[i]);
    p.leftLines[i].clue = static_cast<std::int8_t>(left[i]);
    p.rightLines[i].clue = static_cast<std::int8_t>(right[i]);
    p.bottomLines[i].clue = static_cast<std::int8_t>(bottom[i]);
  }
  for (int r = 0; r < 4 && filled; ++r) {
    for (int c = 0; c < 4; ++c) {
      p.cells[c][r].value = static_cast<std::int8_t>(kRulesExampleSolution[r][c]);
    }
  }
  return p;
}

}  // namespace zig::test
