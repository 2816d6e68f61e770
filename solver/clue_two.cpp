// SPDX-License-Identifier: MIT
#include <bit>

#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// Whether a clue 2 of the line has an empty first cell while N stands in
// the line (see SolveGrid::clueTwoWatching).
bool WatchesCandidates(const SolveBoard& board, bool isRow, int index) {
  const SolveGrid& grid = board.grid;
  const int kind = FirstSideOf(isRow);
  const SideRef& near = board.sides[kind][index];
  if ((grid.used[near.line] & HeightBit(board.n)) == 0) return false;
  const SideRef& far = board.sides[kind + 1][index];
  return (near.clue == 2 && grid.value[near.CellAt(1)] <= 0) ||
         (far.clue == 2 && grid.value[far.CellAt(1)] <= 0);
}

// The rule's case of an empty first cell with N in the line: the first cell
// loses its heights up to the bound, the larger of the number of cells in
// front of N and the least height each of them can take. That takes
// something exactly when the first cell's least candidate `least` is within
// the bound, so the walk stops at the first cell that reaches it; an empty
// cell without candidates is reported by the rule.
[[gnu::noinline]] bool EmptyFirstHasWork(const SolveBoard& board, const SideRef& side) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  const unsigned firstHeights = grid.candidates[side.first] & board.allHeights;
  const int least = std::countr_zero(firstHeights) + 1;
  // Heights below `least`: a cell with none of them cannot stand lower.
  const unsigned lower = ((firstHeights & (0u - firstHeights)) - 1u) & board.allHeights;
  for (int p = 2, cell = side.first + side.step; p <= n; ++p, cell += side.step) {
    const int height = grid.value[cell];
    if (height == n) return false;
    if (p - 1 >= least) return true;
    if (height > 0 ? height >= least : (grid.candidates[cell] & lower) == 0) return true;
  }
  return false;
}

// A first tower h with N in the line: the rule takes the heights h and up
// from the empty cells in front of N, of which `tooTall` are the ones an
// empty cell may have.
[[gnu::noinline]] bool TallerInFrontOfN(const SolveBoard& board, const SideRef& side,
                                        std::uint16_t tooTall) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  for (int p = 2, cell = side.first + side.step; p <= n && grid.value[cell] != n;
       ++p, cell += side.step) {
    if ((grid.candidates[cell] & tooTall) != 0) return true;
  }
  return false;
}

// The position behind the first tower taller than h from position 2 on;
// N + 1 when none stands before position N.
int BehindFirstTaller(const SolveBoard& board, const SideRef& side, int h) {
  const int n = board.n;
  int p = 2;
  while (p <= n - 1 && board.grid.value[side.CellAt(p)] <= h) ++p;
  return p + 1;
}

// The tallest of the unbroken run of towers from position 2 (up to N - 1);
// 0 when position 2 is empty.
int TallestOfRun(const SolveBoard& board, const SideRef& side) {
  int largest = 0;
  for (int p = 2; p <= board.n - 1; ++p) {
    const int height = board.grid.value[side.CellAt(p)];
    if (height <= 0) break;
    if (height > largest) largest = height;
  }
  return largest;
}

// A first tower h without N in the line: the rule takes N from the cells
// behind the first taller tower, up to position N - 1.
[[gnu::noinline]] bool TallestBehindTaller(const SolveBoard& board, const SideRef& side, int h) {
  const int n = board.n;
  for (int p = BehindFirstTaller(board, side, h); p <= n - 1; ++p) {
    if ((board.grid.candidates[side.CellAt(p)] & HeightBit(n)) != 0) return true;
  }
  return false;
}

// An empty first cell without N in the line, behind a tower: the rule takes
// from the first cell the heights up to the tallest of the run of towers
// from position 2.
[[gnu::noinline]] bool BelowRunOfTowers(const SolveBoard& board, const SideRef& side) {
  const std::uint16_t below = HeightRange(board.n, 1, TallestOfRun(board, side));
  return (board.grid.candidates[side.first] & below) != 0;
}

// Whether ApplyClueTwoAt would take a candidate or report a contradiction on
// this side; almost every side the pass visits has nothing left. Each case
// reads what the rule's case reads, without its writes: an exclusion changes
// nothing exactly when the cell has none of those heights, so the test asks
// that of every cell the rule would exclude from (a tower's word has no
// height bits, so towers need no test of their own), and of the first cell
// with the bound the rule would work out.
//
// Two facts of a solve make most sides quick. From PrepareSolve on, `used`
// holds exactly the heights of the line's towers, and an empty cell never
// keeps a height its line holds: PlaceValue takes a placed height from its
// whole column and row, and candidates are otherwise only ever taken. So
// heights the line holds are in no empty cell of it, and a first tower with
// no taller tower in the line has none behind it.
inline bool ClueTwoHasWork(const SolveBoard& board, const SideRef& side, std::uint16_t used) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  const bool tallestPlaced = (used & HeightBit(n)) != 0;
  const int h = grid.value[side.first];
  if (h > 0) {
    if (h == n) return true;
    // The heights above h, and with h those of h and up.
    const unsigned above = board.allHeights & ~((2u << (h - 1)) - 1u);
    if (tallestPlaced) {
      const unsigned tooTall = (above | HeightBit(h)) & ~static_cast<unsigned>(used);
      return tooTall != 0 && TallerInFrontOfN(board, side, static_cast<std::uint16_t>(tooTall));
    }
    return (used & above) != 0 && TallestBehindTaller(board, side, h);
  }
  if (tallestPlaced) return EmptyFirstHasWork(board, side);
  return grid.value[side.first + side.step] > 0 && BelowRunOfTowers(board, side);
}

// Both sides of one line, the first side first.
void ApplyClueTwoToLine(SolveBoard& board, const SideRef& near, const SideRef& far) {
  const SolveGrid& grid = board.grid;
  if (grid.placedCount[near.line] >= board.n) return;
  const std::uint16_t used = grid.used[near.line];
  const bool tallestPlaced = (used & HeightBit(board.n)) != 0;
  if (near.clue == 2 && ClueTwoHasWork(board, near, used)) {
    ApplyClueTwoAt(board, near, tallestPlaced);
  }
  if (far.clue == 2 && ClueTwoHasWork(board, far, used)) {
    ApplyClueTwoAt(board, far, tallestPlaced);
  }
}

}  // namespace

void ApplyClueTwo(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  SolveGrid& grid = board.grid;
  PendingWork& pending = grid.pending;
  ForEachLineByIndex(
      [&] {
        return (pending.clueTwoPlacedLines | pending.clueTwoChangedLines) & board.clueTwoLines;
      },
      [&](bool isRow, int index) {
        const std::uint32_t line = LineBit(isRow, index);
        pending.clueTwoPlacedLines &= ~line;
        pending.clueTwoChangedLines &= ~line;
        const int kind = FirstSideOf(isRow);
        ApplyClueTwoToLine(board, board.sides[kind][index], board.sides[kind + 1][index]);
        if (board.status == STATUS_NO_SOLUTION) pending.clueTwoPlacedLines |= line;
        if (WatchesCandidates(board, isRow, index)) {
          grid.clueTwoWatching |= line;
        } else {
          grid.clueTwoWatching &= ~line;
        }
      });
}

void ApplyClueTwoAt(SolveBoard& board, const SideRef& side, bool tallestPlaced) {
  const int n = board.n;
  SolveGrid& grid = board.grid;
  const int first = side.CellAt(1);
  const int h = grid.value[first];
  int added = 0;

  if (h > 0) {
    if (h == n) {
      // N next to the clue leaves only one tower to be seen.
      board.status = STATUS_NO_SOLUTION;
      return;
    }
    if (tallestPlaced) {
      // Only the first tower and N may be seen: everything between them
      // stays below the first.
      const std::uint16_t tooTall = HeightRange(n, h, n);
      for (int p = 2; p <= n; ++p) {
        const int cell = side.CellAt(p);
        if (grid.value[cell] == n) break;
        if (grid.value[cell] <= 0) added += ExcludeHeights(board, cell, tooTall);
      }
    } else {
      // Behind a second visible tower, N would make a third.
      const std::uint16_t tallest = HeightBit(n);
      for (int p = BehindFirstTaller(board, side, h); p <= n - 1; ++p) {
        added += ExcludeHeights(board, side.CellAt(p), tallest);
      }
    }
  } else if (tallestPlaced) {
    // The first cell must be taller than everything in front of N.
    int count = 0;
    int top = 0;
    for (int p = 2; p <= n; ++p) {
      const int cell = side.CellAt(p);
      const int height = grid.value[cell];
      if (height == n) break;
      ++count;
      const int least = height > 0 ? height : SmallestCandidate(board, cell);
      if (least > top) top = least;
    }
    added += ExcludeHeights(board, first, HeightRange(n, 1, count > top ? count : top));
  } else {
    const int largest = TallestOfRun(board, side);
    if (largest > 0) added += ExcludeHeights(board, first, HeightRange(n, 1, largest));
  }

  board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
}

int SmallestCandidate(SolveBoard& board, int cellIndex) {
  const std::uint16_t candidates = board.grid.candidates[cellIndex] & board.allHeights;
  if (candidates == 0) {
    board.status = STATUS_NO_SOLUTION;
    return 0;
  }
  return std::countr_zero(static_cast<unsigned>(candidates)) + 1;
}

}  // namespace zig
