#pragma once

// How hard a puzzle is for the program's own solver, and what its clues
// admit. The solver runs unchanged on a copy of the clues; which of its
// trial levels a solve needed shows in the save slots it wrote.

#include <cstdint>
#include <optional>
#include <string_view>

#include "compose/exact_search.h"
#include "core/puzzle_state.h"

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
};

// Runs AutoSolve on the puzzle's board size and clues alone. A solution of
// the clues, when one is at hand, spares the trials it proves; the run's
// outcome and level are the same with it or without, its propagations count
// only the trials made.
SolverRun RunSolver(const PuzzleState& puzzle, const Field* solution = nullptr);

struct Assessment {
  SearchResult search;  // up to two solutions of the clues
  // Unset when the deadline ended the search before it knew.
  std::optional<Grade> grade;
  std::uint32_t propagations = 0;  // of the solver's run on the clues
};

// Counts the solutions up to two and runs the solver on the clues. The
// solver runs whatever the count, so that its effort is known for every
// puzzle, and takes as long as it takes; the deadline bounds the search.
Assessment Assess(const PuzzleState& puzzle, const Deadline& deadline = Deadline::Never());

// The grade from a finished count of up to two solutions and a solver run.
Grade GradeOf(int solutionCount, const SolverRun& run);

}  // namespace zig::compose
