#pragma once

#include <optional>

#include "core/puzzle_state.h"
#include "ui/paint_board.h"

namespace zig {

// Long enough for the search on any board up to 12 by 12 in practice; a
// search cut short shows no marks, never wrong ones.
inline constexpr double kOtherSolutionSearchSeconds = 2.0;

// The marks the other-solution message names, for a puzzle that carries
// that status and whose clues have two solutions or more: the first cell
// where two solutions differ and its height in the second. Nothing for any
// other status, for one solution or none, or when the search ran out of time.
std::optional<OtherSolutionMark> FindOtherSolutionMark(
    const PuzzleState& puzzle, double seconds = kOtherSolutionSearchSeconds);

}  // namespace zig
