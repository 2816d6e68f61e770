// SPDX-License-Identifier: MIT
#include "app/puzzle_events.h"

#include <cstring>

namespace zig {

// Finds what an operation changed by comparing two snapshots of the puzzle. Begin takes the first
// and Finish the second, both at the outermost depth, so nested operations merge into one change.
// Listeners then hear it, unless nothing differs and no replacement was marked.
PuzzleEvents::Facts PuzzleEvents::FactsOf(const PuzzleState& puzzle) {
  Facts facts;
  facts.clues = CluesOf(puzzle);
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) facts.values[c][r] = puzzle.cells[c][r].value;
  }
  facts.historyLength = puzzle.historyLength;
  facts.mode = puzzle.mode;
  facts.status = puzzle.status;
  return facts;
}

void PuzzleEvents::Begin() {
  if (depth_++ > 0) return;
  replaced_ = false;
  before_ = FactsOf(puzzle_);
}

void PuzzleEvents::Finish() {
  if (--depth_ > 0) return;
  const Facts after = FactsOf(puzzle_);
  PuzzleChange change;
  change.replaced = replaced_;
  change.clues = !(after.clues == before_.clues);
  // The length is compared too, so a history that grew counts even when the field looks the same.
  change.towers = std::memcmp(after.values, before_.values, sizeof after.values) != 0 ||
                  after.historyLength != before_.historyLength;
  change.mode = after.mode != before_.mode;
  change.status = after.status != before_.status;
  replaced_ = false;
  if (change.Any()) Raise(change);
}

void PuzzleEvents::Raise(const PuzzleChange& change) {
  for (const Listener& listener : listeners_) listener(puzzle_, change);
}

}  // namespace zig
