// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>

#include "core/puzzle_state.h"

namespace zig {

// Selects the Japanese gothic font a printed page is drawn in.
void SetPrintFont(QPainter& painter);

// Draws the printed puzzle sheet on one page in the painter's current font:
// line height and column width come from that font's metrics on the
// painter's device, and each piece is one text call with its top left at its
// position.
void DrawPrintPage(QPainter& painter, const PuzzleState& puzzle);

}  // namespace zig
