// SPDX-License-Identifier: MIT
#include "compose/exact_search.h"

#include <bit>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "compose/grade.h"
#include "compose/line_filter.h"
#include "compose/sat_search.h"
#include "compose/solve_knowing.h"
#include "core/sides.h"
#include "solver/propagator.h"
#include "solver/trial_engine.h"

namespace zig::compose {
namespace {

// The candidates of one cell, tried in turn.
struct Branching {
  int column = -1;
  int row = -1;
  std::uint16_t heights = 0;
};

// Each line's cells as the line filter last left them, so that a line
// nothing touched since is not worked out again; one per depth.
struct Filtered {
  std::uint16_t line[2 * kMaxBoard][kMaxBoard];
};

Field FieldOfView(const FieldView& view, int n) {
  Field field;
  field.n = n;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) field.height[c][r] = view.height[c][r];
  }
  return field;
}

// The cell at a position of a line: columns 0..n-1, then rows.
void LineCell(int n, int line, int position, int& column, int& row) {
  column = line < n ? line : position;
  row = line < n ? position : line - n;
}

// Narrows every line with a clue by FilterLine; false on a contradiction.
// Sets `changed` when a candidate went.
bool FilterClueLines(Propagator& propagator, Filtered& filtered, const PuzzleState& puzzle,
                     bool& changed) {
  const int n = propagator.Size();
  for (int line = 0; line < 2 * n; ++line) {
    const bool isColumn = line < n;
    const int index = isColumn ? line : line - n;
    const int startClue = SideLines(puzzle, isColumn ? Side::kTop : Side::kLeft)[index].clue;
    const int endClue = SideLines(puzzle, isColumn ? Side::kBottom : Side::kRight)[index].clue;
    if (startClue <= 0 && endClue <= 0) continue;
    std::uint16_t allowed[kMaxBoard];
    bool same = true;
    for (int p = 0; p < n; ++p) {
      int column = 0;
      int row = 0;
      LineCell(n, line, p, column, row);
      allowed[p] = propagator.Allowed(column, row);
      same = same && allowed[p] == filtered.line[line][p];
    }
    if (same) continue;
    if (!FilterLine(n, startClue > 0 ? startClue : 0, endClue > 0 ? endClue : 0, allowed))
      return false;
    for (int p = 0; p < n; ++p) {
      filtered.line[line][p] = allowed[p];
      // Through the solver's own exclusion, so that its sweeps learn where to
      // look again; a filled cell has nothing to lose.
      int column = 0;
      int row = 0;
      LineCell(n, line, p, column, row);
      if (propagator.Exclude(column, row, static_cast<std::uint16_t>(~allowed[p])) > 0)
        changed = true;
    }
  }
  return true;
}

// The solver's sweeps and the line filter by turns until neither changes
// anything; false on a contradiction. Without the test of the towers, the
// search would walk the whole subtree below towers that already rule out
// every solution and reject each full field at its end.
bool Propagate(Propagator& propagator, Filtered& filtered, const PuzzleState& puzzle) {
  for (;;) {
    if (propagator.Contradicted() || !propagator.TowersHold()) return false;
    if (propagator.EmptyCount() == 0) return true;
    bool changed = false;
    if (!FilterClueLines(propagator, filtered, puzzle, changed)) return false;
    if (!changed) return true;
    propagator.Sweep();
  }
}

int CandidateTotal(const FieldView& view, int n) {
  int total = 0;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) total += std::popcount(static_cast<unsigned>(view.allowed[c][r]));
  }
  return total;
}

// Candidates left in the column and the row of a cell.
int LineCandidates(const FieldView& view, int n, int column, int row) {
  int total = 0;
  for (int i = 0; i < n; ++i) {
    if (view.height[column][i] == 0)
      total += std::popcount(static_cast<unsigned>(view.allowed[column][i]));
    if (view.height[i][row] == 0)
      total += std::popcount(static_cast<unsigned>(view.allowed[i][row]));
  }
  return total;
}

// Picks the empty cell with the fewest candidates; among those, the one whose
// column and row have the fewest left, where a choice settles most, and
// then the first in the solver's scan order. False when some cell has no candidate or some line
// has no place left for a height it lacks: no solution lies below.
bool ChooseBranching(const FieldView& view, int n, Branching& best) {
  int fewest = kMaxBoard + 1;
  int leastCrowding = 0;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (view.height[c][r] > 0) continue;
      const std::uint16_t heights = view.allowed[c][r];
      const int count = std::popcount(static_cast<unsigned>(heights));
      if (count == 0) return false;
      if (count > fewest) continue;
      const int crowding = LineCandidates(view, n, c, r);
      if (count < fewest || crowding < leastCrowding) {
        fewest = count;
        leastCrowding = crowding;
        best = {c, r, heights};
      }
    }
  }
  const std::uint16_t all = static_cast<std::uint16_t>((1u << n) - 1u);
  for (int line = 0; line < 2 * n; ++line) {
    std::uint16_t present = 0;
    for (int p = 0; p < n; ++p) {
      int column = 0;
      int row = 0;
      LineCell(n, line, p, column, row);
      present |= view.allowed[column][row];
    }
    if (present != all) return false;
  }
  return true;
}

// The solver's own solve as a proof: it fills the field only when every
// candidate it ruled out led to a contradiction, so a full field is the
// clues' one solution. On the clue sets where the own search runs out of
// patience this settles most in a few thousand propagations, where the
// second engine may take seconds to prove that no other field exists; a
// solve that cannot finish within its bounded work leaves the question to
// the second engine.
constexpr std::uint32_t kProofPropagations = 300000;
// Placements without a new solution after which the solve is asked, once:
// most clue sets are settled by the own search long before.
constexpr std::uint64_t kProofAfter = 200;

bool SolverProvesUnique(const PuzzleState& puzzle, const SearchResult& own,
                        const Deadline& deadline, Field& only) {
  auto solved = std::make_unique<PuzzleState>();
  solved->boardSize = puzzle.boardSize;
  for (Side side : kSides) {
    for (int i = 0; i < kMaxBoard; ++i)
      SideLines(*solved, side)[i].clue = SideLines(puzzle, side)[i].clue;
  }
  TrialOptions options = TrialOptionsWithin(deadline);
  options.propagationBudget = kProofPropagations;
  KnownSolution known;
  if (!own.solutions.empty()) {
    known = KnownSolutionOf(own.solutions.front());
    options.known = &known;
  }
  if (!SolveInPlace(*solved, options).Solved()) return false;
  only = FieldOf(*solved);
  return IsSolution(puzzle, only);
}

class Search {
  static constexpr std::uint64_t kClockEvery = 63;

 public:
  Search(const PuzzleState& puzzle, const SearchLimits& limits)
      : puzzle_(puzzle), limits_(limits) {}

  SearchResult Run() {
    const int n = puzzle_.boardSize;
    if (!CluesInRange(puzzle_) || limits_.solutions <= 0) return result_;
    // A saved state and the line filter's record per depth, on the heap: a
    // search may go as deep as there are cells, and it may run on a thread
    // with a small stack.
    propagator_ = std::make_unique<Propagator>(n * n + 1);
    filtered_ = std::make_unique<Filtered[]>(n * n + 2);
    propagator_->Load(puzzle_);
    std::memset(&filtered_[0], 0, sizeof(Filtered));
    if (!Propagate(*propagator_, filtered_[0], puzzle_)) return result_;
    FieldView view;
    propagator_->Read(view);
    result_.rootCandidates = CandidateTotal(view, n);
    Visit(0);
    return result_;
  }

 private:
  // The propagator holds the state of this depth on entry.
  void Visit(int depth) {
    Propagator& propagator = *propagator_;
    const int n = propagator.Size();
    FieldView view;
    propagator.Read(view);
    if (propagator.EmptyCount() == 0) {
      Accept(FieldOfView(view, n));
      return;
    }
    Branching branching;
    if (!ChooseBranching(view, n, branching)) return;
    propagator.Save(depth);
    bool first = true;
    for (unsigned rest = branching.heights; rest != 0; rest &= rest - 1) {
      if (Done()) return;
      ++result_.branchings;
      if (!first) propagator.Restore(depth);
      first = false;
      filtered_[depth + 1] = filtered_[depth];
      propagator.Place(branching.column, branching.row, std::countr_zero(rest) + 1);
      if (Propagate(propagator, filtered_[depth + 1], puzzle_)) Visit(depth + 1);
    }
  }

  void Accept(const Field& field) {
    // The passes judge a line's clue only partly; the full field is checked
    // here so that nothing but a true solution counts.
    if (!IsSolution(puzzle_, field)) return;
    result_.solutions.push_back(field);
    lastSolutionAt_ = result_.branchings;
  }

  bool Done() {
    if (proven_) return true;
    if (static_cast<int>(result_.solutions.size()) >= limits_.solutions) return true;
    if (!result_.finished) return true;
    if (!proofTried_ && result_.branchings - lastSolutionAt_ >= kProofAfter && AsksUniqueness()) {
      proofTried_ = true;
      Field only;
      if (SolverProvesUnique(puzzle_, result_, limits_.deadline, only)) {
        result_.solutions.assign(1, only);
        proven_ = true;
        return true;
      }
    }
    if (result_.branchings >= limits_.branchings) result_.finished = false;
    if (result_.finished && result_.branchings - lastSolutionAt_ >= limits_.handOver) {
      result_.finished = false;
      result_.bySat = true;
    }
    // The stop flag costs a load and is looked at before every placement;
    // the clock, dearer, every 64.
    if (limits_.deadline.Stopped() ||
        ((result_.branchings & kClockEvery) == 0 && limits_.deadline.Passed()))
      result_.finished = false;
    return !result_.finished;
  }

  const PuzzleState& puzzle_;
  SearchLimits limits_;
  std::unique_ptr<Propagator> propagator_;
  std::unique_ptr<Filtered[]> filtered_;
  SearchResult result_;
  // Whether the caller lets the solver in and asks whether there is one
  // solution or more, with no bound on the placements that a proof could
  // cut short of the same answer.
  bool AsksUniqueness() const {
    return limits_.askSolver && limits_.solutions <= 2 && limits_.branchings == UINT64_MAX;
  }

  std::uint64_t lastSolutionAt_ = 0;  // branchings when the last solution came
  bool proofTried_ = false;
  bool proven_ = false;  // the solver proved the one solution
};

}  // namespace

SearchResult FindSolutions(const PuzzleState& puzzle, const SearchLimits& limits) {
  SearchResult own = Search(puzzle, limits).Run();
  if (!own.bySat || limits.deadline.Passed()) {
    own.bySat = false;
    own.cutoff = CutoffOf(limits.deadline);
    return own;
  }
  SearchResult second =
      FindSolutionsBySat(puzzle, limits.solutions, limits.deadline, own.solutions);
  second.branchings = own.branchings;
  second.rootCandidates = own.rootCandidates;
  second.bySat = true;
  return second;
}

SearchResult FindSolutions(const PuzzleState& puzzle, int limit, const Deadline& deadline) {
  return FindSolutions(puzzle, SearchLimits{limit, UINT64_MAX, deadline});
}

}  // namespace zig::compose
