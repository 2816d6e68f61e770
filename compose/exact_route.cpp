#include "compose/exact_route.h"

#include <memory>

#include "compose/exact_search.h"
#include "compose/latin_square.h"

namespace zig::compose {
namespace {

constexpr int kCountCap = kGenerateCountCap;
// A count that needs more placements than this is taken as the cap, so that
// one hard count cannot hold up the improvement, the same on every machine.
constexpr std::uint64_t kCountBudget = 500;
// Changes tried without a better count before the attempt gives up.
constexpr int kPatience = 1500;
// Orders of clue removal tried on one unique square for the grade asked.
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
    const int orders = request_.clues == ClueAmount::kMinimal ? kRemovalOrders : 1;
    for (int order = 0; order < orders; ++order) {
      PutAllClues(square, *work_);
      if (request_.clues == ClueAmount::kMinimal && !RemoveClues()) return false;
      const SolverRun run = RunSolver(*work_, &square, deadline_);
      const Grade grade = GradeOf(1, run);
      if (request_.grade && *request_.grade != grade) {
        tally_.otherGrades.fetch_add(1);
        continue;
      }
      made.puzzle = *work_;
      made.solution = square;
      made.grade = grade;
      made.propagations = run.propagations;
      made.clueCount = ClueCount(*work_);
      return true;
    }
    return false;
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
    square = RandomSquare(request_.n, random_);
    tally_.squaresTried.fetch_add(1);
    Field other;
    Score score = Measure(square, other);
    int sinceBetter = 0;
    while (score.solutions > 1 && sinceBetter < kPatience) {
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
      }
    }
    return score.solutions == 1 && !deadline_.Passed();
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

  // Takes clues away in a random order, each for good when the solution
  // stays the only one. False when the time ran out.
  bool RemoveClues() {
    std::int8_t* clues[4 * kMaxBoard];
    int count = 0;
    for (Side side : kSides) {
      for (int i = 0; i < request_.n; ++i) clues[count++] = &SideLines(*work_, side)[i].clue;
    }
    random_.Shuffle(clues, count);
    for (int i = 0; i < count; ++i) {
      const std::int8_t kept = *clues[i];
      *clues[i] = 0;
      const SearchResult found = FindSolutions(*work_, SearchLimits{2, UINT64_MAX, deadline_});
      if (!found.finished) return false;
      if (found.solutions.size() != 1) *clues[i] = kept;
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
  return Attempt(request, random, deadline, tally).Run(made);
}

}  // namespace zig::compose
