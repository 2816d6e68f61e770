#include "compose/graded_route.h"

#include <algorithm>
#include <memory>

#include "compose/capped_solve.h"
#include "compose/latin_square.h"

namespace zig::compose {
namespace {

// Cycle switches tried on the way from the cyclic square: enough to leave
// its pattern far behind (about one in four is kept).
constexpr int kWalkSteps = 300;
// Propagations a removal's first trial solve may take. Solves that succeed
// at 12x12 take up to about 85,000; one cut short here is tried again,
// without a bound, before a clue is kept for good.
constexpr std::uint32_t kFirstLookBudget = 100000;
// Propagations one attempt may make in all. The work an attempt needs is
// heavy-tailed at 12x12: most that succeed take a few million, while some
// squares need one costly deep solve after another for hundreds of millions
// and would hold up the puzzle on every thread count. Such an attempt fails
// once it has spent this, and the next attempt, often made side by side on
// another thread, takes over. A work count, not time: the same attempt
// fails on every machine.
constexpr std::uint32_t kAttemptBudget = 12000000;

Field CyclicSquare(int n) {
  Field square;
  square.n = n;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) square.height[c][r] = static_cast<std::int8_t>((c + r) % n + 1);
  }
  return square;
}

class Attempt {
 public:
  Attempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline)
      : request_(request),
        cap_(request.grade.value_or(Grade::kDeep)),
        random_(random),
        deadline_(deadline),
        work_(std::make_unique<PuzzleState>()) {
    MakeCreationPuzzle(request.n, *work_);
  }

  // Fills `made` and returns true when the puzzle came out in the grade.
  bool Run(AttemptTally& tally, GeneratedPuzzle& made) {
    Field square = CyclicSquare(request_.n);
    if (!Walk(square)) return false;
    tally.squaresTried.fetch_add(1);
    PutAllClues(square, *work_);
    square_ = &square;
    if (request_.clues == ClueAmount::kMinimal && !RemoveClues()) return false;
    const SolverRun run = RunSolver(*work_, &square, deadline_);
    // Every step above kept the clues solvable, so this is the grade.
    if (!run.solved) return false;
    tally.NoteSolutions(1);
    if (request_.grade && run.level != *request_.grade) {
      tally.otherGrades.fetch_add(1);
      return false;
    }
    made.puzzle = *work_;
    made.solution = square;
    made.grade = run.level;
    made.propagations = run.propagations;
    made.clueCount = ClueCount(*work_);
    return true;
  }

 private:
  // With every clue kept, the walk stays among squares solved within the
  // grade and stops at one solved in exactly the grade. Otherwise it stays
  // among squares that deduction alone decides: cheap to test, and clue
  // removal brings the grade up later.
  bool Walk(Field& square) {
    const bool allClues = request_.clues == ClueAmount::kAll;
    const Grade walkCap = allClues ? cap_ : Grade::kSweeps;
    for (int step = 0; step < kWalkSteps; ++step) {
      if (deadline_.Passed()) return false;
      Field changed = square;
      ChangeAtRandom(changed, random_);
      PutAllClues(changed, *work_);
      const CappedSolve solve =
          SolveWithin(*work_, walkCap, Budget(kFirstLookBudget), deadline_, &changed);
      if (Spend(solve)) return false;
      if (!solve.solved) continue;
      square = changed;
      if (allClues && request_.grade && solve.level == *request_.grade) return true;
    }
    return !deadline_.Passed();
  }

  // The solver solves the clues in work_ within the grade; the cheap
  // deduction-only solve is asked first.
  bool Solves(std::uint32_t budget) {
    if (SolveWithin(*work_, Grade::kSweeps).solved) return true;
    if (cap_ == Grade::kSweeps) return false;
    // The square solves every subset of its clues, which spares the
    // trials it proves.
    const CappedSolve solve = SolveWithin(*work_, cap_, Budget(budget), deadline_, square_);
    if (Spend(solve)) return false;
    if (solve.budgetSpent) cutShort_ = true;
    return solve.solved;
  }

  // A solve's budget within what is left of the attempt's.
  std::uint32_t Budget(std::uint32_t wanted) const {
    return std::min(wanted, kAttemptBudget - spent_);
  }

  // Books a solve's work; true once the attempt's budget is gone. A solve
  // the attempt's budget cut short decides nothing.
  bool Spend(const CappedSolve& solve) {
    spent_ += std::min(solve.propagations, kAttemptBudget - spent_);
    exhausted_ = spent_ >= kAttemptBudget && !solve.solved;
    return exhausted_;
  }

  // Takes clues away in a random order while the solver still solves the
  // rest within the grade. A clue is settled once it was judged, with no
  // budget cut, after the last removal: one judged with more clues around
  // it than are left now is judged again, so that at the end none can go.
  // False when the deadline passed.
  bool RemoveClues() {
    std::int8_t* clues[4 * kMaxBoard];
    int judgedAt[4 * kMaxBoard];
    bool cut[4 * kMaxBoard] = {};
    int count = 0;
    for (Side side : kSides) {
      for (int i = 0; i < request_.n; ++i) {
        judgedAt[count] = -1;
        clues[count++] = &SideLines(*work_, side)[i].clue;
      }
    }
    random_.Shuffle(clues, count);
    int stamp = 0;
    int lastRemoval = 0;
    for (;;) {
      bool looked = false;
      for (int i = 0; i < count; ++i) {
        if (*clues[i] == 0 || (judgedAt[i] > lastRemoval && !cut[i])) continue;
        if (deadline_.Passed()) return false;
        looked = true;
        const std::int8_t kept = *clues[i];
        *clues[i] = 0;
        cutShort_ = false;
        const bool removable = Solves(judgedAt[i] < 0 ? kFirstLookBudget : UINT32_MAX);
        if (exhausted_) return false;
        ++stamp;
        if (removable) {
          lastRemoval = stamp;
          continue;
        }
        *clues[i] = kept;
        judgedAt[i] = stamp;
        cut[i] = cutShort_;
      }
      if (!looked) return true;
    }
  }

  const AttemptRequest& request_;
  Grade cap_;
  RandomSource& random_;
  const Deadline& deadline_;
  std::unique_ptr<PuzzleState> work_;
  bool cutShort_ = false;
  const Field* square_ = nullptr;  // the square whose clues are removed
  std::uint32_t spent_ = 0;        // propagations of the attempt's solves so far
  bool exhausted_ = false;
};

}  // namespace

bool GradedAttempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline,
                   AttemptTally& tally, GeneratedPuzzle& made) {
  return Attempt(request, random, deadline).Run(tally, made);
}

}  // namespace zig::compose
