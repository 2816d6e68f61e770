// SPDX-License-Identifier: MIT
#pragma once

// Fixed puzzles of the benchmarks written as game ids, "N:c1/c2/.../c4N"
// (top and bottom clues by column from the left, left and right ones by row
// from the top, a missing clue as nothing): one line a puzzle, the same text
// that `zigguret-cli new --from` takes and `export` writes.

#include <cstdint>
#include <string_view>

#include "core/puzzle_state.h"
#include "core/sides.h"
#include "io/puzzle_text.h"

namespace zig::bench {

// A fresh puzzle with the id's clues in the given mode. An id that does not
// read gives board size 0, which every solve and search turns down.
inline PuzzleState PuzzleFromId(std::string_view id, int mode) {
  PuzzleState puzzle;
  const PuzzleTextResult read = ReadPuzzleText(id);
  if (read.error != PuzzleTextError::kNone) return puzzle;
  puzzle.boardSize = read.clues.boardSize;
  puzzle.mode = static_cast<std::int8_t>(mode);
  for (Side side : kSides) {
    LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < puzzle.boardSize; ++i) lines[i].clue = read.clues.clue[SideIndex(side)][i];
  }
  return puzzle;
}

}  // namespace zig::bench
