#include "solver/sweep.h"

namespace zig {

void ApplyHiddenTallest(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  const int n = board.n;
  SolveGrid& grid = board.grid;
  const std::uint16_t topTwo = HeightBit(n) | HeightBit(n - 1);
  for (int s = 0; s < board.clueAboveTwoCount; ++s) {
    const SideRef& side = board.clueAboveTwo[s];
    const std::uint16_t used = grid.used[side.line];
    if ((used & topTwo) != topTwo) continue;
    // Heights lowest..N all stand in the line.
    int lowest = n - 1;
    while (lowest - 1 >= 2 && (used & HeightBit(lowest - 1)) != 0) --lowest;
    int hidden = 0;
    for (int p = n; p >= 1; --p) {
      const int height = grid.value[side.CellAt(p)];
      if (height == n) break;
      if (height >= lowest) ++hidden;
    }
    if (hidden == 0) continue;
    const int k = side.clue;
    for (int p = 1; p <= k - 1 && p <= n; ++p) {
      std::uint16_t& candidates = grid.candidates[side.CellAt(p)];
      const std::uint16_t newly = candidates & HeightRange(n, n - k + p - hidden + 1, n);
      if (newly != 0) {
        candidates &= static_cast<std::uint16_t>(~newly);
        board.changeCount = 1;
      }
    }
  }
}

}  // namespace zig
