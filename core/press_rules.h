// SPDX-License-Identifier: MIT
#pragma once

#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// The solver sits above core, so the auto-solve button reaches it through
// this pointer; the application passes the real AutoSolve.
using AutoSolveFunction = void (*)(PuzzleState& puzzle);

struct PlayerMemory;

struct PressContext {
  PuzzleState& puzzle;
  WindowServices& window;
  AutoSolveFunction autoSolve = nullptr;
  // The player's notes and redo trail (player_rules.h); the rules keep them
  // in step where one is given. Nothing of the puzzle depends on it.
  PlayerMemory* memory = nullptr;
};

// What a press on each button of the column does; what that is depends on
// the mode (ButtonsForMode). The mouse handlers call these for a press on a
// button, and anything that works the puzzle without a mouse calls them the
// same way.
void PressUpperButton(PressContext& context);
void PressLowerButton(PressContext& context);

// Mouse handlers of the view; x and y are client pixels.
void OnLButtonDown(PressContext& context, int x, int y);
void OnRButtonDown(PressContext& context, int x, int y);
void OnLButtonUp(PressContext& context);
void OnRButtonUp(PressContext& context);

}  // namespace zig
