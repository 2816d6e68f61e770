#pragma once

#include <functional>
#include <optional>

#include "app/background_job.h"
#include "compose/other_solution_mark.h"
#include "core/puzzle_clues.h"
#include "core/puzzle_state.h"

namespace zig {

// The circle and height that the other-solution message names, worked out
// outside the paint and off the window's thread: once for each loaded
// puzzle, by a search bounded in work and time. No mark shows while it
// runs. The mark is kept with the clues it was found for, so a puzzle whose
// clues were changed since shows the message without a stale mark.
class OtherSolutionMarker {
 public:
  // `found` runs on the window's thread when a search has found a mark, so
  // that the window can paint it.
  explicit OtherSolutionMarker(std::function<void()> found);

  // After a load: starts the search when the puzzle carries the
  // other-solution status, forgets the mark otherwise.
  void Update(const PuzzleState& puzzle);

  // Takes a mark found by other means (a check that found two solutions)
  // for the puzzle as it stands.
  void Set(const PuzzleState& puzzle, const std::optional<compose::OtherSolutionMark>& mark);

  // The mark for the puzzle as it stands now, if one was found for it.
  std::optional<compose::OtherSolutionMark> For(const PuzzleState& puzzle) const;

  bool Searching() const { return job_.Running(); }

 private:
  void Set(const PuzzleClues& clues, const std::optional<compose::OtherSolutionMark>& mark);

  std::function<void()> found_;
  std::optional<compose::OtherSolutionMark> mark_;
  PuzzleClues clues_;
  BackgroundJob job_;  // last, so that it stops before the rest goes
};

}  // namespace zig
