// SPDX-License-Identifier: MIT
#pragma once

// The second engine of the exact search: the same question, which fields
// meet a puzzle's clues, put to a SAT solver with pseudo-Boolean counts.
// Each cell is one true flag among its N heights; each line holds each
// height once; a clue counts the towers taller than every tower before them.
// The own search is quicker on almost every puzzle, but a few clue sets make
// its propagation branch for minutes where clause learning answers in a
// fraction of a second; FindSolutions hands those over to this engine.

#include <vector>

#include "compose/deadline.h"
#include "compose/exact_search.h"
#include "compose/field.h"
#include "core/puzzle_state.h"

namespace zig::compose {

// Finds up to `limit` solutions of the puzzle's clues (its field plays no
// part), the fields in `known` first: solutions found already, which the
// engine does not look for again. The solver's sweeps of the clues go first,
// and the engine starts from what they deduced.
// `finished` is false when the deadline came first. The same limits on the
// input as FindSolutions: a clue of 0 or less is none, a clue above N or a
// board size outside 4..12 has no solution. The result's branchings and
// rootCandidates stay 0: the engine has neither.
SearchResult FindSolutionsBySat(const PuzzleState& puzzle, int limit,
                                const Deadline& deadline = Deadline::Never(),
                                const std::vector<Field>& known = {});

// The same search, where the puzzle's towers and excluded heights are what
// a solve of its clues deduced (SolveInPlace leaves them so): the engine
// takes them as facts, which spares it most of its start on a large field.
// A field that is no such deduction may hide solutions.
SearchResult FindSolutionsBySatFromDeduced(const PuzzleState& deduced, int limit,
                                           const Deadline& deadline = Deadline::Never(),
                                           const std::vector<Field>& known = {});

}  // namespace zig::compose
