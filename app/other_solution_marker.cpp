// SPDX-License-Identifier: MIT
#include "app/other_solution_marker.h"

#include <memory>
#include <utility>

namespace zig {

// Keeps the mark in step with the puzzle: a replaced puzzle drops it and may start a background
// search, while new clues clear it. The job returns a closure that stores the result and calls
// found_ only if there is a mark.
OtherSolutionMarker::OtherSolutionMarker(std::function<void()> found) : found_(std::move(found)) {}

void OtherSolutionMarker::Follow(const PuzzleState& puzzle, const PuzzleChange& change) {
  if (change.replaced) {
    Search(puzzle);
  } else if (change.clues) {
    Set(std::nullopt);
  }
}

void OtherSolutionMarker::Search(const PuzzleState& puzzle) {
  job_.Stop();
  mark_.reset();
  if (puzzle.status != STATUS_OTHER_SOLUTION) return;
  // The puzzle may change while the search runs, so the job reads its own copy.
  auto copy = std::make_shared<const PuzzleState>(puzzle);
  job_.Start([this, copy](const std::atomic<bool>& stop) -> std::function<void()> {
    compose::SearchLimits limits = compose::OtherSolutionLimits();
    limits.deadline = limits.deadline.StoppedBy(&stop);
    const std::optional<compose::OtherSolutionMark> mark =
        compose::FindOtherSolutionMark(*copy, limits);
    return [this, mark] {
      mark_ = mark;
      if (mark) found_();
    };
  });
}

void OtherSolutionMarker::Set(const std::optional<compose::OtherSolutionMark>& mark) {
  job_.Stop();
  mark_ = mark;
}

}  // namespace zig
