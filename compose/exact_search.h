// SPDX-License-Identifier: MIT
#pragma once

// The exact search: every field that meets a puzzle's clues, up to a limit.
// Between branchings it lets the solver's deduction passes propagate on a
// copy of the working form; every full field it reaches is judged again
// against the clues before it counts.

#include <cstdint>
#include <vector>

#include "compose/completion.h"
#include "compose/deadline.h"
#include "compose/field.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct SearchResult {
  std::vector<Field> solutions;  // in the order found, at most the limit
  // False when the deadline or the branching budget ended the search first:
  // there may be more solutions than found. True when the limit was reached or every
  // possibility was looked at.
  bool finished = true;
  // Why, when not finished: the time or the stop flag of the deadline (a
  // bound on the branchings counts as the time), or the SAT engine's
  // absence or want of memory when the question was handed over.
  Cutoff cutoff = Cutoff::kTime;
  std::uint64_t branchings = 0;  // placements tried by the search itself
  // Candidates left in the whole field (a tower counts as one) once the
  // clues alone have been propagated, before any branching: N * N when the
  // clues decide every cell, 0 when they contradict each other at once.
  int rootCandidates = 0;
  // True when the own search passed its hand-over budget and the second
  // engine (sat_search.h) gave the answer.
  bool bySat = false;

  Completion completion() const {
    return finished ? Completion::Finished() : Completion::CutBy(cutoff);
  }
};

// Placements without a new solution after which the own search hands a
// question over: about 0.15 s of CPU at N = 12, many times what
// the own search needs on almost every puzzle, and little against the
// seconds or minutes the second engine saves on the rest. Counting the
// placements since the last solution keeps long counts of many solutions,
// where the own search is quick, with the own search.
inline constexpr std::uint64_t kHandOverBranchings = 2000;

struct SearchLimits {
  int solutions = 2;  // stop once this many are found
  // Stop after this many placements; unlike the deadline, the same on every
  // machine, so work bounded by it repeats exactly.
  std::uint64_t branchings = UINT64_MAX;
  Deadline deadline = Deadline::Never();
  // Placements of the own search without a new solution after which the
  // second engine answers the same question from the start, keeping the
  // solutions found so far. A bound on the branchings below it keeps the
  // second engine out; above it, the second engine's work is bounded by
  // the deadline alone, since it counts no placements. UINT64_MAX keeps the
  // own search to the end.
  std::uint64_t handOver = kHandOverBranchings;
  // With at most two solutions asked and no bound on the placements: once
  // the own search has wandered a while without a new solution, the solver
  // tries, once and within a bounded work, to prove the one solution (it
  // fills the field only then). Decisive on the puzzles the solver
  // completes; elsewhere it costs up to a tenth of a second at 12x12 on
  // searches that are long already. False keeps the solver out.
  bool askSolver = true;
};

// Finds solutions of the puzzle's clues; the towers in the field play no
// part. The own search goes first; past its hand-over budget the second
// engine takes over. A clue of 0 or less is no clue; a clue above N, or a board size
// outside 4..12, has no solution.
SearchResult FindSolutions(const PuzzleState& puzzle, const SearchLimits& limits);
SearchResult FindSolutions(const PuzzleState& puzzle, int limit = 2,
                           const Deadline& deadline = Deadline::Never());

}  // namespace zig::compose
