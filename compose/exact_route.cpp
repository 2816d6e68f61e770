// SPDX-License-Identifier: MIT
#include "compose/exact_route.h"

#include <memory>

#include "compose/exact_search.h"
#include "compose/graded_route.h"
#include "compose/latin_square.h"
#include "compose/latin_walk.h"
#include "compose/square_structure.h"

namespace zig::compose {
namespace {

constexpr int kCountCap = kGenerateCountCap;
// A count that needs more placements than this is taken as the cap, so that
// one hard count cannot hold up the improvement, the same on every machine.
constexpr std::uint64_t kCountBudget = 500;
// Changes tried without a better count before the attempt gives up.
constexpr int kPatience = 1500;
// Orders of clue removal tried on one unique square for the grade asked;
// --clues fewest keeps the smallest clue set of twice as many.
constexpr int kRemovalOrders = 6;

class Attempt {
 public:
  Attempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline,
          AttemptTally& tally)
      : request_(request),
        random_(random),
        deadline_(deadline),
        tally_(tally),
        work_(std::make_unique<PuzzleState>()) {
    MakeCreationPuzzle(request.n, *work_);
  }

  bool Run(GeneratedPuzzle& made) {
    Field square;
    if (!FindUniqueSquare(square)) return false;
    const bool removing = request_.clues != ClueAmount::kAll;
    const bool fewest = request_.clues == ClueAmount::kFewest;
    const int orders = !removing ? 1 : fewest ? 2 * kRemovalOrders : kRemovalOrders;
    bool found = false;
    for (int order = 0; order < orders; ++order) {
      PutAllClues(square, *work_);
      if (removing && !RemoveClues()) return false;
      const SolverRun run = RunSolver(*work_, &square, deadline_);
      const Grade grade = GradeOf(1, run);
      if (request_.grade && *request_.grade != grade) {
        tally_.otherGrades.fetch_add(1);
        continue;
      }
      const int clues = ClueCount(*work_);
      if (found && clues >= made.clueCount) continue;
      found = true;
      made.puzzle = *work_;
      made.solution = square;
      made.grade = grade;
      made.propagations = run.propagations;
      made.clueCount = clues;
      if (!fewest) break;
    }
    if (!found || !removing) return found;
    // Removal here keeps nothing but uniqueness: no single clue could go,
    // unless clues went in pairs.
    if (request_.symmetry == ClueSymmetry::kNone) {
      made.minimality = ClueMinimality{0, 0};
    } else {
      FindMinimality(made, deadline_);
    }
    return !deadline_.Passed();
  }

 private:
  // How far a square's clues are from deciding it: first the solutions, up
  // to the cap (the cap when the count ran out of budget), then the
  // candidates the clues leave before any branching, which still tells
  // squares apart when both have too many solutions to count.
  struct Score {
    int solutions;
    int candidates;
    bool operator<=(const Score& other) const {
      return solutions != other.solutions ? solutions < other.solutions
                                          : candidates <= other.candidates;
    }
  };

  // Keeps a second solution in `other` when the count found one.
  Score Measure(const Field& square, Field& other) {
    PutAllClues(square, *work_);
    const SearchResult found =
        FindSolutions(*work_, SearchLimits{kCountCap, kCountBudget, deadline_});
    other = Field{};
    for (const Field& field : found.solutions) {
      if (!(field == square)) {
        other = field;
        break;
      }
    }
    const int solutions = found.finished ? static_cast<int>(found.solutions.size()) : kCountCap;
    if (found.finished) tally_.NoteSolutions(solutions);
    return {solutions, found.rootCandidates};
  }

  // Improves a random square until its clues have a single solution.
  bool FindUniqueSquare(Field& square) {
    square = UniformSquare(request_.n, random_);
    tally_.squaresTried.fetch_add(1);
    Field other;
    Score score = Measure(square, other);
    int sinceBetter = 0;
    // A unique square with a pattern is refused; the walk goes on from it
    // among squares no worse.
    bool judged = false;
    for (;;) {
      if (score.solutions == 1 && !judged) {
        if (HasNoPattern(square)) break;
        tally_.patternRefusals.fetch_add(1);
        judged = true;
      }
      if (sinceBetter >= kPatience) break;
      if (deadline_.Passed()) return false;
      Field changed = square;
      Change(changed, other);
      Field changedOther;
      const Score changedScore = Measure(changed, changedOther);
      if (changedScore <= score && !(score <= changedScore)) {
        sinceBetter = 0;
      } else {
        ++sinceBetter;
      }
      // Equal scores are taken too, so that the square can drift across
      // plateaus.
      if (changedScore <= score) {
        square = changed;
        score = changedScore;
        other = changedOther;
        judged = false;
      }
    }
    return score.solutions == 1 && HasNoPattern(square) && !deadline_.Passed();
  }

  // One random change of the square, most often where another solution of
  // its clues differs from it: that is where the clues fail to decide.
  void Change(Field& square, const Field& other) {
    const int n = request_.n;
    int column = random_.Below(n);
    int row = random_.Below(n);
    CellAt differing[kMaxBoard * kMaxBoard];
    int differ = 0;
    if (other.n == n) {
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
          if (other.height[c][r] != square.height[c][r]) differing[differ++] = {c, r};
        }
      }
    }
    if (differ > 0 && random_.Percent(80)) {
      const CellAt at = differing[random_.Below(differ)];
      column = at.column;
      row = at.row;
    }
    ChangeAt(square, random_, column, row);
  }

  // Takes clue groups away in a random order, each for good when the
  // solution stays the only one. False when the time ran out.
  bool RemoveClues() {
    ClueGroup groups[4 * kMaxBoard];
    const int count = GroupClues(*work_, request_.symmetry, groups);
    random_.Shuffle(groups, count);
    for (int i = 0; i < count; ++i) {
      std::int8_t kept[2];
      for (int k = 0; k < groups[i].size; ++k) {
        kept[k] = *groups[i].clue[k];
        *groups[i].clue[k] = 0;
      }
      const SearchResult found = FindSolutions(*work_, SearchLimits{2, UINT64_MAX, deadline_});
      if (!found.finished) return false;
      if (found.solutions.size() != 1) {
        for (int k = 0; k < groups[i].size; ++k) *groups[i].clue[k] = kept[k];
      }
    }
    return true;
  }

  const AttemptRequest& request_;
  RandomSource& random_;
  const Deadline& deadline_;
  AttemptTally& tally_;
  std::unique_ptr<PuzzleState> work_;
};

}  // namespace

bool ExactAttempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline,
                  AttemptTally& tally, GeneratedPuzzle& made) {
  if (!Attempt(request, random, deadline, tally).Run(made)) return false;
  // With any grade, squares that deduction decides need fewer clues than
  // the squares this route improves; the solver's route gets its turn, on
  // the same random source, after the clue sets that minimal clues include.
  if (request.clues != ClueAmount::kFewest || request.grade) return true;
  GeneratedPuzzle graded;
  if (GradedAttempt(request, random, deadline, tally, graded) &&
      graded.clueCount < made.clueCount) {
    made = graded;
  }
  return !deadline.Passed();
}

}  // namespace zig::compose
