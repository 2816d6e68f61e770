// SPDX-License-Identifier: MIT
#include "core/new_board.h"

namespace zig {

bool StartNewBoard(PuzzleState& puzzle, WindowServices& window, int boardSize) {
  if (!BoardSizeInRange(boardSize)) return false;
  puzzle.boardSize = static_cast<std::int8_t>(boardSize);
  puzzle.selectedNumber = 1;
  // ApplyPendingPaintWork calls ResetPuzzle only at phase 0; without this the old puzzle would
  // stay at the new size.
  puzzle.paintPhase = 0;
  window.RepaintAll();
  return true;
}

}  // namespace zig
