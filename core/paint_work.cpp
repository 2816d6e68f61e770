// SPDX-License-Identifier: MIT
#include "core/paint_work.h"

#include <algorithm>

#include "core/screen_layout.h"

namespace zig {

PaintWork ApplyPendingPaintWork(PuzzleState& puzzle, WindowServices& window) {
  if (puzzle.paintPhase == 0 || puzzle.resizePending == 1) {
    if (puzzle.paintPhase == 0) ResetPuzzle(puzzle);
    // Only a damaged state can hold another size; the layout is defined for
    // 4..12, and the arrays have no room beyond 12.
    const int n = std::clamp<int>(puzzle.boardSize, kMinBoard, kMaxBoard);
    const layout::Size outer = layout::WindowSize(n);
    window.ResizeMainWindow(outer.width, outer.height);
    puzzle.resizePending = 0;
  }
  PaintWork work;
  if (puzzle.paintPhase == 1) {
    work.fillBackground = true;
    puzzle.paintPhase = 2;
  }
  return work;
}

}  // namespace zig
