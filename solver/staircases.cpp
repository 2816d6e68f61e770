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
  const int n = board.n;
  SolveGrid& grid = board.grid;
  int added = 0;

  // Toward the clue: each empty cell stays below the one behind it.
  int ref = grid.value[side.CellAt(position)];
  for (int q = position - 1; q >= 1; --q) {
    const int cell = side.CellAt(q);
    if (grid.value[cell] > 0) {
      ref = grid.value[cell];
      continue;
    }
    const int newly = ExcludeHeights(board, cell, HeightRange(n, ref, n));
    added += newly;
    --ref;
    if (newly == 0) {
      const std::uint16_t below = grid.candidates[cell] & HeightRange(n, 1, ref);
      if (below != 0) ref = std::bit_width(static_cast<unsigned>(below));
    }
  }

  // From the clue: each empty cell stands above the one in front of it.
  ref = 0;
  for (int q = 1; q <= position - 1; ++q) {
    const int cell = side.CellAt(q);
    if (grid.value[cell] > 0) {
      ref = grid.value[cell];
      continue;
    }
    const int newly = ExcludeHeights(board, cell, HeightRange(n, 1, ref));
    added += newly;
    ++ref;
    if (newly == 0) {
      // N is never looked for: the walk toward the clue took it from every
      // empty cell already.
      const std::uint16_t above = grid.candidates[cell] & HeightRange(n, ref, n - 1);
      if (above != 0) ref = std::countr_zero(static_cast<unsigned>(above)) + 1;
    }
  }

  board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
}

}  // namespace zig
