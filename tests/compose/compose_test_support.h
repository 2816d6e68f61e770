// SPDX-License-Identifier: MIT
#pragma once

// Small puzzles for the composer tools' tests: clues by side and the field
// written as rows.

#include <string>
#include <vector>

#include "compose/field.h"
#include "core/puzzle_state.h"
#include "tests/support/clues.h"

namespace zig::test {

// The time every generation in the tests may take. Each needs well under a
// second on a quiet machine; the bound only stops a generator that cannot
// finish, so it leaves room for a machine many times slower or busier, and
// each test makes no more than two runs, so that the bound is met before
// the test's own time limit. AddressSanitizer makes the same work several
// times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kGenerateSeconds = 80;
#else
inline constexpr double kGenerateSeconds = 25;
#endif

// The field as rows from the top, cells left to right: "4321 / 3412 / ...";
// heights 10..12 as a, b, c.
inline std::string Rows(const compose::Field& field) {
  std::string text;
  for (int r = 0; r < field.n; ++r) {
    if (r > 0) text += " / ";
    for (int c = 0; c < field.n; ++c) {
      const int h = field.height[c][r];
      text += static_cast<char>(h < 10 ? '0' + h : 'a' + h - 10);
    }
  }
  return text;
}

// Puts rows written as Rows() writes them into the puzzle's field; '.' is an
// empty cell.
inline void PutRows(PuzzleState& puzzle, const std::string& rows) {
  int column = 0;
  int row = 0;
  for (char ch : rows) {
    if (ch == ' ') continue;
    if (ch == '/') {
      ++row;
      column = 0;
      continue;
    }
    const int h = ch == '.' ? 0 : ch <= '9' ? ch - '0' : ch - 'a' + 10;
    puzzle.cells[column++][row].value = static_cast<std::int8_t>(h);
  }
}

inline compose::Field FieldFromRows(int n, const std::string& rows) {
  PuzzleState puzzle{};
  puzzle.boardSize = static_cast<std::int8_t>(n);
  PutRows(puzzle, rows);
  return compose::FieldOf(puzzle);
}

inline std::string CluesText(const PuzzleState& puzzle) {
  std::string text;
  for (Side side : kSides) {
    text += std::string(side == Side::kTop ? "" : " ") + SideName(side);
    for (int i = 0; i < puzzle.boardSize; ++i)
      text += " " + std::to_string(SideLines(puzzle, side)[i].clue);
  }
  return text;
}

}  // namespace zig::test
