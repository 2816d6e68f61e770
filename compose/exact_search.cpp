#include "compose/exact_search.h"

#include <bit>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "compose/line_filter.h"
#include "compose/sat_search.h"
#include "solver/placement.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"

namespace zig::compose {
namespace {

// The candidates of one cell, tried in turn.
struct Branching {
  int cell = -1;
  std::uint16_t heights = 0;
};

// A state of the search: the solver's working form, and each line's cells as
// the line filter last left them, so that a line nothing touched since is
// not worked out again.
struct Node {
  SolveBoard board;
  std::uint16_t filtered[2 * kMaxBoard][kMaxBoard];
};

bool CluesInRange(const PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  for (Side side : kSides) {
    const LineRecord* lines = SideLines(puzzle, side);
    for (int i = 0; i < n; ++i) {
      if (lines[i].clue > n) return false;
    }
  }
  return true;
}

Field FieldOfBoard(const SolveBoard& board) {
  Field field;
  field.n = board.n;
  for (int c = 0; c < board.n; ++c) {
    for (int r = 0; r < board.n; ++r) field.height[c][r] = board.grid.value[CellIndex(c, r)];
  }
  return field;
}

// Runs the solver's sweeps until they change nothing, as its own
// propagation does after a placement.
void Sweep(SolveBoard& board) {
  board.status = STATUS_NONE;
  do {
    RunSweep(board);
  } while (board.status != STATUS_NO_SOLUTION && board.grid.emptyCount > 0 &&
           board.changeCount != 0);
}

int LineCell(int n, int line, int position) {
  return line < n ? CellIndex(line, position) : CellIndex(position, line - n);
}

// Narrows every line with a clue by FilterLine; false on a contradiction.
// Sets `changed` when a candidate went.
bool FilterClueLines(Node& node, const PuzzleState& puzzle, bool& changed) {
  SolveBoard& board = node.board;
  const int n = board.n;
  SolveGrid& grid = board.grid;
  for (int line = 0; line < 2 * n; ++line) {
    const bool isColumn = line < n;
    const int index = isColumn ? line : line - n;
    const int startClue = SideLines(puzzle, isColumn ? Side::kTop : Side::kLeft)[index].clue;
    const int endClue = SideLines(puzzle, isColumn ? Side::kBottom : Side::kRight)[index].clue;
    if (startClue <= 0 && endClue <= 0) continue;
    std::uint16_t allowed[kMaxBoard];
    bool same = true;
    for (int p = 0; p < n; ++p) {
      const int cell = LineCell(n, line, p);
      const int value = grid.value[cell];
      allowed[p] = value > 0 ? HeightBit(value) : grid.candidates[cell] & board.allHeights;
      same = same && allowed[p] == node.filtered[line][p];
    }
    if (same) continue;
    if (!FilterLine(n, startClue > 0 ? startClue : 0, endClue > 0 ? endClue : 0, allowed))
      return false;
    for (int p = 0; p < n; ++p) {
      node.filtered[line][p] = allowed[p];
      const int cell = LineCell(n, line, p);
      if (grid.value[cell] > 0) continue;
      // Through the solver's own exclusion, so that its sweeps learn where to
      // look again.
      const std::uint16_t lost = static_cast<std::uint16_t>(~allowed[p] & board.allHeights);
      if (ExcludeHeights(board, cell, lost) > 0) changed = true;
    }
  }
  return true;
}

// False when the towers placed so far already rule out every solution: a
// line holds a height twice, or a full line breaks a clue. The solver's
// passes judge towers only partly, and contradictory clues can make them
// place such towers; without this test the search would walk the whole
// subtree below and reject each full field at its end.
bool TowersHold(const SolveBoard& board) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  for (int i = 0; i < n; ++i) {
    for (const int line : {ColumnLine(i), RowLine(i)}) {
      if (std::popcount(static_cast<unsigned>(grid.used[line])) != grid.placedCount[line])
        return false;
    }
  }
  for (const auto& sides : board.sides) {
    for (int i = 0; i < n; ++i) {
      const SideRef& side = sides[i];
      if (side.clue <= 0 || grid.placedCount[side.line] < n) continue;
      if (TowersSeen(board, side) != side.clue) return false;
    }
  }
  return true;
}

// The solver's sweeps and the line filter by turns until neither changes
// anything; false on a contradiction.
bool Propagate(Node& node, const PuzzleState& puzzle) {
  SolveBoard& board = node.board;
  for (;;) {
    if (board.status == STATUS_NO_SOLUTION || !TowersHold(board)) return false;
    if (board.grid.emptyCount == 0) return true;
    bool changed = false;
    if (!FilterClueLines(node, puzzle, changed)) return false;
    if (!changed) return true;
    Sweep(board);
  }
}

int CandidateTotal(const SolveBoard& board) {
  int total = 0;
  for (int c = 0; c < board.n; ++c) {
    for (int r = 0; r < board.n; ++r) {
      const std::uint16_t word = board.grid.candidates[CellIndex(c, r)];
      total += (word & kFilled) ? 1 : std::popcount(static_cast<unsigned>(word & board.allHeights));
    }
  }
  return total;
}

// Candidates left in the column and the row of a cell.
int LineCandidates(const SolveBoard& board, int column, int row) {
  int total = 0;
  for (int i = 0; i < board.n; ++i) {
    for (const std::uint16_t word :
         {board.grid.candidates[CellIndex(column, i)], board.grid.candidates[CellIndex(i, row)]}) {
      if ((word & kFilled) == 0)
        total += std::popcount(static_cast<unsigned>(word & board.allHeights));
    }
  }
  return total;
}

// Picks the empty cell with the fewest candidates; among those, the one whose
// column and row have the fewest left, where a choice settles most, and
// then the first in the solver's scan order. False when some cell has no candidate or some line
// has no place left for a height it lacks: no solution lies below.
bool ChooseBranching(const SolveBoard& board, Branching& best) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  int fewest = kMaxBoard + 1;
  int leastCrowding = 0;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const std::uint16_t word = grid.candidates[CellIndex(c, r)];
      if (word & kFilled) continue;
      const std::uint16_t heights = word & board.allHeights;
      const int count = std::popcount(static_cast<unsigned>(heights));
      if (count == 0) return false;
      if (count > fewest) continue;
      const int crowding = LineCandidates(board, c, r);
      if (count < fewest || crowding < leastCrowding) {
        fewest = count;
        leastCrowding = crowding;
        best = {CellIndex(c, r), heights};
      }
    }
  }
  for (int line = 0; line < 2 * n; ++line) {
    std::uint16_t present = 0;
    for (int p = 0; p < n; ++p) {
      const int cell = LineCell(n, line, p);
      present |= grid.value[cell] > 0 ? HeightBit(grid.value[cell]) : grid.candidates[cell];
    }
    if ((present & board.allHeights) != board.allHeights) return false;
  }
  return true;
}

class Search {
 public:
  Search(const PuzzleState& puzzle, const SearchLimits& limits)
      : puzzle_(puzzle), limits_(limits) {}

  SearchResult Run() {
    const int n = puzzle_.boardSize;
    if (n < kMinBoard || n > kMaxBoard || !CluesInRange(puzzle_) || limits_.solutions <= 0)
      return result_;
    // One working form per depth, on the heap: a search may go as deep as
    // there are cells, and it may run on a thread with a small stack.
    levels_ = std::make_unique<Node[]>(n * n + 1);
    Node& root = levels_[0];
    LoadBoard(root.board, puzzle_);
    PrepareSolve(root.board);
    Sweep(root.board);
    std::memset(root.filtered, 0, sizeof root.filtered);
    if (!Propagate(root, puzzle_)) return result_;
    result_.rootCandidates = CandidateTotal(root.board);
    Visit(0);
    return result_;
  }

 private:
  void Visit(int depth) {
    const Node& node = levels_[depth];
    if (node.board.grid.emptyCount == 0) {
      Accept(node.board);
      return;
    }
    Branching branching;
    if (!ChooseBranching(node.board, branching)) return;
    for (unsigned rest = branching.heights; rest != 0; rest &= rest - 1) {
      if (Done()) return;
      ++result_.branchings;
      Node& child = levels_[depth + 1];
      child = node;
      PlaceAndPropagate(child.board, branching.cell / kCellStride, branching.cell % kCellStride,
                        std::countr_zero(rest) + 1);
      if (Propagate(child, puzzle_)) Visit(depth + 1);
    }
  }

  void Accept(const SolveBoard& board) {
    // The passes judge a line's clue only partly; the full field is checked
    // here so that nothing but a true solution counts.
    Field field = FieldOfBoard(board);
    if (!IsSolution(puzzle_, field)) return;
    result_.solutions.push_back(field);
    lastSolutionAt_ = result_.branchings;
  }

  bool Done() {
    if (static_cast<int>(result_.solutions.size()) >= limits_.solutions) return true;
    if (!result_.finished) return true;
    if (result_.branchings >= limits_.branchings) result_.finished = false;
    if (result_.finished && result_.branchings - lastSolutionAt_ >= limits_.handOver) {
      result_.finished = false;
      result_.bySat = true;
    }
    if ((result_.branchings & 63) == 0 && limits_.deadline.Passed()) result_.finished = false;
    return !result_.finished;
  }

  const PuzzleState& puzzle_;
  SearchLimits limits_;
  std::unique_ptr<Node[]> levels_;
  SearchResult result_;
  std::uint64_t lastSolutionAt_ = 0;  // branchings when the last solution came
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
