// SPDX-License-Identifier: MIT
#include "core/puzzle_clues.h"

namespace zig {
namespace {

// Converts between a full puzzle and its clue-only form. Incoming clues are checked completely
// before the puzzle is reset, so rejected input leaves it untouched. Both directions go through
// SideIndex and SideLines, which keeps the side order the same.
bool Usable(const PuzzleClues& clues) {
  const int n = clues.boardSize;
  if (!BoardSizeInRange(n)) return false;
  for (const auto& line : clues.clue) {
    for (int i = 0; i < kMaxBoard; ++i) {
      if (line[i] < 0 || line[i] > (i < n ? n : 0)) return false;
    }
  }
  return true;
}

}  // namespace

PuzzleClues CluesOf(const PuzzleState& puzzle) {
  PuzzleClues clues;
  clues.boardSize = puzzle.boardSize;
  // An out-of-range size copies no clues, which keeps the loop inside the arrays.
  const int n = puzzle.boardSize >= 0 && puzzle.boardSize <= kMaxBoard ? puzzle.boardSize : 0;
  for (Side side : kSides) {
    for (int i = 0; i < n; ++i) clues.clue[SideIndex(side)][i] = SideLines(puzzle, side)[i].clue;
  }
  return clues;
}

bool StartPuzzleWithClues(PuzzleState& puzzle, WindowServices& window, const PuzzleClues& clues) {
  if (!Usable(clues)) return false;
  ResetPuzzle(puzzle);
  puzzle.boardSize = clues.boardSize;
  puzzle.selectedNumber = 1;
  // ResetPuzzle zeroes the history entries but not their count.
  puzzle.historyLength = 0;
  for (Side side : kSides) {
    LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < clues.boardSize; ++i) lines[i].clue = clues.clue[SideIndex(side)][i];
  }
  // A load's paint work: fill the background and fit the window.
  puzzle.paintPhase = 1;
  puzzle.resizePending = 1;
  window.RepaintAll();
  return true;
}

}  // namespace zig
