// SPDX-License-Identifier: MIT
#pragma once

// Patterns a player could spot in a solution and fill the grid by, without
// solving anything: a square that is a group table with its rows, columns
// and heights renamed (the cyclic square is one), or rows and columns that
// are rotations of one another. A uniformly random Latin square of order 6
// or more practically never shows either, so the generator refuses the
// squares that do.

#include "compose/field.h"

namespace zig::compose {

// True when the square is isotopic to the table of a group. It is exactly
// when its loop isotope, normalised at one cell, is associative: every loop
// isotope of a group table is that group.
bool IsGroupIsotope(const Field& square);

// The share of the square's row pairs (columns: of its column pairs) in
// which one row is the other rotated cyclically; 0 below order 2.
double RowRotationShare(const Field& square);
double ColumnRotationShare(const Field& square);

// The most either share may reach in a generated solution of order n.
double RotationShareBound(int n);

// What the structure test found about one square.
struct SquareStructure {
  bool groupIsotope = false;
  double rowRotations = 0;
  double columnRotations = 0;
};

SquareStructure StructureOf(const Field& square);

// True when a generated solution of this order may be this square: from
// order 6 on, not a group isotope and both rotation shares within bound;
// below 6 (where most squares are group isotopes) any square.
bool HasNoPattern(const Field& square);

}  // namespace zig::compose
