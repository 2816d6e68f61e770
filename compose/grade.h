// SPDX-License-Identifier: MIT
#pragma once

// How hard a puzzle is for the program's own solver, and what its clues
// admit. The solver's own solve runs on the clues; which of its trial
// levels it needed is what its report says.

#include <cstdint>
#include <optional>
#include <string_view>

#include "compose/exact_search.h"
#include "core/puzzle_state.h"
#include "solver/trial_engine.h"

namespace zig::compose {

enum class Grade {
  kSweeps,   // solved by the deduction sweeps alone
  kTrials,   // solved, with trial placements of level one only
  kDeep,     // solved, with trial placements of level two
  kBeyond,   // exactly one solution, which the solver cannot reach
  kSeveral,  // two solutions or more
  kNone,     // no solution
};

// "sweeps", "trials", "deep", "beyond", "several", "none".
std::string_view GradeName(Grade grade);
std::optional<Grade> GradeFromName(std::string_view name);

struct SolverRun {
  bool solved = false;             // the solve ended with a full field
  Grade level = Grade::kSweeps;    // sweeps, trials or deep when solved
  std::uint32_t propagations = 0;  // PlaceAndPropagate calls of the solve
  bool stopped = false;            // the deadline ended it: nothing is known
};

// The solver's deepest trial level for a grade taken as a cap (sweeps 0,
// trials 1, anything above 2), and the grade of a solve that needed a level.
int SolverLevel(Grade cap);
Grade GradeOfLevel(int level);

// Options of a solve that gives up once the deadline passes or its stop flag
// is set.
TrialOptions TrialOptionsWithin(const Deadline& deadline);

// Runs the solver's whole solve on the puzzle's board size and clues alone.
// A solution of the clues, when one is at hand, spares the trials it proves;
// the run's outcome and level are the same with it or without, its
// propagations count only the trials made. The deadline stops the solve
// between two trials.
SolverRun RunSolver(const PuzzleState& puzzle, const Field* solution = nullptr,
                    const Deadline& deadline = Deadline::Never());

// The same run, given up when the deadline passes first: nothing then.
std::optional<SolverRun> RunSolverWithin(const PuzzleState& puzzle, const Deadline& deadline,
                                         const Field* solution = nullptr);

struct Assessment {
  SearchResult search;  // up to two solutions of the clues
  // Unset when the deadline ended the search or the solve before it knew.
  std::optional<Grade> grade;
  // Of the solver's run on the clues; unset when the deadline ended it.
  std::optional<std::uint32_t> propagations;
};

// Counts the solutions up to two and runs the solver on the clues. The
// solver runs whatever the count, so that its effort is known for every
// puzzle; the deadline bounds both, one after the other.
Assessment Assess(const PuzzleState& puzzle, const Deadline& deadline = Deadline::Never());

// The grade from a finished count of up to two solutions and a solver run.
Grade GradeOf(int solutionCount, const SolverRun& run);

}  // namespace zig::compose
