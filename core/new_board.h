// SPDX-License-Identifier: MIT
#pragma once

#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// The board size command once a size is confirmed: the puzzle is to start
// over, empty, at that size in creation mode with number 1 selected. The
// clearing and the fit of the window are left to the next paint
// (ApplyPendingPaintWork), which the whole-view repaint asked for here brings.
// A size outside kMinBoard..kMaxBoard changes nothing and returns false.
bool StartNewBoard(PuzzleState& puzzle, WindowServices& window, int boardSize);

}  // namespace zig
