// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "app/puzzle_events.h"
#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// The other-solution status that a check sets says something of the clues
// it checked, so the next clue edit ends it: the status goes back to what
// the check replaced. A status the puzzle brought along (a loaded file)
// stays as it is.
class CheckedStatus {
 public:
  // A check found several solutions.
  void Set(PuzzleState& puzzle);
  // A check found one solution or none: an other-solution status goes.
  void Clear(PuzzleState& puzzle);
  // Hears every change of the puzzle.
  void Follow(PuzzleState& puzzle, const PuzzleChange& change, WindowServices& window);

 private:
  bool set_ = false;
  std::int8_t replaced_ = STATUS_NONE;
};

}  // namespace zig
