// SPDX-License-Identifier: MIT
#pragma once

// Helpers for the solver tests: building boards with clues and towers,
// reading candidates, and running one operation on both solver forms.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/puzzle_state.h"
#include "solver/placement.h"
#include "solver/reference/reference_solver.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"
#include "tests/support/clues.h"

namespace zig::test {

// An answer-mode puzzle of size n with the given clues, nothing solved yet.
inline PuzzleState Puzzle(int n, const SideClues& clues = {}) {
  PuzzleState puzzle{};
  puzzle.boardSize = static_cast<std::int8_t>(n);
  puzzle.mode = MODE_ANSWER_START;
  PutClues(puzzle, clues);
  return puzzle;
}

struct Tower {
  int column;
  int row;
  int height;
};

// The puzzle after the start rules and the given placements, with
// changeCount back at 0 as a sweep would begin.
inline PuzzleState Prepared(int n, const SideClues& clues,
                            std::initializer_list<Tower> towers = {}) {
  PuzzleState puzzle = Puzzle(n, clues);
  reference::PrepareSolve(puzzle);
  for (const Tower& t : towers) reference::PlaceValue(puzzle, t.column, t.row, t.height);
  puzzle.changeCount = 0;
  return puzzle;
}

// Leaves exactly the given heights as candidates of an empty cell.
inline void KeepOnly(PuzzleState& puzzle, int column, int row, std::initializer_list<int> heights) {
  CellRecord& cell = puzzle.cells[column][row];
  for (int v = 1; v <= puzzle.boardSize; ++v) cell.excluded(v) = 1;
  for (int v : heights) cell.excluded(v) = 0;
}

// The candidates of a cell as digits ("134"; 10..12 as a, b, c), or the
// tower in brackets ("[5]").
inline std::string Candidates(const PuzzleState& puzzle, int column, int row) {
  const CellRecord& cell = puzzle.cells[column][row];
  std::string text;
  if (cell.value > 0) {
    text += '[';
    text += std::to_string(cell.value);
    text += ']';
    return text;
  }
  for (int v = 1; v <= puzzle.boardSize; ++v) {
    if (cell.excluded(v) == 0) text += static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
  }
  return text;
}

// Names the first field in which two puzzle states differ, for failure output.
inline std::string FirstDifference(const PuzzleState& a, const PuzzleState& b) {
  if (a.status != b.status)
    return "status " + std::to_string(a.status) + " vs " + std::to_string(b.status);
  if (a.emptyCount != b.emptyCount) return "emptyCount";
  if (a.changeCount != b.changeCount) {
    return "changeCount " + std::to_string(a.changeCount) + " vs " + std::to_string(b.changeCount);
  }
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      if (std::memcmp(&a.cells[c][r], &b.cells[c][r], sizeof(CellRecord)) != 0) {
        return "cell " + std::to_string(c) + "," + std::to_string(r) + ": " + Candidates(a, c, r) +
               " vs " + Candidates(b, c, r);
      }
    }
  }
  if (std::memcmp(a.topLines, b.topLines, sizeof a.topLines) != 0) return "topLines";
  if (std::memcmp(a.bottomLines, b.bottomLines, sizeof a.bottomLines) != 0) return "bottomLines";
  if (std::memcmp(a.leftLines, b.leftLines, sizeof a.leftLines) != 0) return "leftLines";
  if (std::memcmp(a.rightLines, b.rightLines, sizeof a.rightLines) != 0) return "rightLines";
  if (std::memcmp(&a.saveSlot1, &b.saveSlot1, sizeof a.saveSlot1) != 0) return "saveSlot1";
  if (std::memcmp(&a.saveSlot2, &b.saveSlot2, sizeof a.saveSlot2) != 0) return "saveSlot2";
  if (std::memcmp(&a, &b, sizeof a) != 0) return "another field";
  return "";
}

// Runs an operation on the byte-flag reference and on the bit-set working
// form, expects identical bytes in PuzzleState, and returns the result.
template <class ReferenceOp, class FastOp>
PuzzleState RunBoth(const PuzzleState& start, ReferenceOp referenceOp, FastOp fastOp) {
  PuzzleState expected = start;
  referenceOp(expected);
  PuzzleState actual = start;
  SolveBoard board;
  LoadBoard(board, actual);
  fastOp(board);
  StoreBoard(board, actual);
  EXPECT_EQ(FirstDifference(expected, actual), "");
  return expected;
}

}  // namespace zig::test

// Runs the same call on both forms: inside, s is the PuzzleState of the
// reference or the SolveBoard of the working form.
#define ON_BOTH_FORMS(start, ...)         \
  ::zig::test::RunBoth(                   \
      start,                              \
      [&](::zig::PuzzleState& s) {        \
        using namespace ::zig::reference; \
        __VA_ARGS__;                      \
      },                                  \
      [&](::zig::SolveBoard& s) { __VA_ARGS__; })
