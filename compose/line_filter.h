#pragma once

// Narrows the candidates of one line by its clues. A line of N cells shows
// from each end the towers in front of N, so the cells before N must rise
// to the start clue and those after it to the end clue. The filter keeps a
// height in a cell only when some filling of the line, each cell from its
// own candidates and each seen tower taller than the last, puts it there
// and meets both clues. Heights may repeat in such a filling (the rows and
// columns see to that), which keeps the work to a few hundred word
// operations per line.

#include <cstdint>

#include "core/puzzle_state.h"

namespace zig::compose {

// allowed[p] holds the candidates (bit v-1 for height v) of the cell at
// position p, 0 next to the start clue; a tower is a single candidate. A
// clue of 0 is none. Returns false when some cell is left without any.
bool FilterLine(int n, int startClue, int endClue, std::uint16_t (&allowed)[kMaxBoard]);

}  // namespace zig::compose
