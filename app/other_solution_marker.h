// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>

#include "app/background_job.h"
#include "app/puzzle_events.h"
#include "compose/other_solution_mark.h"
#include "core/puzzle_state.h"

namespace zig {

// The circle and height that the other-solution message names, worked out
// outside the paint and off the window's thread: once for each loaded
// puzzle, by a search bounded in work and time. No mark shows while it
// runs. The mark speaks of the clues it was found for: a clue edit takes it
// away, so the message may show without a stale mark.
class OtherSolutionMarker {
 public:
  // `found` runs on the window's thread when a search has found a mark, so
  // that the window can paint it.
  explicit OtherSolutionMarker(std::function<void()> found);

  // Hears every change of the puzzle: a new puzzle that carries the
  // other-solution status starts the search; new clues end the mark.
  void Follow(const PuzzleState& puzzle, const PuzzleChange& change);

  // Takes a mark found by other means (a check that found two solutions)
  // for the puzzle as it stands.
  void Set(const std::optional<compose::OtherSolutionMark>& mark);

  // The mark for the puzzle as it stands now, if one was found for it.
  const std::optional<compose::OtherSolutionMark>& Mark() const { return mark_; }

  bool Searching() const { return job_.Running(); }

 private:
  void Search(const PuzzleState& puzzle);

  std::function<void()> found_;
  std::optional<compose::OtherSolutionMark> mark_;
  BackgroundJob job_;  // last, so that it stops before the rest goes
};

}  // namespace zig
