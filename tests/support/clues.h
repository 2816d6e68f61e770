// SPDX-License-Identifier: MIT
#pragma once

// Clues written by side for the tests: a table of cases names the clues of
// each puzzle the way the window shows them.

#include <cstdint>
#include <vector>

#include "core/puzzle_state.h"

namespace zig::test {

// Clues by index; 0 means none. Missing entries are none.
struct SideClues {
  std::vector<int> top = {};
  std::vector<int> bottom = {};
  std::vector<int> left = {};
  std::vector<int> right = {};
};

inline void PutClues(PuzzleState& puzzle, const SideClues& clues) {
  auto put = [](LineRecord* lines, const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      lines[i].clue = static_cast<std::int8_t>(values[i]);
  };
  put(puzzle.topLines, clues.top);
  put(puzzle.bottomLines, clues.bottom);
  put(puzzle.leftLines, clues.left);
  put(puzzle.rightLines, clues.right);
}

// A creation-mode puzzle of size n with the given clues and an empty field.
inline PuzzleState CluePuzzle(int n, const SideClues& clues = {}) {
  PuzzleState puzzle{};
  puzzle.boardSize = static_cast<std::int8_t>(n);
  PutClues(puzzle, clues);
  return puzzle;
}

}  // namespace zig::test
