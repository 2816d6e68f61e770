// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>

#include "app/hint_state.h"

namespace zig {

// Draws a hint over the board: outlines round what the step reads, the
// tower it places in the hint colour, the heights it rules out crossed out,
// and its sentence in the status line.
void PaintHint(QPainter& painter, const PuzzleState& puzzle, const HintState& hint);

}  // namespace zig
