// SPDX-License-Identifier: MIT
#include "compose/examine.h"

#include <new>
#include <system_error>

#include "compose/exact_search.h"
#include "compose/explain/explain.h"

namespace zig::compose {
namespace {

// Runs the parts of a puzzle check in turn and gathers their results in one Examination. The
// solution count goes first, since its verdict and stored solutions steer the rest: the solver run
// is handed the first solution found, and redundant clues and the level are worked out only for a
// unique puzzle. Count, solver run and redundant clues each record their own cutoff, which Whole()
// folds into one.
struct VerdictEntry {
  Verdict verdict;
  std::string_view name;
};
constexpr VerdictEntry kVerdicts[] = {
    {Verdict::kNone, "none"},
    {Verdict::kUnique, "unique"},
    {Verdict::kSeveral, "several"},
    {Verdict::kUnknown, "unknown"},
};

// Each part runs guarded: a part that cannot have the memory or the thread
// it needs ends unanswered, and the check goes on with the next.
template <typename Work>
bool Guarded(Work work) {
  // Exceptions of other types are not caught here and leave Examine.
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::system_error&) {
  }
  return false;
}

void Count(const PuzzleState& puzzle, const Deadline& deadline, Examination& examination) {
  SearchResult found;
  if (!Guarded([&] { found = FindSolutions(puzzle, SearchLimits{2, UINT64_MAX, deadline}); })) {
    examination.count = Completion::CutBy(Cutoff::kMemory);
    return;
  }
  // Completion and mark are read before the next step moves the solutions out of found.
  examination.count = found.completion();
  examination.mark = MarkOf(found);
  examination.solutions = std::move(found.solutions);
  const auto count = examination.solutions.size();
  // Two solutions settle the verdict even when the search was cut before it finished, so the count
  // is marked finished. With one or none, a cut search proves nothing and the verdict stays as it
  // was.
  if (count >= 2) {
    examination.verdict = Verdict::kSeveral;
    examination.count = Completion::Finished();
  } else if (examination.count.IsFinished()) {
    examination.verdict = count == 0 ? Verdict::kNone : Verdict::kUnique;
  }
}

// The solver runs whatever the verdict, so that its effort is known for
// every puzzle.
void RunGrade(const PuzzleState& puzzle, const Deadline& deadline, Examination& examination) {
  const std::vector<Field>& found = examination.solutions;
  std::optional<SolverRun> run;
  if (!Guarded([&] {
        run = RunSolverWithin(puzzle, deadline, found.empty() ? nullptr : &found.front());
      })) {
    examination.solve = Completion::CutBy(Cutoff::kMemory);
  } else if (!run) {
    // No exception and no run means the deadline ended the solver.
    examination.solve = Completion::CutBy(CutoffOf(deadline));
  } else {
    examination.propagations = run->propagations;
  }
  switch (examination.verdict) {
    case Verdict::kNone:
      examination.grade = compose::Grade::kNone;
      break;
    case Verdict::kSeveral:
      examination.grade = compose::Grade::kSeveral;
      break;
    case Verdict::kUnique:
      // A unique puzzle whose solver run was cut keeps its grade unset here.
      if (run) examination.grade = GradeOf(1, *run);
      break;
    case Verdict::kUnknown:
      break;
  }
}

void FindRedundant(const PuzzleState& puzzle, const Deadline& deadline, Examination& examination) {
  RedundantClues found;
  if (!Guarded([&] { found = FindRedundantClues(puzzle, deadline); })) {
    found = RedundantClues{};
    found.finished = false;
    found.cutoff = Cutoff::kMemory;
  }
  examination.redundant = std::move(found);
}

}  // namespace

std::string_view VerdictName(Verdict verdict) {
  for (const VerdictEntry& entry : kVerdicts) {
    if (entry.verdict == verdict) return entry.name;
  }
  return {};
}

Completion Examination::Whole() const {
  // Then keeps the earliest cutoff: if the count ran out of time and the solve out of memory, the
  // answer is time. The level has no say.
  Completion whole = count.Then(solve);
  if (redundant) whole = whole.Then(redundant->completion());
  return whole;
}

Examination Examine(const PuzzleState& puzzle, const ExamineOptions& options) {
  Examination examination;
  Count(puzzle, options.deadline, examination);
  if (options.grade) RunGrade(puzzle, options.deadline, examination);
  if (options.redundantClues && examination.verdict == Verdict::kUnique)
    FindRedundant(puzzle, options.deadline, examination);
  if (options.level && examination.verdict == Verdict::kUnique) {
    examination.level =
        explain::LevelOfPuzzle(puzzle, examination.solutions.front(), options.deadline);
  }
  std::optional<Field> only;
  // Stays empty unless the solution is proven unique, so one field from a cut search is not passed
  // on as the answer.
  if (examination.verdict == Verdict::kUnique) only = examination.solutions.front();
  examination.answer = CheckAnswer(puzzle, only);
  return examination;
}

}  // namespace zig::compose
