// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <optional>

#include "core/field_check.h"
#include "core/player_memory.h"
#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// What the player's window draws over the specified picture; each part only
// when it is in use or switched on, so with all of it off the picture is
// exactly the board's.
struct PlayerOverlay {
  const PencilNotes* notes = nullptr;
  std::optional<FieldMistakes> mistakes;
  std::optional<Rect> cursor;  // the 25 x 25 box the keyboard cursor frames
  bool solvedMessage = false;
};

// The message the status line shows when the field has just become full and
// right, as wide as the blank status line (21 ideographic spaces).
QString SolvedMessage();

// The status line's area, which the solved message covers.
Rect StatusLineRect();

// Draws the overlay after PaintBoard: notes on empty field cells in the
// answer modes, heights and clues in red where they are wrong, the cursor's
// 2-pixel frame, and the solved message.
void PaintPlayerOverlay(QPainter& painter, const PuzzleState& puzzle, const PlayerOverlay& overlay);

}  // namespace zig
