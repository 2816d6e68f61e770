/*
 * Grades a puzzle by joining two findings: how many solutions the clues have, counted up to two,
 * and how far the solver gets on them. Assess searches first, because RunSolver can make use of a
 * solution the search found. GradeOf then merges both, the count deciding before the solver's
 * level does.
 */
#include "compose/grade.h"

#include <memory>

#include "compose/solve_knowing.h"
#include "core/sides.h"
#include "solver/known_solution.h"
#include "solver/solve_board.h"
#include "solver/trials.h"

namespace zig::compose {
namespace {

struct GradeEntry {
  Grade grade;
  std::string_view name;
};
constexpr GradeEntry kGrades[] = {
    {Grade::kSweeps, "sweeps"}, {Grade::kTrials, "trials"},   {Grade::kDeep, "deep"},
    {Grade::kBeyond, "beyond"}, {Grade::kSeveral, "several"}, {Grade::kNone, "none"},
};

}  // namespace

std::string_view GradeName(Grade grade) {
  for (const GradeEntry& entry : kGrades) {
    if (entry.grade == grade) return entry.name;
  }
  return {};
}

std::optional<Grade> GradeFromName(std::string_view name) {
  for (const GradeEntry& entry : kGrades) {
    if (entry.name == name) return entry.grade;
  }
  return std::nullopt;
}

SolverRun RunSolver(const PuzzleState& puzzle, const Field* solution) {
  SolverRun run;
  const int n = puzzle.boardSize;
  if (n < kMinBoard || n > kMaxBoard) return run;
  // Only the size and the clues are copied, so towers already placed in the puzzle cannot
  // influence the run.
  auto clues = std::make_unique<PuzzleState>();
  clues->boardSize = puzzle.boardSize;
  for (Side side : kSides) {
    for (int i = 0; i < kMaxBoard; ++i)
      SideLines(*clues, side)[i].clue = SideLines(puzzle, side)[i].clue;
  }
  auto board = std::make_unique<SolveBoard>();
  LoadBoard(*board, *clues);
  if (solution != nullptr) AdoptKnownSolution(*board, KnownSolutionOf(*solution));
  AutoSolve(*board);
  // A clear status alone is not enough, as cells may still be empty when the solve ends.
  run.solved = board->status == STATUS_NONE && board->grid.emptyCount == 0;
  run.propagations = board->propagationCount;
  // A solve that completes the field never ends a trial round without a
  // ruling, so the deepest level a round reached was needed.
  const int level = DeepestTrialLevel(*board);
  // An unsolved run gets a level too, so level means something only together with solved.
  if (level >= 2) {
    run.level = Grade::kDeep;
  } else if (level == 1) {
    run.level = Grade::kTrials;
  }
  return run;
}

// The count must come from a finished search; one solution with an unsolved run gives kBeyond.
Grade GradeOf(int solutionCount, const SolverRun& run) {
  if (solutionCount == 0) return Grade::kNone;
  if (solutionCount > 1) return Grade::kSeveral;
  return run.solved ? run.level : Grade::kBeyond;
}

Assessment Assess(const PuzzleState& puzzle, const Deadline& deadline) {
  Assessment assessment;
  assessment.search = FindSolutions(puzzle, 2, deadline);
  const auto& found = assessment.search.solutions;
  const SolverRun run = RunSolver(puzzle, found.empty() ? nullptr : &found.front());
  assessment.propagations = run.propagations;
  // A search cut off after one solution may have missed a second, so the grade stays unset; the
  // propagations are kept anyway.
  if (assessment.search.finished) {
    assessment.grade = GradeOf(static_cast<int>(assessment.search.solutions.size()), run);
  }
  return assessment;
}

}  // namespace zig::compose
