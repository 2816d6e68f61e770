// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/press_rules.h"
#include "support/recording_window.h"

namespace zig::test {

// A puzzle, the window it talks to and the context the view would build.
struct PressFixture {
  PuzzleState puzzle;
  RecordingWindow window;
  AutoSolveFunction solver = nullptr;

  explicit PressFixture(int n, std::int8_t mode = MODE_CREATE) {
    puzzle.boardSize = static_cast<std::int8_t>(n);
    puzzle.mode = mode;
    // No reset or background fill is pending at phase 2.
    puzzle.paintPhase = 2;
  }

  std::vector<std::string> Left(int x, int y) {
    window.calls.clear();
    PressContext ctx{puzzle, window, solver};
    OnLButtonDown(ctx, x, y);
    return window.Repaints();
  }
  std::vector<std::string> Right(int x, int y) {
    window.calls.clear();
    PressContext ctx{puzzle, window, solver};
    OnRButtonDown(ctx, x, y);
    return window.Repaints();
  }
};

using Calls = std::vector<std::string>;

}  // namespace zig::test
