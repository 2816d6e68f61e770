#pragma once

#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// The solver sits above core, so the auto-solve button reaches it through
// this pointer; the application passes the real AutoSolve.
using AutoSolveFunction = void (*)(PuzzleState& puzzle);

struct PressContext {
  PuzzleState& puzzle;
  WindowServices& window;
  AutoSolveFunction autoSolve = nullptr;
};

// Mouse handlers of the view; x and y are client pixels.
void OnLButtonDown(PressContext& context, int x, int y);
void OnRButtonDown(PressContext& context, int x, int y);
void OnLButtonUp(PressContext& context);
void OnRButtonUp(PressContext& context);

}  // namespace zig
