// SPDX-License-Identifier: MIT
#include "app/checked_status.h"

namespace zig {

// Marks a puzzle as having another solution and, at the next clue edit, puts back the status from
// before, unless the puzzle or its status has been replaced meanwhile.
void CheckedStatus::Set(PuzzleState& puzzle) {
  // A repeated check finds its own mark here and must not save that as the status to restore.
  if (!set_ || puzzle.status != STATUS_OTHER_SOLUTION) replaced_ = puzzle.status;
  set_ = true;
  puzzle.status = STATUS_OTHER_SOLUTION;
}

void CheckedStatus::Clear(PuzzleState& puzzle) {
  set_ = false;
  if (puzzle.status == STATUS_OTHER_SOLUTION) puzzle.status = STATUS_NONE;
}

void CheckedStatus::Follow(PuzzleState& puzzle, const PuzzleChange& change,
                           WindowServices& window) {
  if (!set_) return;
  if (change.replaced || puzzle.status != STATUS_OTHER_SOLUTION) {
    set_ = false;  // something else has said its word since
    return;
  }
  if (!change.clues) return;
  set_ = false;
  puzzle.status = replaced_;
  window.RepaintAll();
}

}  // namespace zig
