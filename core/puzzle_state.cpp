// SPDX-License-Identifier: MIT
#include "core/puzzle_state.h"

namespace zig {

// Holds the program's one puzzle, initialised at compile time, and the reset that empties a puzzle
// in place.
constinit PuzzleState thePuzzle{};

// Leaves boardSize, selectedNumber and historyLength alone; callers set those they need.
void ResetPuzzle(PuzzleState& puzzle) {
  for (auto& column : puzzle.cells) {
    for (auto& cell : column) cell = CellRecord{};
  }
  for (int i = 0; i < kMaxBoard; ++i) {
    puzzle.leftLines[i].clue = 0;
    puzzle.rightLines[i].clue = 0;
    puzzle.topLines[i].clue = 0;
    puzzle.bottomLines[i].clue = 0;
  }
  for (int i = 0; i < kHistorySize; ++i) {
    puzzle.historyPrevious[i] = 0;
    puzzle.historyRow[i] = 0;
    puzzle.historyColumn[i] = 0;
  }
  puzzle.status = STATUS_NONE;
  puzzle.mode = MODE_CREATE;
  puzzle.paintPhase = 1;
}

}  // namespace zig
