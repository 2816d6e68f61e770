#include <bit>

#include "solver/sweep.h"

namespace zig {

void ApplyStaircases(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  for (int s = 0; s < board.byLineKindCount; ++s) {
    const SideRef& side = board.byLineKind[s];
    if (grid.placedCount[side.line] >= n) continue;
    const int k = side.clue;
    // The tower that starts a walk at position p is N + p - k high, so no
    // walk starts beyond position k.
    const int last = k < n ? k : n;
    bool metEmpty = false;
    for (int p = 1; p <= last; ++p) {
      const int height = grid.value[side.CellAt(p)];
      if (height <= 0) {
        metEmpty = true;
      } else if (metEmpty && k + height == n + p) {
        WalkStaircase(board, side, p);
      }
    }
  }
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
    std::uint16_t& candidates = grid.candidates[cell];
    const std::uint16_t newly = candidates & HeightRange(n, ref, n);
    candidates &= static_cast<std::uint16_t>(~newly);
    added += std::popcount(static_cast<unsigned>(newly));
    --ref;
    if (newly == 0) {
      const std::uint16_t below = candidates & HeightRange(n, 1, ref);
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
    std::uint16_t& candidates = grid.candidates[cell];
    const std::uint16_t newly = candidates & HeightRange(n, 1, ref);
    candidates &= static_cast<std::uint16_t>(~newly);
    added += std::popcount(static_cast<unsigned>(newly));
    ++ref;
    if (newly == 0) {
      // N is never looked for: the walk toward the clue took it from every
      // empty cell already.
      const std::uint16_t above = candidates & HeightRange(n, ref, n - 1);
      if (above != 0) ref = std::countr_zero(static_cast<unsigned>(above)) + 1;
    }
  }

  board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
}

}  // namespace zig
