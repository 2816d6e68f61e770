// SPDX-License-Identifier: MIT
#include "compose/grade.h"

#include "compose/capped_solve.h"
#include "compose/solve_knowing.h"

namespace zig::compose {
namespace {

// Turns solution counts and solver runs into grades, and grades into names and back. Assess
// searches for up to two solutions, then hands the first one found to the solver run, which goes
// through RunSolverWithin and RunSolver to the capped solve. GradeOf joins the count with that
// run. A run the deadline stopped gives no grade, since its failure to solve proves nothing about
// the clues. No state is kept between calls.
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
  // A value outside the table gives an empty name.
  return {};
}

std::optional<Grade> GradeFromName(std::string_view name) {
  for (const GradeEntry& entry : kGrades) {
    if (entry.name == name) return entry.grade;
  }
  return std::nullopt;
}

int SolverLevel(Grade cap) {
  if (cap == Grade::kSweeps) return 0;
  return cap == Grade::kTrials ? 1 : 2;
}

Grade GradeOfLevel(int level) {
  if (level >= 2) return Grade::kDeep;
  return level == 1 ? Grade::kTrials : Grade::kSweeps;
}

TrialOptions TrialOptionsWithin(const Deadline& deadline) {
  TrialOptions options;
  options.stop = deadline.StopFlag();
  options.deadline = deadline.End();
  return options;
}

SolverRun RunSolver(const PuzzleState& puzzle, const Field* solution, const Deadline& deadline) {
  // The capped solve with AutoSolve's own cap and no budget is AutoSolve's
  // solve; a solve that completes the field never ends a trial round
  // without a ruling, so the deepest level a round reached was needed.
  const CappedSolve solve = SolveWithin(puzzle, Grade::kDeep, UINT32_MAX, deadline, solution);
  return {.solved = solve.solved,
          .level = solve.level,
          .propagations = solve.propagations,
          .stopped = solve.stopped};
}

// The count is judged first, so the run matters only when there is exactly one solution; an
// unsolved run then means beyond.
Grade GradeOf(int solutionCount, const SolverRun& run) {
  if (solutionCount == 0) return Grade::kNone;
  if (solutionCount > 1) return Grade::kSeveral;
  return run.solved ? run.level : Grade::kBeyond;
}

std::optional<SolverRun> RunSolverWithin(const PuzzleState& puzzle, const Deadline& deadline,
                                         const Field* solution) {
  if (deadline.Passed()) return std::nullopt;
  const SolverRun run = RunSolver(puzzle, solution, deadline);
  // Without this, a solve cut short would look like one that got stuck, and GradeOf could call the
  // puzzle beyond.
  if (run.stopped) return std::nullopt;
  return run;
}

Assessment Assess(const PuzzleState& puzzle, const Deadline& deadline) {
  Assessment assessment;
  assessment.search = FindSolutions(puzzle, 2, deadline);
  const auto& found = assessment.search.solutions;
  const std::optional<SolverRun> run =
      RunSolverWithin(puzzle, deadline, found.empty() ? nullptr : &found.front());
  if (!run) return assessment;
  assessment.propagations = run->propagations;
  // An unfinished search may hold one solution while a second exists, so the grade stays unset,
  // though the propagations are still reported.
  if (assessment.search.finished) {
    assessment.grade = GradeOf(static_cast<int>(assessment.search.solutions.size()), *run);
  }
  return assessment;
}

}  // namespace zig::compose
