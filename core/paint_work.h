// SPDX-License-Identifier: MIT
#pragma once

#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// What a paint has to draw beyond the picture of the state.
struct PaintWork {
  // Fill the whole picture area teal before drawing: the first paint of a
  // new or loaded puzzle does.
  bool fillBackground = false;
};

// The part of a paint that changes the state, done right before drawing as
// the two paint flags ask: paintPhase 0 starts the puzzle over (ResetPuzzle);
// paintPhase 0 or resizePending 1 fits the main window to the board; a
// paintPhase of 0 or 1 ends at 2 and asks the drawing for the background.
// The view runs it before each paint; whatever shows the picture of a state
// without a view runs it the same way when it wants the same picture.
PaintWork ApplyPendingPaintWork(PuzzleState& puzzle, WindowServices& window);

}  // namespace zig
