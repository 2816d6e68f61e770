#include "compose/grade.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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
  run.solved = board->status == STATUS_NONE && board->grid.emptyCount == 0;
  run.propagations = board->propagationCount;
  // A solve that completes the field never ends a trial round without a
  // ruling, so the deepest level a round reached was needed.
  const int level = DeepestTrialLevel(*board);
  if (level >= 2) {
    run.level = Grade::kDeep;
  } else if (level == 1) {
    run.level = Grade::kTrials;
  }
  return run;
}

Grade GradeOf(int solutionCount, const SolverRun& run) {
  if (solutionCount == 0) return Grade::kNone;
  if (solutionCount > 1) return Grade::kSeveral;
  return run.solved ? run.level : Grade::kBeyond;
}

std::optional<SolverRun> RunSolverWithin(const PuzzleState& puzzle, const Deadline& deadline,
                                         const Field* solution) {
  if (deadline.Passed()) return std::nullopt;
  // Shared with the solving thread, which may outlive this call.
  struct Run {
    std::unique_ptr<PuzzleState> clues;
    std::optional<Field> solution;
    std::mutex mutex;
    std::condition_variable done;
    std::optional<SolverRun> result;
  };
  auto run = std::make_shared<Run>();
  run->clues = std::make_unique<PuzzleState>(puzzle);
  if (solution != nullptr) run->solution = *solution;
  std::thread([run] {
    const SolverRun result = RunSolver(*run->clues, run->solution ? &*run->solution : nullptr);
    const std::lock_guard lock(run->mutex);
    run->result = result;
    run->done.notify_one();
  }).detach();
  std::unique_lock lock(run->mutex);
  while (!run->result) {
    // Polled, since a deadline may also pass by another thread's stop flag.
    if (deadline.Passed()) return std::nullopt;
    run->done.wait_for(lock, std::chrono::milliseconds(10));
  }
  return run->result;
}

Assessment Assess(const PuzzleState& puzzle, const Deadline& deadline) {
  Assessment assessment;
  assessment.search = FindSolutions(puzzle, 2, deadline);
  const auto& found = assessment.search.solutions;
  const std::optional<SolverRun> run =
      RunSolverWithin(puzzle, deadline, found.empty() ? nullptr : &found.front());
  if (!run) return assessment;
  assessment.propagations = run->propagations;
  if (assessment.search.finished) {
    assessment.grade = GradeOf(static_cast<int>(assessment.search.solutions.size()), *run);
  }
  return assessment;
}

}  // namespace zig::compose
