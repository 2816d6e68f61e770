// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/screen_layout.h"
#include "core/sides.h"

namespace zig {

enum class CursorMove : std::int8_t { kLeft, kRight, kUp, kDown };

// The keyboard's place on the board: a field cell in the answer modes, a
// clue box in creation mode. Both places are kept, so switching modes finds
// each where it was left; hiding the cursor keeps them too.
struct KeyCursor {
  bool shown = false;
  std::int8_t column = 0;
  std::int8_t row = 0;
  Side side = Side::kTop;
  std::int8_t clue = 0;  // column of a top or bottom box, row of a side box
};

// An arrow key: shows a hidden cursor where it was, or moves a shown one a
// step. In the field it stops at the edges. Round the clue boxes it runs
// along a strip, turns the corner onto the next strip when pushed on past a
// strip's end, jumps across the field to the opposite strip when pushed
// towards it, and stops when pushed outwards. Nothing wraps.
void StepKeyCursor(KeyCursor& cursor, bool creationMode, int n, CursorMove move);

// The box under the cursor (its 25 x 25 rectangle), kept inside the board.
Rect KeyCursorBox(const KeyCursor& cursor, bool creationMode, int n);

// The centre of that box: where a press acts as the key does.
layout::Point KeyCursorPoint(const KeyCursor& cursor, bool creationMode, int n);

// The centre of number k on the number bar, inside the band a press reads
// as k.
layout::Point NumberBarPoint(int n, int k);

}  // namespace zig
