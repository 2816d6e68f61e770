// SPDX-License-Identifier: MIT
#include "compose/graded_route.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "compose/capped_solve.h"
#include "compose/clue_removal.h"
#include "compose/exact_search.h"
#include "compose/latin_square.h"
#include "compose/latin_walk.h"
#include "compose/redundant_clues.h"
#include "compose/square_structure.h"

namespace zig::compose {
namespace {

// Changes tried on the walk from the cyclic square, including the walk on
// from squares refused for their pattern; about one in six is kept.
constexpr int kWalkSteps = 40000;
// Changes kept, per cell, before a square is judged at all: far enough from
// the cyclic square that no trace of it needs to remain.
constexpr int kWalkAwayPerCell = 4;
// Percent of the changes that are a move of the Jacobson-Matthews chain
// rather than a cycle switch or a swap. At a prime order every cycle switch
// of the cyclic square swaps two whole rows, so without such moves the walk
// would never leave the group tables renamed.
constexpr int kChainMovePercent = 30;
// Changes among decided squares between two clue sets of --clues fewest, so
// that each starts from a square of its own.
constexpr int kFewestWalk = 200;
// Clue sets --clues fewest makes and compares within one attempt.
constexpr int kFewestTries = 8;
// Propagations a removal's first trial solve may take. Solves that succeed
// at 12x12 take up to about 85,000; one cut short here is tried again,
// without a bound, before a clue is kept for good.
constexpr std::uint32_t kFirstLookBudget = 100000;
// Branchings of the exact search for a second solution made before the
// solver is asked whether the clues left are enough for grade deep. Clues
// with two solutions are never solved, and at 12x12 the search mostly shows
// the two within fifty branchings, where the solver would go through every
// trial of the second level before it ended stuck. A branching costs about
// what 300 to 1,000 propagations do, so the search before a first look
// stays below what that look may spend at most; before a look without a
// bound, where the solver spends hundreds of thousands to end stuck, it may
// go further. Work counts, so the same look gives the same answer on every
// machine.
constexpr std::uint64_t kFirstSecondSolutionBranchings = 100;
constexpr std::uint64_t kLaterSecondSolutionBranchings = 1000;
// Propagations one attempt may make in all. The work an attempt needs is
// heavy-tailed at 12x12: most that succeed take a few million, while some
// squares need one costly deep solve after another for hundreds of millions
// and would hold up the puzzle on every thread count. Such an attempt fails
// once it has spent this, and the next attempt, often made side by side on
// another thread, takes over. A work count, not time: the same attempt
// fails on every machine.
constexpr std::uint32_t kAttemptBudget = 12000000;
// Below this size a beyond puzzle's clues are taken away with the exact
// search alone: its proofs are cheap there, and the solver's removal first
// would spend most of the attempt on trial solves of level two that end in
// a clue kept. From it on the solver's removal goes first, since the exact
// search's proofs on nearly bare 12x12 clue sets may take minutes.
constexpr int kSolverRemovalForBeyondFrom = 12;

class Attempt {
 public:
  Attempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline,
          AttemptTally& tally)
      : request_(request),
        cap_(request.grade && *request.grade != Grade::kBeyond ? *request.grade : Grade::kDeep),
        random_(random),
        deadline_(deadline),
        tally_(tally),
        work_(std::make_unique<PuzzleState>()) {
    MakeCreationPuzzle(request.n, *work_);
  }

  // Fills `made` and returns true when the puzzle came out in the grade.
  bool Run(GeneratedPuzzle& made) {
    const int n = request_.n;
    Field square = CyclicSquare(n);
    const int tries = request_.clues == ClueAmount::kFewest ? kFewestTries : 1;
    bool found = false;
    for (int t = 0; t < tries; ++t) {
      if (!Walk(square, t == 0 ? kWalkAwayPerCell * n * n : kFewestWalk)) break;
      tally_.squaresTried.fetch_add(1);
      GeneratedPuzzle candidate;
      // The first clue set is the one --clues minimal makes of the same
      // attempt; where that fails, so does this attempt, so that fewest
      // never keeps more clues than minimal with the same seed.
      if (!MakeClues(square, candidate)) {
        if (t == 0) return false;
        continue;
      }
      if (!found || candidate.clueCount < made.clueCount) made = candidate;
      found = true;
    }
    if (!found || deadline_.Passed()) return false;
    // What "minimal" meant for it: the clues that could go if the grade were
    // free to change. Where the last pass took single clues away for as long
    // as one solution stayed, none could go: each kept one had a second
    // solution with more clues around it. Otherwise, without symmetry, the
    // removal judged each clue on its own and kept only those without which
    // the solver cannot solve the rest within the grade (within deep, for
    // any grade).
    if (request_.clues != ClueAmount::kAll) {
      if (UniqueRemovalLast() && request_.symmetry == ClueSymmetry::kNone) {
        made.minimality = ClueMinimality{0, 0};
      } else {
        FindMinimality(made, deadline_, request_.symmetry == ClueSymmetry::kNone);
      }
    }
    return !deadline_.Passed();
  }

 private:
  struct Look {
    bool solved = false;
    Grade level = Grade::kSweeps;
    int candidatesLeft = 0;
  };

  Look LookAt(const Field& square, Grade cap) {
    PutAllClues(square, *work_);
    const CappedSolve solve =
        SolveWithin(*work_, cap, Budget(kFirstLookBudget), deadline_, &square);
    if (Spend(solve)) return {};
    return {solve.solved, solve.level, solve.candidatesLeft};
  }

  // With every clue kept, the square must be solved in exactly the grade;
  // otherwise deduction alone must decide it, which is cheap to test, and
  // clue removal brings the grade up later.
  bool Wanted(const Look& look) const {
    if (!look.solved) return false;
    if (request_.clues != ClueAmount::kAll || !request_.grade) return true;
    return look.level == *request_.grade;
  }

  // Walks from the square by random changes, keeping each that leaves the
  // solver no more candidates than before: from a square the solver
  // decides, the walk stays among such squares. It ends at one that is
  // wanted and shows no pattern; a square with a pattern is refused and
  // walked on from. At least `moves` changes are kept first. False when the
  // walk gave up or the deadline passed.
  bool Walk(Field& square, int moves) {
    const Grade cap = request_.clues == ClueAmount::kAll ? cap_ : Grade::kSweeps;
    Look look = LookAt(square, cap);
    bool judged = false;  // the square as it stands was refused already
    int kept = 0;
    for (int step = 0; step < kWalkSteps; ++step) {
      if (deadline_.Passed() || exhausted_) return false;
      if (kept >= moves && Wanted(look) && !judged) {
        if (HasNoPattern(square)) return true;
        tally_.patternRefusals.fetch_add(1);
        judged = true;
      }
      Field changed = square;
      if (random_.Percent(kChainMovePercent)) {
        JacobsonMatthewsWalk(changed, random_, 1);
      } else {
        ChangeAtRandom(changed, random_);
      }
      const Look next = LookAt(changed, cap);
      if (next.candidatesLeft > look.candidatesLeft) continue;
      square = changed;
      look = next;
      judged = false;
      ++kept;
    }
    return false;
  }

  // Clues for the square as the request asks; false when they did not come
  // out in the grade or the deadline passed.
  bool MakeClues(const Field& square, GeneratedPuzzle& made) {
    PutAllClues(square, *work_);
    groupCount_ = GroupClues(*work_, request_.symmetry, groups_);
    square_ = &square;
    others_.clear();
    const bool beyond = request_.grade == Grade::kBeyond;
    const bool solverRemoval = !beyond || request_.n >= kSolverRemovalForBeyondFrom;
    if (request_.clues != ClueAmount::kAll && solverRemoval && !RemoveClues()) return false;
    if (UniqueRemovalLast() && !RemoveKeepingUnique()) return false;
    // Every step above kept one solution; the solver tells the grade.
    const SolverRun run = RunSolver(*work_, &square, deadline_);
    if (deadline_.Passed()) return false;
    const Grade grade = run.solved ? run.level : Grade::kBeyond;
    tally_.NoteSolutions(1);
    if (request_.grade && grade != *request_.grade) {
      tally_.otherGrades.fetch_add(1);
      return false;
    }
    made.puzzle = *work_;
    made.solution = square;
    made.grade = grade;
    made.propagations = run.propagations;
    made.clueCount = ClueCount(*work_);
    return true;
  }

  // Whether the clues end with the pass that keeps nothing but one solution.
  bool UniqueRemovalLast() const {
    return request_.clues == ClueAmount::kMinimalUnique || request_.grade == Grade::kBeyond;
  }

  // The solver solves the clues in work_ within the grade; the cheap
  // deduction-only solve is asked first.
  RemovalLook Solves(std::uint32_t budget) {
    if (SolveWithin(*work_, Grade::kSweeps).solved) return {.removable = true};
    if (cap_ == Grade::kSweeps) return {};
    if (cap_ == Grade::kDeep && HasSecondSolution(budget == kFirstLookBudget)) return {};
    // The square solves every subset of its clues, which spares the
    // trials it proves.
    const CappedSolve solve = SolveWithin(*work_, cap_, Budget(budget), deadline_, square_);
    // Once the attempt's budget is gone a look knows nothing, as when the
    // deadline ends it.
    if (Spend(solve)) return {.stopped = true};
    return {solve.solved, solve.budgetSpent, solve.stopped};
  }

  // Whether the clues in work_ have a solution other than the square's:
  // one that an earlier search found and that meets them, or one a small
  // search finds now. Only the solver's propagations count towards the
  // attempt's budget: the search's work is bounded for each look by itself.
  bool HasSecondSolution(bool firstLook) {
    for (const Field& other : others_) {
      if (IsSolution(*work_, other)) return true;
    }
    const SearchLimits limits{
        .solutions = 2,
        .branchings = firstLook ? kFirstSecondSolutionBranchings : kLaterSecondSolutionBranchings,
        .deadline = deadline_,
        .handOver = UINT64_MAX,
        .askSolver = false};
    const SearchResult found = FindSolutions(*work_, limits);
    if (found.solutions.size() < 2) return false;
    for (const Field& other : found.solutions) {
      if (!(other == *square_)) others_.push_back(other);
    }
    return true;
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

  static void Clear(ClueGroup& group, std::int8_t* kept) {
    for (int i = 0; i < group.size; ++i) {
      kept[i] = *group.clue[i];
      *group.clue[i] = 0;
    }
  }
  static void Restore(ClueGroup& group, const std::int8_t* kept) {
    for (int i = 0; i < group.size; ++i) *group.clue[i] = kept[i];
  }

  // Takes clue groups away in a random order while the solver still solves
  // the rest within the grade; a group whose first look ran out of budget
  // is judged again without one (clue_removal.h). False when the deadline
  // passed.
  bool RemoveClues() {
    std::int8_t kept[4 * kMaxBoard][2];
    random_.Shuffle(groups_, groupCount_);
    return RemoveWhileEnough(
        groupCount_,
        {.present = [&](int i) { return groups_[i].Present(); },
         .take = [&](int i) { Clear(groups_[i], kept[i]); },
         .put = [&](int i) { Restore(groups_[i], kept[i]); },
         .look = [&](bool first) { return Solves(first ? kFirstLookBudget : UINT32_MAX); },
         .deadlinePassed = [&] { return deadline_.Passed() || exhausted_; }});
  }

  // Then takes away, in a random order, each group whose removal leaves the
  // solution the only one, as the exact search proves, whatever the solver
  // makes of the rest. False when the deadline passed.
  bool RemoveKeepingUnique() {
    random_.Shuffle(groups_, groupCount_);
    for (int i = 0; i < groupCount_; ++i) {
      if (!groups_[i].Present()) continue;
      std::int8_t kept[2];
      Clear(groups_[i], kept);
      SearchLimits limits{2, UINT64_MAX, deadline_};
      // A beyond puzzle's clues are the ones the solver cannot finish, so
      // its proof of one solution would only spend its work and fail.
      limits.askSolver = request_.grade != Grade::kBeyond;
      const SearchResult found = FindSolutions(*work_, limits);
      if (!found.finished) return false;
      if (found.solutions.size() != 1) Restore(groups_[i], kept);
    }
    return true;
  }

  const AttemptRequest& request_;
  Grade cap_;
  RandomSource& random_;
  const Deadline& deadline_;
  AttemptTally& tally_;
  std::unique_ptr<PuzzleState> work_;
  ClueGroup groups_[4 * kMaxBoard];
  int groupCount_ = 0;
  const Field* square_ = nullptr;  // the square whose clues are removed
  // Solutions other than the square's found for the clue sets looked at.
  // Each breaks the clue that was then kept; when that clue is looked at
  // again, with fewer clues around it, it may meet all the rest and show
  // the second solution without a search.
  std::vector<Field> others_;
  std::uint32_t spent_ = 0;  // propagations of the attempt's solves so far
  bool exhausted_ = false;
};

}  // namespace

bool GradedAttempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline,
                   AttemptTally& tally, GeneratedPuzzle& made) {
  return Attempt(request, random, deadline, tally).Run(made);
}

}  // namespace zig::compose
