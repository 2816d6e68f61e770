#include <bit>

#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// Returns whether a walk started. Walks go in the order of their starts
// from the clue; one starts only behind an empty cell. A walk takes
// candidates alone, so the towers read here stay as they are.
bool ApplyStaircaseOnSide(SolveBoard& board, const SideRef& side) {
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  if (side.clue <= 0 || grid.placedCount[side.line] >= n) return false;
  const unsigned starts = grid.staircaseStartIndexes[side.side][side.lineNumber];
  if (starts == 0) return false;
  const unsigned empty = ~static_cast<unsigned>(grid.towerIndexes[side.line]) & ((1u << n) - 1u);
  bool walked = false;
  if (side.step > 0) {
    // Position p is index p - 1; the cells nearer the clue have lower indexes.
    for (unsigned rest = starts; rest != 0; rest &= rest - 1) {
      const int index = std::countr_zero(rest);
      if ((empty & ((1u << index) - 1u)) == 0) continue;
      WalkStaircase(board, side, index + 1);
      walked = true;
    }
  } else {
    // Position p is index n - p; the cells nearer the clue have higher ones.
    for (unsigned rest = starts; rest != 0;) {
      const int index = std::bit_width(rest) - 1;
      rest ^= 1u << index;
      if ((empty & ~((2u << index) - 1u)) == 0) continue;
      WalkStaircase(board, side, n - index);
      walked = true;
    }
  }
  return walked;
}

}  // namespace

// Only lines holding a tower that can start a walk are looked at, and of
// those only lines whose field changed since the pass last found nothing.
// Whether a walk starts depends on the towers alone: once no walk starts in
// a line, none will before a new tower that can start one is placed there.
void ApplyStaircases(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  SolveGrid& grid = board.grid;
  std::uint32_t& pending = grid.pending.staircaseLines;
  ForEachLineByKind([&] { return pending & grid.staircaseStarts; },
                    [&](bool isRow, int index) {
                      const std::uint32_t line = LineBit(isRow, index);
                      pending &= ~line;
                      const int kind = FirstSideOf(isRow);
                      const bool nearWalked = ApplyStaircaseOnSide(board, board.sides[kind][index]);
                      const bool farWalked =
                          ApplyStaircaseOnSide(board, board.sides[kind + 1][index]);
                      if (!nearWalked && !farWalked) grid.staircaseStarts &= ~line;
                    });
}

void WalkStaircase(SolveBoard& board, const SideRef& side, int position) {
  SolveGrid& grid = board.grid;
  const unsigned all = board.allHeights;
  const int step = side.step;
  const int start = side.CellAt(position);
  int added = 0;

  // Toward the clue: each empty cell stays below the one behind it. The
  // limit falls by one a cell and never rises above N.
  int ref = grid.value[start];
  for (int cell = start - step; cell != side.first - step; cell -= step) {
    if (grid.value[cell] > 0) {
      ref = grid.value[cell];
      continue;
    }
    const unsigned tooTall = ref > 1 ? all & ~((1u << (ref - 1)) - 1u) : all;
    const unsigned word = grid.candidates[cell];
    --ref;
    if ((word & tooTall) != 0) {
      added += ExcludeHeights(board, cell, static_cast<std::uint16_t>(tooTall));
    } else if (ref > 0) {
      const unsigned below = word & ((1u << ref) - 1u);
      if (below != 0) ref = std::bit_width(below);
    }
  }

  // From the clue: each empty cell stands above the one in front of it. The
  // floor rises by one a cell, to N + position at most.
  ref = 0;
  for (int cell = side.first; cell != start; cell += step) {
    if (grid.value[cell] > 0) {
      ref = grid.value[cell];
      continue;
    }
    const unsigned tooShort = ((1u << ref) - 1u) & all;
    const unsigned word = grid.candidates[cell];
    ++ref;
    if ((word & tooShort) != 0) {
      added += ExcludeHeights(board, cell, static_cast<std::uint16_t>(tooShort));
    } else {
      // N is never looked for: the walk toward the clue took it from every
      // empty cell already.
      const unsigned above = word & (all >> 1) & ~((1u << (ref - 1)) - 1u);
      if (above != 0) ref = std::countr_zero(above) + 1;
    }
  }

  board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
}

}  // namespace zig
