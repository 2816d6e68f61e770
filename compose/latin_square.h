// SPDX-License-Identifier: MIT
#pragma once

// Latin squares for the generator: a random one, the changes that keep a
// square Latin, and the clues a square shows.

#include "compose/field.h"
#include "compose/random_source.h"
#include "core/puzzle_state.h"

namespace zig::compose {

// A random square: the cyclic square with its rows, columns and heights
// shuffled, then stirred by many cycle switches.
Field RandomSquare(int n, RandomSource& random);

void SwapRows(Field& square, int a, int b);
void SwapColumns(Field& square, int a, int b);
void SwapHeights(Field& square, int a, int b);

// Exchanges the heights of rows a and b along the cycle of columns that
// starts at `column`: the smallest change of the two rows that keeps every
// row and column Latin (two cells each when the rows hold a 2 by 2 square).
void SwitchRowCycle(Field& square, int a, int b, int column);
void SwitchColumnCycle(Field& square, int a, int b, int row);

// One random change that keeps the square Latin, made at the cell (column,
// row): mostly a cycle switch through it, now and then a swap of its row or
// column with another or of its height with another.
void ChangeAt(Field& square, RandomSource& random, int column, int row);
void ChangeAtRandom(Field& square, RandomSource& random);

// Sets all 4N clues the square shows and clears the clues beyond N.
void PutAllClues(const Field& square, PuzzleState& puzzle);

}  // namespace zig::compose
