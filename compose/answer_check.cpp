// SPDX-License-Identifier: MIT
#include "compose/answer_check.h"

namespace zig::compose {
namespace {

// Checks the towers in the field against each other, the clues and, when given, the solution.
// Tower turns a value outside 1 to N into 0, so the clash and clue passes work on heights that
// also fit as array indexes. CheckAnswer fills the tower field before the clue pass reads it, and
// both passes append to the same result.
int Tower(const PuzzleState& puzzle, int column, int row) {
  const int value = puzzle.cells[column][row].value;
  return value >= 1 && value <= puzzle.boardSize ? value : 0;
}

void FindClashes(const PuzzleState& puzzle, AnswerCheck& check) {
  const int n = puzzle.boardSize;
  for (int inRows = 0; inRows < 2; ++inRows) {
    for (int line = 0; line < n; ++line) {
      int count[kMaxBoard + 1] = {};
      // The first pass takes line as a column, the second as a row. Missing towers land in
      // count[0], which the loop below skips. Heights 3, 1, 3 in column 2 give count[3] = 2 and
      // the clash {true, 2, 3}.
      for (int p = 0; p < n; ++p) ++count[inRows ? Tower(puzzle, p, line) : Tower(puzzle, line, p)];
      for (int v = 1; v <= n; ++v) {
        if (count[v] > 1) check.clashes.push_back({inRows == 0, line, v});
      }
    }
  }
}

void FindBrokenClues(const PuzzleState& puzzle, const Field& towers, AnswerCheck& check) {
  const int n = puzzle.boardSize;
  for (Side side : kSides) {
    const LineRecord* lines = SideLines(puzzle, side);
    for (int line = 0; line < n; ++line) {
      const int clue = lines[line].clue;
      if (clue <= 0) continue;
      bool full = true;
      for (int p = 1; p <= n && full; ++p) {
        const CellAt at = CellFromSide(n, side, line, p);
        full = towers.height[at.column][at.row] > 0;
      }
      // A gap could still change how many towers are seen, so only a full line is judged.
      if (!full) continue;
      const int seen = VisibleCount(towers.height, n, side, line);
      if (seen != clue) check.brokenClues.push_back({side, line, clue, seen});
    }
  }
}

}  // namespace

AnswerCheck CheckAnswer(const PuzzleState& puzzle, const std::optional<Field>& solution) {
  AnswerCheck check;
  const int n = puzzle.boardSize;
  // Returns before a cell is read: complete stays false and both lists stay empty.
  if (!BoardSizeInRange(n)) return check;
  Field towers;
  towers.n = n;
  check.complete = true;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      towers.height[c][r] = static_cast<std::int8_t>(Tower(puzzle, c, r));
      if (towers.height[c][r] == 0) check.complete = false;
    }
  }
  FindClashes(puzzle, check);
  FindBrokenClues(puzzle, towers, check);
  if (solution && solution->n == n) {
    bool agrees = true;
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) {
        const int value = puzzle.cells[c][r].value;
        // Empty cells are passed over, so a half-filled field can agree with the solution.
        if (value != 0 && value != solution->height[c][r]) agrees = false;
      }
    }
    check.agreesWithSolution = agrees;
  }
  return check;
}

}  // namespace zig::compose
