#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/puzzle_state.h"
#include "ui/paint_board.h"

namespace zig {

// The circle and height that the other-solution message names, worked out
// outside the paint: once for each loaded puzzle, by a search bounded in
// time. The marks are kept with the clues they were found for, so a puzzle
// whose clues were changed since shows the message without stale marks.
class OtherSolutionMarker {
 public:
  // After a load: searches when the puzzle carries the other-solution
  // status, forgets the marks otherwise.
  void Update(const PuzzleState& puzzle);

  // The marks for the puzzle as it stands now, if they were found for it.
  std::optional<OtherSolutionMark> For(const PuzzleState& puzzle) const;

 private:
  using Clues = std::array<std::int8_t, 1 + 4 * kMaxBoard>;
  static Clues CluesOf(const PuzzleState& puzzle);

  std::optional<OtherSolutionMark> mark_;
  Clues clues_{};
};

}  // namespace zig
