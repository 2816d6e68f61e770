// SPDX-License-Identifier: MIT
#pragma once

// Latin squares drawn uniformly at random: the Jacobson-Matthews chain on
// the incidence cube of a square. Each move swaps heights around a 2 by 2
// by 2 sub-cube; where that leaves a cell counted -1 (an "improper" cube)
// the chain moves on from it until the cube is a square again. Its
// stationary distribution is uniform over the squares of the order.

#include "compose/field.h"
#include "compose/random_source.h"

namespace zig::compose {

// Walks from `square` (a Latin square of order 2 or more) for at least
// `moves` moves, ending on a proper square.
void JacobsonMatthewsWalk(Field& square, RandomSource& random, int moves);

// A square drawn from the uniform distribution, as near as a walk of many
// moves (several times the cube's cells) from the cyclic square comes.
Field UniformSquare(int n, RandomSource& random);

// The cyclic square: row r, column c holds (r + c) mod n + 1.
Field CyclicSquare(int n);

}  // namespace zig::compose
