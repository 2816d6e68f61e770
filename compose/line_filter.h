// SPDX-License-Identifier: MIT
#pragma once

// Narrows the candidates of one line to the heights that some complete
// filling of the line puts there: every height once, each cell from its own
// candidates, both clues met. A line shows from each end the towers in front
// of N, so a filling splits at N into a front part that must show the start
// clue less one and a back part that must show the end clue less one; which
// heights stand in front of N is all the two parts share. The work runs over
// the sets of heights below N, at most 2048 for N = 12, and skips the sets
// the candidates cannot reach.

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig::compose {

// allowed[p] holds the candidates (bit v-1 for height v) of the cell at
// position p, 0 next to the start clue; a tower is a single candidate. A
// clue of 0 is none. Returns false when some cell is left without any.
bool FilterLine(int n, int startClue, int endClue, std::uint16_t (&allowed)[kMaxBoard]);

}  // namespace zig::compose
