// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "solver/solve_board.h"

namespace zig {

// Which height of a cell to try first among the inner trials of the second
// level, where all that counts is whether some height of the cell survives.
// A trial that ends in a contradiction fills much of the field on its way, so
// one that fails costs several that survive; trying first a height likely to
// survive saves most of them. The guesses change only the order of those
// trials, never which cell fails everywhere.
//
// Two guesses, best first:
//  - a height the cell got in a trial that survived from the same outer
//    field: the field such a trial left holds it, and trying that height
//    from the outer field nearly always survives as well;
//  - the height that last survived in the cell, from any outer field.
class SurvivorGuesses {
 public:
  SurvivorGuesses();

  // Forgets the towers of the last outer field's survivors.
  void StartOuterField();
  // Notes that the trial of `height` at `cell` survived from `outerField`
  // and left `survivor`, on a board of size `n`. The inner trials of one
  // outer field note their cells in the order column by column and ask
  // for no guess of a column they have left.
  void NoteSurvivor(const SolveGrid& outerField, const SolveGrid& survivor, int n, int cell,
                    int height);
  // The height of `candidates` to try first at `cell`, or 0 for none.
  int FirstHeight(int cell, std::uint16_t candidates) const;

 private:
  std::int8_t placedBySurvivor_[kMaxBoard * kCellStride];
  std::int8_t lastSurvivor_[kMaxBoard * kCellStride];
};

}  // namespace zig
