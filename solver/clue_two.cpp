#include <bit>
#include <initializer_list>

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

// Whether ApplyClueTwoAt would take a candidate or find a contradiction on
// this side. Almost every side the pass visits was applied already and has
// nothing left; reading the line without the rule's writes costs far less
// than the rule. Each case mirrors the rule below: an exclusion changes
// nothing exactly when the cell has none of those heights (a tower's word
// has no height bits at all), so the test asks that of every cell the rule
// would exclude from, and of the first cell with the bound the rule would
// compute.
bool ClueTwoHasWork(const SolveBoard& board, const SideRef& side, bool tallestPlaced) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  const std::uint16_t* candidates = grid.candidates;
  const std::int8_t* value = grid.value;
  const int h = value[side.first];
  if (h > 0) {
    if (h == n) return true;
    if (tallestPlaced) {
      // N stands behind the first cell, so the walk ends there.
      const std::uint16_t tooTall = HeightRange(n, h, n);
      for (int cell = side.first + side.step; value[cell] != n; cell += side.step) {
        if ((candidates[cell] & tooTall) != 0) return true;
      }
      return false;
    }
    const std::uint16_t tallest = HeightBit(n);
    int p = 2;
    while (p <= n - 1 && value[side.CellAt(p)] <= h) ++p;
    for (++p; p <= n - 1; ++p) {
      if ((candidates[side.CellAt(p)] & tallest) != 0) return true;
    }
    return false;
  }
  if (tallestPlaced) {
    // An empty cell without candidates makes SmallestCandidate report.
    int count = 0;
    int top = 0;
    for (int cell = side.first + side.step; value[cell] != n; cell += side.step) {
      ++count;
      const int height = value[cell];
      const unsigned heights = candidates[cell] & board.allHeights;
      if (height <= 0 && heights == 0) return true;
      const int least = height > 0 ? height : std::countr_zero(heights) + 1;
      if (least > top) top = least;
    }
    return (candidates[side.first] & HeightRange(n, 1, count > top ? count : top)) != 0;
  }
  int largest = 0;
  for (int p = 2; p <= n - 1; ++p) {
    const int height = value[side.CellAt(p)];
    if (height <= 0) break;
    if (height > largest) largest = height;
  }
  return (candidates[side.first] & HeightRange(n, 1, largest)) != 0;
}

}  // namespace

void ApplyClueTwo(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const int n = board.n;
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
        const int lineIndex = board.sides[kind][index].line;
        if (grid.placedCount[lineIndex] < n) {
          const bool tallestPlaced = (grid.used[lineIndex] & HeightBit(n)) != 0;
          for (const SideRef* side : {&board.sides[kind][index], &board.sides[kind + 1][index]}) {
            if (side->clue == 2 && ClueTwoHasWork(board, *side, tallestPlaced)) {
              ApplyClueTwoAt(board, *side, tallestPlaced);
            }
          }
        }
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
      int p = 2;
      while (p <= n - 1 && grid.value[side.CellAt(p)] <= h) ++p;
      for (++p; p <= n - 1; ++p) added += ExcludeHeights(board, side.CellAt(p), tallest);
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
    int largest = 0;
    for (int p = 2; p <= n - 1; ++p) {
      const int height = grid.value[side.CellAt(p)];
      if (height <= 0) break;
      if (height > largest) largest = height;
    }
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
