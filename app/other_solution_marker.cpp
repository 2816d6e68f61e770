/*
 * Finds the mark of a puzzle with the other-solution status on a background job and gives it out
 * only while the puzzle's clues equal those stored with it. Update drops the old mark before the
 * search starts; the function the search returns stores the result and calls found_ only if there
 * is a mark.
 */
#include "app/other_solution_marker.h"

#include <memory>
#include <utility>

namespace zig {

OtherSolutionMarker::OtherSolutionMarker(std::function<void()> found) : found_(std::move(found)) {}

void OtherSolutionMarker::Update(const PuzzleState& puzzle) {
  job_.Stop();
  mark_.reset();
  if (puzzle.status != STATUS_OTHER_SOLUTION) return;
  const PuzzleClues clues = CluesOf(puzzle);
  // The search reads this copy, so the caller may change its puzzle meanwhile.
  auto copy = std::make_shared<PuzzleState>(puzzle);
  job_.Start([this, clues, copy](const std::atomic<bool>& stop) -> std::function<void()> {
    compose::SearchLimits limits = compose::OtherSolutionLimits();
    limits.deadline = limits.deadline.StoppedBy(&stop);
    const std::optional<compose::OtherSolutionMark> mark =
        compose::FindOtherSolutionMark(*copy, limits);
    return [this, clues, mark] {
      Set(clues, mark);
      if (mark) found_();
    };
  });
}

void OtherSolutionMarker::Set(const PuzzleState& puzzle,
                              const std::optional<compose::OtherSolutionMark>& mark) {
  // A search still under way could otherwise put its own result over this mark.
  job_.Stop();
  Set(CluesOf(puzzle), mark);
}

void OtherSolutionMarker::Set(const PuzzleClues& clues,
                              const std::optional<compose::OtherSolutionMark>& mark) {
  clues_ = clues;
  mark_ = mark;
}

std::optional<compose::OtherSolutionMark> OtherSolutionMarker::For(
    const PuzzleState& puzzle) const {
  if (!mark_ || CluesOf(puzzle) != clues_) return std::nullopt;
  return mark_;
}

}  // namespace zig
