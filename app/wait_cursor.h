// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QGuiApplication>

#include "core/puzzle_state.h"

namespace zig {

// Shows the wait cursor over every window of the program for as long as it
// lives, whichever way the scope is left.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The solver as the auto-solve button runs it. It runs on the window's own
// thread and nothing is painted until it returns, so the cursor is the one
// sign that the program is still at work on a hard puzzle.
template <void (*Solve)(PuzzleState&)>
void SolveWithWaitCursor(PuzzleState& puzzle) {
  const WaitCursor busy;
  Solve(puzzle);
}

}  // namespace zig
