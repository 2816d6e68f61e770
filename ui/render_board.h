#pragma once

#include <QImage>

#include "core/puzzle_state.h"

namespace zig {

// The 1024 x 800 picture the view paints for this state, made offscreen from
// a copy (so a pending reset or resize happens to the copy only). Areas the
// paint leaves alone show white, as a freshly erased view does.
QImage RenderBoardImage(const PuzzleState& puzzle);

}  // namespace zig
