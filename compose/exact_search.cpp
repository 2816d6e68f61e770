#include "compose/exact_search.h"

#include <bit>
#include <memory>

#include "compose/line_filter.h"
#include "solver/placement.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"

namespace zig::compose {
namespace {

// The placements of one branching: either the candidates of a cell or the
// cells of a line that may take a height.
struct Branching {
  int cells[kMaxBoard];
  int heights[kMaxBoard];
  int count = 0;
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

// Narrows every line with a clue by FilterLine; false on a contradiction.
// Sets `changed` when a candidate went.
bool FilterClueLines(SolveBoard& board, const PuzzleState& puzzle, bool& changed) {
  const int n = board.n;
  SolveGrid& grid = board.grid;
  for (int line = 0; line < 2 * n; ++line) {
    const bool isColumn = line < n;
    const int index = isColumn ? line : line - n;
    const int startClue = isColumn ? puzzle.topLines[index].clue : puzzle.leftLines[index].clue;
    const int endClue = isColumn ? puzzle.bottomLines[index].clue : puzzle.rightLines[index].clue;
    if (startClue <= 0 && endClue <= 0) continue;
    std::uint16_t allowed[kMaxBoard];
    int cells[kMaxBoard];
    for (int p = 0; p < n; ++p) {
      cells[p] = isColumn ? CellIndex(index, p) : CellIndex(p, index);
      const int value = grid.value[cells[p]];
      allowed[p] = value > 0 ? HeightBit(value) : grid.candidates[cells[p]] & board.allHeights;
    }
    if (!FilterLine(n, startClue > 0 ? startClue : 0, endClue > 0 ? endClue : 0, allowed))
      return false;
    for (int p = 0; p < n; ++p) {
      std::uint16_t& word = grid.candidates[cells[p]];
      if (grid.value[cells[p]] > 0 || (word & ~allowed[p] & board.allHeights) == 0) continue;
      word &= allowed[p];
      changed = true;
    }
  }
  return true;
}

// The solver's sweeps and the line filter by turns until neither changes
// anything; false on a contradiction.
bool Propagate(SolveBoard& board, const PuzzleState& puzzle) {
  for (;;) {
    if (board.status == STATUS_NO_SOLUTION) return false;
    if (board.grid.emptyCount == 0) return true;
    bool changed = false;
    if (!FilterClueLines(board, puzzle, changed)) return false;
    if (!changed) return true;
    Sweep(board);
  }
}

// Picks the branching with the fewest placements: a cell's candidates or a
// height's possible cells in one line. False when some cell has no
// candidate or some line has no place left for a height it lacks: no
// solution lies below this state.
bool ChooseBranching(const SolveBoard& board, Branching& best) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  best.count = kMaxBoard + 1;
  int bestCell = -1;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const std::uint16_t word = grid.candidates[CellIndex(c, r)];
      if (word & kFilled) continue;
      const int count = std::popcount(static_cast<unsigned>(word & board.allHeights));
      if (count == 0) return false;
      if (count < best.count) {
        best.count = count;
        bestCell = CellIndex(c, r);
      }
    }
  }
  int bestLine = -1;
  int bestHeight = 0;
  for (int line = 0; line < 2 * n; ++line) {
    const bool isColumn = line < n;
    const int index = isColumn ? line : line - n;
    const int lineIndex = isColumn ? ColumnLine(index) : RowLine(index);
    int positions[kMaxBoard + 1] = {};
    for (int j = 0; j < n; ++j) {
      const int cell = isColumn ? CellIndex(index, j) : CellIndex(j, index);
      const std::uint16_t word = grid.candidates[cell];
      if (word & kFilled) continue;
      for (unsigned rest = word & board.allHeights; rest != 0; rest &= rest - 1)
        ++positions[std::countr_zero(rest) + 1];
    }
    for (int v = 1; v <= n; ++v) {
      if (grid.used[lineIndex] & HeightBit(v)) continue;
      if (positions[v] == 0) return false;
      if (positions[v] < best.count) {
        best.count = positions[v];
        bestLine = line;
        bestHeight = v;
      }
    }
  }
  best.count = 0;
  if (bestLine >= 0) {
    const bool isColumn = bestLine < n;
    const int index = isColumn ? bestLine : bestLine - n;
    for (int j = 0; j < n; ++j) {
      const int cell = isColumn ? CellIndex(index, j) : CellIndex(j, index);
      const std::uint16_t word = grid.candidates[cell];
      if ((word & kFilled) == 0 && (word & HeightBit(bestHeight))) {
        best.cells[best.count] = cell;
        best.heights[best.count] = bestHeight;
        ++best.count;
      }
    }
  } else if (bestCell >= 0) {
    for (unsigned rest = grid.candidates[bestCell] & board.allHeights; rest != 0;
         rest &= rest - 1) {
      best.cells[best.count] = bestCell;
      best.heights[best.count] = std::countr_zero(rest) + 1;
      ++best.count;
    }
  }
  return true;
}

class Search {
 public:
  Search(const PuzzleState& puzzle, int limit, const Deadline& deadline)
      : puzzle_(puzzle), limit_(limit), deadline_(deadline) {}

  SearchResult Run() {
    const int n = puzzle_.boardSize;
    if (n < kMinBoard || n > kMaxBoard || !CluesInRange(puzzle_) || limit_ <= 0) return result_;
    // One working form per depth, on the heap: a search may go as deep as
    // there are cells, and it may run on a thread with a small stack.
    levels_ = std::make_unique<SolveBoard[]>(n * n + 1);
    SolveBoard& root = levels_[0];
    LoadBoard(root, puzzle_);
    PrepareSolve(root);
    Sweep(root);
    if (Propagate(root, puzzle_)) Visit(0);
    return result_;
  }

 private:
  void Visit(int depth) {
    const SolveBoard& board = levels_[depth];
    if (board.grid.emptyCount == 0) {
      Accept(board);
      return;
    }
    Branching branching;
    if (!ChooseBranching(board, branching)) return;
    for (int i = 0; i < branching.count; ++i) {
      if (Done()) return;
      ++result_.branchings;
      SolveBoard& child = levels_[depth + 1];
      child = board;
      PlaceAndPropagate(child, branching.cells[i] / kCellStride, branching.cells[i] % kCellStride,
                        branching.heights[i]);
      if (Propagate(child, puzzle_)) Visit(depth + 1);
    }
  }

  void Accept(const SolveBoard& board) {
    // The passes judge a line's clue only partly; the full field is checked
    // here so that nothing but a true solution counts.
    Field field = FieldOfBoard(board);
    if (IsSolution(puzzle_, field)) result_.solutions.push_back(field);
  }

  bool Done() {
    if (static_cast<int>(result_.solutions.size()) >= limit_) return true;
    if (!result_.finished) return true;
    if ((result_.branchings & 63) == 0 && deadline_.Passed()) result_.finished = false;
    return !result_.finished;
  }

  const PuzzleState& puzzle_;
  int limit_;
  Deadline deadline_;
  std::unique_ptr<SolveBoard[]> levels_;
  SearchResult result_;
};

}  // namespace

SearchResult FindSolutions(const PuzzleState& puzzle, int limit, const Deadline& deadline) {
  return Search(puzzle, limit, deadline).Run();
}

}  // namespace zig::compose
