// SPDX-License-Identifier: MIT
#pragma once

// The solver's one solve, with the options its callers tune: the auto-solve
// button and `solve` run it with none; the composer caps its trial levels,
// bounds its work, hands it a solution it already holds, and stops it from
// another thread. Whatever the options, the trials it makes are the ones
// AutoSolve makes, in the same order, so a solve that finishes under a cap
// or a budget is AutoSolve's own, to the propagation.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

#include "core/puzzle_state.h"
#include "solver/known_solution.h"

namespace zig {

struct TrialOptions {
  // The deepest trial level the solve may use: 0 the sweeps alone, 1 trial
  // placements of one height, 2 trials of two (AutoSolve's own).
  int levelCap = 2;
  // No trial is begun once this many propagations have been made.
  std::uint32_t propagationBudget = std::numeric_limits<std::uint32_t>::max();
  // The outer-trial memo and the survivor guesses (trials.h) spare and
  // reorder inner trials without changing a result; off, every trial is
  // made in the plain order, as the rules are written.
  bool outerTrialMemo = true;
  bool survivorGuesses = true;
  // A solution of the clues: the trials it proves are skipped (the result is
  // the same, the propagations count only the trials made). Or where to ask
  // for one once the sweeps first need trials.
  const KnownSolution* known = nullptr;
  const SolutionSource* source = nullptr;
  // The solve gives up before its next trial once *stop is true or the
  // deadline has passed.
  const std::atomic<bool>* stop = nullptr;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

enum class SolveEnd : std::int8_t {
  kSolved,       // a full field that solves the clues (STATUS_NONE)
  kNoSolution,   // the clues contradict each other (STATUS_NO_SOLUTION)
  kStuck,        // no trial level rules anything out (STATUS_CANNOT_SOLVE)
  kCapReached,   // stuck below the level cap; a deeper level might go on
  kBudgetSpent,  // the propagation budget ended the solve
  kStopped,      // the stop flag or the deadline ended it
};

struct SolveReport {
  SolveEnd end = SolveEnd::kStuck;
  // The deepest trial level a round of the solve reached: 0, 1 or 2. A
  // solve that ends solved needed exactly that level, since each of its
  // rounds ended by ruling a candidate out.
  int deepestLevel = 0;
  std::uint32_t propagations = 0;    // trial placements made
  std::uint32_t provenTrials = 0;    // trials a known solution spared
  std::uint32_t repeatedTrials = 0;  // outer trials the memo spared
  // Candidates left in the whole field when the solve ended, a tower
  // counting as one: N * N when solved.
  int candidatesLeft = 0;

  bool Solved() const { return end == SolveEnd::kSolved; }
  // Ended on the budget, the stop flag or the deadline: the answer is open.
  bool CutShort() const { return end == SolveEnd::kBudgetSpent || end == SolveEnd::kStopped; }
};

// Solves the puzzle's clues alone; its field, status and slots play no part
// and are left as they are. A board size outside 4..12 is stuck at once.
SolveReport SolveClues(const PuzzleState& puzzle, const TrialOptions& options = {});

// The same solve in place, as AutoSolve: the towers, excluded flags, status
// and save slots it leaves are written into the puzzle. A solve cut short
// leaves the field its last round began from, with STATUS_CANNOT_SOLVE.
SolveReport SolveInPlace(PuzzleState& puzzle, const TrialOptions& options);

}  // namespace zig
